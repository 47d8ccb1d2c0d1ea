/*
 * Converts between a fifteen-bit mask and the check boxes; the two buttons change only the boxes,
 * and m_nMask follows at a successful saving exchange.
 */
#include "CheckpointDlg.h"

#include <QCheckBox>

#include "MorvekResources.h"

namespace morvek2 {

CCheckpointDlg::CCheckpointDlg(unsigned mask, QWidget* parent)
    : Dialog(CheckpointTemplate(), parent), m_nMask(mask & 0x7FFFu)
{
    OnClicked(IDC_SELECT_ALL, [this] { CheckAll(true); });
    OnClicked(IDC_CLEAR_ALL, [this] { CheckAll(false); });
}

void CCheckpointDlg::DoDataExchange(platform::DataExchange& dx)
{
    unsigned mask = 0;
    for (int k = 0; k < 15; ++k) {
        // Mask 5 has bits 0 and 2 set, so steps 1 and 3 are checked.
        int checked = (m_nMask >> k) & 1u;
        dx.Check(IDC_STEP_FIRST + k, checked);
        mask |= static_cast<unsigned>(checked != 0) << k;
    }
    if (dx.IsSaving() && !dx.Failed())
        m_nMask = mask;
}

void CCheckpointDlg::CheckAll(bool checked)
{
    for (int k = 0; k < 15; ++k)
        if (auto* box = Item<QCheckBox>(IDC_STEP_FIRST + k))
            box->setChecked(checked);
}

}  // namespace morvek2
