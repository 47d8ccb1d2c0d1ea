#pragma once
#include "platform/DataExchange.h"
#include "platform/DialogBuilder.h"
#include "platform/Resources.h"
#include <QDialog>
#include <functional>
#include <map>

namespace platform {

// A modal dialog built from a template. OK runs the saving exchange and closes only when
// it succeeds; Cancel, Esc and the close box close without it. Run it through Modal::Run.
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(const DialogTemplate& tmpl, QWidget* parent = nullptr);

    int TemplateId() const { return m_templateId; }

    // Called once by the door before the dialog runs: the loading exchange, then
    // OnInitDialog.
    void InitDialog();
    bool UpdateData(bool saveAndValidate);

    QWidget* Item(int id) const { return FindControl(*this, id); }
    template <class T>
    T* Item(int id) const
    {
        return Control<T>(*this, id);
    }

    // Presses a button as a click would (OK, Cancel or any other id).
    void PressButton(int id);

    virtual void OnOK();
    virtual void OnCancel();

    void reject() override;

protected:
    virtual void DoDataExchange(DataExchange& dx) { (void)dx; }
    virtual void OnInitDialog() {}
    // Handlers of buttons other than OK and Cancel.
    void OnClicked(int id, std::function<void()> handler);

private:
    void WireButtons();
    void SelectFirstEdit();

    int m_templateId;
    bool m_bInitialized = false;
    std::map<int, std::function<void()>> m_clickHandlers;
};

}  // namespace platform
