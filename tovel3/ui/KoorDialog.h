#pragma once
#include <QString>

#include "platform/Dialog.h"

namespace tovel3 {

// The occurrence text ("[row;column]" entries) as tab-separated lines under a header.
QString OccurrenceTable(const QString& list);

// Dialog 131: the occurrence list. Its buttons post requests into the mailbox of
// the application module; the view's timer takes them out and draws the outlines,
// so they change while this modal dialog is open.
class CKoorDialog : public platform::Dialog {
    Q_OBJECT
public:
    explicit CKoorDialog(QWidget* parent = nullptr);

    int m_nCurLine = 0;
    int m_nCurStart = 0;
    int m_bClear = 0;
    int m_bSelectAll = 0;
    int m_bTouched = 0;
    int m_nTotal = 0;
    QString m_strList;
    QString m_strCurrent;
    QString m_strTotal;

    void OnCurrent();
    void OnSelectAll();
    void OnClearAll();
    // Ctrl+C and "Копировать" of the list's context menu: every occurrence as a line
    // "row<TAB>column" under the header line, for a report or a spreadsheet.
    void OnCopy();

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tovel3
