#pragma once
// Test support: the built shell written out as short text, so a program's test can
// compare its menus, toolbar and keys with the tables they come from.
#include "labshell/MainFrm.h"
#include "platform/Dialog.h"
#include "platform/DialogUnits.h"
#include "support/BarOutline.h"
#include <QLabel>
#include <QShortcut>

namespace labshell::test {

using platform::test::MenuOutline;
using platform::test::ToolbarOutline;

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

}  // namespace labshell::test
