#pragma once
#include <QString>
#include <optional>
#include <vector>

// A folder's entries as the system has them. Qt's own listing leaves out every name
// that is not UTF-8; this one reads the folder itself (readdir on POSIX, Qt where
// names are UTF-16) and gives each name in FileNames' form, its bytes kept.
namespace platform {

struct FolderEntry {
    QString name;           // FileNameFromSystem's form
    bool isFolder = false;  // a folder, or a link to one
};

// Every entry but "." and ".." and the hidden ones, in the system's order; nothing
// when the folder cannot be read.
std::optional<std::vector<FolderEntry>> ListFolder(const QString& folder);

// The process's current folder, its bytes kept.
QString CurrentFolder();

// A path's folder and last name, as text: nothing is looked up, so the bytes stay.
// The folder of a root is the root.
QString ParentFolder(const QString& path);
QString LastName(const QString& path);

// What a path names, links followed; never opens it, so a FIFO does not wait.
bool PathExists(const QString& path);
bool PathIsFolder(const QString& path);

}  // namespace platform
