#pragma once
#include <QString>

namespace morvek2 {

// The kinds of file whose open dialogs each remember their own folder.
enum class FileKind { Frame, Object, Mask, Document, TextObjects, BitmapObjects };

// Where an open dialog of that kind starts: the folder last used for it (kept in the
// program's settings), or, before any was used, the examples folder. Examples the
// user cannot change (the installed ones; on Windows any beside the program, which all
// users share) are first copied to the documents folder, once; where that fails the
// dialogs open the installed ones.
QString StartFolder(FileKind kind);
// The folder of a file chosen in a dialog of that kind becomes its start folder.
void RememberFolder(FileKind kind, const QString& folder);

// The shipped examples, <bin>/../share/parallel-labs/examples (<bin>/examples on Windows; a build folder has them
// there too); empty when there are none.
QString ExamplesFolder();

// The folder in the documents that receives the copy of the examples.
inline constexpr const char* kExamplesCopyName = "parallel-labs-examples";
// Copies into <documents>/parallel-labs-examples what of `shipped` it lacks, never
// overwriting a file, and gives that folder; gives `shipped` when it cannot.
QString CopyExamples(const QString& shipped, const QString& documents);

}  // namespace morvek2
