#include "platform/FileDialog.h"
#include "platform/FileNames.h"
#include "platform/FolderListing.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "support/FileDialogDriving.h"
#include "support/RemovedAtEnd.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <fstream>
#endif

using namespace platform;
using namespace platform::test;

namespace {

const QString kMatrices = QStringLiteral("Файлы матриц (*.bit);;Все файлы (*)");

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A folder of the kinds a student meets: two folders, matrices in either case, a
// text, a hidden file.
struct Folder {
    QTemporaryDir dir;
    QString path = QDir::cleanPath(dir.path());
    Folder()
    {
        QDir(path).mkdir(QStringLiteral("zeta"));
        QDir(path).mkdir(QStringLiteral("Alpha"));
        for (const char* name : {"b.bit", "A.BIT", "notes.txt", "readme", ".hidden.bit"})
            Touch(QDir(path).filePath(QString::fromUtf8(name)));
        Touch(QDir(path).filePath(QStringLiteral("zeta/inner.bit")));
    }
};

}  // namespace

// Folders first, then the files of the chosen type (in any case), each by name; a
// pattern typed into the name field lists what it matches until the type changes.
TEST(FileDialog, ListsFoldersFirstThenTheFilesTheTypeOrATypedPatternLetThrough)
{
    const Folder f;
    ScriptedModal modal;
    FileDialog dialog(FileDialogMode::OpenOne, {QStringLiteral("Открыть"), kMatrices, f.path, QStringLiteral("*.bit")});
    EXPECT_EQ(dialog.Folder(), f.path);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Открыть"));
    const QStringList folders = {QStringLiteral("Alpha"), QStringLiteral("zeta")};
    EXPECT_EQ(ListedNames(dialog), folders + QStringList({QStringLiteral("A.BIT"), QStringLiteral("b.bit")}));

    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(1), QStringLiteral("Все файлы (*)"));
    types->setCurrentIndex(1);
    EXPECT_EQ(ListedNames(dialog), folders + QStringList({QStringLiteral("A.BIT"), QStringLiteral("b.bit"),
                                                          QStringLiteral("notes.txt"), QStringLiteral("readme")}));

    NameField(dialog)->setText(QStringLiteral("*.txt"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open: a pattern chooses nothing
    EXPECT_EQ(ListedNames(dialog), folders + QStringList(QStringLiteral("notes.txt")));
    types->setCurrentIndex(0);
    EXPECT_EQ(ListedNames(dialog), folders + QStringList({QStringLiteral("A.BIT"), QStringLiteral("b.bit")}));
    EXPECT_TRUE(modal.MessageTexts().isEmpty());
}

// Into a folder by a double click, a typed path (absolute or relative) or the folder
// box; out by the up button. A folder that cannot be shown leaves the dialog where it was.
TEST(FileDialog, NavigatesByDoubleClickTypedPathsTheFolderBoxAndUp)
{
    const Folder f;
    ScriptedModal modal;
    FileDialog dialog(FileDialogMode::OpenOne, {QStringLiteral("Открыть"), kMatrices, f.path, {}});
    const QString zeta = f.path + QStringLiteral("/zeta");

    ASSERT_TRUE(DoubleClickEntry(dialog, QStringLiteral("zeta")));
    EXPECT_EQ(dialog.Folder(), zeta);
    EXPECT_EQ(ListedNames(dialog), QStringList{QStringLiteral("inner.bit")});
    dialog.findChild<QToolButton*>(QStringLiteral("toParentButton"))->click();
    EXPECT_EQ(dialog.Folder(), f.path);

    const struct {
        QString typed;
        QString folder;
    } typed[] = {{zeta, zeta},
                 {QStringLiteral(".."), f.path},
                 {QStringLiteral("zeta/"), zeta},
                 {QStringLiteral("../Alpha"), f.path + QStringLiteral("/Alpha")}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed.toStdString());
        NameField(dialog)->setText(t.typed);
        dialog.accept();
        EXPECT_EQ(dialog.Folder(), t.folder);
        EXPECT_TRUE(NameField(dialog)->text().isEmpty());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }

    // The folder box holds the folder and every folder above it.
    auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    ASSERT_GE(lookIn->count(), 2);
    EXPECT_EQ(lookIn->itemData(0).toString(), f.path + QStringLiteral("/Alpha"));
    lookIn->setCurrentIndex(1);
    emit lookIn->activated(1);
    EXPECT_EQ(dialog.Folder(), f.path);
    EXPECT_TRUE(modal.MessageTexts().isEmpty());

    QDir(f.path).rmdir(QStringLiteral("Alpha"));
    EXPECT_FALSE(dialog.GoTo(f.path + QStringLiteral("/Alpha")));
    EXPECT_EQ(dialog.Folder(), f.path);
    ASSERT_EQ(modal.MessageTexts().size(), 1);
    EXPECT_TRUE(modal.MessageTexts().front().startsWith(QStringLiteral("Нет доступа к папке")))
        << modal.MessageTexts().front().toStdString();
}

// An open names a file that is there, or says so and stays open; several files come
// back together; a save adds the proposed suffix, asks before replacing, and needs
// its folder.
TEST(FileDialog, ChoosesWhatIsThereAndAsksBeforeReplacing)
{
    const Folder f;
    ScriptedModal modal;
    {
        FileDialog dialog(FileDialogMode::OpenOne,
                          {QStringLiteral("Открыть"), kMatrices, f.path, QStringLiteral("*.bit")});
        NameField(dialog)->setText(QStringLiteral("missing.bit"));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(modal.MessageTexts(), QStringList{QStringLiteral("Файл missing.bit не найден.")});
        ASSERT_TRUE(DoubleClickEntry(dialog, QStringLiteral("b.bit")));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.ChosenPaths(), QStringList{f.path + QStringLiteral("/b.bit")});
    }
    {
        FileDialog dialog(FileDialogMode::OpenSeveral, {QStringLiteral("Открыть"), kMatrices, f.path, {}});
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("entryList"));
        EntryShown(dialog, QStringLiteral("b.bit"))->setSelected(true);
        EntryShown(dialog, QStringLiteral("A.BIT"))->setSelected(true);
        EntryShown(dialog, QStringLiteral("zeta"))->setSelected(true);  // folders are not files to open
        EXPECT_EQ(list->selectedItems().size(), 3);
        EXPECT_EQ(NameField(dialog)->text(), QStringLiteral("\"A.BIT\" \"b.bit\""));
        dialog.accept();
        EXPECT_EQ(dialog.ChosenPaths(),
                  (QStringList{f.path + QStringLiteral("/A.BIT"), f.path + QStringLiteral("/b.bit")}));
    }
    {
        modal.AnswerMessageBox(IDOK);
        modal.AnswerMessageBox(IDNO);
        modal.AnswerMessageBox(IDYES);
        FileDialog dialog(FileDialogMode::Save, {QStringLiteral("Сохранить как"), QStringLiteral("Рисунки (*.bit)"),
                                                 f.path, QStringLiteral("picture.bit")});
        EXPECT_EQ(NameField(dialog)->text(), QStringLiteral("picture.bit"));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("acceptButton"))->text(), QStringLiteral("&Сохранить"));
        NameField(dialog)->setText(QStringLiteral("nowhere/x.bit"));
        dialog.accept();
        NameField(dialog)->setText(QStringLiteral("b"));  // b.bit is there
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);  // not replaced
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.ChosenPaths(), QStringList{f.path + QStringLiteral("/b.bit")});
        const QString nowhere = QDir::toNativeSeparators(f.path + QStringLiteral("/nowhere"));
        EXPECT_EQ(modal.MessageTexts().mid(1), (QStringList{QStringLiteral("Папка %1 не найдена.").arg(nowhere),
                                                            QStringLiteral("b.bit уже существует.\nЗаменить его?"),
                                                            QStringLiteral("b.bit уже существует.\nЗаменить его?")}));
    }
    {
        // A new name: no question.
        FileDialog dialog(FileDialogMode::Save, {QStringLiteral("Сохранить как"), {}, f.path, QStringLiteral("a.png")});
        NameField(dialog)->setText(QStringLiteral("new"));
        dialog.accept();
        EXPECT_EQ(dialog.ChosenPaths(), QStringList{f.path + QStringLiteral("/new.png")});
    }
    EXPECT_EQ(modal.MessageTexts().size(), 4);
    EXPECT_TRUE(modal.AllAnswersUsed());
}

#ifndef _WIN32
// Names that are not UTF-8 (an older system's Windows-1251) are listed, shown with a
// mark for each byte that cannot be read, and chosen with their bytes; so is a folder
// of such a name. A FIFO is listed without being opened, a link to a folder is a folder.
TEST(FileDialog, ListsAndChoosesNamesThatAreNoUtf8)
{
    const Folder f;
    const QByteArray base = SystemFileName(f.path);
    const QByteArray folderBytes = base + "/\xcf\xf0\xe8\xec\xe5\xf0";   // "Пример" in Windows-1251
    const QByteArray fileBytes = folderBytes + "/\xea\xe0\xe4\xf0.bit";  // "кадр.bit"
    ASSERT_EQ(mkdir(folderBytes.constData(), 0700), 0);
    const RemovedAtEnd removed(folderBytes.toStdString());
    std::ofstream(fileBytes.toStdString()) << "1\n";
    ASSERT_EQ(mkfifo((base + "/pipe.bit").constData(), 0600), 0);
    ASSERT_EQ(symlink("zeta", (base + "/link").constData()), 0);

    const std::optional<std::vector<FolderEntry>> entries = ListFolder(FileNameFromSystem(folderBytes));
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(SystemFileName(entries->front().name), QByteArray("\xea\xe0\xe4\xf0.bit"));
    EXPECT_FALSE(ListFolder(f.path + QStringLiteral("/readme")).has_value());

    ScriptedModal modal;
    FileDialog dialog(FileDialogMode::OpenOne, {QStringLiteral("Открыть"), kMatrices, f.path, QStringLiteral("*.bit")});
    const QString mark(QChar::ReplacementCharacter);
    const QString folderShown = mark.repeated(6);
    EXPECT_EQ(ListedNames(dialog),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("link"), QStringLiteral("zeta"), folderShown,
                           QStringLiteral("A.BIT"), QStringLiteral("b.bit"), QStringLiteral("pipe.bit")}));
    ASSERT_TRUE(DoubleClickEntry(dialog, folderShown));
    EXPECT_EQ(SystemFileName(dialog.Folder()), folderBytes);
    const QString fileShown = mark.repeated(4) + QStringLiteral(".bit");
    ASSERT_EQ(ListedNames(dialog), QStringList{fileShown});
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))->itemText(0),
              ReadableFileName(FileNameFromSystem(folderBytes)));

    // Typed as the list shows it, the name means that file.
    NameField(dialog)->setText(fileShown);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.ChosenPaths().size(), 1);
    EXPECT_EQ(SystemFileName(dialog.ChosenPaths().front()), fileBytes);
    EXPECT_TRUE(modal.MessageTexts().isEmpty());
}
#endif

// Through the real door: the proposed name is in the field, which has the focus and
// the name selected for typing over, the moment the dialog is up; Esc cancels.
TEST(FileDialog, TheDoorProposesTheNameAtOnceAndEscCancels)
{
    const Folder f;
    for (int round = 0; round < 3; ++round) {
        QString name;
        bool focused = false;
        bool selected = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<FileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            name = NameField(*dialog)->text();
            focused = dialog->focusWidget() == NameField(*dialog);
            selected = NameField(*dialog)->selectedText() == name;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(Modal::SaveFile({QStringLiteral("Сохранить как"), kMatrices, f.path, QStringLiteral("frame.bit")}),
                  std::nullopt);
        EXPECT_EQ(name, QStringLiteral("frame.bit"));
        EXPECT_TRUE(focused);
        EXPECT_TRUE(selected);
    }
}
