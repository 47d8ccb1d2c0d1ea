/*
 * Sets up and fills a table with one row per object: number, name and localizations. Columns are
 * prepared once per list; rows can then be written in any order.
 */
#include "LocalizationList.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "platform/PictureExport.h"

namespace morvek2 {

namespace {
constexpr int kColumns = 2 + kMaxLocalizations;
}

void SetUpLocalizationColumns(QTreeWidget& list)
{
    // These titles name five positions while the widths follow kMaxLocalizations, so both must
    // change together.
    list.setHeaderLabels({QStringLiteral("№"), QStringLiteral("Имя"), QStringLiteral("1"), QStringLiteral("2"),
                          QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    list.header()->setDefaultAlignment(Qt::AlignCenter);
    // Every column keeps its width; the last one does not take up the rest.
    list.header()->setStretchLastSection(false);
    list.setColumnWidth(0, 25);
    list.setColumnWidth(1, 100);
    for (int c = 2; c < kColumns; ++c)
        list.setColumnWidth(c, 80);
    // A student takes the coordinates on to a report or a spreadsheet.
    platform::AddTableCopy(list);
}

QString LocalizationText(const Localization& point)
{
    // Only x is tested: -1 there means no localization, whatever y holds. The point 3, 7 gives "(3
    // x 7)".
    if (point.x == -1)
        return QStringLiteral("нет");
    return QStringLiteral("(%1 x %2)").arg(point.x).arg(point.y);
}

void SetLocalizationRow(QTreeWidget& list, int row, const QString& name, const Localization* points)
{
    // Writing row 4 into a list of two adds rows 2 to 4; the skipped ones stay blank until
    // written.
    while (list.topLevelItemCount() <= row)
        list.addTopLevelItem(new QTreeWidgetItem());
    QTreeWidgetItem* item = list.topLevelItem(row);
    item->setText(0, QString::number(row + 1));
    item->setText(1, name);
    for (int l = 0; l < kMaxLocalizations; ++l)
        item->setText(2 + l, LocalizationText(points[l]));
    for (int c = 0; c < kColumns; ++c)
        item->setTextAlignment(c, Qt::AlignCenter);
}

}  // namespace morvek2
