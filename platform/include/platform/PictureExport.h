#pragma once
#include <QImage>
#include <QString>

class QAction;
class QTreeWidget;

namespace platform {

// "Сохранить изображение...": asks for a file name (defaultName proposed) and writes the
// picture there as PNG. A file that cannot be written gives a message and nothing else.
// True when the picture was saved.
bool SavePicture(const QImage& picture, const QString& defaultName);

// The table as tab-separated text: the header line, then one line per row, the cells
// in column order (a tab or line break inside a cell becomes a space).
QString TableText(const QTreeWidget& table);
// Ctrl+C and the context menu command "Копировать" put the table's text on the
// clipboard. Returns the command (the tree owns it; a second call gives the same one).
QAction* AddTableCopy(QTreeWidget& table);

}  // namespace platform
