/*
 * Turns key presses into characters and passes them to OnChar one at a time; a key that yields
 * none goes on to QWidget.
 */
#include "platform/View.h"
#include <QKeyEvent>

namespace platform {

View::View(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

QString View::CharsOf(const QKeyEvent& event)
{
    if (!event.text().isEmpty())
        return event.text();
    // Reached by key events without text, so these keys still give their control characters.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return {};
    }
}

void View::keyPressEvent(QKeyEvent* event)
{
    const QString chars = CharsOf(*event);
    if (chars.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A press can carry several UTF-16 units, hence the loop.
    for (QChar ch : chars)
        OnChar(ch);
    event->accept();
}

}  // namespace platform
