/*
 * Saves a picture as a PNG file chosen by the user, and copies a tree table to the clipboard as
 * tab-separated text. SavePicture asks for the name through Modal, completes it, writes the file
 * and reports a failure itself. AddTableCopy gives a table a copy action that calls TableText at
 * the moment it is triggered.
 */
#include "platform/PictureExport.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "platform/FileNames.h"
#include "platform/Modal.h"

#include <fstream>

namespace platform {

namespace {

// Written through the name's bytes: Qt's own file names would turn a name that is not
// UTF-8 (one the dialog lists) into another.
bool WritePng(const QImage& picture, const QString& path)
{
    // Encoded in memory first: opening the file truncates it, so a picture that cannot be encoded
    // must fail before that.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    std::ofstream out(SystemPath(path), std::ios::binary | std::ios::trunc);
    out.write(png.constData(), static_cast<std::streamsize>(png.size()));
    out.close();
    // Checked after close(), so an error while flushing the last bytes counts too. A failed open
    // also ends here, as the fail state stays set.
    return !out.fail();
}

}  // namespace

bool SavePicture(const QImage& picture, const QString& defaultName)
{
    FileDialogRequest request;
    request.caption = QStringLiteral("Сохранить изображение");
    request.filter = QStringLiteral("Рисунки PNG (*.png)");
    request.initialName = defaultName;
    const std::optional<QString> chosen = Modal::SaveFile(request);
    // Cancelling gives false without a message; after a failed write the user has already been
    // told.
    if (!chosen || chosen->isEmpty())
        return false;
    QString path = *chosen;
    // "plot" becomes "plot.png", while a name that has a suffix, such as "plot.v2", stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    if (picture.isNull() || !WritePng(picture, path)) {
        Modal::MessageBox(QStringLiteral("Не удается сохранить файл %1.").arg(ReadableFileName(path)), {},
                          MsgIcon::Exclamation);
        return false;
    }
    return true;
}

namespace {

// A tab or line break inside a cell would split it into more cells or rows when pasted, so each
// becomes a space.
QString Cell(QString text)
{
    for (QChar& ch : text)
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
            ch = QLatin1Char(' ');
    return text;
}

}  // namespace

// The header is the first line and every line ends with a newline. Only top-level items are
// written, not their children.
QString TableText(const QTreeWidget& table)
{
    QStringList lines;
    QStringList header;
    const QTreeWidgetItem* head = table.headerItem();
    for (int c = 0; c < table.columnCount(); ++c)
        header << Cell(head != nullptr ? head->text(c) : QString());
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < table.topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << Cell(table.topLevelItem(r)->text(c));
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QAction* AddTableCopy(QTreeWidget& table)
{
    // The object name marks a table that already has the action, so a second call returns it and
    // adds no duplicate.
    if (auto* present = table.findChild<QAction*>(QStringLiteral("copyTable"), Qt::FindDirectChildrenOnly))
        return present;
    auto* copy = new QAction(QStringLiteral("Копировать"), &table);
    copy->setObjectName(QStringLiteral("copyTable"));
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C works only while the focus is in this table, so several tables in one window do not
    // compete for it.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QAction::triggered, &table,
                     [&table] { QGuiApplication::clipboard()->setText(TableText(table)); });
    table.addAction(copy);
    table.setContextMenuPolicy(Qt::ActionsContextMenu);
    return copy;
}

}  // namespace platform
