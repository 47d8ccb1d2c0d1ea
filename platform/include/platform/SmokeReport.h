#pragma once
#include <QString>

class QMainWindow;

// What the programs' smoke tests read: with LABS_SMOKE_TEST set, a program
// started offscreen reports its main window on standard output, one line at a
// time, and then closes itself as a user would.
namespace platform {

bool SmokeTestRequested();
// One line on standard output, flushed at once.
void SmokeSay(const QString& line);
// The lines "window: <caption>", "visible: <0|1> maximized: <0|1>" and
// "menu: <top-level items joined by |>".
void SmokeReportWindow(const QMainWindow& window);

}  // namespace platform
