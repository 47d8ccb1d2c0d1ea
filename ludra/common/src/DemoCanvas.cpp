/*
 * Draws one step of a demonstration's picture, scaled to fit the area around it and then by the
 * zoom, and turns clicks back into picture coordinates. The scroll area passes its size on through
 * FitTo; that, a new step and a new zoom all go through Relayout, which works out the scale and
 * the widget's fixed size. Painting, the exported image and the two coordinate mappings share that
 * scale, so a click lands on what is drawn under it.
 */
#include "ludra/DemoCanvas.h"
#include "ludra/DemoContent.h"
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ludra {

namespace {

// A little white around the fitted picture, so that nothing touches the frame.
constexpr int kMargin = 6;

void PaintScaled(QPainter& painter, const DemoContent& content, int step, QPointF origin, double scale)
{
    painter.translate(origin);
    painter.scale(scale, scale);
    content.Paint(painter, step);
}

}  // namespace

DemoCanvas::DemoCanvas(DemoContent& content, QWidget* parent) : QWidget(parent), m_content(content)
{
    // The drawing area stays white around the picture.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    Relayout();
}

void DemoCanvas::ShowStep(int step)
{
    m_step = step;
    // Relayout reads the content's size again, so a picture that has grown or shrunk since the
    // last call is refitted.
    Relayout();
    update();
}

void DemoCanvas::FitTo(QSize area)
{
    m_area = area;
    Relayout();
}

void DemoCanvas::SetZoom(double zoom)
{
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    Relayout();
    update();
}

void DemoCanvas::Relayout()
{
    // At least 1 by 1, so that an empty picture does not divide by zero below.
    const QSize picture = m_content.CanvasSize().expandedTo(QSize(1, 1));
    // The tighter direction decides: a 400 by 200 picture in an 812 by 612 area gives min(800 /
    // 400, 600 / 200) = 2. The lower bound keeps the scale positive while the area is smaller than
    // its margins.
    const double fit = std::max(0.05, std::min(double(m_area.width() - 2 * kMargin) / picture.width(),
                                               double(m_area.height() - 2 * kMargin) / picture.height()));
    m_scale = fit * m_zoom;
    // Rounding must not make the fitted picture a pixel wider than its area, which
    // would bring up a scroll bar and hide the picture's last pixels behind it.
    const auto up = [](double length) { return int(std::ceil(length - 1e-6)); };
    const QSize drawn(up(picture.width() * m_scale) + 2 * kMargin, up(picture.height() * m_scale) + 2 * kMargin);
    // At least as large as the area, which leaves PictureRect the room to centre a small picture.
    const QSize size = drawn.expandedTo(m_area);
    if (size != this->size())
        setFixedSize(size);
}

QRect DemoCanvas::PictureRect() const
{
    const QSize picture = m_content.CanvasSize();
    const QSize drawn(int(std::lround(picture.width() * m_scale)), int(std::lround(picture.height() * m_scale)));
    return {QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn};
}

QRect DemoCanvas::ToWidget(const QRect& picture) const
{
    const QPoint origin = PictureRect().topLeft();
    // Rounded outwards, so that the result covers the whole scaled rectangle.
    return QRectF(origin.x() + picture.x() * m_scale, origin.y() + picture.y() * m_scale, picture.width() * m_scale,
                  picture.height() * m_scale)
        .toAlignedRect();
}

QPoint DemoCanvas::ToPicture(QPoint widget) const
{
    // Undoes the mapping of ToWidget. The result is not clamped, so a click in the white border
    // can give a point outside the picture.
    const QPoint origin = PictureRect().topLeft();
    return QPointF((widget.x() - origin.x()) / m_scale, (widget.y() - origin.y()) / m_scale).toPoint();
}

QImage DemoCanvas::RenderShown() const
{
    // In device pixels, to be as sharp as the screen: at a ratio of 2 a 300 by 200 picture makes a
    // 600 by 400 image, still painted in widget units.
    const qreal ratio = devicePixelRatioF();
    const QSize size = PictureRect().size();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintScaled(painter, m_content, m_step, QPointF(0, 0), m_scale);
    return image;
}

void DemoCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintScaled(painter, m_content, m_step, PictureRect().topLeft(), m_scale);
}

void DemoCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked(ToPicture(event->position().toPoint()));
    QWidget::mousePressEvent(event);
}

void DemoCanvas::wheelEvent(QWheelEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) == 0) {
        event->ignore();  // the scroll area scrolls
        return;
    }
    // Whole notches of 120 units, signed: 240 gives 2 and -120 gives -1.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        emit ZoomRequested(notches);
    event->accept();
}

CanvasScrollArea::CanvasScrollArea(DemoCanvas* canvas, QWidget* parent) : QScrollArea(parent), m_canvas(canvas)
{
    setWidget(canvas);
    // The canvas fixes its own size in Relayout, so the area must not stretch it.
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setBackgroundRole(QPalette::Window);
}

void CanvasScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The fit is to the whole area, without scroll bars: at zoom 1 none is needed.
    m_canvas->FitTo(maximumViewportSize());
}

}  // namespace ludra
