/*
 * Checks when a scroll view shows its bars, how large their steps are, and how the position
 * follows requests, wheel turns and changes of the area. Expected sizes are worked out from the
 * bars' own size hints, so they hold for whatever style is in use. The view is resized but not
 * shown, and SetScrollSizes must come before the bars are read.
 */
#include "platform/ScrollView.h"
#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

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
