#include "labshell/ToolbarArt.h"
#include "platform/SvgArt.h"
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace labshell {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the button size.
void Draw(QPainter& p, ButtonArt art)
{
    p.setPen(Qt::NoPen);
    switch (art) {
    case ButtonArt::Exit:  // an open door and an arrow leaving through it
        p.fillRect(QRect(2, 1, 8, 14), QColor(128, 64, 0));
        p.fillRect(QRect(3, 2, 6, 12), QColor(200, 140, 60));
        p.fillRect(QRect(7, 8, 1, 1), Qt::black);
        p.setBrush(QColor(192, 0, 0));
        p.drawPolygon(QPolygon({{9, 6}, {12, 6}, {12, 4}, {15, 8}, {12, 12}, {12, 10}, {9, 10}}));
        break;
    case ButtonArt::Demonstration:  // a screen showing a play sign
        p.fillRect(QRect(1, 2, 14, 10), Qt::black);
        p.fillRect(QRect(2, 3, 12, 8), QColor(0, 0, 160));
        p.fillRect(QRect(6, 12, 4, 2), QColor(96, 96, 96));
        p.fillRect(QRect(4, 14, 8, 1), QColor(64, 64, 64));
        p.setBrush(QColor(0, 224, 0));
        p.drawPolygon(QPolygon({{6, 4}, {11, 7}, {6, 10}}));
        break;
    case ButtonArt::Test:  // a grid of cells with a tick
        p.fillRect(QRect(1, 1, 11, 11), Qt::white);
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(1, 1, 10, 10));
        for (int k : {4, 7}) {
            p.drawLine(k, 1, k, 11);
            p.drawLine(1, k, 11, k);
        }
        p.setPen(QPen(QColor(192, 0, 0), 2));
        p.drawPolyline(QPolygon({{6, 10}, {9, 14}, {15, 4}}));
        break;
    case ButtonArt::FrameSize:  // a frame with arrows out to its size
        p.setPen(QColor(0, 0, 128));
        p.drawRect(QRect(3, 3, 9, 9));
        p.fillRect(QRect(4, 4, 8, 8), QColor(255, 255, 192));
        p.setPen(QColor(192, 0, 0));
        p.drawLine(0, 14, 15, 14);
        p.drawLine(14, 0, 14, 15);
        p.drawLine(0, 14, 2, 12);
        p.drawLine(0, 14, 2, 15);
        p.drawLine(14, 0, 12, 2);
        p.drawLine(14, 0, 15, 2);
        break;
    case ButtonArt::About:  // a speech balloon with a question mark
    case ButtonArt::Help: {
        const QColor fill = art == ButtonArt::About ? QColor(255, 255, 128) : QColor(128, 192, 255);
        p.setPen(Qt::black);
        p.setBrush(fill);
        p.drawEllipse(QRect(1, 0, 13, 12));
        p.drawPolygon(QPolygon({{4, 10}, {3, 15}, {8, 11}}));
        p.setPen(Qt::NoPen);
        p.drawRect(QRect(4, 9, 4, 2));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(art == ButtonArt::About ? QColor(0, 0, 160) : QColor(0, 0, 0));
        p.drawText(QRect(1, 0, 14, 12), Qt::AlignCenter, art == ButtonArt::About ? QStringLiteral("i") : QStringLiteral("?"));
        break;
    }
    }
}

}  // namespace

QImage ToolbarStrip(const std::vector<ButtonArt>& buttons, QSize size)
{
    QImage strip(static_cast<int>(buttons.size()) * size.width(), size.height(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (size_t i = 0; i < buttons.size(); ++i) {
        p.save();
        p.translate(static_cast<int>(i) * size.width(), 0);
        p.setClipRect(QRect(QPoint(0, 0), size));
        p.scale(size.width() / 16.0, size.height() / 16.0);
        Draw(p, buttons[i]);
        p.restore();
    }
    return strip;
}

QIcon ProgramIcon(int labNumber)
{
    const QString name = labNumber == 1 ? QStringLiteral("tovel") : QStringLiteral("tovel%1").arg(labNumber);
    return platform::SvgIcon(QStringLiteral(":/labshell/icons/%1.svg").arg(name));
}

}  // namespace labshell
