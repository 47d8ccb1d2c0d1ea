#pragma once
// Test support: a frame's menu bar walked from the keyboard as a user walks it. Keys go
// where a real keyboard sends them: the popup that grabbed the keyboard, or the focus.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace platform::test {

inline void Key(Qt::Key key)
{
    QWidget* to = QApplication::activePopupWidget();
    if (to == nullptr)
        to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, key);
}

// Alt alone, its press carrying its own modifier as a keyboard reports it; or F10.
inline void OpenMenuBar(bool f10)
{
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    if (f10) {
        QTest::keyClick(to, Qt::Key_F10);
    } else {
        QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(to, Qt::Key_Alt, Qt::NoModifier);
    }
}

// Shows and activates the frame with the keyboard at its central widget.
inline void Activate(QMainWindow& frame)
{
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.centralWidget()->setFocus();
}

// Alt or F10, Right as often as asked, Down to open that menu, Return on its first item.
inline void ChooseFirstItem(QMainWindow& frame, bool f10, int rights)
{
    OpenMenuBar(f10);
    QMenuBar* bar = frame.menuBar();
    ASSERT_NE(bar->activeAction(), nullptr) << (f10 ? "F10" : "Alt");
    EXPECT_EQ(bar->activeAction(), bar->actions().at(0));
    for (int i = 0; i < rights; ++i)
        Key(Qt::Key_Right);
    ASSERT_EQ(bar->activeAction(), bar->actions().at(rights));
    Key(Qt::Key_Down);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace platform::test

namespace platform::test {

// The menu `rights` steps right of the first opens with its first item, the toolbar
// toggle: Alt hides the bar, F10 shows it again.
inline void ToggleToolbarFromKeyboard(QMainWindow& frame, QToolBar& toolbar, int rights)
{
    Activate(frame);
    for (const bool f10 : {false, true}) {
        ChooseFirstItem(frame, f10, rights);
        EXPECT_EQ(toolbar.isHidden(), !f10) << (f10 ? "F10" : "Alt");
    }
}

}  // namespace platform::test
