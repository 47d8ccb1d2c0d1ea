/*
 * Fills a read-only table once, at opening, from names and localizations the caller has stored in
 * the public members.
 */
#include "RecognizedTableDlg.h"

#include <QTreeWidget>
#include <algorithm>

#include "LocalizationList.h"
#include "MultiObjectTemplates.h"

namespace morvek2 {

CRecognizedTableDlg::CRecognizedTableDlg(QWidget* parent) : platform::Dialog(RecognizedTableTemplate(), parent) {}

void CRecognizedTableDlg::OnInitDialog()
{
    auto* list = Item<QTreeWidget>(IDC_RECOGNIZED_LIST);
    if (list == nullptr)
        return;
    SetUpLocalizationColumns(*list);
    // Keeps k inside the arrays, which hold kMaxObjects rows.
    const int count = std::clamp(m_nObjects, 0, kMaxObjects);
    for (int k = 0; k < count; ++k)
        SetLocalizationRow(*list, k, m_strNames[k], m_recognized[k]);
}

}  // namespace morvek2
