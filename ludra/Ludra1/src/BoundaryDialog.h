#pragma once
#include "ludra1/SearchData.h"
#include "platform/Dialog.h"

namespace ludra1 {

// "Настройки": the four boundary signals the laboratory's test asks the student to
// set, φ(1), φ(2), φ(3) and ξ, each a choice of 0 or 1, opening with the current
// ones. Run it through platform::Modal::Run.
class BoundaryDialog : public platform::Dialog {
    Q_OBJECT
public:
    // The "0" button of signal k (0..3) has kFirstButtonId + 2k, its "1" the next id.
    static constexpr int kFirstButtonId = 1100;
    static constexpr int kCorrectId = 1110;

    explicit BoundaryDialog(const Boundary& boundary, QWidget* parent = nullptr);
    const Boundary& Value() const { return m_boundary; }

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    Boundary m_boundary;
};

}  // namespace ludra1
