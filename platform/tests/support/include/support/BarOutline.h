#pragma once
// A built menu bar or toolbar written out as short text, so a test can compare it with
// the table it comes from.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolBar>

namespace platform::test {

// What stands for a menu item: its text, or its command id.
enum class Items { Texts, Ids };

// "Выход|&Вид[&Кнопки]|Помощь[Справка,-,О программе...]", or with Ids
// "Файл[32775,-,57665]|СБРОС"; "-" is a separator.
inline QString MenuOutline(const QMenuBar& bar, Items items = Items::Texts)
{
    QStringList top;
    for (QAction* a : bar.actions()) {
        if (QMenu* m = a->menu()) {
            QStringList entries;
            for (QAction* i : m->actions())
                entries << (i->isSeparator()        ? QStringLiteral("-")
                            : items == Items::Texts ? i->text()
                                                    : QString::number(i->data().toInt()));
            top << a->text() + QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
        } else {
            top << a->text();
        }
    }
    return top.join(QLatin1Char('|'));
}

// Command ids in order, "|" for a gap: "57665 | 32771 32772 | 57664"
inline QString ToolbarOutline(const QToolBar& bar)
{
    QStringList parts;
    for (QAction* a : bar.actions())
        parts << (a->isSeparator() ? QStringLiteral("|") : QString::number(a->data().toInt()));
    return parts.join(QLatin1Char(' '));
}

}  // namespace platform::test
