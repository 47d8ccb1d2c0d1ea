/*
 * Drives the organizer twice through the same command, with the list file on disk as the link
 * between the two runs. Answers for the modal dialogs are queued first, and Exec then opens the
 * dialogs, which use up those answers in order. The first run picks the file and writes the list;
 * the second reads the list, adds the object and fills the catalogue, from which the object is
 * finally loaded into the state.
 */
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

#include "FileFolders.h"
#include "ContextFixture.h"
#include "MorvekAppFixture.h"
#include "OrganizerDlg.h"
#include "OrganizerFiles.h"
#include "OrganizerTemplate.h"
#include "morvek2/io/CatalogueEntry.h"
#include "morvek2/io/ListFiles.h"
#include "platform/FileNames.h"
#include "platform/Ids.h"
#include "support/FileDialogDriving.h"
#include "support/RemovedAtEnd.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace morvek2;
using namespace morvek2::test;
using namespace platform;
using namespace platform::test;

#ifndef _WIN32
// A text object in a folder, both named in Windows-1251 ("объекты", "крест.obj"),
// is picked by "Новый" in the real dialog and remembered in the list by its bytes;
// the next organizer reads it back, and the object it hands on loads. The names
// are shown readably throughout, the used object's name in the source table too.
TEST(OrganizerFileNames, AnObjectNamedInBytesIsPickedRememberedReadBackAndLoaded)
{
    MorvekAppFixture f;
    const TemporaryCurrentFolder cwd;
    const QByteArray base = QByteArray::fromStdString(cwd.Path().native());
    const QByteArray folder = base + "/\xee\xe1\xfa\xe5\xea\xf2\xfb";
    const QByteArray file = "\xea\xf0\xe5\xf1\xf2.obj";
    ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
    // Declared after cwd, so it is destroyed first and the subfolder goes before the temporary
    // folder around it.
    const RemovedAtEnd removed(folder.toStdString());
    WriteBytes((folder + "/" + file).toStdString(), "0110\n1111\n");
    WriteBytes(ListFileName(kTextObjects), "");
    WriteBytes(ListFileName(kBitmapObjects), "");

    RememberFolder(FileKind::TextObjects, FileNameFromSystem(base));
    const RealFileDialogs real(f.modal);
    const QString mark(QChar::ReplacementCharacter);
    // None of these bytes forms valid UTF-8 with its neighbour, so each is shown as one
    // replacement mark: five for the file's stem, seven for the folder.
    const QString shownFile = mark.repeated(5) + QStringLiteral(".obj");
    const QString shownFolder = ReadableFileName(FileNameFromSystem(folder));
    const auto text = [](const Dialog& d, int id) { return ControlText(*d.Item(id)); };
    const auto known = [](const Dialog& d) {
        QStringList items;
        const auto* list = d.Item<QListWidget>(IDC_KNOWN_LIST);
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text();
        return items;
    };

    f.modal.AnswerDialog([&](QDialog& d) {
        auto& dlg = static_cast<Dialog&>(d);
        dlg.PressButton(IDC_TYPE_TEXT);
        // The button press below blocks inside the file dialog, so the clicks must be queued
        // beforehand; the timer fires in that dialog's own event loop.
        QTimer::singleShot(0, qApp, [&] {
            auto* files = qobject_cast<FileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            EXPECT_TRUE(DoubleClickEntry(*files, mark.repeated(7)));
            // If the entry is not found, rejecting closes the dialog; otherwise the press would
            // never return and the test would hang.
            if (!DoubleClickEntry(*files, shownFile))
                files->reject();
        });
        dlg.PressButton(IDC_NEW_KNOWN);
        EXPECT_EQ(known(dlg), QStringList{shownFile});
        dlg.Item<QListWidget>(IDC_KNOWN_LIST)->setCurrentRow(0);
        EXPECT_EQ(text(dlg, IDC_KNOWN_FILE), shownFile);
        EXPECT_EQ(text(dlg, IDC_KNOWN_FOLDER), shownFolder);
        EXPECT_EQ(text(dlg, IDC_KNOWN_SIZE), QStringLiteral("(4 X 2)"));
        dlg.PressButton(IDC_REMEMBER_LIST);
        dlg.PressButton(IDOK);
    });
    f.modal.AnswerDialog(ScriptedModal::PressOk());  // the source table, with no object
    ASSERT_TRUE(f.Exec(ID_LOAD_OBJECTS));
    // The list must hold the original bytes, since a name rebuilt from the marks could not find
    // the file again.
    EXPECT_EQ(ReadBytes(ListFileName(kTextObjects)), (folder + "/" + file + "\n").toStdString());

    QString tableName;
    f.modal.AnswerDialog([&](QDialog& d) {
        auto& dlg = static_cast<Dialog&>(d);
        dlg.PressButton(IDC_TYPE_TEXT);
        EXPECT_EQ(known(dlg), QStringList{shownFile});
        dlg.Item<QListWidget>(IDC_KNOWN_LIST)->setCurrentRow(0);
        EXPECT_EQ(text(dlg, IDC_KNOWN_FOLDER), shownFolder);
        EXPECT_EQ(text(dlg, IDC_KNOWN_SIZE), QStringLiteral("(4 X 2)"));
        dlg.PressButton(IDC_ADD_USED);
        EXPECT_EQ(text(dlg, IDC_OBJECT_NAME), mark.repeated(5));
        EXPECT_EQ(text(dlg, IDC_USED_SIZE), QStringLiteral("(4 X 2)"));
        dlg.PressButton(IDOK);
    });
    f.modal.AnswerDialog([&](QDialog& d) {
        // Without a row the name stays empty, and the comparison after Exec fails instead of a
        // null item being read here.
        if (const auto* table = d.findChild<QTreeWidget*>(); table != nullptr && table->topLevelItemCount() > 0)
            tableName = table->topLevelItem(0)->text(1);
        static_cast<Dialog&>(d).PressButton(IDOK);
    });
    ASSERT_TRUE(f.Exec(ID_LOAD_OBJECTS));
    EXPECT_TRUE(f.modal.AllAnswersUsed());
    EXPECT_TRUE(f.modal.MessageTexts().isEmpty()) << f.modal.MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(tableName, mark.repeated(5));

    const ObjectCatalogue& catalogue = f.View().Catalogue();
    ASSERT_EQ(catalogue.nObjects, 1);
    // Any five undecodable bytes look alike on screen, so only this comparison of bytes proves the
    // right name was kept.
    EXPECT_EQ(catalogue.entries[0].strFile, file.toStdString());
    EXPECT_EQ(catalogue.entries[0].strFolder, folder.toStdString());
    UiRecordingHost host;
    ASSERT_TRUE(LoadCatalogueEntry(f.St(), host, catalogue, 0));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(f.St().m_nObjRows, 2);
    EXPECT_EQ(f.St().m_nObjCols, 4);
    // The two rows differ in column 0, so this pair would catch rows loaded in reverse order.
    EXPECT_EQ(f.St().m_object[1][0], 1);
    EXPECT_EQ(f.St().m_object[0][0], 0);
}
#endif
