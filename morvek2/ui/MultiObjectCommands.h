#pragma once
#include <functional>
#include <string>
#include <vector>

#include "MorvekContext.h"
#include "morvek2/engine/ObjectCatalogue.h"

namespace morvek2 {

// What the organizer hands back on OK: the used objects in list order (file,
// folder, name, localization count) and the file type.
struct OrganizerResult {
    std::vector<ObjectEntry> used;
    int fileType = kBitmapObjects;
};

// Command 32798 after the organizer's OK: the catalogue from the result, the
// switch to multi-object work, the 1000 x 1000 white canvas, then the source
// table at once, after one warning about objects of odd size or without black
// elements, if any.
void ApplyOrganizerResult(MorvekContext& ctx, const OrganizerResult& result);
// Command 32797 "Таблица с исходными координатами".
void OnSourceTable(MorvekContext& ctx);
// Command 32801 "Генерировать кадр". Before a source table was ever confirmed it
// opens the table first; cancelled again, it says why and generates nothing.
void OnGenerateFrame(MorvekContext& ctx);
inline constexpr const char* kNoPlacementsMessage =
    "Кадр не сгенерирован: координаты объектов не заданы. Подтвердите таблицу с исходными координатами "
    "кнопкой OK";
// Command 32803 "Запуск алгоритма множественного распознавания".
void OnMultiRun(MorvekContext& ctx);
// The same with the clock it times the run by: seconds of the day.
using SecondsOfDayClock = std::function<int()>;
void OnMultiRun(MorvekContext& ctx, const SecondsOfDayClock& clock);
// Seconds of the day of the system clock, universal time.
int SystemSecondsOfDay();
// "%d часов %d минут %d секунд" for the time from start to end (seconds of
// the day; a run past midnight counts on into the next day).
std::string ElapsedTimeText(int startSecondOfDay, int endSecondOfDay);
// Command 32805 "Таблица с распознанными координатами".
void OnRecognizedTable(MorvekContext& ctx);

}  // namespace morvek2
