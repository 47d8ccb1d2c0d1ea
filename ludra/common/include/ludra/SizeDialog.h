#pragma once
#include "ludra/DemoContent.h"
#include "platform/Dialog.h"
#include <vector>

namespace ludra {

// "Размер среды": one field per size the demo offers, its range written beside it.
// OK takes the fields through the platform's field exchange, so a value out of range
// (or not a number) is refused with a message and the dialog stays open. Run it
// through platform::Modal::Run.
class SizeDialog : public platform::Dialog {
    Q_OBJECT
public:
    static constexpr int kFirstFieldId = 1000;

    explicit SizeDialog(const std::vector<SizeParam>& params, QWidget* parent = nullptr);
    const std::vector<int>& Values() const { return m_values; }

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    std::vector<SizeParam> m_params;
    std::vector<int> m_values;
};

}  // namespace ludra
