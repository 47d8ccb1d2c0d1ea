#pragma once
#include "labshell/EntryView.h"
#include "platform/Canvas.h"
#include "tovel/SearchMedium.h"

#include <QString>

namespace tovel {

// The view of laboratory work 1: the medium as a grid of digits between
// brackets, the result rows outlined, the feature under the grid. Everything
// but the brackets is kept in the back panel, so a repaint only copies it.
class CTovelView : public labshell::CEntryView, private labshell::GridEntryHooks {
    Q_OBJECT
public:
    explicit CTovelView(QWidget* parent = nullptr);
    ~CTovelView() override;

    void OnTest();
    QString InputFeature(int& columns, int& rows);
    QString InputBoundary();

    void StartEntry();
    void ShowMatrix();
    void ShowResults() override;

    void OnChar(QChar ch) override;

    // What a repaint puts on the window: the back panel and, while a medium is
    // laid out, its brackets.
    platform::Canvas ComposeScreen() const override;

    CSearchMedium m_medium;
    int m_nEntryCol = 0;
    int m_nEntryRow = 0;
    int m_bMediumShown = 0;
    platform::Canvas m_dcBack;
    platform::Pen m_penRed;
    platform::Pen m_penGreen;

    QString m_strFeature;
    QString m_strBoundary;
    int m_bManual = 0;

private:
    void ClearBack();
    void DrawBrackets(platform::Canvas& screen) const;
    void DrawDigit(int x, int y, const QString& text) override;
    void StoreDigit(int row, int col, int digit) override;
    void DrawOutline(int x1, int y1, int x2, int y2, const platform::Pen& pen);
    void AskAbandonEntry();

    platform::Font m_fontDigit;
    platform::Font m_fontLabel;
};

}  // namespace tovel
