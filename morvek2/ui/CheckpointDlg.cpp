#include "CheckpointDlg.h"

#include <QCheckBox>
#include <algorithm>
#include <QFontMetrics>
#include <QLabel>

#include "MorvekResources.h"
#include "platform/Ids.h"

namespace morvek2 {

CCheckpointDlg::CCheckpointDlg(unsigned mask, QWidget* parent)
    : Dialog(CheckpointTemplate(), parent), m_nMask(mask & 0x7FFFu)
{
    OnClicked(IDC_SELECT_ALL, [this] { CheckAll(true); });
    OnClicked(IDC_CLEAR_ALL, [this] { CheckAll(false); });
    WidenTextsBelowTheButtons();
}

void CCheckpointDlg::WidenTextsBelowTheButtons()
{
    // Our stand-in face is wider than the one the layout was made for, and the
    // static text would draw a line that overflows its box in a smaller font. Below
    // the buttons the row is free to the right margin the buttons keep: a step text
    // that needs it takes that room and keeps the dialog's font.
    const QWidget* ok = Item(platform::IDOK);
    const QWidget* cancel = Item(platform::IDCANCEL);
    if (ok == nullptr || cancel == nullptr)
        return;
    const int right = ok->geometry().right();
    const int buttonsEnd = std::max(ok->geometry().bottom(), cancel->geometry().bottom());
    for (QLabel* text : findChildren<QLabel*>()) {  // the step texts
        const QRect box = text->geometry();
        if (box.top() > buttonsEnd && right > box.right() &&
            QFontMetrics(text->font()).horizontalAdvance(text->text()) > box.width())
            text->setGeometry(box.adjusted(0, 0, right - box.right(), 0));
    }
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
