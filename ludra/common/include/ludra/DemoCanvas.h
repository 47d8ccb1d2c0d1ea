#pragma once
#include <QWidget>

namespace ludra {

class DemoContent;

// The drawing area: paints the shown step of the demo at its own size (the
// scroll area around it scrolls when it is larger than the window) and reports
// left clicks in its coordinates.
class DemoCanvas : public QWidget {
    Q_OBJECT
public:
    DemoCanvas(DemoContent& content, QWidget* parent = nullptr);

    void ShowStep(int step);  // also takes up the content's current size
    int Shown() const { return m_step; }

signals:
    void Clicked(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DemoContent& m_content;
    int m_step = 0;
};

}  // namespace ludra
