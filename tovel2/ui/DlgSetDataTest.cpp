#include "DlgSetDataTest.h"

#include "TestDialogs.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace tovel2 {

namespace {

// A standing figure with a lit bulb above its head, in the drawing's place.
QPixmap Drawing(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const double cx = w / 2;
    // The bulb: glass, rays, base.
    const double bulbR = w * 0.16;
    const QPointF bulb(cx, h * 0.1 + bulbR);
    p.setPen(QPen(QColor(200, 140, 0), 1.5));
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265 / 4;
        p.drawLine(bulb + QPointF(std::cos(a), std::sin(a)) * bulbR * 1.3,
                   bulb + QPointF(std::cos(a), std::sin(a)) * bulbR * 1.8);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 240, 80));
    p.drawEllipse(bulb, bulbR, bulbR);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(cx - bulbR * 0.5, bulb.y() + bulbR * 0.9, bulbR, bulbR * 0.6));
    // The figure: head, body, arms, legs.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    const double headR = w * 0.12;
    const QPointF head(cx, h * 0.38);
    p.drawEllipse(head, headR, headR);
    const QPointF neck(cx, head.y() + headR);
    const QPointF hip(cx, h * 0.68);
    p.drawLine(neck, hip);
    p.drawLine(QPointF(cx, h * 0.5), QPointF(cx - w * 0.3, h * 0.6));
    p.drawLine(QPointF(cx, h * 0.5), QPointF(cx + w * 0.3, h * 0.6));
    p.drawLine(hip, QPointF(cx - w * 0.22, h * 0.95));
    p.drawLine(hip, QPointF(cx + w * 0.22, h * 0.95));
    return pixmap;
}

}  // namespace

CDlgSetDataTest::CDlgSetDataTest(QWidget* parent) : platform::Dialog(tovel2::SetDataTestTemplate(), parent)
{
    // The small caption of a tool window, with its close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The template keeps the drawing's place; a plain label shows the picture there.
    if (QWidget* place = Item(tovel2::IDC_DRAWING)) {
        auto* drawing = new QLabel(this);
        drawing->setGeometry(place->geometry());
        drawing->setPixmap(Drawing(place->size()));
        delete place;
        drawing->setObjectName(QString::number(tovel2::IDC_DRAWING));
    }
}

void CDlgSetDataTest::DoDataExchange(platform::DataExchange& dx)
{
    dx.Radio(tovel2::IDC_MX_1, m_nRadioMX);
    dx.Radio(tovel2::IDC_PHI0_1, m_nRadioPhi0);
    dx.Radio(tovel2::IDC_XI0_1, m_nRadioXi0);
    dx.Radio(tovel2::IDC_Y_1, m_nRadioY);
}

}  // namespace tovel2
