#pragma once
#include "labshell/EntryView.h"
#include "platform/Canvas.h"
#include "tovel2/CoverMedium.h"

namespace tovel2 {

// The view of laboratory work 2: the cover matrix between brackets, the cover
// rows outlined in green, the test reports. Everything but the brackets is kept
// in the back panel, so a repaint only copies it.
class CTovel2View : public labshell::CEntryView, private labshell::GridEntryHooks {
    Q_OBJECT
public:
    explicit CTovel2View(QWidget* parent = nullptr);
    ~CTovel2View() override;

    // The demonstration command is ignored while the student types the matrix.
    bool IsInKeyboardEntry() const { return m_bEntryMode == 1; }

    void OnTest();
    void InputSize(int& columns, int& rows);
    void InputStates(int& mode);
    void InputSettings(int& maskInit, int& phi0, int& xi0, int& trigInit);

    void StartEntry();
    void ShowMatrix();
    void ShowResults() override;

    void OnChar(QChar ch) override;

    // What a repaint puts on the window: the back panel and the brackets.
    platform::Canvas ComposeScreen() const override;

    int m_nRuns = 0;
    int m_nFailures = 0;
    platform::Pen m_penGreen;
    CCoverMedium m_medium;
    int m_nEntryCol = 0;
    int m_nEntryRow = 0;
    platform::Canvas m_dcBack;

    int m_nSizeM = 0;
    int m_nSizeN = 0;
    int m_nMode = 0;

private:
    void ClearBack();
    void FillRandom();
    void DrawBrackets(platform::Canvas& screen) const;
    void DrawDigit(int x, int y, const QString& text) override;
    void StoreDigit(int row, int col, int digit) override;
    bool RefusesDigit(QChar ch) override;
    bool ColumnCheckRefuses() const;
    void AskAbandonEntry();

    platform::Font m_fontDigit;
};

}  // namespace tovel2
