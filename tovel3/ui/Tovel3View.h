#pragma once
#include "labshell/EntryView.h"
#include "platform/Canvas.h"
#include "Tovel3Geometry.h"
#include "platform/WindowTimer.h"
#include "tovel3/RecognitionMedium.h"

#include <QString>

namespace tovel3 {

// The view of laboratory work 3: the etalon panel on the left, the frame panel on
// the right, each a grid of digits between brackets under its label. The panels
// hold what the screen shows; a repaint only copies them.
class CTovel3View : public labshell::CEntryView {
    Q_OBJECT
public:
    explicit CTovel3View(QWidget* parent = nullptr);
    ~CTovel3View() override;

    // Commands and the testing side.
    void OnFrameSize();
    void OnStartTest();
    void ReportOccurrences();
    void OnTimer(int id);
    void DrawHighlight(int request);

    // Drawing for the testing side.
    void DrawNewFrame();
    void DrawEmptyEtalon();
    void DrawRandomEtalon();

    void OnChar(QChar ch) override;

    // What a repaint puts on the window.
    platform::Canvas ComposeScreen() const override;

    platform::Pen m_penGreen;
    platform::Pen m_penBlack;
    platform::Pen m_penGrey;
    platform::Pen m_penRed;
    platform::Font m_fontDigits;
    platform::Font m_fontLabel;
    CRecognitionMedium m_medium;
    int m_nEntryRow = 1;
    int m_nEntryCol = 1;
    platform::Canvas m_dcLeft;
    platform::Canvas m_dcRight;
    platform::Canvas m_dcBack;

    int m_nCurrentX = 0;
    int m_nCurrentY = 0;
    int m_nStateMode = -1;

    platform::WindowTimer m_timer;

private:
    void DrawFrameCells();
    void DrawEtalonBrackets();
    void ClearPanel(platform::Canvas& panel, int penWidth, platform::Color penColor);
    void DrawOutline(const tovel3::Corners& c, const platform::Pen& pen);
    // Scrolls the window's view, where it scrolls, so that the outline is in sight.
    void ScrollIntoView(const tovel3::Corners& c);
    void EnterKey(QChar ch);
    void AskAbandonEntry();
    void RunSearch();
};

}  // namespace tovel3
