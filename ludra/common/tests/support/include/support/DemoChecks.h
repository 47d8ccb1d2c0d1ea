#pragma once
// What the demonstrations' window tests read: the part of the canvas in view and the help.
#include "ludra/DemoWindow.h"
#include "platform/HelpWindow.h"

#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTextBrowser>
#include <string>

namespace ludra::test {

// The part of the canvas the scroll area shows, in canvas pixels.
inline QRect VisibleArea(const QScrollArea& scroll)
{
    return {QPoint(scroll.horizontalScrollBar()->value(), scroll.verticalScrollBar()->value()),
            scroll.viewport()->size()};
}

// Opens the demo's help as "Справка" does and closes it again: the sections its page
// lacks, one a line, or that the page was not found; empty when every section is there.
inline std::string HelpProblems(ludra::DemoWindow& window, const QStringList& sections)
{
    platform::HelpWindow* help = window.ShowHelp();
    if (help == nullptr)
        return "no help window";
    const QString text = help->Browser()->toPlainText();
    help->close();
    std::string problems;
    if (text.contains(QStringLiteral("Справка не найдена")))
        problems += "the page was not found\n";
    for (const QString& section : sections)
        if (!text.contains(section))
            problems += "section missing: " + section.toStdString() + "\n";
    return problems;
}

// A dialog asks the window manager for its caption with a close box only: the
// customised flags without minimise and maximise (else a manager adds them).
inline bool CloseBoxOnly(const QWidget& dialog)
{
    const Qt::WindowFlags f = dialog.windowFlags();
    return f.testFlag(Qt::CustomizeWindowHint) && f.testFlag(Qt::WindowCloseButtonHint) &&
           !f.testFlag(Qt::WindowMinimizeButtonHint) && !f.testFlag(Qt::WindowMaximizeButtonHint);
}

}  // namespace ludra::test
