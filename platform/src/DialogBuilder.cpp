/*
 * Creates Qt widgets from a dialog template and gives access to them by id. BuildDialog walks the
 * controls in template order, places each one in units derived from the dialog's font and stores
 * its id as the object name, which FindControl looks up. The order carries meaning: an up-down
 * pairs with the control made just before it, and neighbouring radio buttons share a group.
 * ControlText and SetControlText let callers handle text without knowing the widget class.
 */
#include "platform/DialogBuilder.h"
#include "StaticText.h"
#include "platform/DialogUnits.h"
#include "platform/Ids.h"
#include "platform/UpDown.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace platform {

namespace {

// Makes one control as a child of the dialog, which owns it. radioGroup and lastWasRadio carry
// state from one call to the next, so the caller must pass the same variables through the whole
// template; previous is null for the first control.
QWidget* MakeControl(const ControlTemplate& c, QWidget& dialog, QWidget* previous, QButtonGroup*& radioGroup,
                     bool& lastWasRadio)
{
    const bool radio = c.kind == ControlKind::RadioButton;
    // A group starts at a radio button that follows another kind of control or that has kGroup.
    // Radio, radio, edit, radio makes two groups. As lastWasRadio starts false, the first radio
    // button always gets a group before addButton needs one.
    if (radio && (!lastWasRadio || (c.style & kGroup))) {
        radioGroup = new QButtonGroup(&dialog);
        radioGroup->setExclusive(true);
    }
    lastWasRadio = radio;

    switch (c.kind) {
    case ControlKind::DefaultButton:
    case ControlKind::Button: {
        auto* b = new QPushButton(c.text, &dialog);
        b->setAutoDefault(true);
        b->setDefault(c.kind == ControlKind::DefaultButton);
        return b;
    }
    case ControlKind::CheckBox: return new QCheckBox(c.text, &dialog);
    case ControlKind::RadioButton: {
        auto* b = new QRadioButton(c.text, &dialog);
        // Leaves exclusivity to the button group; auto-exclusive works on siblings of one parent,
        // and here all the dialog's radio buttons are siblings.
        b->setAutoExclusive(false);
        radioGroup->addButton(b);
        return b;
    }
    case ControlKind::GroupBox: {
        // The classic group box: the frame fills the control's rectangle with
        // its top line through the middle of the title, so controls placed
        // just below the rectangle's top sit inside the frame.
        auto* g = new QGroupBox(c.text, &dialog);
        g->setStyleSheet(
            QStringLiteral("QGroupBox { border: 1px solid #a0a0a0; margin-top: 0.5em; }"
                           "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                           " left: 6px; padding: 0 2px; }"));
        return g;
    }
    case ControlKind::Text: return new StaticText(c.text, Qt::AlignLeft, &dialog);
    case ControlKind::CenteredText: return new StaticText(c.text, Qt::AlignHCenter, &dialog);
    case ControlKind::RightText: return new StaticText(c.text, Qt::AlignRight, &dialog);
    case ControlKind::Edit: {
        if (c.style & kMultiline) {
            auto* e = new QPlainTextEdit(c.text, &dialog);
            e->setReadOnly(c.style & kReadOnly);
            return e;
        }
        auto* e = new QLineEdit(c.text, &dialog);
        e->setReadOnly(c.style & kReadOnly);
        // Lets the user type digits or leave the field empty, but no sign. The validator is owned
        // by the edit and goes with it. A multiline edit has returned above and ignores kNumber.
        if (c.style & kNumber)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        return e;
    }
    case ControlKind::ListBox: return new QListWidget(&dialog);
    case ControlKind::ListView: {
        // A tree widget without root decoration serves as a flat list with columns.
        auto* v = new QTreeWidget(&dialog);
        v->setRootIsDecorated(false);
        v->setUniformRowHeights(true);
        v->setAllColumnsShowFocus(true);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        return v;
    }
    case ControlKind::ComboBox: return new QComboBox(&dialog);
    case ControlKind::UpDown: {
        auto* u = new UpDown(&dialog);
        // The cast gives null unless the control before this one is a line edit, so the template
        // has to list the edit directly before its up-down.
        u->SetBuddy(qobject_cast<QLineEdit*>(previous));
        return u;
    }
    case ControlKind::Icon: {
        auto* l = new QLabel(&dialog);
        // An icon control without a text shows the application's own icon.
        const QIcon icon = c.text.isEmpty() ? QApplication::windowIcon() : QIcon(c.text);
        l->setPixmap(icon.pixmap(32, 32));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    }
    // A kind not handled above still yields a widget, because BuildDialog uses the result without
    // a null test.
    return new QWidget(&dialog);
}

}  // namespace

void BuildDialog(QWidget& dialog, const DialogTemplate& tmpl)
{
    // The same font is set on the dialog, whose children inherit it, and used for the units, so
    // control sizes match the text inside them.
    const QFont font = DialogFont(tmpl.fontFace, tmpl.fontPoints);
    dialog.setFont(font);
    dialog.setWindowTitle(tmpl.caption);
    // Replaces the whole set of flags, which leaves no minimize or maximize button to go with the
    // fixed size.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const DialogUnits units(font);
    dialog.setFixedSize(units.ToPixels(tmpl.size));

    QButtonGroup* radioGroup = nullptr;
    bool lastWasRadio = false;
    QWidget* previous = nullptr;
    for (const ControlTemplate& c : tmpl.controls) {
        QWidget* w = MakeControl(c, dialog, previous, radioGroup, lastWasRadio);
        previous = w;
        // Controls with IDC_STATIC share that id, so they stay unnamed and FindControl cannot
        // return them.
        if (c.id != IDC_STATIC)
            w->setObjectName(QString::number(c.id));
        w->setGeometry(units.ToPixels(c.rect));
        w->setEnabled(!(c.style & kDisabled));
        // An explicit hide() outlasts showing the dialog; a child not hidden this way appears
        // together with it.
        if (c.style & kHidden)
            w->hide();
    }
}

// Looks at direct children only, so inner widgets of a composite control cannot match. Returns
// null when no control has the id.
QWidget* FindControl(const QWidget& dialog, int id)
{
    return dialog.findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

QString ControlText(const QWidget& control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(&control))
        return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(&control))
        return e->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(&control))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(&control))
        return b->text();
    if (auto* c = qobject_cast<const QComboBox*>(&control))
        return c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(&control))
        return g->title();
    // Widgets with no text of their own kind, such as lists, fall back to the window title, which
    // SetControlText writes in the same case.
    return control.windowTitle();
}

void SetControlText(QWidget& control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(&control))
        e->setText(text);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(&control))
        e->setPlainText(text);
    else if (auto* l = qobject_cast<QLabel*>(&control))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(&control))
        b->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(&control)) {
        // A fixed list can show only its own items: an exact match is selected, and a text not in
        // the list gives index -1, which clears the selection.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto* g = qobject_cast<QGroupBox*>(&control))
        g->setTitle(text);
    else
        control.setWindowTitle(text);
}

}  // namespace platform
