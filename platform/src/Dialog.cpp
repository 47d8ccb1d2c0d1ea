/*
 * Runs a dialog built from a template. The constructor creates the controls and connects the
 * buttons by the ids in their object names; InitDialog is a separate step that fills the controls
 * through DoDataExchange. OnOK reads them back the same way and accepts only if nothing failed, so
 * a rejected entry keeps the dialog open.
 */
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include <QAbstractButton>
#include <QLineEdit>

namespace platform {

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* parent) : QDialog(parent), m_templateId(tmpl.id)
{
    BuildDialog(*this, tmpl);
    setObjectName(QStringLiteral("dialog%1").arg(tmpl.id));
    WireButtons();
}

void Dialog::WireButtons()
{
    for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        bool ok = false;
        const int id = b->objectName().toInt(&ok);
        // A button whose name is not a number has no id to act on and stays unconnected.
        if (!ok)
            continue;
        // The handler is looked up at the click, so OnClicked may register it after construction.
        // IDOK and IDCANCEL are taken first and do not reach that map.
        connect(b, &QAbstractButton::clicked, this, [this, id] {
            if (id == IDOK)
                OnOK();
            else if (id == IDCANCEL)
                OnCancel();
            else if (auto it = m_clickHandlers.find(id); it != m_clickHandlers.end())
                it->second();
        });
    }
}

void Dialog::InitDialog()
{
    // Values go in before OnInitDialog, which can then adjust them; the selection comes last
    // because setting a text would drop it.
    UpdateData(false);
    OnInitDialog();
    SelectFirstEdit();
}

// The classic dialog selects the whole text of the edit that takes the first
// focus, so what the user types replaces the value offered.
void Dialog::SelectFirstEdit()
{
    QWidget* first = focusWidget();
    // The focus chain is a ring, so coming back to the dialog ends the search.
    for (QWidget* w = nextInFocusChain(); first == nullptr && w != nullptr && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus))
            first = w;
    if (auto* edit = qobject_cast<QLineEdit*>(first)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void Dialog::PressButton(int id)
{
    if (auto* b = Item<QAbstractButton>(id)) {
        b->click();  // nothing happens when it is disabled
        return;
    }
    // Without a button of that id, the two standard commands still work.
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void Dialog::OnOK()
{
    if (UpdateData(true))
        accept();
}

// Names the base class on purpose: a plain reject() would call the override below, which calls
// OnCancel again without end.
void Dialog::OnCancel() { QDialog::reject(); }

void Dialog::reject() { OnCancel(); }

void Dialog::OnClicked(int id, std::function<void()> handler) { m_clickHandlers[id] = std::move(handler); }

}  // namespace platform
