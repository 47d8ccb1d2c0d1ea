/*
 * Lists a folder through QDir, without hidden entries, as the filter does not ask for them; no
 * value means the folder is missing or unreadable.
 */
#include "platform/FolderListing.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

// Windows names are UTF-16, which Qt lists whole.
std::optional<std::vector<FolderEntry>> ListFolder(const QString& folder)
{
    const QDir dir(folder);
    // An empty name would make QDir stand for the current folder.
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable())
        return std::nullopt;
    std::vector<FolderEntry> entries;
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted))
        entries.push_back({info.fileName(), info.isDir()});
    return entries;
}

QString CurrentFolder() { return QDir::currentPath(); }

}  // namespace platform
