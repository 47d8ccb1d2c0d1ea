#pragma once
#include <QString>

namespace morvek2 {

// The kinds of file whose open dialogs each remember their own folder.
enum class FileKind { Frame, Object, Mask, Document, TextObjects, BitmapObjects };

// Where an open dialog of that kind starts: the folder last used for it (kept in the
// program's settings), or, before any was used, the examples folder.
QString StartFolder(FileKind kind);
// The folder of a file chosen in a dialog of that kind becomes its start folder.
void RememberFolder(FileKind kind, const QString& folder);

// The shipped examples: beside an installed program <bin>/../share/parallel-labs/examples,
// else those of the source tree the program was built from; empty when neither exists.
QString ExamplesFolder();

}  // namespace morvek2
