#include "platform/CloseRequests.h"
#include "platform/FrameWindow.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/ScriptedModal.h"
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

// A close the window system asks for while a dialog is up waits for the last dialog
// to end, the one opened straight after the first included; without a dialog it
// happens at once.
TEST(CloseRequests, ACloseDuringAModalDialogIsCarriedOutWhenTheLastOneEnds)
{
    ScriptedModal modal;
    FrameWindow frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    modal.AnswerDialog([&](QDialog& d) {
        CloseRequests::Request(frame);
        EXPECT_TRUE(frame.isVisible());
        d.reject();
    });
    modal.AnswerDialog([&](QDialog& d) {
        QCoreApplication::processEvents();  // the loop of the second dialog runs
        EXPECT_TRUE(frame.isVisible());
        EXPECT_EQ(Modal::MessageBox(QStringLiteral("Готово")), IDOK);
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame.isVisible());
        d.reject();
    });
    QDialog first;
    QDialog second;
    Modal::Run(first);
    EXPECT_TRUE(frame.isVisible());
    Modal::Run(second);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(modal.AllAnswersUsed());
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.isVisible());

    frame.show();
    CloseRequests::Request(frame);
    EXPECT_FALSE(frame.isVisible());
    // Nothing is left over for a later dialog.
    frame.show();
    modal.AnswerDialog([](QDialog& d) { d.reject(); });
    QDialog third;
    Modal::Run(third);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.isVisible());
}
