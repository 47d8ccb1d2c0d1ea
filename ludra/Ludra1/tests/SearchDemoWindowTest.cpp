/*
 * Drives a complete demonstration window as a student would, by keys, clicks, variant and size,
 * and checks the step reached, the explanation and the pixels drawn. Each test builds its own
 * Fixture and so starts from the default 4 x 8 example at step 0 of the minimum search; variant 1
 * is the nearest greater. The tests build a SearchLayout of the same size as the data to find
 * where to click and which pixels to count.
 */
#include "SearchDemo.h"
#include "SearchLayout.h"
#include "ludra/DemoCanvas.h"
#include "ludra/DemoDrawing.h"
#include "ludra/DemoTestDriver.h"
#include "ludra/DemoWindow.h"
#include "support/DemoChecks.h"

#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace tovel;

namespace {

using ludra1::SearchLayout;

struct Fixture {
    // The driver works on the window, so window must stay declared before drive: members are built
    // in that order and destroyed in reverse.
    Fixture() : window(std::make_unique<ludra1::SearchDemo>()), drive(window) {}
    ludra1::SearchDemo& Demo() { return static_cast<ludra1::SearchDemo&>(window.Content()); }
    // One fixed pixel format lets two grabs be compared directly with ==.
    QImage Shown() { return window.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    ludra::DemoWindow window;
    ludra::DemoTestDriver drive;
};

// Counts exact matches, with both edges of the area included. Pixels blended by antialiasing do
// not count, so callers compare with a threshold well below the full area.
int CountColour(const QImage& image, QRect area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

TEST(Ludra1Window, KeysMoveTheStep)
{
    Fixture f;
    const int last = f.drive.Count() - 1;
    ASSERT_EQ(last + 1, 66);  // 4 x 8, minimum: start, 2 x 32 element steps, result
    // The presses build on each other: each starts at the step where the previous one ended. Right
    // at the last step and Left at step 0 must stay put.
    struct {
        Qt::Key key;
        int step;
    } presses[] = {{Qt::Key_Right, 1},    {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_End, last},
                   {Qt::Key_Right, last}, {Qt::Key_Home, 0},  {Qt::Key_Left, 0}};
    for (const auto& p : presses) {
        f.drive.Press(p.key, f.window.Canvas());
        EXPECT_EQ(f.drive.Step(), p.step);
        // The status counts from one, so step 0 of 66 reads as 1 of 66.
        EXPECT_EQ(f.window.StatusShown(), QStringLiteral("Шаг %1 из %2").arg(p.step + 1).arg(last + 1));
    }
}

// What the window shows for a step is the same however the student got there.
TEST(Ludra1Window, BackThenForwardShowsTheSameStates)
{
    Fixture f;
    f.window.SelectVariant(1);
    const int count = f.drive.Count();
    std::vector<QImage> images;
    std::vector<QString> texts;
    for (int k = 0; k < count; ++k) {
        images.push_back(f.Shown());
        texts.push_back(f.drive.Explanation());
        EXPECT_FALSE(texts.back().isEmpty()) << "step " << k;
        // The press at the last step has no effect, so the way back starts from count - 1.
        f.drive.Press(Qt::Key_Right);
    }
    for (int k = count - 1; k >= 0; --k) {
        f.drive.Press(Qt::Key_Left);
        // The final pass presses Left at step 0 and must find the same picture again.
        const int step = std::max(k - 1, 0);
        ASSERT_EQ(f.drive.Step(), step);
        EXPECT_TRUE(f.Shown() == images[static_cast<std::size_t>(step)]) << "back to step " << step;
        EXPECT_EQ(f.drive.Explanation(), texts[static_cast<std::size_t>(step)]);
    }
    // Jumps of seven steps check that a state does not depend on having shown those before it.
    for (int k = 0; k < count; k += 7) {
        f.drive.GoTo(k);
        EXPECT_TRUE(f.Shown() == images[static_cast<std::size_t>(k)]) << "forward to step " << k;
    }
    // Neighbouring steps differ: a step that drew nothing new would be no step.
    for (int k = 1; k < count; ++k)
        EXPECT_FALSE(images[static_cast<std::size_t>(k)] == images[static_cast<std::size_t>(k - 1)]) << "step " << k;
}

// The element that fires is yellow; the rows found are framed, red for the minimum
// and green for the nearest greater.
TEST(Ludra1Window, DrawsTheFiringElementAndTheResultFrames)
{
    Fixture f;
    const SearchLayout g{4, 8};
    const QRgb yellow = ludra::palette::kFired.rgb();
    f.drive.GoTo(1);  // element (0, 0) passes ξ down
    const QImage first = f.drive.Render(1);
    // The digit and the border cover part of the yellow, so a lower bound is tested. A box that is
    // not firing must have none at all.
    EXPECT_GT(CountColour(first, g.Box(0, 0), yellow), 200);
    EXPECT_EQ(CountColour(first, g.Box(1, 0), yellow), 0);

    const QImage minimum = f.drive.Render(f.drive.Count() - 1);
    const QRgb red = qRgb(220, 0, 0);
    const QRgb green = qRgb(0, 160, 0);
    for (int i = 0; i < 4; ++i) {
        // The first and last cells joined span the whole row.
        const QRect row = g.Cell(i, 0).united(g.Cell(i, 7));
        const bool found = i == 1 || i == 3;  // the two rows holding 54
        // Comparing the test with found checks both directions: a row that is not found must stay
        // at or below 300 red pixels.
        EXPECT_EQ(CountColour(minimum, row, red) > 300, found) << "row " << i;
        EXPECT_EQ(CountColour(minimum, row, green), 0);
    }

    f.window.SelectVariant(1);
    // The count is read again because the variant changes it, from 66 steps to 100.
    const QImage nearest = f.drive.Render(f.drive.Count() - 1);
    for (int i = 0; i < 4; ++i) {
        const QRect row = g.Cell(i, 0).united(g.Cell(i, 7));
        EXPECT_EQ(CountColour(nearest, row, green) > 300, i == 2) << "row " << i;  // 100 is nearest above 88
    }
}

TEST(Ludra1Window, ClickingADigitEditsItAndRebuildsTheSteps)
{
    Fixture f;
    const SearchLayout g{4, 8};
    // Row 0 becomes 00101001 = 41, smaller than the two 54s.
    QTest::mouseClick(f.window.Canvas(), Qt::LeftButton, Qt::NoModifier, g.Box(0, 1).center());
    // The click flips the digit from 1 to 0, which takes 64 from the row's 105.
    EXPECT_EQ(f.Demo().Data().digit[0][1], 0);
    // The result is read from the last step, so the test goes there after each edit.
    f.drive.Press(Qt::Key_End);
    const auto& last = f.Demo().Trace().Last().state;
    EXPECT_TRUE(last.marked[0]);
    EXPECT_FALSE(last.marked[1]);
    EXPECT_TRUE(f.drive.Explanation().contains(QStringLiteral("00101001 = 41"))) << f.drive.Explanation().toStdString();

    // α's digit too: α = 11011000 = 216 leaves no row greater.
    f.window.SelectVariant(1);
    QTest::mouseClick(f.window.Canvas(), Qt::LeftButton, Qt::NoModifier, g.FeatureBox(0).center());
    // The flipped leading digit adds 128 to α = 88. The largest row is now 41, 54 or 100, all
    // below 216.
    EXPECT_EQ(f.Demo().Data().feature[0], 1);
    f.drive.Press(Qt::Key_End);
    EXPECT_TRUE(f.drive.Explanation().contains(QStringLiteral("не отметил ни одной строки")));

    // A click beside the digits changes nothing.
    const int count = f.drive.Count();
    QTest::mouseClick(f.window.Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(f.drive.Count(), count);
}

TEST(Ludra1Window, SizeAndRandomDataStayWithinTheReadableBounds)
{
    Fixture f;
    f.window.ApplySize({8, 16});
    EXPECT_EQ(f.Demo().Data().rows, 8);
    EXPECT_EQ(f.Demo().Data().cols, 16);
    // 8 x 16 gives 128 elements with two steps each, plus the start and the result: 258.
    EXPECT_EQ(f.drive.Count(), 1 + 2 * 128 + 1);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(f.window.Canvas()->size(), (SearchLayout{8, 16}.Canvas()));
    f.window.NewRandomData();
    EXPECT_EQ(f.Demo().Data().rows, 8);
    // New data keep the chosen size but start again at the first step.
    EXPECT_EQ(f.drive.Step(), 0);
    const auto params = f.Demo().SizeParams();
    // A fatal check, since the lines below index both entries.
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].maximum, 8);
    EXPECT_EQ(params[1].maximum, 16);
}

// On a medium larger than the window the element that fires is scrolled into view.
TEST(Ludra1Window, KeepsTheFiringElementInView)
{
    Fixture f;
    // The window is made smaller than the canvas so that scrolling is needed, and shown so that
    // the scroll area has a real viewport.
    f.window.resize(700, 500);
    f.window.show();
    f.window.ApplySize({8, 16});
    const SearchLayout g{8, 16};
    QScrollArea* scroll = f.window.CanvasScroll();
    // A column takes 2 x 8 = 16 steps after the start, so column 15 begins at step 241 and ends at
    // 256. Going right, back to the left and right again makes the view follow in both directions.
    for (int step : {2 * 8 * 15 + 1, 1, 2 * 8 * 15 + 16}) {  // ξ at (0, 15), ξ at (0, 0), φ3 at (7, 15)
        f.drive.GoTo(step);
        const CSearchStep& e = f.Demo().Trace().StateAt(step).step;
        const QRect visible = ludratest::VisibleArea(*scroll);
        EXPECT_TRUE(visible.contains(g.Box(e.row, e.col))) << "step " << step << " element " << e.row << "," << e.col;
    }
}

TEST(Ludra1Window, HelpOpensWithItsSections)
{
    Fixture f;
    // The helper answers with a text that is empty when all is well, so a failure prints what it
    // found.
    EXPECT_EQ(ludratest::HelpProblems(
                  f.window, {"Среда", "Правила элемента", "Что на рисунке", "Управление", "Контрольные вопросы"}),
              "");
}

}  // namespace
