/*
 * Takes the real open dialog, on systems other than Windows, through names whose bytes are not
 * valid UTF-8. The entries are made on disk from raw bytes and the remembered folders are pointed
 * at them. Each modal run is preceded by a zero timer, because Exec() does not return until the
 * dialog ends and the steps must run inside its event loop. The frame's size, its pane and the
 * remembered folder then show the outcome.
 */
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "FileFolders.h"
#include "MorvekAppFixture.h"
#include "platform/FileNames.h"
#include "platform/Ids.h"
#include "support/FileDialogDriving.h"
#include "support/RemovedAtEnd.h"

#ifndef _WIN32
#include <fstream>
#include <sys/stat.h>
#endif

using namespace morvek2;
using namespace morvek2::test;
using namespace platform;
using namespace platform::test;

#ifndef _WIN32
// In the real open dialog a student sees a folder and a frame whose names are not
// UTF-8 (Windows-1251 "кадр" and "Пример.bit"), goes into the one and opens the
// other; the frame pane names it readably. A cancelled dialog changes nothing.
TEST(OpenDialog, ListsChoosesAndOpensNamesThatAreNoUtf8)
{
    const QTemporaryDir dir;
    const QByteArray base = SystemFileName(QDir::cleanPath(dir.path()));
    const QByteArray folder = base + "/\xea\xe0\xe4\xf0";
    ASSERT_EQ(mkdir(folder.constData(), 0700), 0);
    // Declared after dir, so its destructor runs before that of dir.
    const RemovedAtEnd removed(folder.toStdString());
    // The unnamed stream closes at the end of this statement, so the two rows of three are on disk
    // before the dialog looks.
    std::ofstream((folder + "/\xcf\xf0\xe8\xec\xe5\xf0.bit").toStdString(), std::ios::binary) << "101\n010\n";

    MorvekAppFixture f;
    RememberFolder(FileKind::Document, FileNameFromSystem(base));
    RememberFolder(FileKind::Frame, FileNameFromSystem(base));
    const RealFileDialogs real(f.modal);
    // One replacement character stands for each undecodable byte: four for the folder, six before
    // ".bit".
    const QString mark(QChar::ReplacementCharacter);
    QStringList seen;
    QStringList inside;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<FileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = ListedNames(*dialog);
        EXPECT_TRUE(DoubleClickEntry(*dialog, mark.repeated(4)));
        inside = ListedNames(*dialog);
        // Without the reject a missing entry would leave the dialog open and Exec() waiting.
        if (!DoubleClickEntry(*dialog, mark.repeated(6) + QStringLiteral(".bit")))
            dialog->reject();
    });
    ASSERT_TRUE(f.Exec(ID_FILE_OPEN));
    EXPECT_EQ(seen, QStringList{mark.repeated(4)});
    EXPECT_EQ(inside, QStringList{mark.repeated(6) + QStringLiteral(".bit")});
    EXPECT_TRUE(f.modal.MessageTexts().isEmpty()) << f.modal.MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(f.St().m_nFrameRows, 2);
    EXPECT_EQ(f.St().m_nFrameCols, 3);
    f.Idle();
    const QString pane = mark.repeated(6) + QStringLiteral(".BIT (2X3)");
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), pane);
    // The next dialog starts where that one ended.
    EXPECT_EQ(SystemFileName(StartFolder(FileKind::Document)), folder);

    QTimer::singleShot(0, qApp, [] {
        if (auto* dialog = qobject_cast<FileDialog*>(QApplication::activeModalWidget()))
            dialog->findChild<QPushButton*>(QStringLiteral("rejectButton"))->click();
    });
    ASSERT_TRUE(f.Exec(ID_LOAD_FRAME));
    EXPECT_EQ(f.St().m_nFrameCols, 3);
    f.Idle();
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), pane);
    EXPECT_TRUE(f.modal.MessageTexts().isEmpty());
}
#endif
