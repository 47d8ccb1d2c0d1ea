#include "FileFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/FileNames.h"
#include "platform/FolderListing.h"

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

constexpr const char* kExamplesCopyKey = "Folders/ExamplesCopy";

// Every folder and file of `from` that `to` lacks; what `to` has stays as it is.
bool CopyMissing(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    bool complete = true;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString target = QDir(to).filePath(source.relativeFilePath(entry.filePath()));
        if (entry.isDir())
            complete = QDir().mkpath(target) && complete;
        else if (!QFileInfo::exists(target))
            complete = QFile::copy(entry.filePath(), target) && complete;
    }
    return complete;
}

// Whether the student works on the shipped examples themselves. On Windows they sit in
// the program's own folder, which belongs to the installation every user of the machine
// shares, so each user gets a copy; there QFileInfo::isWritable reads no NTFS rights
// either and calls Program Files writable. Elsewhere the folder's rights decide, as the
// system checks them for this user.
bool ChangedInPlace([[maybe_unused]] const QString& shipped)
{
#ifdef Q_OS_WIN
    return false;
#else
    return QFileInfo(shipped).isWritable();
#endif
}

// Where open dialogs go before any folder was used: the examples themselves where the
// student may change them, else their copy in the documents, made the first time.
QString FirstFolder()
{
    QString shipped = ExamplesFolder();
    if (shipped.isEmpty() || ChangedInPlace(shipped))
        return shipped;
    QSettings settings;
    const QString key = QString::fromLatin1(kExamplesCopyKey);
    if (QString made = settings.value(key).toString(); !made.isEmpty() && QFileInfo(made).isDir())
        return made;
    QString copy = CopyExamples(shipped, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (copy != shipped)
        settings.setValue(key, copy);
    return copy;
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
    return QFileInfo(installed).isDir() ? QDir::cleanPath(installed) : QString();
}

QString CopyExamples(const QString& shipped, const QString& documents)
{
    if (documents.isEmpty())
        return shipped;
    QString copy = QDir(documents).filePath(QString::fromLatin1(kExamplesCopyName));
    return CopyMissing(shipped, copy) ? copy : shipped;
}

QString StartFolder(FileKind kind)
{
    const QVariant value = QSettings().value(Key(kind));
    QString remembered =
        value.typeId() == QMetaType::QByteArray ? platform::FileNameFromSystem(value.toByteArray()) : value.toString();
    // A folder removed since is no place to start.
    if (platform::PathIsFolder(remembered))
        return remembered;
    return FirstFolder();
}

void RememberFolder(FileKind kind, const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QString absolute = QDir(folder).absolutePath();
#ifndef Q_OS_WIN
    // The settings file is UTF-8 text: a name that is not keeps its bytes as bytes.
    if (platform::ReadableFileName(absolute) != absolute) {
        QSettings().setValue(Key(kind), platform::SystemFileName(absolute));
        return;
    }
#endif
    QSettings().setValue(Key(kind), absolute);
}

}  // namespace morvek2
