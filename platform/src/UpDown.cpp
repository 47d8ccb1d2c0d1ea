/*
 * Turns clicks on two arrow buttons, and the Up and Down keys pressed in a buddy line edit, into
 * steps of the number in that edit. Both ways end in StepBy, which reads the text, adds the step,
 * limits the result and writes it back. The text is the only store of the value.
 */
#include "platform/UpDown.h"

#include "platform/DataExchange.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace platform {

UpDown::UpDown(QWidget* parent) : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    for (QToolButton* b : {m_up, m_down}) {
        // Holding a button down repeats clicked, and with it StepBy.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 7));
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void UpDown::SetBuddy(QLineEdit* buddy)
{
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void UpDown::SetRange(int minValue, int maxValue)
{
    // Sorted because std::clamp needs its lower limit first.
    m_min = std::min(minValue, maxValue);
    m_max = std::max(minValue, maxValue);
}

void UpDown::StepBy(int steps)
{
    if (!m_buddy || !isEnabled())
        return;
    int value = 0;
    // Without a readable number, start just outside the range so that the step lands on its end:
    // for 1 to 10, up gives 1 and down gives 10.
    if (!ParseInt(m_buddy->text(), value))
        value = steps > 0 ? m_min - steps : m_max - steps;
    // Added as long long, so a value near the end of int cannot overflow before it is limited.
    const long long next =
        std::clamp(static_cast<long long>(value) + steps, static_cast<long long>(m_min), static_cast<long long>(m_max));
    m_buddy->setText(QString::number(next));
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // An odd pixel goes to the lower button: 21 becomes 10 and 11.
    m_down->setGeometry(0, half, width(), height() - half);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a buddy being destroyed is no QLineEdit any more.
    if (event->type() == QEvent::KeyPress && watched == m_buddy) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
