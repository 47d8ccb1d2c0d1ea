// Where the open dialogs of morvek2 and of the organizer start, and what they remember.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "FileFolders.h"
#include "MorvekAppFixture.h"
#include "OrganizerDlg.h"
#include "OrganizerFiles.h"
#include "OrganizerTemplate.h"
#include "ContextFixture.h"
#include "platform/Ids.h"

using namespace morvek2;
using namespace morvek2::test;
using namespace platform;

namespace {

// A matrix file in a folder of its own.
QString FrameIn(const QTemporaryDir& dir, const char* name)
{
    // The file lives only as long as the caller's temporary folder, which deletes its contents
    // when destroyed.
    const QString path = dir.filePath(QString::fromUtf8(name));
    WriteBytes(path.toStdString(), "01\n10\n");
    return path;
}

// Where the dialogs first open: the examples, or, where they cannot be changed (a
// read-only checkout, as CI's minimal root mounts it; on Windows always, as the folder
// beside the program is the installation's), their copy in the documents.
QString FirstFolder()
{
#ifndef Q_OS_WIN
    if (QFileInfo(ExamplesFolder()).isWritable())
        return ExamplesFolder();
#endif
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QString::fromLatin1(kExamplesCopyName));
}

}  // namespace

TEST(FileFolders, EachOpenDialogStartsInTheExamplesThenInTheFolderLastUsedForItsKind)
{
    QSettings().clear();
    // The build folder's examples are the source tree's, found as the installed ones are.
    ASSERT_FALSE(ExamplesFolder().isEmpty());
#ifdef Q_OS_WIN
    // Beside the program; wine shows the build's link to the sources as a plain
    // folder, so the two are compared by what they hold.
    const auto bytes = [](const QString& folder) {
        QFile file(folder + QStringLiteral("/frame-40x60.bit"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(QFileInfo(ExamplesFolder()).dir(), QDir(QCoreApplication::applicationDirPath()));
    EXPECT_FALSE(bytes(ExamplesFolder()).isEmpty());
    EXPECT_EQ(bytes(ExamplesFolder()), bytes(QStringLiteral(LABS_SOURCE_DIR "/examples")));
    // The build's folder can be written (and isWritable, reading no NTFS rights, says so
    // of Program Files too): the dialogs open the user's copy all the same.
    EXPECT_TRUE(QFileInfo(ExamplesFolder()).isWritable());
    EXPECT_NE(FirstFolder(), ExamplesFolder());
#else
    EXPECT_EQ(QFileInfo(ExamplesFolder()).canonicalFilePath(),
              QFileInfo(QStringLiteral(LABS_SOURCE_DIR "/examples")).canonicalFilePath());
#endif
    const QString kExamples = FirstFolder();
    QTemporaryDir frames, masks;
    {
        MorvekAppFixture f;
        for (const auto& [id, name] :
             {std::pair{ID_LOAD_FRAME, "*.bit"}, {ID_LOAD_OBJECT, "*.obj"}, {ID_LOAD_MASK, "*.msk"}}) {
            f.modal.AnswerOpenFile(std::nullopt);
            f.Exec(id);
            const FileDialogRequest& r = f.modal.FileRequests().back();
            EXPECT_EQ(r.folder, kExamples) << id;
            EXPECT_EQ(r.initialName, QString::fromUtf8(name)) << id;
            EXPECT_EQ(r.caption, QStringLiteral("Открыть")) << id;
        }
        EXPECT_TRUE(QFileInfo::exists(kExamples + QStringLiteral("/frame-40x60.bit")));
        f.modal.AnswerOpenFile(FrameIn(frames, "a.bit"));
        ASSERT_TRUE(f.Exec(ID_LOAD_FRAME));
        f.modal.AnswerOpenFile(FrameIn(masks, "a.msk"));
        ASSERT_TRUE(f.Exec(ID_LOAD_MASK));
        // A cancelled dialog remembers nothing.
        f.modal.AnswerOpenFile(std::nullopt);
        f.Exec(ID_LOAD_OBJECT);
    }

    // Kept in the settings for the next start, each kind apart.
    MorvekAppFixture f;
    for (int id : {ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK, ID_FILE_OPEN}) {
        f.modal.AnswerOpenFile(std::nullopt);
        f.Exec(id);
    }
    const std::vector<FileDialogRequest>& r = f.modal.FileRequests();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].folder, QDir(frames.path()).absolutePath());
    EXPECT_EQ(r[1].folder, kExamples);
    EXPECT_EQ(r[2].folder, QDir(masks.path()).absolutePath());
    EXPECT_EQ(r[3].folder, kExamples);

    // A remembered folder that is gone: the examples again.
    QSettings().setValue(QStringLiteral("Folders/Frame"), frames.path() + QStringLiteral("/gone"));
    EXPECT_EQ(StartFolder(FileKind::Frame), kExamples);
}

TEST(FileFolders, TheExamplesAreCopiedToTheDocumentsWithoutOverwritingAnything)
{
    QTemporaryDir shipped, documents;
    WriteBytes(shipped.filePath(QStringLiteral("a.bit")).toStdString(), "01\n");
    ASSERT_TRUE(QDir(shipped.path()).mkpath(QStringLiteral("catalogue/pics")));
    WriteBytes(shipped.filePath(QStringLiteral("catalogue/pics/p.bmp")).toStdString(), "BM");
    WriteBytes(shipped.filePath(QStringLiteral("catalogue/list.lst")).toStdString(), "shipped");
    const QString copy = documents.filePath(QString::fromLatin1(kExamplesCopyName));
    ASSERT_TRUE(QDir().mkpath(copy + QStringLiteral("/catalogue")));
    WriteBytes((copy + QStringLiteral("/catalogue/list.lst")).toStdString(), "the student's");
    WriteBytes((copy + QStringLiteral("/mine.obj")).toStdString(), "1\n");

    EXPECT_EQ(CopyExamples(shipped.path(), documents.path()), copy);
    EXPECT_EQ(ReadBytes((copy + QStringLiteral("/a.bit")).toStdString()), "01\n");
    EXPECT_EQ(ReadBytes((copy + QStringLiteral("/catalogue/pics/p.bmp")).toStdString()), "BM");
    EXPECT_EQ(ReadBytes((copy + QStringLiteral("/catalogue/list.lst")).toStdString()), "the student's");
    EXPECT_EQ(ReadBytes((copy + QStringLiteral("/mine.obj")).toStdString()), "1\n");

    // Where no copy can be made the installed examples are used as they are.
    const QString notAFolder = documents.filePath(QStringLiteral("file"));
    WriteBytes(notAFolder.toStdString(), "");
    EXPECT_EQ(CopyExamples(shipped.path(), notAFolder), shipped.path());
    EXPECT_EQ(CopyExamples(shipped.path(), QString()), shipped.path());
}

TEST(FileFolders, TheOrganizersNewDialogIsCaptionedAndRemembersAFolderPerFileType)
{
    QSettings().clear();
    TemporaryCurrentFolder cwd;
    WriteBytes(ListFileName(kTextObjects), "");
    WriteBytes(ListFileName(kBitmapObjects), "");
    QTemporaryDir texts;
    UiRecordingHost host;
    ScriptedModal modal;
    COrganizerDlg dlg(host);
    modal.AnswerDialog([&](QDialog&) {
        dlg.PressButton(IDC_TYPE_TEXT);
        modal.AnswerOpenFiles(OpenFilesAnswer{texts.path(), {QStringLiteral("x.obj")}});
        dlg.PressButton(IDC_NEW_KNOWN);
        modal.AnswerOpenFiles(std::nullopt);
        dlg.PressButton(IDC_NEW_KNOWN);
        dlg.PressButton(IDC_TYPE_BITMAP);
        modal.AnswerOpenFiles(std::nullopt);
        dlg.PressButton(IDC_NEW_KNOWN);
        dlg.PressButton(IDCANCEL);
    });
    Modal::Run(dlg);
    const std::vector<FileDialogRequest>& r = modal.FileRequests();
    ASSERT_EQ(r.size(), 3u);
    for (const FileDialogRequest& request : r)
        EXPECT_EQ(request.caption, QStringLiteral("Открыть"));
    EXPECT_EQ(r[0].folder, FirstFolder());
    EXPECT_EQ(r[1].folder, QDir(texts.path()).absolutePath());
    EXPECT_EQ(r[2].folder, FirstFolder());
}
