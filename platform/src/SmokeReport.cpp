/*
 * Prints a main window's title, state, menus and real menu font to standard output as labelled
 * lines.
 */
#include "platform/SmokeReport.h"
#include <QAction>
#include <QFontInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <cstdio>

namespace platform {

// The variable's presence alone decides: a value of 0 still requests the test.
bool SmokeTestRequested() { return qEnvironmentVariableIsSet("LABS_SMOKE_TEST"); }

void SmokeSay(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Flushed after each line, because a piped stdout is block-buffered and an abrupt end would
    // lose the text.
    std::fflush(stdout);
}

void SmokeReportWindow(const QMainWindow& window)
{
    SmokeSay(QStringLiteral("window: %1").arg(window.windowTitle()));
    SmokeSay(QStringLiteral("visible: %1 maximized: %2").arg(window.isVisible()).arg(window.isMaximized()));
    QStringList menus;
    for (QAction* a : window.menuBar()->actions())
        menus << a->text();
    SmokeSay(QStringLiteral("menu: %1").arg(menus.join(QLatin1Char('|'))));
    // The face the menus are really drawn with, after fontconfig found one for the name.
    SmokeSay(QStringLiteral("interface font: %1").arg(QFontInfo(window.menuBar()->font()).family()));
}

}  // namespace platform
