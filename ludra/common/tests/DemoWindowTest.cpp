/*
 * Drives the demonstration window with a small counting demo and checks the position, texts,
 * buttons and menus that result. The demo's step count changes by a different rule for each kind
 * of command, so the count alone shows which one ran. Keys go through the test driver, which sends
 * them by way of the application and so through the window's event filter. Most checks need no
 * running event loop; playback does, as it lives on timer ticks.
 */
#include "ludra/DemoCanvas.h"
#include "ludra/DemoContent.h"
#include "ludra/DemoTestDriver.h"
#include "ludra/DemoWindow.h"
#include "platform/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// A demo of `count` steps whose step i paints the canvas in grey level i and whose
// click at x adds x steps, which is enough to see what the window does with them.
class CountingDemo : public ludra::DemoContent {
public:
    explicit CountingDemo(int count) : m_count(count) {}

    QString Title() const override { return QStringLiteral("Счёт"); }
    QString HelpResource() const override { return QStringLiteral(":/nowhere.html"); }
    int StepCount() const override { return m_count; }
    QString Explanation(int step) const override { return QStringLiteral("шаг %1").arg(step); }
    // The width follows the step count, so a canvas that missed a change shows the wrong size: 15
    // steps give 55 pixels.
    QSize CanvasSize() const override { return {40 + m_count, 30}; }
    void Paint(QPainter& painter, int step) const override
    {
        painter.fillRect(QRect(QPoint(0, 0), CanvasSize()), QColor(step, step, step));
    }
    // A click at x = 0 changes nothing and reports false, which is the case where the window must
    // not refresh.
    bool EditAt(QPoint pos, int) override
    {
        m_count += pos.x();
        return pos.x() != 0;
    }
    void NewRandomData() override { m_count = 3; }
    std::vector<ludra::SizeParam> SizeParams() const override { return {{"Шагов:", m_count, 1, 200}}; }
    void SetSize(const std::vector<int>& values) override { m_count = values.at(0); }
    QStringList Variants() const override { return {"первый", "второй"}; }
    int Variant() const override { return m_variant; }
    void SetVariant(int index) override
    {
        // Both counts differ from the 3 of NewRandomData, so a switch cannot be mistaken for new
        // data.
        m_variant = index;
        m_count = index == 0 ? 10 : 5;
    }

private:
    int m_count;
    int m_variant = 0;
};

// The table is one continuous walk, each row starting where the last one ended. It covers both
// ends: Right at step 9 stays at 9 and Left at step 0 stays at 0. A null target sends the key to
// the window itself.
TEST(DemoWindow, StepKeysWorkWhateverWidgetHasTheFocus)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    ludra::DemoTestDriver drive(window);
    window.show();
    auto* pane = window.findChild<QTextBrowser*>();
    ASSERT_NE(pane, nullptr);

    struct Press {
        Qt::Key key;
        QWidget* target;
        int step;
    } presses[] = {
        {Qt::Key_Right, nullptr, 1},         {Qt::Key_Right, pane, 2},           {Qt::Key_End, pane, 9},
        {Qt::Key_Right, window.Canvas(), 9}, {Qt::Key_Left, window.Canvas(), 8}, {Qt::Key_Home, pane, 0},
        {Qt::Key_Left, nullptr, 0},
    };
    for (const Press& p : presses) {
        drive.Press(p.key, p.target);
        EXPECT_EQ(drive.Step(), p.step) << "after key " << p.key;
        EXPECT_EQ(drive.Explanation(), QStringLiteral("шаг %1").arg(p.step));
        EXPECT_EQ(window.StatusShown(), QStringLiteral("Шаг %1 из 10").arg(p.step + 1));
    }
}

TEST(DemoWindow, SpacePlaysToTheEndAndStops)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(4));
    ludra::DemoTestDriver drive(window);
    // The fastest playback keeps the wait short.
    window.SetSpeed(ludra::DemoWindow::kMaxSpeed);
    drive.Press(Qt::Key_Space);
    EXPECT_TRUE(window.Playing());
    // Runs the event loop until playback stops by itself, with 3 seconds as the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Playing(); }, 3000));
    EXPECT_FALSE(window.Playing());
    EXPECT_EQ(drive.Step(), 3);

    // From the end, play starts over; Space again pauses where it is.
    drive.Press(Qt::Key_Space);
    // No events are processed between the key and this check, so no tick can have moved on from
    // step 0.
    EXPECT_EQ(drive.Step(), 0);
    EXPECT_TRUE(window.Playing());
    drive.Press(Qt::Key_Space);
    EXPECT_FALSE(window.Playing());
}

TEST(DemoWindow, ButtonsFollowThePosition)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(3));
    // Finds a button by part of its caption, as the captions also hold arrow signs. The fallback
    // is cast so that both returns of the lambda have the same type.
    auto button = [&](const char* text) {
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (b->text().contains(QString::fromUtf8(text)))
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    QPushButton* back = button("Назад");
    QPushButton* forward = button("Вперёд");
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(back->isEnabled());
    // Two clicks go from step 0 to step 2, the last of three, where only the way back is open.
    forward->click();
    forward->click();
    EXPECT_EQ(window.Step(), 2);
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(back->isEnabled());
}

TEST(DemoWindow, EditAndDataCommandsTakeUpTheNewTrace)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    window.GoToStep(7);
    // x = 5 adds five steps to the ten, and the canvas grows to 40 + 15 = 55.
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(window.StepCount(), 15);
    EXPECT_EQ(window.Step(), 7);  // an edit keeps the step the student looks at
    EXPECT_EQ(window.Canvas()->width(), 55);

    window.NewRandomData();
    EXPECT_EQ(window.StepCount(), 3);
    EXPECT_EQ(window.Step(), 0);

    window.ApplySize({50});
    EXPECT_EQ(window.StepCount(), 50);

    // Step 4 also exists in the five-step variant, so ending at 0 proves that the position was
    // dropped and not merely clamped.
    window.GoToStep(4);
    window.SelectVariant(1);
    EXPECT_EQ(window.StepCount(), 5);
    EXPECT_EQ(window.Step(), 0);
    // The variant was chosen by a call, not through the menu, so the check mark shows that Refresh
    // keeps the menu in step.
    QAction* second = nullptr;
    for (QAction* a : window.menuBar()->actions().first()->menu()->actions())
        if (a->text() == QStringLiteral("второй"))
            second = a;
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isChecked());
}

TEST(DemoWindow, RendersAnyStepWithoutMovingThere)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    ludra::DemoTestDriver drive(window);
    const QImage image = drive.Render(6);
    // 40 + 10 wide, and grey level 6 because the demo paints each step in its own number.
    EXPECT_EQ(image.size(), QSize(50, 30));
    EXPECT_EQ(image.pixel(10, 10), qRgb(6, 6, 6));
    EXPECT_EQ(drive.Step(), 0);
}

TEST(DemoWindow, MenusHoldTheDemoCommands)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    // Collects the texts in menu order without separators, so the comparison below fixes the order
    // as well as the presence of the commands.
    QStringList items;
    for (QAction* top : window.menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator())
                items << a->text();
    EXPECT_EQ(items, (QStringList{"первый", "второй", "Новые случайные данные", "Размер...", "Выход", "Справка"}));

    platform::HelpWindow* help = window.ShowHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The demonstration must stay usable while its help is open.
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(window.ShowHelp(), help);  // one help window, raised again
    help->close();
}

}  // namespace
