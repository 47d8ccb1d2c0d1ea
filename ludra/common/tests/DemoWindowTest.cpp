/*
 * Drives a demonstration window through keys, mouse, menu commands and direct calls, and checks
 * the step, texts, picture and dialogs that result. The content behind it is a small fake whose
 * step count and step number can be read off the picture and the explanation, so an expected
 * result is plain arithmetic. A second fake adds marks and events for the jumps. Modal dialogs are
 * answered by a script, and the answers must be queued before the command that opens the dialog.
 */
#include "ludra/DemoCanvas.h"
#include "ludra/DemoContent.h"
#include "support/DemoTestDriver.h"
#include "ludra/DemoTimeline.h"
#include "ludra/DemoWindow.h"
#include "ludra/SizeDialog.h"
#include "platform/ScriptedModal.h"
#include "platform/HelpWindow.h"
#include "support/DemoChecks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>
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
    // The width follows the step count, so the size of a picture tells which trace it was drawn
    // from: 15 steps give 55 pixels.
    QSize CanvasSize() const override { return {40 + m_count, 30}; }
    void Paint(QPainter& painter, int step) const override
    {
        // The step serves as all three colour channels and so must stay within 0 to 255; the
        // longest trace used here has 60 steps.
        painter.fillRect(QRect(QPoint(0, 0), CanvasSize()), QColor(step, step, step));
    }
    bool EditAt(QPoint pos, int) override
    {
        // A click at x = 0 adds nothing and returns false, any other x returns true.
        m_count += pos.x();
        return pos.x() != 0;
    }
    void NewRandomData() override { m_count = 3; }
    // The present count is the field's starting value; 1 and 200 are the limits that the size
    // dialog shows and checks.
    std::vector<ludra::SizeParam> SizeParams() const override { return {{"Шагов:", m_count, 1, 200}}; }
    // An empty list makes at() throw instead of leaving an undefined count.
    void SetSize(const std::vector<int>& values) override { m_count = values.at(0); }
    QStringList Variants() const override { return {"первый", "второй"}; }
    int Variant() const override { return m_variant; }
    void SetVariant(int index) override
    {
        m_variant = index;
        // The variants differ in length, so that a switch shows in the step count. The
        // constructor's count stands until the first switch, even though variant 0 is already
        // current.
        m_count = index == 0 ? 10 : 5;
    }

private:
    int m_count;
    int m_variant = 0;
};

// Twenty steps in three phases, the second with two passes, and two events.
class MarkedDemo : public CountingDemo {
public:
    MarkedDemo() : CountingDemo(20) {}
    std::vector<ludra::StepMark> Marks() const override
    {
        // The phases cover steps 0 to 4, 5 to 11 and 12 to 19, and the nested pass covers 8 to 11.
        // Steps 5 to 7 lie in no marked pass, so the status names the phase alone there.
        return {{0, "Начало", 0, {}}, {5, "Середина", 0, {}}, {8, "проход 2", 1, {}}, {12, "Конец", 0, {}}};
    }
    // No event falls on the first step of a mark, so a jump to an event cannot be mistaken for a
    // jump to a mark.
    std::vector<int> Events() const override { return {3, 7, 15}; }
};

TEST(DemoWindow, StepKeysWorkWhateverWidgetHasTheFocus)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    ludra::test::DemoTestDriver drive(window);
    window.show();
    // A text browser has its own use for the arrows, Home and End, which makes it the widget most
    // likely to keep these keys from the window.
    auto* pane = window.findChild<QTextBrowser*>();
    ASSERT_NE(pane, nullptr);

    // Each row starts from the step where the row before it ended, so the order matters. A null
    // target means the window itself. Right on the last step, 9, and Left on step 0 must stay
    // where they are.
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
        // Steps count from 0 in the code and from 1 in the status: step 9 reads as 10 of 10.
        EXPECT_EQ(window.StatusShown(), QStringLiteral("Шаг %1 из 10").arg(p.step + 1));
    }
}

// In the menu bar's keyboard mode the arrows walk the menus: a key the window took
// as a step or a speed change would leave a student stuck in the menu bar.
TEST(DemoWindow, MenuBarInKeyboardModeKeepsItsArrows)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    ludra::test::DemoTestDriver drive(window);
    window.SetSpeed(5);
    drive.Press(Qt::Key_Alt);
    // Without these two conditions the key presses below would not be testing the keyboard mode at
    // all.
    ASSERT_TRUE(window.menuBar()->hasFocus());
    ASSERT_NE(window.menuBar()->activeAction(), nullptr);
    // Taken as steps, these three keys would lead from 0 to 1, then 9, then 8, so a step still at
    // 0 shows that none of them got through.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Left})
        drive.Press(key, window.menuBar());
    EXPECT_EQ(drive.Step(), 0);
    EXPECT_EQ(window.Speed(), 5);
    // Out of keyboard mode they step again, though the bar may still hold the focus.
    drive.Press(Qt::Key_Escape, window.menuBar());
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
    drive.Press(Qt::Key_Right, window.menuBar());
    EXPECT_EQ(drive.Step(), 1);
}

TEST(DemoWindow, SpacePlaysToTheEndAndStops)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(4));
    ludra::test::DemoTestDriver drive(window);
    // The highest speed keeps the wait below short.
    window.SetSpeed(ludra::DemoWindow::kMaxSpeed);
    drive.Press(Qt::Key_Space);
    EXPECT_TRUE(window.Playing());
    // The wait runs the event loop, which playing needs to move on, and gives up after three
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Playing(); }, 3000));
    EXPECT_FALSE(window.Playing());
    // Playing stops on the last of the four steps and does not wrap round to the first.
    EXPECT_EQ(drive.Step(), 3);

    // From the end, play starts over; Space again pauses where it is.
    drive.Press(Qt::Key_Space);
    EXPECT_EQ(drive.Step(), 0);
    EXPECT_TRUE(window.Playing());
    drive.Press(Qt::Key_Space);
    EXPECT_FALSE(window.Playing());
}

TEST(DemoWindow, ButtonsFollowThePosition)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(3));
    // Looks for a part of the label, so that other characters beside the word do no harm; null
    // when no button matches.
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
    // Three steps allow two clicks, 0 to 1 to 2, and the second one reaches the end.
    forward->click();
    forward->click();
    EXPECT_EQ(window.Step(), 2);
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(back->isEnabled());
}

TEST(DemoWindow, EditAndDataCommandsTakeUpTheNewTrace)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    // Step 7 exists both in the ten steps before the click and in the fifteen after it, so keeping
    // it is possible.
    window.GoToStep(7);
    // The click reaches the demo in the picture's own units, whatever the scale.
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                      window.Canvas()->ToWidget(QRect(5, 5, 1, 1)).center());
    // The click at x = 5 in picture units adds 5 to the 10 steps; a position left in widget pixels
    // would give another count.
    EXPECT_EQ(window.StepCount(), 15);
    EXPECT_EQ(window.Step(), 7);  // an edit keeps the step the student looks at
    // 40 + 15: the rendered picture already comes from the edited trace.
    EXPECT_EQ(window.RenderStep(0).width(), 55);

    window.NewRandomData();
    EXPECT_EQ(window.StepCount(), 3);
    EXPECT_EQ(window.Step(), 0);

    window.ApplySize({50});
    EXPECT_EQ(window.StepCount(), 50);

    // Step 4 would still be valid among the five steps of the other variant, so the 0 expected
    // below comes from the switch itself and not from cutting the step to the new range.
    window.GoToStep(4);
    window.SelectVariant(1);
    EXPECT_EQ(window.StepCount(), 5);
    EXPECT_EQ(window.Step(), 0);
    QAction* second = nullptr;
    // The variants stand in the first menu, and the check mark must follow a variant chosen by a
    // call as well as one chosen there.
    for (QAction* a : window.menuBar()->actions().first()->menu()->actions())
        if (a->text() == QStringLiteral("второй"))
            second = a;
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isChecked());
}

TEST(DemoWindow, RendersAnyStepWithoutMovingThere)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    ludra::test::DemoTestDriver drive(window);
    const QImage image = drive.Render(6);
    // The width is 40 + 10, and grey level 6 proves that step 6 was painted while the window stays
    // on step 0.
    EXPECT_EQ(image.size(), QSize(50, 30));
    EXPECT_EQ(image.pixel(10, 10), qRgb(6, 6, 6));
    EXPECT_EQ(drive.Step(), 0);
}

TEST(DemoWindow, MenusHoldTheDemoCommands)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    QStringList items;
    for (QAction* top : window.menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator())
                items << a->text();
    // The comparison covers the order too: menus from left to right, each from top to bottom,
    // without separators. A command added, moved or renamed has to be changed here as well.
    EXPECT_EQ(items,
              (QStringList{"первый", "второй", "Новые случайные данные", "Размер...", "Сохранить изображение...",
                           "Копировать изображение", "Выход", "Крупнее", "Мельче", "По размеру окна", "Следующий этап",
                           "Предыдущий этап", "Следующее событие", "Предыдущее событие", "Справка"}));
    for (QAction* top : window.menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->statusTip().isEmpty()) << a->text().toStdString();
                EXPECT_FALSE(a->toolTip().isEmpty()) << a->text().toStdString();
            }

    platform::HelpWindow* help = window.ShowHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Not modal, so the demonstration can still be used with its help open.
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(window.ShowHelp(), help);  // one help window, raised again
    help->close();
}

// The size dialog goes through the modal door, shows its ranges and refuses a value
// out of range with a message instead of cutting it.
TEST(DemoWindow, SizeDialogRefusesAValueOutOfRange)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(10));
    // Holds the answers in the order they are given out, and they are queued before the menu
    // command because triggering it runs the dialog to its end.
    platform::ScriptedModal modal;
    QString shown;
    modal.AnswerDialog([&](QDialog& d) {
        EXPECT_TRUE(ludra::test::CloseBoxOnly(d));
        // The bar keeps the texts of neighbouring labels from running together into a false match.
        for (QLabel* label : d.findChildren<QLabel*>())
            shown += label->text() + QLatin1Char('|');
        // 999 lies above the limit of 200, so OK must bring up a message and the dialog must be
        // answered a second time.
        platform::ScriptedModal::FillAndOk({{ludra::SizeDialog::kFirstFieldId, QStringLiteral("999")}})(d);
    });
    modal.AnswerDialog(platform::ScriptedModal::FillAndOk({{ludra::SizeDialog::kFirstFieldId, QStringLiteral("50")}}));
    for (QAction* a : window.menuBar()->actions().first()->menu()->actions())
        if (a->text() == QStringLiteral("Размер..."))
            a->trigger();
    EXPECT_TRUE(shown.contains(QStringLiteral("от 1 до 200"))) << shown.toStdString();
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    // The message has to name the limit that was broken.
    EXPECT_TRUE(modal.MessageBoxes()[0].text.contains(QStringLiteral("200")));
    // 50 comes from the second answer; a value of 999 cut to its range would have left 200 steps.
    EXPECT_EQ(window.StepCount(), 50);
    EXPECT_TRUE(modal.AllAnswersUsed());
}

// PageDown/PageUp follow the marks, Ctrl+arrows the events, and the status names the
// phase and pass of the step; Up and Down change the speed.
TEST(DemoWindow, JumpsFollowTheMarksAndEvents)
{
    ludra::DemoWindow window(std::make_unique<MarkedDemo>());
    ludra::test::DemoTestDriver drive(window);
    EXPECT_EQ(window.StatusShown(), QStringLiteral("Шаг 1 из 20 · Начало"));
    // Each row goes on from the step the row before it reached. PageUp from step 9 first returns
    // to the start of the present pass, 8, and only then to the phase at 5. Ctrl+Right on the last
    // event, 15, stays there.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
        const char* phase;
    } presses[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 5, "Середина"},
        {Qt::Key_PageDown, Qt::NoModifier, 8, "Середина, проход 2"},
        {Qt::Key_Right, Qt::NoModifier, 9, "Середина, проход 2"},
        {Qt::Key_PageUp, Qt::NoModifier, 8, "Середина, проход 2"},
        {Qt::Key_PageUp, Qt::NoModifier, 5, "Середина"},
        {Qt::Key_Right, Qt::ControlModifier, 7, "Середина"},
        {Qt::Key_Right, Qt::ControlModifier, 15, "Конец"},
        {Qt::Key_Right, Qt::ControlModifier, 15, "Конец"},
        {Qt::Key_Left, Qt::ControlModifier, 7, "Середина"},
        {Qt::Key_Left, Qt::ControlModifier, 3, "Начало"},
        {Qt::Key_PageDown, Qt::NoModifier, 5, "Середина"},
    };
    for (const auto& p : presses) {
        drive.Press(p.key, p.modifiers);
        EXPECT_EQ(drive.Step(), p.step) << "key " << p.key;
        EXPECT_EQ(window.StatusShown(),
                  QStringLiteral("Шаг %1 из 20 · %2").arg(p.step + 1).arg(QString::fromUtf8(p.phase)));
    }
    // A click on the timeline jumps there.
    ludra::DemoTimeline* timeline = window.Timeline();
    ASSERT_TRUE(timeline->isVisible());
    // The position is asked of the timeline itself, so the click finds step 12 at any window
    // width.
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(timeline->XOf(12) + 1, 5));
    EXPECT_EQ(drive.Step(), 12);

    // From 5, one Up gives 6 and two Downs give 4, well away from any limit that could hide a
    // missed key.
    window.SetSpeed(5);
    drive.Press(Qt::Key_Up);
    EXPECT_EQ(window.Speed(), 6);
    drive.Press(Qt::Key_Down);
    drive.Press(Qt::Key_Down);
    EXPECT_EQ(window.Speed(), 4);
}

// The picture fits its area in proportion; zoom makes it larger and Ctrl+0 fits again;
// the saved and copied picture is the one drawn at the current scale.
TEST(DemoWindow, FitsZoomsAndExportsThePicture)
{
    ludra::DemoWindow window(std::make_unique<CountingDemo>(60));  // a 100 x 30 picture
    ludra::test::DemoTestDriver drive(window);
    window.resize(1000, 700);
    // Lets the resize reach the layout before anything is measured.
    QTest::qWait(20);
    const QSize area = window.CanvasScroll()->viewport()->size();
    const QRect fitted = window.Canvas()->PictureRect();
    // A picture of 100 by 30 is wider in proportion than the area, so the width is the side that
    // limits it.
    EXPECT_GE(fitted.width(), 0.9 * area.width());
    EXPECT_LE(fitted.width(), area.width());
    EXPECT_NEAR(double(fitted.width()) / fitted.height(), 100.0 / 30.0, 0.1);
    // Kept from before the zoom, because the explanation's text must grow together with the
    // picture.
    const QFont before = window.ExplanationPane()->font();

    drive.Press(Qt::Key_Plus, Qt::ControlModifier);
    // One zoom step is a factor of 1.25; the two pixels allow for rounding.
    EXPECT_NEAR(window.Canvas()->PictureRect().width(), fitted.width() * 1.25, 2);
    EXPECT_GT(window.ExplanationPane()->font().pointSizeF(), before.pointSizeF());
    const QImage picture = window.Picture();
    // The image is counted in device pixels and the rectangle in widget units, so a high-density
    // screen needs the ratio.
    EXPECT_EQ(picture.size(), window.Canvas()->PictureRect().size() * picture.devicePixelRatio());
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(0, 0, 0));  // step 0 is black

    drive.Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture.size());

    const QString path = QDir::temp().filePath(QStringLiteral("ludra-common-test-picture.png"));
    // Removes what an earlier run may have left, so that the image read back below can only be the
    // one saved now.
    QFile::remove(path);
    platform::ScriptedModal modal;
    modal.AnswerSaveFile(path);
    EXPECT_TRUE(window.SavePicture());
    EXPECT_EQ(QImage(path).size(), picture.size());
    QFile::remove(path);

    drive.Press(Qt::Key_0, Qt::ControlModifier);
    // An exact match, so zooming in and out again leaves no rounding behind.
    EXPECT_EQ(window.Canvas()->PictureRect(), fitted);
    // Ctrl with the wheel zooms; the wheel alone leaves the zoom to the scroll bars.
    auto wheel = [&](Qt::KeyboardModifiers modifiers) {
        const QPointF at(10, 10);
        // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
        QWheelEvent event(at, window.Canvas()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the event may live on the stack and the zoom
        // can be checked at once.
        QApplication::sendEvent(window.Canvas(), &event);
    };
    wheel(Qt::NoModifier);
    // A zoom of 1.0 stands for the picture fitted to its area.
    EXPECT_EQ(window.Zoom(), 1.0);
    wheel(Qt::ControlModifier);
    EXPECT_NEAR(window.Zoom(), 1.25, 1e-9);
    window.ZoomToFit();
    // The area around the picture stays white.
    const QImage shown = window.Canvas()->grab().toImage();
    // Step 0 paints the picture black, so a white pixel here must belong to the area around it.
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 255));
}

}  // namespace
