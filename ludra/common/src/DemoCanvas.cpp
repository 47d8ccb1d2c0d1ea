/*
 * Connects a demo's content to Qt: ShowStep stores the step and requests a repaint, and paintEvent
 * later has the content draw it.
 */
#include "ludra/DemoCanvas.h"
#include "ludra/DemoContent.h"
#include <QMouseEvent>
#include <QPainter>

namespace ludra {

DemoCanvas::DemoCanvas(DemoContent& content, QWidget* parent) : QWidget(parent), m_content(content)
{
    setAutoFillBackground(false);
    setFixedSize(m_content.CanvasSize());
}

void DemoCanvas::ShowStep(int step)
{
    m_step = step;
    // New data sizes can change the canvas, so the size is read again at every step.
    const QSize size = m_content.CanvasSize();
    if (size != this->size())
        setFixedSize(size);
    update();
}

void DemoCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_content.Paint(painter, m_step);
}

void DemoCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

}  // namespace ludra
