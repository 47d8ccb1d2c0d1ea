/*
 * Drives the recognition demonstration through its real window and checks what a user sees:
 * pictures, explanations, clicks, sizes and scrolling. The tests build a DemoWindow around a
 * RecognitionDemo, act on it by keys, mouse clicks or ApplySize, and then read the demo's data and
 * trace back. Expected occurrences come from a separate medium searched directly, and pixel
 * positions come from a RecognitionLayout built for the current sizes. The wording tests need no
 * window and use the demo object alone.
 */
#include "RecognitionDemo.h"
#include "RecognitionPicture.h"

#include <QImage>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "ludra/DemoCanvas.h"
#include "support/DemoTestDriver.h"
#include "support/StepWalk.h"
#include "ludra/DemoWindow.h"
#include "support/DemoChecks.h"

using namespace ludra3;
using namespace tovel3;

namespace {

std::unique_ptr<RecognitionDemo> MakeDemo(std::uint32_t seed = 1)
{
    // The lambda keeps its own counter, so the first request gets the given seed and later ones
    // get seed + 1, seed + 2 and so on, which keeps the random data repeatable.
    return std::make_unique<RecognitionDemo>([seed]() mutable { return seed++; });
}

using Places = std::vector<std::pair<int, int>>;  // (row, column)

Places Found(const CRecognitionMedium& md)
{
    Places places;
    // An occurrence stores its row in y and its column in x; the pair swaps them into (row,
    // column).
    for (int k = 0; k < md.GetOccurrenceCount(); ++k)
        places.emplace_back(md.GetOccurrence(k).y, md.GetOccurrence(k).x);
    return places;
}

// The layout depends on the four sizes alone, so it stays valid while cells are edited but must be
// built again after a size change.
RecognitionLayout LayoutOf(const RecognitionDemoData& d)
{
    return RecognitionLayout(d.FrameRows(), d.FrameCols(), d.EtalonRows(), d.EtalonCols());
}

struct Sizes {
    std::uint32_t seed;
    int frameRows, frameCols, etalonRows, etalonCols;
};

class Ludra3RandomData : public ::testing::TestWithParam<Sizes> {};

TEST_P(Ludra3RandomData, EndShowsTheModelsOccurrences)
{
    const Sizes& s = GetParam();
    ludra::DemoWindow window(MakeDemo(s.seed));
    // The cast holds because the window was built around a RecognitionDemo just above.
    auto& demo = static_cast<RecognitionDemo&>(window.Content());
    window.ApplySize({s.frameRows, s.frameCols, s.etalonRows, s.etalonCols});
    const RecognitionDemoData& data = demo.Data();
    ASSERT_EQ(data.FrameRows(), s.frameRows);
    ASSERT_EQ(data.EtalonCols(), s.etalonCols);

    const auto plain = std::make_unique<CRecognitionMedium>();
    data.LoadInto(*plain);
    // Random copies the etalon into the frame, so at least one occurrence has to exist; with none,
    // the comparisons below would prove little.
    ASSERT_GT(plain->FindOccurrences(), 0);
    const Places expected = Found(*plain);

    ludra::test::DemoTestDriver drive(window);
    drive.Press(Qt::Key_End);
    ASSERT_EQ(drive.Step(), drive.Count() - 1);
    Places shown;
    for (const OccurrencePos& o : demo.Trace().Occurrences())
        shown.emplace_back(o.y, o.x);
    EXPECT_EQ(shown, expected);

    // The frame marks exactly the occurrences' corners, and the text lists them.
    const QImage end = drive.Render(drive.Step());
    const RecognitionLayout layout = LayoutOf(data);
    for (int i = 1; i <= data.FrameRows(); ++i)
        for (int j = 1; j <= data.FrameCols(); ++j) {
            // Comparing the colour test with this flag checks both directions: a corner without
            // the green fill fails, and so does a green cell that is no corner.
            const bool corner = std::find(expected.begin(), expected.end(), std::pair(i, j)) != expected.end();
            // The sample point lies 4 pixels in from the cell's top left corner, so it reads the
            // fill near the edge instead of the middle of the cell.
            const QPoint inside = layout.FrameCell(i, j).topLeft() + QPoint(4, 4);
            EXPECT_EQ(end.pixel(inside) == qRgb(200, 240, 200), corner) << i << "," << j;
        }
    for (const auto& [row, col] : expected)
        EXPECT_TRUE(drive.Explanation().contains(QStringLiteral("[%1;%2]").arg(row).arg(col)));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Ludra3RandomData,
                         ::testing::Values(Sizes{21, 6, 8, 3, 3}, Sizes{22, 6, 8, 3, 3}, Sizes{23, 1, 1, 1, 1},
                                           Sizes{24, 10, 12, 4, 4}, Sizes{25, 4, 12, 1, 4}, Sizes{26, 10, 3, 4, 1},
                                           Sizes{27, 4, 4, 4, 4}));

TEST(Ludra3, StepsBackAndForwardGiveTheSameStates)
{
    ludra::DemoWindow window(MakeDemo());
    ludra::test::DemoTestDriver drive(window);
    const int count = drive.Count();
    // One start step and one summary step, plus for each of the 8 columns a column step and 6 x 3
    // element steps: 2 + 8 * 19 = 154.
    ASSERT_EQ(count, 2 + 8 * (1 + 6 * 3));
    std::vector<QImage> pictures;
    // A fatal assertion inside a helper leaves just that helper; the wrapper ends this test too,
    // before the pictures are indexed.
    ASSERT_NO_FATAL_FAILURE(ludra::test::WalkForwardAndBack(window, drive, 1, pictures));
    // Neighbouring steps differ on screen: each step shows a change.
    for (int k = 1; k < count; ++k)
        ASSERT_NE(pictures[static_cast<std::size_t>(k)], pictures[static_cast<std::size_t>(k - 1)]) << "step " << k;
}

TEST(Ludra3, EveryStepIsExplainedWithItsElementAndChain)
{
    const auto demo = MakeDemo();
    for (int k = 0; k < demo->StepCount(); ++k) {
        const QString text = demo->Explanation(k);
        ASSERT_FALSE(text.trimmed().isEmpty()) << "step " << k;
        const RecognitionEvent& e = demo->Trace().StateAt(k).event;
        if (e.kind == RecognitionEventKind::Element) {
            ASSERT_TRUE(text.contains(QStringLiteral("Элемент (%1, %2)").arg(e.row).arg(e.etalonRow))) << "step " << k;
            // The text must repeat the AND of the event's own fields, for example "= 1 ∧ 0 = 0."
            // where a chain breaks.
            ASSERT_TRUE(text.contains(QStringLiteral("= %1 ∧ %2 = %3.").arg(e.chainIn).arg(e.match).arg(e.chainOut)))
                << text.toStdString();
        }
        if (k > 0) {
            ASSERT_NE(text, demo->Explanation(k - 1)) << "step " << k;
        }
    }
}

TEST(Ludra3, StartExampleShowsEdgeOverlapAndABrokenChain)
{
    const auto demo = MakeDemo();
    Places found;
    for (const OccurrencePos& o : demo->Trace().Occurrences())
        found.emplace_back(o.y, o.x);
    // Corners (4, 8) and (6, 8) both touch the right edge and overlap: with a 3 x 3 etalon they
    // cover rows 2..4 and 4..6 of columns 6..8, sharing row 4.
    EXPECT_EQ(found, (Places{{3, 4}, {4, 8}, {6, 8}}));

    bool broken = false;
    bool anyCells = false;
    for (int k = 0; k < demo->StepCount(); ++k) {
        const RecognitionEvent& e = demo->Trace().StateAt(k).event;
        const QString text = demo->Explanation(k);
        // At column 7, frame rows 3 and 4 match the first two etalon rows, but row 5 shows 0 0 1
        // against 1 -- 1, so the chain ends at element (5, 3).
        if (e.kind == RecognitionEventKind::Element && e.row == 5 && e.col == 7 && e.etalonRow == 3)
            broken = text.contains(QStringLiteral("Цепочка обрывается на строке 3"));
        anyCells = anyCells || text.contains(QStringLiteral("«--» совпадают с любым битом): совпадение = 1"));
    }
    EXPECT_TRUE(broken);
    EXPECT_TRUE(anyCells);
}

TEST(Ludra3, ClicksEditTheFrameAndTheEtalon)
{
    ludra::DemoWindow window(MakeDemo());
    auto& demo = static_cast<RecognitionDemo&>(window.Content());
    const RecognitionLayout layout = LayoutOf(demo.Data());
    // The trace is fetched anew on each call, so the count reflects the search after the latest
    // click.
    auto count = [&] { return demo.Trace().Occurrences().size(); };
    ASSERT_EQ(count(), 3u);

    // Frame (6, 8) is 1 under an etalon corner 1: flipping it loses the corner occurrence.
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(layout.FrameCell(6, 8).center(), QSize(1, 1))).center());
    EXPECT_EQ(demo.Data().FrameBit(6, 8), 0);
    // The occurrence ending at (4, 8) covers rows 2..4 and does not touch the flipped cell, so it
    // remains along with the one at (3, 4).
    EXPECT_EQ(count(), 2u);

    // Etalon cell (1, 2) cycles any -> 0 -> 1 -> any.
    const QPoint cell = layout.EtalonCell(1, 2).center();
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(cell, QSize(1, 1))).center());
    EXPECT_EQ(demo.Data().Etalon(1, 2), EtalonState::Zero);
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(cell, QSize(1, 1))).center());
    EXPECT_EQ(demo.Data().Etalon(1, 2), EtalonState::One);
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(cell, QSize(1, 1))).center());
    EXPECT_EQ(demo.Data().Etalon(1, 2), EtalonState::Any);
    // Three clicks bring the etalon cell back to any-value, so the count is that of the edited
    // frame again.
    EXPECT_EQ(count(), 2u);

    // A comparison element is not an editable cell, so clicking it must leave both the steps and
    // the occurrences as they were.
    const int steps = window.StepCount();
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(layout.Element(2, 2).center(), QSize(1, 1))).center());
    EXPECT_EQ(window.StepCount(), steps);
    EXPECT_EQ(count(), 2u);
}

TEST(Ludra3, SizesKeepTheEtalonInsideTheFrame)
{
    ludra::DemoWindow window(MakeDemo());
    auto& demo = static_cast<RecognitionDemo&>(window.Content());
    // The etalon is cut to the frame: 4 x 4 requested in a 2 x 3 frame becomes 2 x 3.
    window.ApplySize({2, 3, 4, 4});
    EXPECT_EQ(demo.Data().EtalonRows(), 2);
    EXPECT_EQ(demo.Data().EtalonCols(), 3);
    window.ApplySize({99, 99, 9, 0});
    EXPECT_EQ(demo.Data().FrameRows(), RecognitionDemoData::kMaxFrameRows);
    EXPECT_EQ(demo.Data().FrameCols(), RecognitionDemoData::kMaxFrameCols);
    EXPECT_EQ(demo.Data().EtalonRows(), RecognitionDemoData::kMaxEtalonSide);
    EXPECT_EQ(demo.Data().EtalonCols(), 1);
    // With 10 x 12 and a 4 x 1 etalon the count is 2 + 12 * 41 = 494; the etalon's width adds no
    // steps.
    EXPECT_EQ(window.StepCount(), 2 + 12 * (1 + 10 * 4));
}

// On a medium larger than the window the element that fires is scrolled into view.
TEST(Ludra3, KeepsTheFiringElementInView)
{
    ludra::DemoWindow window(MakeDemo(5));
    auto& demo = static_cast<RecognitionDemo&>(window.Content());
    window.resize(700, 500);
    window.show();
    window.ApplySize({10, 12, 4, 4});
    const RecognitionLayout layout = LayoutOf(demo.Data());
    QScrollArea* scroll = window.CanvasScroll();
    // Step 0 is the start, so column c begins at step (c - 1) * 41 + 1 and its last element is
    // step c * 41. Step 42 opens column 2, step 43 is its element (1, 1), and step 492 is the last
    // element of column 12.
    const int perColumn = 1 + 10 * 4;
    // Element (10, 4) of column 1, element (1, 1) of column 2, element (10, 4) of the last column.
    for (int step : {perColumn, perColumn + 2, 12 * perColumn}) {
        window.GoToStep(step);
        const RecognitionEvent& e = demo.Trace().StateAt(step).event;
        ASSERT_EQ(e.kind, RecognitionEventKind::Element) << "step " << step;
        const QRect visible = ludra::test::VisibleArea(*scroll);
        EXPECT_TRUE(visible.contains(window.Canvas()->ToWidget(layout.Element(e.row, e.etalonRow)))) << "step " << step;
    }
}

}  // namespace
