/*
 * Shows the points of all objects in a table and lets the user place them anew, run the coordinate
 * control or type one object's positions. m_table is the shared state: each action changes it
 * first and then rewrites the affected rows from it. The names are only read here, so they must be
 * set before the dialog opens.
 */
#include "SourceTableDlg.h"

#include <QTreeWidget>
#include <ctime>

#include "LocalizationList.h"
#include "MultiObjectTemplates.h"
#include "PositionsDlg.h"
#include "platform/CrtRand.h"
#include "platform/Ids.h"
#include "platform/Modal.h"

namespace morvek2 {

CSourceTableDlg::CSourceTableDlg(QWidget* parent)
    : platform::Dialog(SourceTableTemplate(), parent), m_random([] { return platform::CrtRand::Next(); }),
      m_seedGenerator([] { platform::CrtRand::Seed(static_cast<std::uint32_t>(std::time(nullptr))); })
{
    OnClicked(IDC_PLACE_AT_NODES, [this] { OnPlaceAtNodes(); });
    OnClicked(IDC_CONTROL_COORDINATES, [this] { OnControlCoordinates(); });
    if (QTreeWidget* list = List())
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { OnRowDoubleClicked(); });
}

QTreeWidget* CSourceTableDlg::List() const { return Item<QTreeWidget>(IDC_SOURCE_LIST); }

void CSourceTableDlg::OnInitDialog()
{
    // Seeding has to precede the first placement, which already draws on m_random; an empty
    // generator leaves the random state as it was.
    if (m_seedGenerator)
        m_seedGenerator();
    PlaceAtNodes(m_table, m_random);
    if (QTreeWidget* list = List())
        SetUpLocalizationColumns(*list);
    FillRows();
}

void CSourceTableDlg::FillRows()
{
    QTreeWidget* list = List();
    if (list == nullptr)
        return;
    for (int i = 0; i < m_table.Objects(); ++i)
        SetLocalizationRow(*list, i, m_strNames[i], m_table.points[i]);
}

void CSourceTableDlg::OnPlaceAtNodes()
{
    PlaceAtNodes(m_table, m_random);
    FillRows();
}

void CSourceTableDlg::OnControlCoordinates()
{
    ControlUntilSettled(m_table, m_random);
    FillRows();
}

void CSourceTableDlg::OnRowDoubleClicked()
{
    QTreeWidget* list = List();
    if (list == nullptr)
        return;
    QTreeWidgetItem* item = list->currentItem();
    // The current item can lose its selection and still be current, so both are checked.
    if (item == nullptr || !item->isSelected())
        return;
    const int row = list->indexOfTopLevelItem(item);
    if (row < 0 || row >= m_table.Objects())
        return;
    // The dialog edits copies, so leaving it by anything but OK keeps the row's points unchanged.
    CPositionsDlg dlg(this);
    for (int n = 0; n < kMaxLocalizations; ++n) {
        dlg.m_nX[n] = m_table.points[row][n].x;
        dlg.m_nY[n] = m_table.points[row][n].y;
    }
    if (platform::Modal::Run(dlg) != platform::IDOK)
        return;
    for (int n = 0; n < kMaxLocalizations; ++n)
        m_table.points[row][n] = {dlg.m_nX[n], dlg.m_nY[n]};
    SetLocalizationRow(*list, row, m_strNames[row], m_table.points[row]);
}

}  // namespace morvek2
