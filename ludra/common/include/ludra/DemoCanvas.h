#pragma once
#include <QImage>
#include <QScrollArea>
#include <QWidget>

namespace ludra {

class DemoContent;

// The drawing area: paints the shown step of the demo, scaled from the picture's own
// units. At zoom 1 the picture fits the visible area whole, centred and in
// proportion; a larger zoom makes it larger than the area (the scroll area around it
// then scrolls). It is drawn anew at every size, never stretched. Clicks are reported
// in the picture's units; Ctrl with the wheel asks for a zoom.
class DemoCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 4.0;

    DemoCanvas(DemoContent& content, QWidget* parent = nullptr);

    void ShowStep(int step);  // also takes up the content's current size
    int Shown() const { return m_step; }

    // The area the picture is fitted to (the scroll area's viewport).
    void FitTo(QSize area);
    double Zoom() const { return m_zoom; }
    void SetZoom(double zoom);  // kept within kMinZoom..kMaxZoom
    // Widget pixels per picture unit, and where the picture lies in the widget.
    double Scale() const { return m_scale; }
    QRect PictureRect() const;
    QRect ToWidget(const QRect& picture) const;
    QPoint ToPicture(QPoint widget) const;
    // The step as drawn now: at the current scale and the screen's pixel ratio.
    QImage RenderShown() const;

signals:
    void Clicked(QPoint picturePos);
    void ZoomRequested(int steps);  // wheel notches with Ctrl, + in, - out

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Relayout();

    DemoContent& m_content;
    int m_step = 0;
    double m_zoom = 1.0;
    double m_scale = 1.0;
    QSize m_area{800, 600};
};

// The scroll area around the canvas: tells the canvas its new size whenever it changes.
class CanvasScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CanvasScrollArea(DemoCanvas* canvas, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DemoCanvas* m_canvas;
};

}  // namespace ludra
