/*
 * Splits paths as text, and asks the file system through SystemPath whether they exist or are
 * folders.
 */
#include "platform/FolderListing.h"
#include "platform/FileNames.h"

#include <QDir>
#include <filesystem>
#include <system_error>

namespace platform {

QString ParentFolder(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    const qsizetype cut = clean.lastIndexOf(QLatin1Char('/'));
    // Without a slash there is nothing to cut, so a bare name is its own parent.
    if (cut < 0)
        return clean;
    if (cut == 0)
        return QStringLiteral("/");
    // "C:/" is a root, and so is "C:/" + nothing.
    if (cut == 2 && clean.at(1) == QLatin1Char(':'))
        return clean.left(3);
    return clean.left(cut);
}

QString LastName(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    return clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1);
}

bool PathExists(const QString& path)
{
    // The error code keeps status from throwing: a missing path or a link to nowhere gives false.
    std::error_code error;
    return !path.isEmpty() && std::filesystem::exists(std::filesystem::status(SystemPath(path), error));
}

bool PathIsFolder(const QString& path)
{
    std::error_code error;
    return !path.isEmpty() && std::filesystem::is_directory(std::filesystem::status(SystemPath(path), error));
}

}  // namespace platform
