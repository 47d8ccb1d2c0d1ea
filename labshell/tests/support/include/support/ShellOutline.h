#pragma once
// Test support: the built shell written out as short text, so a program's test can
// compare its menus, toolbar and keys with the tables they come from.
#include "labshell/MainFrm.h"
#include "platform/Dialog.h"
#include "platform/DialogUnits.h"
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace shelltest {

// "Выход|&Вид[&Кнопки]|Помощь[Справка,-,О программе...]"
inline QString MenuOutline(const QMenuBar& bar)
{
    QStringList top;
    for (QAction* a : bar.actions()) {
        if (QMenu* m = a->menu()) {
            QStringList items;
            for (QAction* i : m->actions())
                items << (i->isSeparator() ? QStringLiteral("-") : i->text());
            top << a->text() + QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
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

// The command of a window key, or 0.
inline int KeyCommand(const QWidget& window, const QKeySequence& key)
{
    for (QShortcut* s : window.findChildren<QShortcut*>())
        if (s->key() == key)
            return s->objectName().mid(5).toInt();  // "accel<id>"
    return 0;
}

// The label showing exactly this text, or nullptr.
inline QLabel* LabelWithText(const QWidget& dialog, const QString& text)
{
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// A rectangle in dialog units of the dialog's font, converted to pixels.
inline QRect Du(const QWidget& dialog, QRect du) { return platform::DialogUnits(dialog.font()).ToPixels(du); }

}  // namespace shelltest
