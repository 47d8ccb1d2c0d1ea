#include "platform/ScrollView.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

using platform::ScrollView;

TEST(ScrollView, BarsAppearOnlyWhenTheAreaDoesNotFitAndStepByTenths)
{
    ScrollView view;
    view.resize(400, 300);
    const int barW = view.VerticalBar()->sizeHint().width();
    const int barH = view.HorizontalBar()->sizeHint().height();
    // Each bar takes room from the other direction. At 401 x 300 the horizontal bar leaves 300 -
    // barH of height, so the vertical one is needed too; at 400 - barW the width still fits beside
    // the vertical bar.
    const struct {
        QSize total;
        bool h;
        bool v;
    } cases[] = {
        {{400, 300}, false, false},       {{401, 300}, true, true},  // the horizontal bar takes height the area then lacks
        {{400 - barW, 301}, false, true}, {{1000, 200}, true, false}, {{1000, 1000}, true, true},
    };
    for (const auto& c : cases) {
        view.SetScrollSizes(c.total);
        // isHidden is asked rather than isVisible, which would be false for both bars as long as
        // the view itself is not shown.
        EXPECT_EQ(!view.HorizontalBar()->isHidden(), c.h) << c.total.width() << "x" << c.total.height();
        EXPECT_EQ(!view.VerticalBar()->isHidden(), c.v) << c.total.width() << "x" << c.total.height();
        const QRect client = view.ClientRect();
        EXPECT_EQ(client.width(), 400 - (c.v ? barW : 0));
        EXPECT_EQ(client.height(), 300 - (c.h ? barH : 0));
        if (c.h) {
            EXPECT_EQ(view.HorizontalBar()->maximum(), c.total.width() - client.width());
            // Tenths and hundredths are whole-number divisions: a width of 401 gives a page of 40
            // and a step of 4.
            EXPECT_EQ(view.HorizontalBar()->pageStep(), c.total.width() / 10);
            EXPECT_EQ(view.HorizontalBar()->singleStep(), c.total.width() / 100);
        }
    }
}

TEST(ScrollView, PositionStaysInRangeAndTheWheelScrolls)
{
    ScrollView view;
    view.resize(400, 300);
    view.SetScrollSizes({1000, 1000});
    view.ScrollToPosition({5000, -20});
    const QRect client = view.ClientRect();
    // Each direction is limited separately: 5000 falls back to the last position that fills the
    // window, and -20 rises to 0.
    EXPECT_EQ(view.ScrollPosition(), QPoint(1000 - client.width(), 0));

    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &down);
    // A wheel notch is 120 units and scrolls three single steps. The step is 1000 / 100 = 10, so
    // the position becomes 30.
    EXPECT_EQ(view.ScrollPosition().y(), 3 * view.VerticalBar()->singleStep());
    // A touchpad's small steps add up to the same.
    for (int k = 0; k < 8; ++k) {
        // 15 units are an eighth of a notch, so the view must carry the remainder from one event
        // to the next. Eight of them make 120 and move the position from 30 to 60.
        QWheelEvent part(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -15), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &part);
    }
    EXPECT_EQ(view.ScrollPosition().y(), 6 * view.VerticalBar()->singleStep());

    // An area that shrinks below the window brings the position back to the origin.
    view.SetScrollSizes({100, 100});
    EXPECT_EQ(view.ScrollPosition(), QPoint(0, 0));
}

// A view scrolled as a window onto a larger drawing moves exactly as a Qt scroll area
// holding a widget of the drawing's size, which the lab windows were before: the
// same bars, ranges and steps at each size, and the same position after each key,
// wheel turn and request to bring a point into sight.
TEST(ScrollView, AsAWindowItScrollsAsAScrollAreaDoes)
{
    using Action = std::function<void(QWidget & focus, QWidget & underPointer)>;
    const auto key = [](Qt::Key k) {
        return Action([k](QWidget& focus, QWidget&) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(&focus, &press);
        });
    };
    const auto wheel = [](QPoint angle) {
        return Action([angle](QWidget&, QWidget& underPointer) {
            QWheelEvent turn(QPointF(10, 10), QPointF(10, 10), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&underPointer, &turn);
        });
    };
    const struct {
        const char* name;
        Action action;
    } actions[] = {
        {"PageDown", key(Qt::Key_PageDown)}, {"Down", key(Qt::Key_Down)},         {"Right", key(Qt::Key_Right)},
        {"Right", key(Qt::Key_Right)},       {"PageDown", key(Qt::Key_PageDown)}, {"Up", key(Qt::Key_Up)},
        {"Left", key(Qt::Key_Left)},         {"PageUp", key(Qt::Key_PageUp)},     {"wheel down", wheel({0, -120})},
        {"wheel part", wheel({0, -50})},     {"wheel up", wheel({0, 120})},       {"wheel sideways", wheel({-240, 0})},
        {"End", key(Qt::Key_End)},           {"wheel far", wheel({0, -2400})},
    };
    const QSize extents[] = {{1000, 1000}, {401, 300}, {300, 1000}, {1000, 200}, {400, 300}};
    for (const QSize extent : extents) {
        QScrollArea area;
        area.setFrameShape(QFrame::NoFrame);
        area.setWidgetResizable(true);
        auto* drawing = new QWidget;
        drawing->setMinimumSize(extent);
        drawing->setAutoFillBackground(true);
        area.setWidget(drawing);
        ScrollView view;
        view.SetScrollSizes(extent, platform::ScrollSteps::Window);
        // A lab view's own background colour, under the bars in one, beside them in the other.
        QPalette grey = view.palette();
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        view.setPalette(grey);
        drawing->setPalette(grey);
        for (QWidget* w : {static_cast<QWidget*>(&area), static_cast<QWidget*>(&view)}) {
            w->resize(400, 300);
            w->show();
        }
        QCoreApplication::processEvents();
        const std::string at = std::to_string(extent.width()) + "x" + std::to_string(extent.height());
        const auto same = [&](const std::string& after) {
            for (const auto& [mine, theirs] : {std::pair{view.HorizontalBar(), area.horizontalScrollBar()},
                                               std::pair{view.VerticalBar(), area.verticalScrollBar()}}) {
                EXPECT_EQ(mine->isVisible(), theirs->isVisible()) << at << after;
                EXPECT_EQ(mine->maximum(), theirs->maximum()) << at << after;
                EXPECT_EQ(mine->pageStep(), theirs->pageStep()) << at << after;
                EXPECT_EQ(mine->singleStep(), theirs->singleStep()) << at << after;
                EXPECT_EQ(mine->value(), theirs->value()) << at << after;
                if (theirs->isVisible()) {
                    EXPECT_EQ(mine->geometry(), theirs->parentWidget()->geometry()) << at << after;
                }
            }
            EXPECT_EQ(view.ClientRect().size(), area.viewport()->size()) << at << after;
            // Bars, the square between them and the background: the same pixels.
            EXPECT_EQ(view.grab().toImage(), area.grab().toImage()) << at << after;
        };
        same("");
        EXPECT_EQ(view.minimumSizeHint(), area.minimumSizeHint()) << at;
        for (const auto& a : actions) {
            // The keys the old lab view left unused went on to the area; a wheel turn
            // over it reached the area's viewport.
            a.action(*drawing, *area.viewport());
            a.action(view, view);
            same(std::string(" after ") + a.name);
        }
        for (const QPoint p : {QPoint(700, 600), QPoint(100, 900), QPoint(10, 10), QPoint(990, 990)}) {
            area.ensureVisible(p.x(), p.y(), 25, 40);
            view.EnsureVisible(p.x(), p.y(), 25, 40);
            same(" after bringing " + std::to_string(p.x()) + "," + std::to_string(p.y()) + " into sight");
        }
    }
}

// The view gets the characters either way; the arrow and page keys scroll only a
// window, the classic steps leave them alone.
TEST(ScrollView, KeysScrollOnlyAWindowAndCharactersReachTheView)
{
    struct Typed : ScrollView {
        void OnChar(QChar ch) override { chars += ch; }
        QString chars;
    };
    for (const auto steps : {platform::ScrollSteps::TenthsOfTheArea, platform::ScrollSteps::Window}) {
        Typed view;
        view.resize(400, 300);
        view.SetScrollSizes({1000, 1000}, steps);
        view.ScrollToPosition({100, 100});
        for (const Qt::Key k : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right, Qt::Key_1}) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_1 ? QStringLiteral("1") : QString());
            QCoreApplication::sendEvent(&view, &press);
        }
        EXPECT_EQ(view.chars, QStringLiteral("1"));
        if (steps == platform::ScrollSteps::TenthsOfTheArea)
            EXPECT_EQ(view.ScrollPosition(), QPoint(100, 100));
        else
            EXPECT_NE(view.ScrollPosition(), QPoint(100, 100));
    }
}
