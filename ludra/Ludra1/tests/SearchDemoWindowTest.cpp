#include "BoundaryDialog.h"
#include "SearchDemo.h"
#include "SearchLayout.h"
#include "ludra/DemoCanvas.h"
#include "ludra/DemoDrawing.h"
#include "ludra/DemoTimeline.h"
#include "support/DemoTestDriver.h"
#include "ludra/DemoWindow.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/DemoChecks.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace tovel;

namespace {

using ludra1::Boundary;
using ludra1::SearchLayout;

// The starting example, 4 x 8: the comparison (1 + 32 + 1 steps), the minimum search
// and the nearest-greater search (1 + 2 x 32 + 1 each).
constexpr int kCompareSteps = 34;
constexpr int kSearchSteps = 66;
constexpr int kSteps = kCompareSteps + 2 * kSearchSteps;

struct Fixture {
    // The driver works on the window, so window must stay declared before drive: members are built
    // in that order and destroyed in reverse.
    Fixture() : window(std::make_unique<ludra1::SearchDemo>()), drive(window) {}
    ludra1::SearchDemo& Demo() { return static_cast<ludra1::SearchDemo&>(window.Content()); }
    // One fixed pixel format lets two grabs be compared directly with ==.
    QImage Shown() { return window.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    ludra::DemoWindow window;
    ludra::test::DemoTestDriver drive;
};

int CountColour(const QImage& image, QRect area, QRgb colour)
{
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

TEST(Ludra1Window, KeysStepAndJumpByPhaseColumnAndEvent)
{
    Fixture f;
    ASSERT_EQ(f.drive.Count(), kSteps);
    EXPECT_EQ(f.window.StatusShown(), QStringLiteral("Шаг 1 из 166 · Сравнение с α"));
    const int minimum = kCompareSteps;
    const int reconfiguration = kCompareSteps + kSearchSteps;
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
        const char* status;  // what follows "Шаг i из 166 · "
    } presses[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, "Сравнение с α"},
        {Qt::Key_PageDown, Qt::NoModifier, minimum, "Поиск минимума"},
        {Qt::Key_PageDown, Qt::NoModifier, minimum + 1, "Поиск минимума, столбец 1"},
        {Qt::Key_PageDown, Qt::NoModifier, minimum + 1 + 8, "Поиск минимума, столбец 2"},
        {Qt::Key_PageUp, Qt::NoModifier, minimum + 1, "Поиск минимума, столбец 1"},
        {Qt::Key_End, Qt::NoModifier, kSteps - 1, "Поиск ближайшего большего α, итог"},
        {Qt::Key_Home, Qt::NoModifier, 0, "Сравнение с α"},
        {Qt::Key_End, Qt::NoModifier, kSteps - 1, "Поиск ближайшего большего α, итог"},
        {Qt::Key_PageUp, Qt::NoModifier, kSteps - 1 - 8, "Поиск ближайшего большего α, столбец 8"},
    };
    for (const auto& p : presses) {
        f.drive.Press(p.key, p.modifiers);
        EXPECT_EQ(f.drive.Step(), p.step) << "key " << p.key;
        EXPECT_EQ(f.window.StatusShown(),
                  QStringLiteral("Шаг %1 из %2 · %3").arg(p.step + 1).arg(kSteps).arg(QString::fromUtf8(p.status)));
    }
    // The reconfiguration is a phase of its own, reached by PageUp from the next search.
    f.drive.GoTo(reconfiguration + 3);
    f.drive.Press(Qt::Key_PageUp);
    f.drive.Press(Qt::Key_PageUp);
    EXPECT_EQ(f.drive.Step(), reconfiguration);
    EXPECT_TRUE(f.window.StatusShown().endsWith(QStringLiteral("Перестройка среды")));
    // Its one step still has room for its name on the timeline, and a click there goes to it.
    f.window.resize(1600, 900);
    QTest::qWait(20);
    ludra::DemoTimeline* timeline = f.window.Timeline();
    const int width = timeline->XOf(reconfiguration + 1) - timeline->XOf(reconfiguration);
    EXPECT_GE(width, timeline->fontMetrics().horizontalAdvance(QStringLiteral("Перестройка среды")));
    f.drive.GoTo(0);
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier,
                      QPoint(timeline->XOf(reconfiguration) + width / 2, timeline->height() / 2));
    EXPECT_EQ(f.drive.Step(), reconfiguration);

    // Ctrl+Right goes from event to event: each is a decided comparison, a row that
    // drops out or a result; Ctrl+Left comes back the same way.
    const auto& trace = f.Demo().Trace();
    f.drive.GoTo(0);
    std::vector<int> visited;
    for (;;) {
        const int before = f.drive.Step();
        f.drive.Press(Qt::Key_Right, Qt::ControlModifier);
        if (f.drive.Step() == before)
            break;
        visited.push_back(f.drive.Step());
    }
    EXPECT_EQ(visited, trace.Events());
    f.drive.Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(f.drive.Step(), trace.Events()[trace.Events().size() - 2]);
}

// What the window shows for a step is the same however the student got there, with
// the correct settings and with a wrong one.
TEST(Ludra1Window, BackThenForwardShowsTheSameStates)
{
    for (const Boundary& b : {Boundary{}, Boundary{1, 0, 1, 0}}) {
        Fixture f;
        f.Demo().SetBoundary(b);
        f.window.Refresh();
        const int count = f.drive.Count();
        std::vector<QImage> images;
        std::vector<QString> texts;
        for (int k = 0; k < count; ++k) {
            images.push_back(f.Shown());
            texts.push_back(f.drive.Explanation());
            EXPECT_FALSE(texts.back().isEmpty()) << "step " << k;
            f.drive.Press(Qt::Key_Right);
        }
        for (int k = count - 1; k >= 0; k -= 5) {
            f.drive.GoTo(k);
            EXPECT_TRUE(f.Shown() == images[static_cast<std::size_t>(k)]) << "back to step " << k;
            EXPECT_EQ(f.drive.Explanation(), texts[static_cast<std::size_t>(k)]);
        }
        // Neighbouring steps differ: a step that drew nothing new would be no step.
        for (int k = 1; k < count; ++k)
            EXPECT_FALSE(images[static_cast<std::size_t>(k)] == images[static_cast<std::size_t>(k - 1)])
                << "step " << k;
    }
}

// The element that fires is yellow; the rows found are framed, red for the minimum
// and green for the nearest greater, the minimum still framed at the end.
TEST(Ludra1Window, DrawsTheFiringElementAndTheResultFrames)
{
    Fixture f;
    const SearchLayout g{4, 8};
    const QImage first = f.drive.Render(1);  // element (1, 1) compares with α
    EXPECT_GT(CountColour(first, g.Box(0, 0), ludra::palette::kFired.rgb()), 200);
    EXPECT_EQ(CountColour(first, g.Box(1, 0), ludra::palette::kFired.rgb()), 0);

    const QImage last = f.drive.Render(kSteps - 1);
    const QRgb red = qRgb(220, 0, 0);
    const QRgb green = qRgb(0, 160, 0);
    for (int i = 0; i < 4; ++i) {
        const QRect row = g.Cell(i, 0).united(g.Cell(i, 7));
        EXPECT_EQ(CountColour(last, row, red) > 300, i == 1 || i == 3) << "row " << i;  // the two 54s
        EXPECT_EQ(CountColour(last, row, green) > 300, i == 2) << "row " << i;          // 100 is nearest above 88
    }
}

// The settings dialog holds the four boundary signals, the correct ones at first; a
// wrong one is shown as the medium runs it, its wrong result crossed.
TEST(Ludra1Window, WrongSettingsAreShownAndExplained)
{
    Fixture f;
    const SearchLayout g{4, 8};
    const QRgb cross = qRgb(200, 0, 120);
    const QRect grid = g.Cell(0, 0).united(g.Cell(3, 7));
    EXPECT_EQ(CountColour(f.drive.Render(kSteps - 1), grid, cross), 0);

    platform::ScriptedModal modal;
    Boundary opened{9, 9, 9, 9};
    modal.AnswerDialog([&](QDialog& d) {
        auto& dialog = static_cast<ludra1::BoundaryDialog&>(d);
        opened = dialog.Value();
        EXPECT_TRUE(ludra::test::CloseBoxOnly(d));
        // φ(1) = 1: every row enters "greater than α".
        dialog.Item<QAbstractButton>(ludra1::BoundaryDialog::kFirstButtonId + 1)->click();
        dialog.PressButton(platform::IDOK);
    });
    QAction* settings = nullptr;
    for (QAction* a : f.window.menuBar()->actions().first()->menu()->actions())
        if (a->text() == QStringLiteral("Настройки..."))
            settings = a;
    ASSERT_NE(settings, nullptr);
    settings->trigger();
    EXPECT_EQ(opened, Boundary{});
    EXPECT_EQ(f.Demo().Data().boundary, (Boundary{1, 0, 1, 1}));
    EXPECT_EQ(f.drive.Step(), 0);
    EXPECT_TRUE(f.drive.Explanation().contains(QStringLiteral("Неверная настройка. φ(1) = 1")));

    // The nearest greater becomes the minimum: rows 2 and 4 crossed, row 3 dashed. The
    // cross stands before the row, clear of its digits and signals, which run from the
    // first box to the last φ3 at the right end (its note after them may say "✗").
    f.drive.Press(Qt::Key_End);
    const QImage last = f.drive.Render(kSteps - 1);
    for (int i = 0; i < 4; ++i) {
        const QRect before(0, g.Cell(i, 0).top(), g.Box(i, 0).left(), g.Cell(i, 0).height());
        const QRect row(QPoint(g.Box(i, 0).left() - 8, g.Cell(i, 0).top() - 10),
                        QPoint(g.GridRight() + 24, g.Cell(i, 0).bottom() + 10));
        EXPECT_EQ(CountColour(last, before, cross) > 20, i == 1 || i == 3) << "row " << i;
        EXPECT_EQ(CountColour(last, row, cross), 0) << "row " << i;
    }
    EXPECT_TRUE(f.drive.Explanation().contains(QStringLiteral("НЕВЕРНЫЙ"))) << f.drive.Explanation().toStdString();
    EXPECT_TRUE(f.drive.Explanation().contains(QStringLiteral("среда отметила бы: строка 3")));
}

TEST(Ludra1Window, ClickingADigitEditsItAndRebuildsTheSteps)
{
    Fixture f;
    const SearchLayout g{4, 8};
    auto click = [&](const QRect& picture) {
        QTest::mouseClick(f.window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                          f.window.Canvas()->ToWidget(picture).center());
    };
    // Row 1 becomes 00101001 = 41, smaller than the two 54s.
    click(g.Box(0, 1));
    EXPECT_EQ(f.Demo().Data().digit[0][1], 0);
    f.drive.GoTo(kCompareSteps + kSearchSteps - 1);
    EXPECT_TRUE(f.drive.Explanation().contains(QStringLiteral("00101001 = 41"))) << f.drive.Explanation().toStdString();

    // α's digit too: α = 11011000 = 216 leaves no row greater.
    click(g.FeatureBox(0));
    EXPECT_EQ(f.Demo().Data().feature[0], 1);
    f.drive.Press(Qt::Key_End);
    EXPECT_TRUE(f.drive.Explanation().contains(QStringLiteral("не отметил ни одной строки")));

    // A click beside the digits changes nothing.
    const int count = f.drive.Count();
    click(QRect(3, 3, 1, 1));
    EXPECT_EQ(f.drive.Count(), count);
}

// On a 1920 x 1080 screen the starting example fills its area and its smallest text
// (12 units) is at least 16 pixels; the largest medium still fits whole.
TEST(Ludra1Window, FitsItsAreaReadably)
{
    Fixture f;
    f.window.resize(1920, 1040);
    QTest::qWait(20);
    const ludra::DemoCanvas* canvas = f.window.Canvas();
    const QSize area = f.window.CanvasScroll()->viewport()->size();
    const QRect picture = canvas->PictureRect();
    EXPECT_GE(12 * canvas->Scale(), 16.0);
    EXPECT_TRUE(picture.width() >= 0.9 * area.width() || picture.height() >= 0.9 * area.height());
    EXPECT_LE(picture.width(), area.width());
    EXPECT_LE(picture.height(), area.height());

    f.window.ApplySize({8, 16});
    EXPECT_LE(f.window.Canvas()->PictureRect().width(), area.width());
    EXPECT_LE(f.window.Canvas()->PictureRect().height(), area.height());
    EXPECT_EQ(f.window.Canvas()->size(), area);  // nothing to scroll
}

// Zoomed in, the element that fires is scrolled into view.
TEST(Ludra1Window, KeepsTheFiringElementInViewWhenZoomed)
{
    Fixture f;
    f.window.resize(900, 700);
    f.window.ApplySize({8, 16});
    f.drive.Press(Qt::Key_Plus, Qt::ControlModifier);
    f.drive.Press(Qt::Key_Plus, Qt::ControlModifier);
    f.drive.Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(f.window.Zoom(), 1.25 * 1.25 * 1.25, 1e-9);
    const SearchLayout g{8, 16};
    QScrollArea* scroll = f.window.CanvasScroll();
    const int compare = 1 + 128 + 1;
    for (int step : {compare + 2 * 8 * 15 + 1, compare + 1, compare + 2 * 8 * 15 + 16}) {
        f.drive.GoTo(step);
        const CSearchStep& e = f.Demo().Trace().StateAt(step).step;
        const QRect box = f.window.Canvas()->ToWidget(g.Box(e.row, e.col));
        EXPECT_TRUE(ludra::test::VisibleArea(*scroll).contains(box))
            << "step " << step << " element " << e.row << "," << e.col;
    }
    f.drive.Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(f.window.Zoom(), 1.0);
}

}  // namespace
