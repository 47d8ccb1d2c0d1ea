#include "MorvekDoc.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "FileFolders.h"
#include "MorvekResources.h"
#include "MorvekView.h"
#include "morvek2/io/MatrixFiles.h"
#include "platform/FileNames.h"
#include "platform/FolderListing.h"
#include "platform/Ids.h"
#include "platform/Modal.h"

namespace morvek2 {

CMorvekDoc::CMorvekDoc(CMorvekView& view) : m_view(view)
{
    OnCommandId(ID_LOAD_FRAME, [this] { OnLoadFrame(); });
    OnCommandId(ID_LOAD_OBJECT, [this] { OnLoadObject(); });
    OnCommandId(ID_LOAD_MASK, [this] { OnLoadMask(); });
    OnCommandId(platform::ID_FILE_OPEN, [this] { OnFileOpen(); });
}

void CMorvekDoc::OnLoadFrame() { Load(Kind::Frame); }
void CMorvekDoc::OnLoadObject() { Load(Kind::Object); }
void CMorvekDoc::OnLoadMask() { Load(Kind::Mask); }

void CMorvekDoc::Load(Kind kind)
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Открыть");
    // Starts as Frame, so only the other two cases have to change it.
    FileKind folderKind = FileKind::Frame;
    switch (kind) {
    case Kind::Frame:
        request.filter = QStringLiteral("Файлы матриц (*.bit);;Все файлы (*)");
        request.initialName = QStringLiteral("*.bit");
        break;
    case Kind::Object:
        request.filter = QStringLiteral("Файлы матриц-объектов (*.obj);;Все файлы (*)");
        request.initialName = QStringLiteral("*.obj");
        folderKind = FileKind::Object;
        break;
    case Kind::Mask:
        request.filter = QStringLiteral("Файлы масок матриц-объектов (*.msk);;Все файлы (*)");
        request.initialName = QStringLiteral("*.msk");
        folderKind = FileKind::Mask;
        break;
    }
    // The dialog leaves the current folder alone: catalogue paths are relative to it.
    request.folder = StartFolder(folderKind);
    const std::optional<QString> chosen = platform::Modal::OpenFile(request);
    // A cancelled dialog or an empty name ends the command before the folder is remembered or the
    // view is touched.
    if (!chosen || chosen->isEmpty())
        return;
    // Remembered before the file is read, so the folder is kept even when the load then fails.
    RememberFolder(folderKind, QFileInfo(*chosen).absolutePath());
    LoadChosen(kind, *chosen);
}

void CMorvekDoc::LoadChosen(Kind kind, const QString& path)
{
    // The panes and messages show the name readably; the path keeps its bytes.
    const QString title = platform::ReadableFileName(platform::LastName(path));

    m_view.RequestRepaint();
    bool loaded = false;
    switch (kind) {
    case Kind::Frame: loaded = m_view.LoadFrame(path, title); break;
    case Kind::Object: loaded = m_view.LoadObject(path, title); break;
    case Kind::Mask: loaded = m_view.LoadMask(path, title); break;
    }
    // A file that could not be read leaves the program as it was, in whichever work.
    if (loaded)
        EnterSingleObjectWork(m_view.Processor().Controls());
    m_view.RequestRepaint();
}

void CMorvekDoc::OnFileOpen()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Открыть");
    request.filter = QStringLiteral("Файлы двоичных матриц (*.bit);;Все файлы (*)");
    request.folder = StartFolder(FileKind::Document);
    if (const std::optional<QString> chosen = platform::Modal::OpenFile(request); chosen && !chosen->isEmpty()) {
        RememberFolder(FileKind::Document, QFileInfo(*chosen).absolutePath());
        OpenAsFrame(*chosen);
    }
}

bool CMorvekDoc::OpenAsFrame(const QString& path)
{
    if (!OnOpenDocument(path))
        return false;
    // While a stepping run holds the state the frame stays; so does it wherever
    // "Загрузка матрицы" is grayed.
    if (m_view.Processor().Controls().m_bEnableLoadFrame != 0 && !m_view.Processor().HasWorker())
        LoadChosen(Kind::Frame, path);
    // True even when the frame was not loaded or its reader failed: the result tells only that the
    // document step succeeded. CMorvekApp::InitInstance ends the program on false.
    return true;
}

bool CMorvekDoc::OnOpenDocument(const QString& path)
{
    // The document reads nothing, so it only asks whether the name is there: opening
    // it would wait for ever on a FIFO. What it names is the frame reader's to judge.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(platform::SystemPath(path), error))) {
        platform::Modal::MessageBox(
            QStringLiteral("Не удается открыть документ %1.").arg(platform::ReadableFileName(path)), {},
            platform::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace morvek2
