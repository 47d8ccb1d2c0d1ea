#pragma once
#include "platform/Dialog.h"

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

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
