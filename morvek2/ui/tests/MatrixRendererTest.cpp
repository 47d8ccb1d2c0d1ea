// Pixels of the values, result and element views, and the display commands
// that draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ContextFixture.h"
#include "DisplayCommands.h"
#include "MatrixRenderer.h"

using namespace morvek2;
using platform::Canvas;
using platform::Color;
using platform::Rgb;

namespace {

constexpr Color kWhite = Rgb(255, 255, 255);
// The background from the moment the element view is switched on. It stays grey after that view is
// switched off again, so later views are expected on grey too.
constexpr Color kGrey = Rgb(192, 192, 192);
// Red stands for a one, and blue for a zero in the lines and bodies of the element view.
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kBlack = Rgb(0, 0, 0);

// The font is held by reference, so a Look must not outlive the drawing resources that own it.
struct Look {
    const platform::Font& font;
    Color text;
    Color background;
};

// Measured on a throwaway canvas of one pixel: the width comes from the font and the text, and
// nothing is drawn.
int TextWidth(const QString& text, const platform::Font& font)
{
    Canvas probe(1, 1);
    probe.SelectFont(font);
    return probe.TextWidth(text);
}

// Pixels of the text's cell at (x, y) that differ from the text drawn alone
// in that look, leaving out those skip names (drawn over later).
int TextMismatch(const Canvas& canvas, int x, int y, const QString& text, const Look& look,
                 const std::function<bool(int, int)>& skip = {})
{
    // The reference is exactly as large as the cell of the text, so the background around the
    // strokes is compared as well. A result of 0 therefore means the right text, font, colour and
    // background at the right place.
    const int w = TextWidth(text, look.font);
    const int h = look.font.CellHeight();
    Canvas ref(w, h, look.background);
    ref.SelectFont(look.font);
    ref.SetTextColor(look.text);
    ref.SetBkColor(look.background);
    ref.TextOut(0, 0, text);
    int bad = 0;
    // The skip function is asked in canvas coordinates, not in those of the cell: pixel 3 of a
    // cell that starts at x = 25 is passed as 28.
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (!skip || !skip(x + dx, y + dy))
                bad += canvas.GetPixel(x + dx, y + dy) != ref.GetPixel(dx, dy);
    return bad;
}

int TextMismatch(const Canvas& canvas, int x, int y, int value, const Look& look,
                 const std::function<bool(int, int)>& skip = {})
{
    return TextMismatch(canvas, x, y, QString::number(value), look, skip);
}

class MatrixViews : public ::testing::Test {
protected:
    ProcessorState& st() { return *f.state; }
    Canvas& canvas() { return f.canvases.m_canvas; }
    const DrawingResources& res() { return f.canvases.Resources(); }
    // White is the default because it is the background until the element view is first used.
    // Tests that have switched that view on pass grey.
    Look Normal(Color text, Color bk = kWhite) { return {res().m_fontNormal, text, bk}; }
    Look Bold(Color text, Color bk = kWhite) { return {res().m_fontBold, text, bk}; }

    // A loaded frame, given row by row, in medium A as a run would find it.
    void SetFrame(const std::vector<std::string>& rows)
    {
        // The column count is taken from the first row, so the list must not be empty and its rows
        // must have equal length.
        st().m_nFrameRows = static_cast<int>(rows.size());
        st().m_nFrameCols = static_cast<int>(rows.front().size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = 0; j < rows[i].size(); ++j)
                st().m_frame[i][j] = static_cast<Byte>(rows[i][j] - '0');
        // Has to come after the digits are stored, because it carries the frame over into medium
        // A, which is what the views draw.
        f.processor.InitMedia(f.host);
    }

    void SetObject(const std::vector<std::string>& rows)
    {
        // The mask always takes the size of the object and is cleared in the loop. A test that
        // needs ones in the mask sets them after this call.
        st().m_nObjRows = st().m_nMaskRows = static_cast<int>(rows.size());
        st().m_nObjCols = st().m_nMaskCols = static_cast<int>(rows.front().size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = 0; j < rows[i].size(); ++j) {
                st().m_object[i][j] = static_cast<Byte>(rows[i][j] - '0');
                st().m_mask[i][j] = 0;
            }
    }

    // Copies the flags of the display toggles into a vector, so that they can be compared with
    // Only() in one step.
    std::vector<int> Shown() { return std::vector<int>(std::begin(st().m_bShown), std::end(st().m_bShown)); }

    test::ContextFixture f;
};

// The flags expected when view k is the one shown: a one at index k and zeros elsewhere. The index
// must be below kShowCount.
std::vector<int> Only(int k)
{
    std::vector<int> v(kShowCount, 0);
    v[k] = 1;
    return v;
}

TEST_F(MatrixViews, MediumADigitsAndRowLabelsOnTheGrid)
{
    const std::vector<std::string> rows = {"1001", "0110", "1111"};
    SetFrame(rows);
    // Starts from a wrong state on purpose: another toggle is on and the cells have the size of
    // the element view. ShowMatrix has to put both right.
    st().m_bShown[kShowBuffer] = 1;
    st().m_nCellWidth = st().m_nCellHeight = 60;

    ShowMatrix(f.ctx, kShowA);

    // Digits stand 15 pixels apart, beginning at (10, 10). The row labels stand at 50 plus 15 for
    // each column, which gives x = 110 for the 4 columns here and 95 for 3.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(TextMismatch(canvas(), 10 + 15 * j, 10 + 15 * i, rows[i][j] - '0', Normal(kBlack)), 0)
                << i << "," << j;
        EXPECT_EQ(TextMismatch(canvas(), 110, 10 + 15 * i, i + 1, Normal(kBlack)), 0) << "label " << i;
    }
    EXPECT_EQ(Shown(), Only(kShowA));
    EXPECT_EQ(st().m_bEnableElementView, 1);
    EXPECT_EQ(st().m_nCellWidth, 16);
    EXPECT_EQ(st().m_nCellHeight, 16);
    EXPECT_EQ(f.scrollUpdates, 1);
    EXPECT_GE(f.host.repaints, 1);
    EXPECT_GE(f.host.waitShown, 1);
    // Each wait indicator that was shown must have been ended again, which brings the depth back
    // to 0.
    EXPECT_EQ(f.host.waitDepth, 0);
}

TEST_F(MatrixViews, ChoosingTheShownMediumAgainRedrawsIt)
{
    SetFrame({"10", "01"});
    ShowMatrix(f.ctx, kShowA);
    // A run clears the canvas and leaves the toggle checked.
    f.canvases.Clear(st());
    // Each digit is the opposite of the first frame's, so one left over from the earlier drawing
    // cannot pass for a new one.
    SetFrame({"01", "10"});

    ShowMatrix(f.ctx, kShowA);
    EXPECT_EQ(Shown(), Only(kShowA));
    EXPECT_EQ(TextMismatch(canvas(), 10, 10, 0, Normal(kBlack)), 0);
    EXPECT_EQ(TextMismatch(canvas(), 25, 10, 1, Normal(kBlack)), 0);
    EXPECT_EQ(TextMismatch(canvas(), 10, 25, 1, Normal(kBlack)), 0);
}

TEST_F(MatrixViews, OnesRedAndBoldInMediaAndBuffer)
{
    struct Case {
        const char* name;
        int show;
        bool labelLikeLastDigit;  // else black and normal
    };
    const Case cases[] = {
        {"B", kShowB, true},
        {"C", kShowC, true},
        {"buffer", kShowBuffer, false},
    };
    // The first row ends in a one and the second in a zero. In media B and C this makes label 1
    // red and bold and label 2 black and normal, while both labels are black for the buffer.
    const std::vector<std::string> values = {"011", "100"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ContextFixture g;
        ProcessorState& s = *g.state;
        s.m_nFrameRows = 2;
        s.m_nFrameCols = 3;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                const Byte v = static_cast<Byte>(values[i][j] - '0');
                // Only the storage that belongs to the shown view gets the ones. A view that read
                // another matrix would show zeros in their place.
                if (c.show == kShowB)
                    s.m_linkB[i][j].result = v;
                else if (c.show == kShowC)
                    s.m_linkC[i][j].result = v;
                else
                    s.m_buffer[i][j] = v;
            }
        ShowMatrix(g.ctx, c.show);

        const Canvas& drawn = g.canvases.m_canvas;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 3; ++j) {
                const bool one = values[i][j] == '1';
                EXPECT_EQ(TextMismatch(drawn, 10 + 15 * j, 10 + 15 * i, one ? 1 : 0, one ? Bold(kRed) : Normal(kBlack)),
                          0)
                    << i << "," << j;
            }
            const bool lastOne = values[i].back() == '1';
            // In B and C the label is drawn with the colour and font that the last digit of its
            // row left behind. The buffer view goes back to black and normal before the label.
            const Look label = c.labelLikeLastDigit && lastOne ? Bold(kRed) : Normal(kBlack);
            EXPECT_EQ(TextMismatch(drawn, 95, 10 + 15 * i, i + 1, label), 0) << "label " << i;
        }
        EXPECT_EQ(std::vector<int>(std::begin(s.m_bShown), std::end(s.m_bShown)), Only(c.show));
    }
}

TEST_F(MatrixViews, ObjectAndMaskDrawInTheLookTheCanvasWasLeftWith)
{
    st().m_nFrameRows = 2;
    st().m_nFrameCols = 2;
    st().m_linkB[1][1].result = 1;  // the last digit of medium B leaves red
    SetObject({"101", "010"});
    st().m_mask[0][2] = 1;

    ShowMatrix(f.ctx, kShowB);
    // Moved away from the usual 16, so that the check at the end shows it was set again on the
    // way.
    st().m_nCellWidth = st().m_nCellHeight = 60;
    const int scrolls = f.scrollUpdates;

    struct Step {
        int show;
        Color text;
    };
    // The object and the mask set no colour; the buffer view ends in black.
    const Step steps[] = {{kShowObject, kRed}, {kShowMask, kRed}, {kShowBuffer, kBlack}, {kShowMask, kBlack}};
    // The order matters, because each step starts with the text colour that the one before it
    // left. The mask is shown twice for this reason: in red before the buffer view and in black
    // after it.
    for (const Step& s : steps) {
        ShowMatrix(f.ctx, s.show);
        EXPECT_EQ(Shown(), Only(s.show));
        // The buffer step is here for the colour it leaves; the looks of its digits are covered by
        // OnesRedAndBoldInMediaAndBuffer.
        if (s.show == kShowBuffer)
            continue;
        SCOPED_TRACE(s.show);
        const auto& m = s.show == kShowObject ? st().m_object : st().m_mask;
        // Only the colour is carried over, not the weight: medium B ended on a bold one, yet these
        // digits and labels are expected in the normal font.
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(TextMismatch(canvas(), 10 + 15 * j, 10 + 15 * i, m[i][j], Normal(s.text)), 0)
                    << i << "," << j;
            EXPECT_EQ(TextMismatch(canvas(), 95, 10 + 15 * i, i + 1, Normal(s.text)), 0);
        }
    }
    // Only the buffer view touched the cell size and the scroll range.
    EXPECT_EQ(st().m_nCellWidth, 16);
    EXPECT_EQ(f.scrollUpdates, scrolls + 1);
}

TEST_F(MatrixViews, BufferSwitchesTheElementViewOff)
{
    SetFrame({"10", "01"});
    ShowMatrix(f.ctx, kShowA);
    ToggleElementView(f.ctx);
    // Without the element view on, the checks below would hold even if the buffer view did nothing
    // about it.
    ASSERT_EQ(st().m_bElementView, 1);

    ShowMatrix(f.ctx, kShowBuffer);
    EXPECT_EQ(st().m_bElementView, 0);
    EXPECT_EQ(st().m_bEnableElementView, 0);
    EXPECT_EQ(st().m_nCellWidth, 16);
    EXPECT_EQ(st().m_nCellHeight, 16);
    EXPECT_EQ(Shown(), Only(kShowBuffer));
    // The element view is off but its grey background remains. The buffer is still empty, so its
    // first digit is a 0.
    EXPECT_EQ(TextMismatch(canvas(), 10, 10, 0, Normal(kBlack, kGrey)), 0);
}

TEST_F(MatrixViews, ResultOutlinesTheOccurrenceAndRedDigit)
{
    const std::vector<std::string> rows = {"1100", "1101", "0000", "0010"};
    SetFrame(rows);
    SetObject({"11", "11"});
    // The run marks an occurrence at its bottom right cell. The 2 by 2 object of ones fits only at
    // rows 0 and 1, columns 0 and 1, so the buffer gets a single one at (1, 1).
    f.processor.RunParallel(f.host);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            ASSERT_EQ(f.processor.State().m_buffer[i][j], i == 1 && j == 1 ? 1 : 0) << i << "," << j;
    // Both are set by hand so that the end of the test can see ShowResult clear them.
    st().m_bShown[kShowA] = 1;
    st().m_bElementView = 1;

    ShowResult(f.ctx);

    // The outline crosses the digits drawn before it; the digit of (1, 1),
    // drawn after it, covers part of its bottom edge.
    const int digitRight = 25 + TextWidth(QStringLiteral("1"), res().m_fontNormal);
    auto onOutline = [&](int x, int y) {
        // The outline runs from (5, 6) to (35, 36), around the four digits whose cells start at 10
        // and 25. Its sides are 30 long, twice the 15 pixel step, for an object of 2 by 2.
        const bool edge = ((x == 5 || x == 35) && y >= 6 && y <= 36) || ((y == 6 || y == 36) && x >= 5 && x <= 35);
        return edge && !(y == 36 && x >= 25 && x < digitRight);
    };
    // Red in here belongs to the digit and counts as neither missing nor stray. The area goes down
    // to y = 36, so it takes in the part of the bottom edge that onOutline leaves out.
    auto inRedDigit = [&](int x, int y) { return x >= 25 && x < digitRight && y >= 25 && y < 37; };
    int missing = 0;
    int stray = 0;
    // This area covers the four rows of digits and their labels at x = 110, so red in a wrong
    // digit or label counts as stray.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x) {
            const bool red = canvas().GetPixel(x, y) == kRed;
            if (onOutline(x, y))
                missing += !red;
            else if (!inRedDigit(x, y))
                stray += red;
        }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(stray, 0);
    // Pixels of the outline are skipped, since it crosses digits that were drawn correctly before
    // it.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(TextMismatch(canvas(), 10 + 15 * j, 10 + 15 * i, rows[i][j] - '0',
                                   Normal(i == 1 && j == 1 ? kRed : kBlack), onOutline),
                      0)
                << i << "," << j;
        EXPECT_EQ(TextMismatch(canvas(), 110, 10 + 15 * i, i + 1, Normal(kBlack)), 0);
    }
    // The result is not one of the display toggles, so none of them may stay checked.
    EXPECT_EQ(Shown(), std::vector<int>(kShowCount, 0));
    EXPECT_EQ(st().m_bElementView, 0);
    // The object and mask views set no text colour of their own, so a red left here would show up
    // in them.
    EXPECT_EQ(canvas().TextColor(), kBlack);
}

TEST_F(MatrixViews, ElementViewOnlyUpToFiftyByFifty)
{
    struct Case {
        int rows;
        int cols;
        bool accepted;
    };
    // One side above 50 is enough for a refusal, whichever side it is, and 50 by 50 is still
    // accepted.
    const Case cases[] = {{51, 10, false}, {10, 51, false}, {50, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        test::ContextFixture g;
        g.state->m_nFrameRows = c.rows;
        g.state->m_nFrameCols = c.cols;
        g.state->m_bShown[kShowA] = 1;
        ToggleElementView(g.ctx);
        const ProcessorState& s = *g.state;
        if (c.accepted) {
            EXPECT_TRUE(g.host.messages.empty());
            EXPECT_EQ(s.m_bElementView, 1);
            EXPECT_EQ(s.m_nCellWidth, 60);
            EXPECT_EQ(ViewCanvases::Background(s), kGrey);
            // 50 elements with a cell size of 60 need 3000 pixels each way.
            EXPECT_EQ(g.canvases.m_canvas.Width(), 3000);
            EXPECT_EQ(g.canvases.m_canvas.Height(), 3000);
        } else {
            ASSERT_EQ(g.host.messages.size(), 1u);
            EXPECT_EQ(g.host.messages[0], "Эта опция доступна при \nразмерах матрицы A меньше чем 36х36");
            EXPECT_EQ(s.m_bElementView, 0);
            EXPECT_EQ(s.m_nCellWidth, 16);
            EXPECT_EQ(ViewCanvases::Background(s), kWhite);
            // A refusal leaves the canvas at its initial width, and neither repaints the view nor
            // updates the scroll range.
            EXPECT_EQ(g.canvases.m_canvas.Width(), 1000);
            EXPECT_EQ(g.host.repaints, 0);
            EXPECT_EQ(g.scrollUpdates, 0);
        }
        // Holds for the refused cases too: returning early must not leave a wait indicator open.
        EXPECT_EQ(g.host.waitDepth, 0);
    }
}

TEST_F(MatrixViews, MediumAElementsAfterAPoll)
{
    SetFrame({"110", "111", "011"});
    SetObject({"11", "11"});
    f.processor.RunParallel(f.host);
    ShowMatrix(f.ctx, kShowA);
    ToggleElementView(f.ctx);
    ASSERT_EQ(st().m_bElementView, 1);
    // One update came from showing medium A and one from switching to the elements.
    EXPECT_EQ(f.scrollUpdates, 2);

    const ProcessorState& seen = f.processor.State();
    int matches = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const AElement& e = seen.m_mediumA[i][j];
            // Neighbouring elements stand 55 pixels apart, so the one in row 1, column 2 has its
            // corner at (110, 55).
            const int x0 = 55 * j;
            const int y0 = 55 * i;
            matches += e.result == 1;
            // Left edge of the body, below the input's label.
            EXPECT_EQ(canvas().GetPixel(x0 + 10, y0 + 35), e.result == 1 ? kRed : kBlue) << i << "," << j;
            EXPECT_EQ(TextMismatch(canvas(), x0 + 25, y0 + 25, e.bit, Normal(kBlack, kGrey)), 0);
            EXPECT_EQ(
                TextMismatch(canvas(), x0 + 11, y0 + 11, QStringLiteral("%1:%2").arg(i).arg(j), Normal(kBlack, kGrey)),
                0);
        }
    // With no matches, or with nine, only one of the two body colours would have been checked.
    ASSERT_GT(matches, 0);
    ASSERT_LT(matches, 9);
    // Makes sure of the value before its label is looked for: the left input of the first element
    // is drawn at (0, 20).
    EXPECT_EQ(seen.m_mediumA[0][0].inLeft, 1);
    EXPECT_EQ(TextMismatch(canvas(), 0, 20, 1, Normal(kBlack, kGrey)), 0);
}

TEST_F(MatrixViews, LinkElementsDrawTheirOwnMedium)
{
    for (const int show : {kShowB, kShowC}) {
        SCOPED_TRACE(show);
        test::ContextFixture g;
        ProcessorState& s = *g.state;
        s.m_nFrameRows = 2;
        s.m_nFrameCols = 2;
        LinkElement& mine = show == kShowB ? s.m_linkB[0][0] : s.m_linkC[0][0];
        // Both references point into the medium under test. The other medium's trigger is given
        // state 2 and this one 3, so drawing the wrong trigger shows a wrong digit.
        TriggerElement& trig = show == kShowB ? s.m_trigB[0][0] : s.m_trigC[0][0];
        (show == kShowB ? s.m_trigC : s.m_trigB)[0][0].state = 2;
        // chainOut 2 is neither 0 nor 1: its line keeps chainIn's red pen.
        mine = LinkElement{0, 1, 0, 2};
        trig.state = 3;
        ShowMatrix(g.ctx, show);
        // The element view draws the medium whose toggle is on, so ShowMatrix has to come first.
        ToggleElementView(g.ctx);

        const Canvas& c = g.canvases.m_canvas;
        const platform::Font& font = g.canvases.Resources().m_fontNormal;
        const int one = TextWidth(QStringLiteral("1"), font);
        const int two = TextWidth(QStringLiteral("2"), font);
        // The colours are sampled right next to the labels, so a digit must not cover the samples.
        // The left label has to end before the body at x = 10, and the right one, which starts at
        // 40, before the next element at 55.
        ASSERT_LT(one, 10);
        ASSERT_LT(40 + two, 55);
        EXPECT_EQ(c.GetPixel(10, 35), kBlue);       // body: result 0
        EXPECT_EQ(c.GetPixel(one, 20), kRed);       // left input: chainIn 1
        EXPECT_EQ(c.GetPixel(40 + two, 20), kRed);  // right output: pen kept
        EXPECT_EQ(c.GetPixel(20, 5), kBlue);        // top input: inTop 0
        EXPECT_EQ(c.GetPixel(40, 40), kBlue);       // result line
        const Look look{font, kBlack, kGrey};
        EXPECT_EQ(TextMismatch(c, 25, 25, 3, look), 0);  // the trigger's state
        EXPECT_EQ(TextMismatch(c, 0, 20, 1, look), 0);
        EXPECT_EQ(TextMismatch(c, 40, 20, 2, look), 0);
        EXPECT_EQ(TextMismatch(c, 45, 45, 0, look), 0);
        // The element at (1, 1) is all zeros: blue body.
        EXPECT_EQ(c.GetPixel(55 + 10, 55 + 35), kBlue);
    }
}

TEST_F(MatrixViews, ElementViewOffRedrawsValuesOnANewCanvas)
{
    SetFrame({"10", "01"});
    ShowMatrix(f.ctx, kShowA);
    ToggleElementView(f.ctx);
    ToggleElementView(f.ctx);

    EXPECT_EQ(st().m_bElementView, 0);
    EXPECT_EQ(st().m_nCellWidth, 16);
    EXPECT_EQ(ViewCanvases::Background(st()), kGrey);
    // The canvas is made anew at 1280 by 1024; it does not go back to the initial width of 1000.
    EXPECT_EQ(canvas().Width(), 1280);
    EXPECT_EQ(canvas().Height(), 1024);
    EXPECT_EQ(TextMismatch(canvas(), 10, 10, 1, Normal(kBlack, kGrey)), 0);
    EXPECT_EQ(TextMismatch(canvas(), 25, 25, 1, Normal(kBlack, kGrey)), 0);
    EXPECT_EQ(canvas().GetPixel(10 + 55 + 10, 35), kGrey);  // no element body left
}

TEST_F(MatrixViews, PauseRedrawsWhatIsShown)
{
    SetFrame({"10", "01"});

    // Nothing shown: nothing drawn.
    const QImage blank = canvas().Image();
    // The image taken above is a copy and keeps the old pixels, so drawing on the canvas now would
    // make the two differ.
    RedrawShownMatrix(f.ctx);
    EXPECT_EQ(canvas().Image(), blank);
    EXPECT_EQ(f.host.repaints, 0);

    // A medium is drawn although it is the shown one.
    ShowMatrix(f.ctx, kShowA);
    // The frame changes without the view being told. Its opposite digits can only appear if the
    // redraw really draws.
    SetFrame({"01", "10"});
    RedrawShownMatrix(f.ctx);
    EXPECT_EQ(TextMismatch(canvas(), 10, 10, 0, Normal(kBlack)), 0);
    EXPECT_EQ(Shown(), Only(kShowA));

    // The buffer by its command: the element view goes off.
    ToggleElementView(f.ctx);
    // The toggles are switched by hand, which gives a state that ShowMatrix would not leave: the
    // buffer is shown while the element view is still on.
    st().m_bShown[kShowA] = 0;
    st().m_bShown[kShowBuffer] = 1;
    RedrawShownMatrix(f.ctx);
    EXPECT_EQ(st().m_bElementView, 0);
    EXPECT_EQ(st().m_bEnableElementView, 0);
    EXPECT_EQ(st().m_nCellWidth, 16);
    EXPECT_EQ(f.host.waitDepth, 0);
}

}  // namespace

// A frame larger than the canvas: what lands on the canvas, and the look the
// canvas is left with, are those of the same drawing on a canvas that holds
// it all. Ones sit past the right and bottom edges, so the outlines of the
// result reach in from cells that show no digit.
TEST(MatrixViewsClipped, ACanvasSmallerThanTheMatrixShowsItsCornerOfTheWhole)
{
    test::ContextFixture f;
    ProcessorState& s = *f.state;
    s.m_nFrameRows = 40;
    s.m_nFrameCols = 36;
    s.m_nObjRows = 7;
    s.m_nObjCols = 5;
    // A fixed seed and a generator written out here give the same matrices on every run. Unsigned
    // arithmetic wraps around by definition, so the multiplication may overflow. The shift drops
    // the low bits, which repeat quickly in such a generator.
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 36; ++j) {
            // The four calls depend on their order: adding, removing or swapping one changes all
            // the values that follow.
            s.m_frame[i][j] = static_cast<Byte>(next() & 1);
            s.m_mediumA[i][j].bit = static_cast<Byte>(next() & 1);
            s.m_linkB[i][j].result = static_cast<Byte>(next() % 3 == 0);
            s.m_buffer[i][j] = static_cast<Byte>(next() % 9 == 0);
        }
    // The last row and column end in a one; the last cell is 0, its row's label black.
    s.m_linkB[39][35].result = 0;
    s.m_buffer[39][35] = 0;
    s.m_buffer[20][25] = 1;  // outlines reaching into a 200 x 150 canvas from beyond
    // The object has 7 rows and 5 columns, so an occurrence ending at (14, 14) begins at row 8,
    // column 10. Its outline starts near x = 155, y = 126, inside a 200 x 150 canvas, while its
    // digit at (220, 220) lies outside.
    s.m_buffer[14][14] = 1;
    // None in the corner a 4 x 4 canvas shows: only the pen tells of the others.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            s.m_buffer[i][j] = 0;
    const DrawingResources& res = f.canvases.Resources();
    struct View {
        const char* name;
        std::function<void(Canvas&)> draw;
    };
    // The drawing functions are called directly and not through ShowMatrix, so the test can choose
    // the canvas and the look they start with.
    const View views[] = {
        {"A", [&](Canvas& c) { DrawMediumAValues(c, s); }},
        {"B", [&](Canvas& c) { DrawLinkValues(c, res, s, LinkMedium::B); }},
        {"buffer", [&](Canvas& c) { DrawBufferValues(c, res, s); }},
        {"result", [&](Canvas& c) { DrawResult(c, res, s); }},
    };
    for (const View& v : views) {
        // The sizes cut the drawing in different ways: at both edges, mostly at the bottom, and at
        // the right through the first column of digits. The 4 x 4 one ends before the first digit
        // at (10, 10), so only the look it is left with can go wrong.
        for (const QSize size : {QSize(200, 150), QSize(331, 97), QSize(12, 700), QSize(4, 4)}) {
            SCOPED_TRACE(std::string(v.name) + " on " + std::to_string(size.width()) + " x " +
                         std::to_string(size.height()));
            Canvas small(size.width(), size.height(), kGrey);
            // Large enough for everything: the last digits start at x = 535 and y = 595, and the
            // row labels at x = 590.
            Canvas whole(700, 700, kGrey);
            // Both canvases begin with the same look, so a difference at the end can only come
            // from the drawing.
            for (Canvas* c : {&small, &whole}) {
                c->SetBkColor(kGrey);
                c->SetTextColor(kBlue);  // neither red nor black: any look left unset shows
                c->SelectFont(res.m_fontNormal);
            }
            v.draw(small);
            v.draw(whole);
            int differ = 0;
            for (int y = 0; y < small.Height(); ++y)
                for (int x = 0; x < small.Width(); ++x)
                    differ += small.GetPixel(x, y) != whole.GetPixel(x, y);
            EXPECT_EQ(differ, 0);
            // Views drawn later may inherit this look, so it must not depend on how much of the
            // matrix fitted. Skipping the cells outside the canvas must still leave the colour,
            // font and pen of the last ones.
            EXPECT_EQ(small.TextColor(), whole.TextColor());
            EXPECT_EQ(small.CurrentFont().Id(), whole.CurrentFont().Id());
            EXPECT_EQ(small.CurrentPen().color, whole.CurrentPen().color);
        }
    }
}
