#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>

// File names as the system has them. On POSIX a name is a string of bytes and need
// not be UTF-8, but Qt decodes every name as UTF-8 and turns the bytes that are not
// into U+FFFD, after which the file cannot be found again. These keep each such byte
// as the lone surrogate U+DC80 + byte (the way Python keeps them) and give the byte
// back; a name that is UTF-8 comes through unchanged either way. On Windows names
// are UTF-16 already and Qt's own conversions are used.
namespace platform {

QString FileNameFromSystem(const QByteArray& name);
QByteArray SystemFileName(const QString& name);
// The path the system opens for a name that came from FileNameFromSystem, a dialog
// or the user.
std::filesystem::path SystemPath(const QString& name);
// The name as a person reads it: every byte kept as a lone surrogate (and any other
// half of a pair alone, as Windows names may hold) shows as U+FFFD, the mark fonts
// draw for what cannot be read. For showing only: it no longer names the file.
QString ReadableFileName(const QString& name);
// argv as the system passed it, after the application object took Qt's options.
QStringList SystemArguments(int argc, char** argv);

}  // namespace platform
