#include "FileFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace morvek2 {

namespace {

QString Key(FileKind kind)
{
    switch (kind) {
    case FileKind::Frame: return QStringLiteral("Folders/Frame");
    case FileKind::Object: return QStringLiteral("Folders/Object");
    case FileKind::Mask: return QStringLiteral("Folders/Mask");
    case FileKind::Document: return QStringLiteral("Folders/Document");
    case FileKind::TextObjects: return QStringLiteral("Folders/TextObjects");
    case FileKind::BitmapObjects: return QStringLiteral("Folders/BitmapObjects");
    }
    return {};
}

}  // namespace

QString ExamplesFolder()
{
#ifdef Q_OS_WIN
    // The Windows tree is flat: the examples sit beside the programs.
    const QString installed = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("examples"));
#else
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath(QStringLiteral("../share/parallel-labs/examples"));
#endif
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
#ifdef LABS_EXAMPLES_SOURCE_DIR
    if (QString source = QStringLiteral(LABS_EXAMPLES_SOURCE_DIR); QFileInfo(source).isDir())
        return source;
#endif
    return {};
}

QString StartFolder(FileKind kind)
{
    QString remembered = QSettings().value(Key(kind)).toString();
    // A folder removed since is no place to start.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return ExamplesFolder();
}

void RememberFolder(FileKind kind, const QString& folder)
{
    if (folder.isEmpty())
        return;
    QSettings().setValue(Key(kind), QDir(folder).absolutePath());
}

}  // namespace morvek2
