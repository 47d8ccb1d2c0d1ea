#include "platform/Dialog.h"
#include "platform/Ids.h"
#include <QAbstractButton>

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
        if (!ok)
            continue;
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
    UpdateData(false);
    OnInitDialog();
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

void Dialog::OnCancel() { QDialog::reject(); }

void Dialog::reject() { OnCancel(); }

void Dialog::OnClicked(int id, std::function<void()> handler) { m_clickHandlers[id] = std::move(handler); }

}  // namespace platform
