#pragma once
#include <QString>

#include "morvek2/engine/ProcessorState.h"

class QTreeWidget;

namespace morvek2 {

// The report list both localization tables show: "№", "Имя" and the five
// localizations, all centred; Ctrl+C and "Копировать" copy it as tab-separated text.
void SetUpLocalizationColumns(QTreeWidget& list);
// "(x x y)", or "нет" for a point not in use (x = -1).
QString LocalizationText(const Localization& point);
// Row `row` (created when missing): its number, the name and five points.
void SetLocalizationRow(QTreeWidget& list, int row, const QString& name, const Localization* points);

}  // namespace morvek2
