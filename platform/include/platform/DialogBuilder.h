#pragma once
#include "platform/Resources.h"
#include <QString>
#include <QWidget>

namespace platform {

// Builds the controls of a template as children of the dialog, in template order
// (which is also the tab order), sets the dialog font, caption and fixed client size.
// Every control with an id gets that id as objectName.
void BuildDialog(QWidget& dialog, const DialogTemplate& tmpl);

// The control with this id among the dialog's own controls, or nullptr.
QWidget* FindControl(const QWidget& dialog, int id);
template <class T>
T* Control(const QWidget& dialog, int id)
{
    return qobject_cast<T*>(FindControl(dialog, id));
}

// The text of a control as the program sees it (edits, labels, buttons, combo boxes).
QString ControlText(const QWidget& control);
void SetControlText(QWidget& control, const QString& text);

}  // namespace platform
