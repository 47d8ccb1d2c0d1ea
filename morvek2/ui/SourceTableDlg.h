#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "morvek2/engine/Placement.h"
#include "platform/Dialog.h"

class QTreeWidget;

namespace morvek2 {

// Dialog 137: the localizations of every catalogue object, placed at random on
// the grid when it opens (unless confirmed before), checked by "Контроль
// координат" and edited one object at a time in dialog 153. Works on copies.
class CSourceTableDlg : public platform::Dialog {
    Q_OBJECT
public:
    explicit CSourceTableDlg(QWidget* parent = nullptr);

    morvek2::PlacementTable m_table;
    QString m_strNames[morvek2::kMaxObjects];

    // The generator the placements draw from and what seeds it on opening.
    morvek2::RandomSource m_random;
    std::function<void()> m_seedGenerator;

protected:
    void OnInitDialog() override;

private:
    void OnPlaceAtNodes();
    void OnControlCoordinates();
    void OnRowDoubleClicked();
    void FillRows();
    QTreeWidget* List() const;
};

}  // namespace morvek2
