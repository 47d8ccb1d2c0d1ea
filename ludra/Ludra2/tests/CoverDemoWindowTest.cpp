/*
 * Drives the minimum-cover demonstration through its window with clicks, keys and a scripted
 * dialog, and checks what a user would see: the picture, the explanation and the step number. Most
 * tests wrap a demo with fixed seeds in a window, change its data or settings, then compare the
 * recorded trace with the screen or with a separate run of the medium. The expected choices for
 * the 7 x 5 matrix are written into the tests, so a changed start example needs changes here too.
 */
#include "CoverDemo.h"
#include "CoverPicture.h"

#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "ludra/DemoCanvas.h"
#include "support/DemoTestDriver.h"
#include "support/StepWalk.h"
#include "ludra/DemoWindow.h"
#include "ludra/Plural.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "CoverSettingsDialog.h"
#include "support/DemoChecks.h"

using namespace ludra2;
using namespace tovel2;

namespace {

// The generator hands out seed, seed + 1 and so on, one per call, so a test's random matrices
// repeat from run to run. The lambda is mutable because it counts in its own copy of the seed.
std::unique_ptr<CoverDemo> MakeDemo(std::uint32_t seed = 1)
{
    return std::make_unique<CoverDemo>([seed]() mutable { return seed++; });
}

std::vector<int> CoverOf(const CCoverMedium& md)
{
    // Indexes run from 1 to m_nRows, so the rows come out in ascending order, whatever order the
    // medium chose them in.
    std::vector<int> rows;
    for (int i = 1; i <= md.m_nRows; ++i)
        if (md.m_bInCover[i])
            rows.push_back(i);
    return rows;
}

// The pixel on the left side of row i's cover frame.
QRgb CoverFramePixel(const QImage& image, const CoverDemoData& data, int row)
{
    // The layout's coordinates are used directly as image pixels; a change of the picture's
    // margins or scale has to be followed here.
    const QRect box = CoverLayout(data.Rows(), data.Cols()).Box(row, 1);
    return image.pixel(box.left() - 10, box.center().y());
}

struct Sizes {
    std::uint32_t seed;
    int rows, cols;
};

class Ludra2RandomData : public ::testing::TestWithParam<Sizes> {};

TEST_P(Ludra2RandomData, EndShowsTheModelsCover)
{
    const Sizes& s = GetParam();
    ludra::DemoWindow window(MakeDemo(s.seed));
    auto& demo = static_cast<CoverDemo&>(window.Content());
    window.ApplySize({s.rows, s.cols});
    const CoverDemoData& data = demo.Data();
    ASSERT_EQ(data.Rows(), s.rows);
    ASSERT_EQ(data.Cols(), s.cols);

    // A second medium with the same digits and the default settings, run without a recorder, gives
    // the answer the demonstration has to match. It is loaded after ApplySize, which sets the
    // matrix.
    CCoverMedium plain;
    data.LoadInto(plain);
    ASSERT_TRUE(plain.Run());
    const std::vector<int> cover = CoverOf(plain);

    ludra::test::DemoTestDriver drive(window);
    drive.Press(Qt::Key_End);
    ASSERT_EQ(drive.Step(), drive.Count() - 1);
    const CoverState& last = demo.Trace().Last().state.state;
    std::vector<int> shown;
    for (int i = 1; i <= data.Rows(); ++i)
        if (last.InCover(i))
            shown.push_back(i);
    EXPECT_EQ(shown, cover);
    // Equal counters show that watching the run action by action did not change its course.
    EXPECT_EQ(last.colPasses, plain.m_nColPasses);
    EXPECT_EQ(last.rowPasses, plain.m_nRowPasses);
    EXPECT_EQ(last.steps, plain.m_nSteps);

    // The picture frames exactly the cover rows in green, and the text names them.
    const QImage end = drive.Render(drive.Step());
    for (int i = 1; i <= data.Rows(); ++i) {
        const bool inCover = std::find(cover.begin(), cover.end(), i) != cover.end();
        // The comparison works both ways: a cover row must be green and a row outside the cover
        // must not be.
        EXPECT_EQ(CoverFramePixel(end, data, i) == qRgb(0, 165, 0), inCover) << "row " << i;
    }
    // The added full stop makes the match end with the list, so "строка 1." is not found in
    // "строка 10.".
    EXPECT_TRUE(drive.Explanation().contains(QString::fromStdString(ludra::Listed(cover, ludra::kRow)) + "."))
        << drive.Explanation().toStdString();
}

// The sizes take in the edges: a single element, one row, one column and the full 10 x 12.
INSTANTIATE_TEST_SUITE_P(Seeds, Ludra2RandomData,
                         ::testing::Values(Sizes{11, 7, 5}, Sizes{12, 7, 5}, Sizes{13, 1, 1}, Sizes{14, 1, 12},
                                           Sizes{15, 10, 1}, Sizes{16, 10, 12}, Sizes{17, 4, 9}));

TEST(Ludra2, StepsBackAndForwardGiveTheSameStates)
{
    ludra::DemoWindow window(MakeDemo());
    ludra::test::DemoTestDriver drive(window);
    const int count = drive.Count();
    // More than 100 steps make the loop below compare at least four pairs, at k = 1, 30, 59 and
    // 88.
    ASSERT_GT(count, 100);
    std::vector<QImage> pictures;
    // A fatal failure inside the helper only leaves the helper; the macro ends this test as well,
    // before pictures is indexed by step.
    ASSERT_NO_FATAL_FAILURE(ludra::test::WalkForwardAndBack(window, drive, 17, pictures));
    // Neighbouring steps differ on screen: each step shows a change.
    for (int k = 1; k < count; k += 29)
        EXPECT_NE(pictures[static_cast<std::size_t>(k)], pictures[static_cast<std::size_t>(k - 1)]) << "step " << k;
}

// With wrong settings too, on random data: back from the end shows what forward showed.
TEST(Ludra2, WrongSettingsStepBackAndForwardTheSame)
{
    // In the order mask, φ0, ξ0, y: ξ0 = 1 alone, where no column is ever exhausted; a zero mask
    // with y = 1, which stops after one cover step; φ0 = 1 with y = 1, where no row is exhausted.
    // Both looping runs and one that ends are walked this way.
    for (const CoverSettings& set : {CoverSettings{1, 0, 1, 0}, CoverSettings{0, 0, 0, 1}, CoverSettings{1, 1, 0, 1}}) {
        ludra::DemoWindow window(MakeDemo(7));
        auto& demo = static_cast<CoverDemo&>(window.Content());
        window.NewRandomData();
        demo.SetSettings(set);
        window.Refresh();
        ludra::test::DemoTestDriver drive(window);
        std::vector<QImage> pictures;
        ASSERT_NO_FATAL_FAILURE(ludra::test::WalkForwardAndBack(window, drive, 1, pictures));
    }
}

TEST(Ludra2, EveryStepIsExplainedWithItsElementAndChoice)
{
    const auto demo = MakeDemo();
    ASSERT_EQ(demo->StepCount(), demo->Trace().Count());
    for (int k = 0; k < demo->StepCount(); ++k) {
        const QString text = demo->Explanation(k);
        ASSERT_FALSE(text.trimmed().isEmpty()) << "step " << k;
        const CoverEvent& e = demo->Trace().StateAt(k).event;
        if (e.kind == CoverEventKind::ColumnElement || e.kind == CoverEventKind::RowElement) {
            ASSERT_TRUE(text.contains(QStringLiteral("Элемент (%1, %2)").arg(e.row).arg(e.col))) << "step " << k;
            // Only the output line ends with "= value", a full stop and a blank line; the inputs
            // line ends with a single line break, so this pins the output signal.
            ASSERT_TRUE(text.contains(QStringLiteral("= %1.\n\n").arg(e.out))) << "step " << k;
        }
        if (k > 0) {
            ASSERT_NE(text, demo->Explanation(k - 1)) << "step " << k;
        }
    }
}

TEST(Ludra2, StartExampleShowsTiesBetweenColumnsAndRows)
{
    const auto demo = MakeDemo();
    ASSERT_EQ(demo->Data().Rows(), 7);
    ASSERT_EQ(demo->Data().Cols(), 5);
    std::vector<int> columns, rows;
    QStringList ties;
    for (int k = 0; k < demo->StepCount(); ++k) {
        const CoverEvent& e = demo->Trace().StateAt(k).event;
        if (e.kind == CoverEventKind::ColumnChosen)
            columns.push_back(e.col);
        if (e.kind == CoverEventKind::RowChosen)
            rows.push_back(e.row);
        // These words stand in the text only when more than one column or row ran out in the same
        // pass. The third line, after the header and a blank line, is kept for the failure
        // message.
        if (demo->Explanation(k).contains(QStringLiteral("исчерпаны сразу")))
            ties << demo->Explanation(k).section('\n', 2, 2);
    }
    // Both lists are in the order of choice. Column 4 has two 1s and lies left of column 5; row 3
    // covers columns 1 and 4. Column 5 then has the fewest 1s, and row 5 covers columns 2 and 5.
    // Column 3 is left for row 2.
    EXPECT_EQ(columns, (std::vector<int>{4, 5, 3}));
    EXPECT_EQ(rows, (std::vector<int>{3, 5, 2}));
    // The ties are columns 4 and 5, then rows 3 and 4, rows 5 and 6, and rows 2 and 4, each of
    // these rows with three 0s. Row 7 has four 0s and stays out of the last one.
    EXPECT_EQ(ties.size(), 4) << ties.join('\n').toStdString();
}

TEST(Ludra2, ClickingAnElementFlipsItsDigitButNotAColumnsLastOne)
{
    platform::ScriptedModal modal;
    ludra::DemoWindow window(MakeDemo());
    auto& demo = static_cast<CoverDemo&>(window.Content());
    const CoverLayout layout(7, 5);
    window.GoToStep(40);

    // Row 7 column 1 holds 0; a click makes it 1 and the run is traced again.
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(layout.Box(7, 1).center(), QSize(1, 1))).center());
    // The trace keeps its own copy of the matrix, so it shows the new digit only if it was built
    // again.
    EXPECT_EQ(demo.Data().Digit(7, 1), 1);
    EXPECT_EQ(demo.Trace().Digit(7, 1), 1);
    EXPECT_EQ(window.Step(), 40);

    // Column 3 of row 7: turning it to 0 is allowed while rows 2 and 4 hold 1s there.
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(layout.Box(7, 3).center(), QSize(1, 1))).center());
    EXPECT_EQ(demo.Data().Digit(7, 3), 0);
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(layout.Box(2, 3).center(), QSize(1, 1))).center());
    // Column 3 starts with 1s in rows 2, 4 and 7; two of them must be gone before the third can be
    // refused.
    EXPECT_EQ(demo.Data().Digit(2, 3), 0);
    // Row 4 now holds column 3's only 1.
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(layout.Box(4, 3).center(), QSize(1, 1))).center());
    // The digit stays 1. The message list below has exactly one entry, so the allowed flips
    // brought up no message.
    EXPECT_EQ(demo.Data().Digit(4, 3), 1);
    // The refusal says why.
    EXPECT_EQ(modal.MessageTexts(),
              QStringList{QStringLiteral("Нуль здесь поставить нельзя: в столбце 3 не осталось бы ни одной единицы, "
                                         "и покрыть его было бы нечем.")});
    // Between the boxes nothing changes.
    const int count = window.StepCount();
    QTest::mouseClick(
        window.Canvas(), Qt::LeftButton, Qt::NoModifier,
        window.Canvas()->ToWidget(QRect(layout.Box(4, 3).topLeft() - QPoint(6, 6), QSize(1, 1))).center());
    EXPECT_EQ(window.StepCount(), count);
}

TEST(Ludra2, NewRandomDataKeepsTheSizeAndEveryColumnCovered)
{
    ludra::DemoWindow window(MakeDemo(99));
    auto& demo = static_cast<CoverDemo&>(window.Content());
    window.ApplySize({3, 12});
    // A digit is 1 with a chance of 0.4, so a column of three is drawn empty with a chance of 0.6
    // x 0.6 x 0.6 = 0.216, about 2.6 of the 12 columns in a matrix. Twenty rounds go through the
    // repair of empty columns many times.
    for (int round = 0; round < 20; ++round) {
        window.NewRandomData();
        ASSERT_EQ(demo.Data().Rows(), 3);
        ASSERT_EQ(demo.Data().Cols(), 12);
        for (int j = 1; j <= 12; ++j)
            ASSERT_GT(demo.Data().Digit(1, j) + demo.Data().Digit(2, j) + demo.Data().Digit(3, j), 0);
        EXPECT_TRUE(demo.Trace().Covered());
    }
    window.ApplySize({50, 0});  // out of range: kept within the bounds
    EXPECT_EQ(demo.Data().Rows(), CoverDemoData::kMaxRows);
    EXPECT_EQ(demo.Data().Cols(), 1);
}

// On a medium larger than the window the element that fires is scrolled into view.
TEST(Ludra2, KeepsTheFiringElementInView)
{
    ludra::DemoWindow window(MakeDemo(5));
    auto& demo = static_cast<CoverDemo&>(window.Content());
    window.resize(700, 500);
    window.show();
    window.ApplySize({10, 12});
    const CoverLayout layout(10, 12);
    QScrollArea* scroll = window.CanvasScroll();
    const CoverDemoTrace& trace = demo.Trace();
    // The last element of the first column pass, the first one, and the last of the first row pass.
    auto first = [&](CoverEventKind kind, int row, int col) {
        // The first match belongs to the first pass, since an element fires again in later ones;
        // -1 says there is none and stops the test below.
        for (int k = 0; k < trace.Count(); ++k) {
            const CoverEvent& e = trace.StateAt(k).event;
            if (e.kind == kind && e.row == row && e.col == col)
                return k;
        }
        return -1;
    };
    // From the far corner to the near one and back, so the view has to scroll in both directions.
    const std::vector<int> chosen{first(CoverEventKind::ColumnElement, 10, 12),
                                  first(CoverEventKind::ColumnElement, 1, 1),
                                  first(CoverEventKind::RowElement, 10, 12)};
    ASSERT_EQ(std::count(chosen.begin(), chosen.end(), -1), 0);
    for (int step : chosen) {
        window.GoToStep(step);
        const CoverEvent& e = trace.StateAt(step).event;
        const QRect visible = ludra::test::VisibleArea(*scroll);
        EXPECT_TRUE(visible.contains(window.Canvas()->ToWidget(layout.Box(e.row, e.col)))) << "step " << step;
    }
}

// The settings dialog starts from the settings in use; a wrong one chosen there is
// run, and the end shows the wrong rows in red with the correct cover named beside.
TEST(Ludra2, SettingsDialogRunsTheMediumWithAWrongSetting)
{
    platform::ScriptedModal modal;
    ludra::DemoWindow window(MakeDemo());
    auto& demo = static_cast<CoverDemo&>(window.Content());
    ASSERT_TRUE(demo.Settings().Correct());
    // Values the dialog cannot give: if the callback never ran, the comparison with the defaults
    // further down would fail.
    CoverSettings shown{-1, -1, -1, -1};
    // The callback runs only when the menu command opens the dialog. It holds shown by reference,
    // so shown must still be alive then.
    modal.AnswerDialog([&shown](QDialog& d) {
        auto& dialog = static_cast<CoverSettingsDialog&>(d);
        shown = dialog.Settings();
        // Readable on a projector, yet whole on a 1920 x 1080 screen at 200 %; a close box only.
        EXPECT_GE(QFontInfo(d.font()).pixelSize(), 16);
        // At 200 % a 1080-pixel screen is 540 units high; less 40, that leaves 500 for the dialog.
        EXPECT_LE(d.height(), 1080 / 2 - 40);
        EXPECT_TRUE(ludra::test::CloseBoxOnly(d));
        // "Верные" puts a wrong choice right again before the test's own choice.
        dialog.Item<QRadioButton>(CoverSettingsDialog::kPhi0One)->setChecked(true);
        dialog.PressButton(CoverSettingsDialog::kCorrectId);
        // The "0" button's id follows that of "1", so this one being checked means φ0 = 0 again.
        EXPECT_TRUE(dialog.Item<QRadioButton>(CoverSettingsDialog::kPhi0One + 1)->isChecked());
        // ||MX|| = 0 and y = 1: "1" of the mask's pair and "0" of y's are unchecked.
        dialog.Item<QRadioButton>(CoverSettingsDialog::kMaskOne + 1)->setChecked(true);
        dialog.Item<QRadioButton>(CoverSettingsDialog::kTrigOne)->setChecked(true);
        dialog.PressButton(platform::IDOK);
    });
    // The command stands in the first menu, before the exit.
    QMenu* first = window.menuBar()->actions().at(0)->menu();
    ASSERT_NE(first, nullptr);
    QAction* settings = nullptr;
    int settingsAt = -1;
    int exitAt = -1;
    for (int k = 0; k < first->actions().size(); ++k) {
        QAction* a = first->actions().at(k);
        if (a->text().startsWith(QStringLiteral("Настройки"))) {
            settings = a;
            settingsAt = k;
        }
        if (a->text() == QStringLiteral("Выход"))
            exitAt = k;
    }
    ASSERT_NE(settings, nullptr);
    EXPECT_LT(settingsAt, exitAt);
    // Its prompt names every setting the dialog sets.
    for (const char* name : {"||MX||", " y ", "||φ₀||", "||ξ₀||", "граничные", "начальные"})
        EXPECT_TRUE(settings->statusTip().contains(QString::fromUtf8(name))) << name;
    // Starting from step 30 makes the return to step 0 visible: unlike a flipped digit, new
    // settings show the run from its beginning.
    window.GoToStep(30);
    settings->trigger();
    EXPECT_EQ(shown, CoverSettings{});
    EXPECT_EQ(demo.Settings(), (CoverSettings{0, 0, 0, 1}));
    EXPECT_EQ(window.Step(), 0);
    ludra::test::DemoTestDriver drive(window);
    drive.Press(Qt::Key_End);
    // This run does stop, as its mask is 0 from the start, but it counts as failed because the
    // settings are wrong.
    ASSERT_TRUE(demo.Trace().Failed());
    const QImage end = drive.Render(drive.Step());
    // With y = 1 all columns and rows are exhausted in the first pass, so row 1 is chosen whatever
    // digits it holds.
    EXPECT_EQ(CoverFramePixel(end, demo.Data(), 1), qRgb(200, 0, 0));
    EXPECT_TRUE(drive.Explanation().contains(QStringLiteral("y = 1 (нужно 0)")));
    EXPECT_TRUE(drive.Explanation().contains(QStringLiteral("||MX|| = 0 (нужно 1)")));

    // Cancel keeps the settings.
    modal.AnswerDialog(platform::ScriptedModal::PressCancel());
    EXPECT_FALSE(demo.EditSettings());
    EXPECT_EQ(demo.Settings(), (CoverSettings{0, 0, 0, 1}));
}

}  // namespace
