/*
 * Checks the modal calls against real Qt dialogs and against drivers that replace them. A real
 * dialog blocks its caller, so those tests schedule the answer with WhenModal first, and its timer
 * fires inside the dialog's own event loop. The scripted tests queue answers on a ScriptedModal,
 * make the same static Modal calls and then read back what was recorded. The current driver is
 * shared through Modal, so a test that replaces it must restore it before the next one runs.
 */
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/ScriptedModal.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Answers the next real modal window once it is up.
void WhenModal(std::function<void(QWidget*)> answer)
{
    // Lives on the heap under qApp because it must outlast this function. The answer is copied,
    // but what it captured by reference is not, so the modal call has to come while those locals
    // still exist.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    // Only ticks without a modal widget are counted. At 10 ms each, the 500th, after about 5 s,
    // gives up: the timer stops and the answer is never called.
    QObject::connect(timer, &QTimer::timeout, [timer, answer, tries = 0]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr && ++tries < 500)
            return;
        // Stopped before the answer runs, so an answer that enters another event loop cannot be
        // started a second time. The timer is deleted later because it is still emitting the
        // signal that runs this lambda.
        timer->stop();
        timer->deleteLater();
        if (w != nullptr)
            answer(w);
    });
    timer->start();
}

// Types names into the dialog's file name field, as a user does.
void TypeFileName(FileDialog& dialog, const QString& names)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A failed ASSERT returns from this helper alone; the calling lambda goes on.
    ASSERT_NE(edit, nullptr);
    edit->setText(names);
}

QPushButton* ButtonWithText(QWidget* w, const QString& text)
{
    // The match is exact, so the text must be the one the button holds, including any mnemonic
    // ampersand. The first match wins, and null means none.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

}  // namespace

TEST(Modal, RealMessageBoxShowsIconCaptionButtonsAndAnswersTheClickedOne)
{
    SetApplicationTitle(QStringLiteral("tovel"));
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // Runs while MessageBox below is blocking. It copies the box's properties out because the box
    // is to be checked only after the call has returned.
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        ButtonWithText(box, QStringLiteral("Нет"))->click();
    });
    // The caption is left empty on purpose: the box must then show the application title set
    // above.
    EXPECT_EQ(Modal::MessageBox(QStringLiteral("Продолжить?"), {}, MsgIcon::Question, MsgButtons::YesNo), IDNO);
    EXPECT_EQ(caption, QStringLiteral("tovel"));
    EXPECT_EQ(text, QStringLiteral("Продолжить?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    // Button order varies with the platform style, so the texts are sorted before comparing.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));

    // Escape must answer IDOK here, where no button set is passed, and a caption that is given is
    // accepted in place of the title.
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(Modal::MessageBox(QStringLiteral("Внимание"), QStringLiteral("Своя"), MsgIcon::Exclamation), IDOK);
    // The title is application-wide and would otherwise leak into later tests.
    SetApplicationTitle({});
}

TEST(Modal, RealDialogRunsModallyAndEscCancels)
{
    // The dialog has an OK button and no cancel button, so IDCANCEL can come only from the Escape
    // key itself.
    Dialog dlg({100,
                QStringLiteral("Д"),
                {100, 50},
                QStringLiteral("MS Sans Serif"),
                8,
                {{ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), {10, 10, 40, 14}}}});
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(Modal::Run(dlg), IDCANCEL);
    // Return presses the default button. Running the same object again also shows that the earlier
    // IDCANCEL does not stick.
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(Modal::Run(dlg), IDOK);
}

TEST(Modal, RealOpenFileDialogGivesThePickedFileOrNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.bit"));
    QFile f(path);
    // Creates the file empty, so that the dialog has an existing file to open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const FileDialogRequest request{QStringLiteral("Загрузка матрицы"), QStringLiteral("Матрицы (*.bit)"), dir.path(),
                                    QStringLiteral("*.bit")};

    QString caption;
    QString name;
    WhenModal([&](QWidget* w) {
        auto* fd = qobject_cast<FileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        caption = fd->windowTitle();
        // Read before TypeFileName overwrites the field, to catch the initial name from the
        // request, "*.bit".
        if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name = edit->text();
        TypeFileName(*fd, QFileInfo(path).fileName());
        // Called through QDialog, where accept() is public; being virtual, it still runs the file
        // dialog's own version.
        static_cast<QDialog*>(fd)->accept();  // as the Open button does
    });
    EXPECT_EQ(Modal::OpenFile(request), std::optional<QString>(path));
    EXPECT_EQ(caption, QStringLiteral("Загрузка матрицы"));
    EXPECT_EQ(name, QStringLiteral("*.bit"));

    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(Modal::OpenFile(request), std::nullopt);
}

TEST(Modal, RealSaveDialogProposesTheNameAndGivesThePathOrNothing)
{
    QTemporaryDir dir;
    const FileDialogRequest request{QStringLiteral("Сохранить изображение"), QStringLiteral("Рисунки PNG (*.png)"),
                                    dir.path(), QStringLiteral("tovel.png")};
    bool saving = false;
    QString name;
    // Nothing is typed this time, so the returned path can come only from the proposed name joined
    // to the folder.
    WhenModal([&](QWidget* w) {
        auto* fd = qobject_cast<FileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        saving = fd->Mode() == FileDialogMode::Save;
        if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name = edit->text();
        static_cast<QDialog*>(fd)->accept();
    });
    EXPECT_EQ(Modal::SaveFile(request), std::optional<QString>(QDir(dir.path()).filePath(QStringLiteral("tovel.png"))));
    EXPECT_TRUE(saving);
    EXPECT_EQ(name, QStringLiteral("tovel.png"));

    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(Modal::SaveFile(request), std::nullopt);
}

TEST(Modal, RealOpenFilesDialogGivesTheFolderAndThePickedNamesOrNothing)
{
    QTemporaryDir dir;
    for (const char* name : {"cross.obj", "ring.obj"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const FileDialogRequest request{QStringLiteral("Объекты"), QStringLiteral("Объекты (*.obj)"), dir.path(), {}};
    bool multiple = false;
    WhenModal([&](QWidget* w) {
        auto* fd = qobject_cast<FileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        multiple = fd->Mode() == FileDialogMode::OpenSeveral;
        // Several names go into one field, each in quotes and parted by a space. They are typed
        // out of alphabetical order, and the result is sorted below so that the order returned
        // does not matter.
        TypeFileName(*fd, QStringLiteral("\"ring.obj\" \"cross.obj\""));
        static_cast<QDialog*>(fd)->accept();
    });
    const std::optional<OpenFilesAnswer> answer = Modal::OpenFiles(request);
    EXPECT_TRUE(multiple);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->folder, QFileInfo(dir.path()).absoluteFilePath());
    QStringList files = answer->files;
    files.sort();
    EXPECT_EQ(files, (QStringList{QStringLiteral("cross.obj"), QStringLiteral("ring.obj")}));

    // A rejected dialog gives no answer at all, which callers can tell from an answer with an
    // empty file list.
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(Modal::OpenFiles(request).has_value());
}

TEST(ScriptedModal, AnswersSeveralFilesAndRecordsEveryFileRequest)
{
    ScriptedModal modal;
    modal.AnswerOpenFiles(OpenFilesAnswer{QStringLiteral("/data"), {QStringLiteral("a.obj"), QStringLiteral("b.obj")}});
    modal.AnswerOpenFile(QStringLiteral("/tmp/c.bit"));
    const std::optional<OpenFilesAnswer> answer =
        Modal::OpenFiles({QStringLiteral("Много"), QStringLiteral("O (*.obj)"), {}, {}});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->folder, QStringLiteral("/data"));
    EXPECT_EQ(answer->files, (QStringList{QStringLiteral("a.obj"), QStringLiteral("b.obj")}));
    // The single-file answer is still queued at this point, so this also shows that OpenFiles does
    // not draw on the queue of OpenFile.
    EXPECT_FALSE(Modal::OpenFiles({}).has_value());  // nothing queued: cancelled
    EXPECT_TRUE(Modal::OpenFile({QStringLiteral("Один"), {}, {}, {}}).has_value());
    EXPECT_EQ(modal.Log(), (QStringList{"open files", "open files", "open file"}));
    // The cancelled request is recorded too, which puts the single-file one at index 2.
    ASSERT_EQ(modal.FileRequests().size(), 3u);
    EXPECT_EQ(modal.FileRequests()[0].filter, QStringLiteral("O (*.obj)"));
    EXPECT_EQ(modal.FileRequests()[2].caption, QStringLiteral("Один"));
    EXPECT_TRUE(modal.AllAnswersUsed());
}

TEST(ModalDriver, ADriverWithoutSeveralFilesAnswersWithItsSingleFile)
{
    // Leaves OpenFiles to the base class, whose fallback is under test: it calls OpenFile and
    // splits the path, so /objects/x/cross.obj becomes the folder /objects/x and the one name
    // cross.obj.
    class OneFile : public ModalDriver {
    public:
        int MessageBox(const MessageBoxRequest&) override { return IDOK; }
        std::optional<QString> OpenFile(const FileDialogRequest&) override { return answer; }
        int RunDialog(QDialog&) override { return IDCANCEL; }
        std::optional<QString> answer;
    } driver;
    Modal::SetDriver(&driver);
    driver.answer = QStringLiteral("/objects/x/cross.obj");
    const std::optional<OpenFilesAnswer> answer = Modal::OpenFiles({});
    driver.answer.reset();
    const bool cancelled = !Modal::OpenFiles({}).has_value();
    // Restored before the assertions, since a failed ASSERT would return and leave Modal pointing
    // at a destroyed local driver.
    Modal::SetDriver(nullptr);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->folder, QFileInfo(QStringLiteral("/objects/x/")).absolutePath());  // Windows adds the drive
    EXPECT_EQ(answer->files, QStringList{QStringLiteral("cross.obj")});
    EXPECT_TRUE(cancelled);
}

TEST(ScriptedModal, RecordsInOrderAndAnswersFromItsQueues)
{
    ScriptedModal modal;
    modal.AnswerMessageBox(IDNO);
    modal.AnswerOpenFile(QStringLiteral("/tmp/a.bit"));
    Dialog dlg({150,
                QStringLiteral("Д"),
                {100, 50},
                QStringLiteral("MS Sans Serif"),
                8,
                {{ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), {10, 10, 40, 14}}}});

    DefaultBeep();
    EXPECT_EQ(Modal::MessageBox(QStringLiteral("Вопрос"), {}, MsgIcon::Question, MsgButtons::YesNo), IDNO);
    // The only queued answer went to the first box, so this one gets the fallback for YesNo, which
    // is IDYES.
    EXPECT_EQ(Modal::MessageBox(QStringLiteral("Второй"), {}, MsgIcon::None, MsgButtons::YesNo), IDYES);
    EXPECT_EQ(Modal::OpenFile({}), std::optional<QString>(QStringLiteral("/tmp/a.bit")));
    EXPECT_EQ(Modal::OpenFile({}), std::nullopt);
    SimpleBeep();
    EXPECT_EQ(Modal::Run(dlg), IDCANCEL);  // nothing queued: cancelled
    modal.AnswerDialog(ScriptedModal::PressOk());
    EXPECT_EQ(Modal::Run(dlg), IDOK);

    EXPECT_EQ(modal.Log(), (QStringList{"default beep", "message: Вопрос", "message: Второй", "open file", "open file",
                                        "beep", "dialog 150", "dialog 150"}));
    // Of the two runs of dialog 150 only the first found no answer; the second used the queued
    // PressOk.
    EXPECT_EQ(modal.UnansweredDialogs(), 1);
    // Both beeps are in the log, but SimpleBeep is of another kind and is not counted here.
    EXPECT_EQ(modal.BeepCount(BeepKind::Default), 1);
    // True although some calls found their queue empty: it tells that no queued answer is left
    // over, not that every call had one.
    EXPECT_TRUE(modal.AllAnswersUsed());
    EXPECT_EQ(modal.MessageBoxes()[0].caption, ApplicationTitle());
}

TEST(ScriptedModal, LeavesTheRealDoorBehind)
{
    {
        ScriptedModal modal;
        EXPECT_EQ(&Modal::Driver(), &modal);
    }
    // Checked by type, since the test holds no pointer to the real driver. Leaving the block above
    // must have put it back.
    EXPECT_NE(dynamic_cast<QtModalDriver*>(&Modal::Driver()), nullptr);
}

TEST(Modal, RealMessageBoxLeavesRoomForItsCaption)
{
    // Longer than the box its short text alone would give.
    const QString caption = QStringLiteral("Моделирование спец процессора - идентификатора").repeated(2);
    int width = 0, captionWidth = 0;
    WhenModal([&](QWidget* w) {
        width = w->width();
        // Measures in the font Qt has for that title bar class, which may differ from the font of
        // the box's text.
        captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption);
        if (auto* box = qobject_cast<QMessageBox*>(w))
            box->buttons().front()->click();
    });
    // Calls a local real driver directly, so the result does not depend on which driver Modal has
    // at the moment.
    QtModalDriver driver;
    driver.MessageBox({QStringLiteral("Алгоритм закончен"), caption, MsgIcon::None, MsgButtons::Ok});
    EXPECT_GT(captionWidth, 0);
    // Room for the title bar's icon and buttons beside the text, as window managers draw it.
    EXPECT_GE(width, captionWidth + 120);
}
