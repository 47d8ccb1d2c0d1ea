/*
 * Lists a folder through readdir and finds the current one through getcwd, keeping bytes outside
 * UTF-8 by way of the FileNames functions. No value means the folder could not be opened, an empty
 * list that it has nothing to show.
 */
#include "platform/FileNames.h"
#include "platform/FolderListing.h"

#include <QByteArray>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

std::optional<std::vector<FolderEntry>> ListFolder(const QString& folder)
{
    const QByteArray path = SystemFileName(folder);
    DIR* dir = path.isEmpty() ? nullptr : opendir(path.constData());
    if (dir == nullptr)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Drops the . and .. entries together with hidden names.
        if (name.startsWith('.'))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        // A link, or a file system that does not say: ask, following links.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            // A link that leads nowhere fails here and is listed as no folder.
            isFolder = fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back({FileNameFromSystem(name), isFolder});
    }
    closedir(dir);
    return entries;
}

QString CurrentFolder()
{
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Only a buffer that is too small is worth another try; it doubles from 4096 bytes, and
        // the last try has 2 MiB.
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return FileNameFromSystem(QByteArray(buffer.data()));
}

}  // namespace platform
