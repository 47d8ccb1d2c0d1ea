#include <QFont>
#include <QPainter>

#include "MorvekResources.h"
#include "platform/Ids.h"

// Our own pictures for the three toolbars and the about box.
namespace morvek2 {

using namespace platform;

namespace {

void Letter(QPainter& p, const QRect& box, const QString& text, const QColor& color, int pixels = 11)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

void Grid(QPainter& p, int x, int y, int n, int cell, const QColor& line)
{
    p.setPen(line);
    for (int k = 0; k <= n; ++k) {
        p.drawLine(x + k * cell, y, x + k * cell, y + n * cell);
        p.drawLine(x, y + k * cell, x + n * cell, y + k * cell);
    }
}

void Folder(QPainter& p)
{
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 208, 64));
    p.drawRect(1, 5, 13, 9);
    p.drawRect(1, 3, 5, 2);
}

void Arrow(QPainter& p, int x, int y, int len, const QColor& color)
{
    p.setPen(color);
    p.drawLine(x, y, x + len, y);
    p.drawLine(x + len - 2, y - 2, x + len, y);
    p.drawLine(x + len - 2, y + 2, x + len, y);
}

void Table(QPainter& p, const QColor& head)
{
    p.setPen(QColor(0, 0, 160));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 13, 12);
    p.fillRect(2, 2, 12, 3, head);
    for (int y : {5, 8, 11})
        p.drawLine(1, y, 14, y);
    p.drawLine(6, 1, 6, 13);
}

void Draw(QPainter& p, int id)
{
    p.setBrush(Qt::NoBrush);
    switch (id) {
    case ID_APP_EXIT:  // a door with an arrow leaving through it
        p.fillRect(2, 1, 8, 14, QColor(128, 64, 0));
        p.fillRect(3, 2, 6, 12, QColor(200, 140, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(192, 0, 0));
        p.drawPolygon(QPolygon({{9, 6}, {12, 6}, {12, 4}, {15, 8}, {12, 12}, {12, 10}, {9, 10}}));
        break;
    case ID_LOAD_FRAME:
        Folder(p);
        Grid(p, 5, 6, 3, 3, QColor(0, 0, 128));
        break;
    case ID_LOAD_OBJECT:
        Folder(p);
        Letter(p, QRect(3, 5, 12, 10), QStringLiteral("X"), QColor(0, 0, 160));
        break;
    case ID_LOAD_MASK:
        Folder(p);
        Letter(p, QRect(3, 5, 12, 10), QStringLiteral("M"), QColor(0, 96, 0));
        break;
    case ID_SHOW_RESULT:
        Grid(p, 1, 1, 4, 3, QColor(96, 96, 96));
        p.setPen(QColor(255, 0, 0));
        p.drawRect(6, 6, 8, 8);
        p.drawRect(7, 7, 6, 6);
        break;
    case ID_ELEMENT_VIEW:
        Grid(p, 0, 0, 3, 5, QColor(0, 0, 160));
        p.fillRect(6, 6, 4, 4, QColor(255, 0, 0));
        break;
    case ID_SHOW_A:
    case ID_SHOW_B:
    case ID_SHOW_C:
    case ID_SHOW_BUFFER:
    case ID_SHOW_OBJECT:
    case ID_SHOW_MASK: {
        static const char* const letters[] = {"A", "B", "C", "Б", "X", "M"};
        static const QColor colors[] = {QColor(0, 0, 160), QColor(0, 112, 0), QColor(128, 0, 128),
                                        QColor(160, 0, 0), QColor(0, 96, 160), QColor(0, 96, 0)};
        const int k = id - ID_SHOW_A;
        p.setPen(colors[k]);
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 13, 13);
        Letter(p, QRect(1, 1, 14, 14), QString::fromUtf8(letters[k]), colors[k]);
        break;
    }
    case ID_RESET:  // a cleared slate with a circular arrow
        p.setPen(QColor(192, 0, 0));
        p.drawArc(QRect(2, 2, 11, 11), 60 * 16, 300 * 16);
        p.drawLine(10, 1, 12, 4);
        p.drawLine(12, 4, 9, 5);
        break;
    case ID_APP_ABOUT:
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 128));
        p.drawEllipse(QRect(1, 0, 13, 12));
        p.drawPolygon(QPolygon({{4, 10}, {3, 15}, {8, 11}}));
        Letter(p, QRect(1, 0, 14, 12), QStringLiteral("?"), QColor(0, 0, 160));
        break;
    case ID_SEQUENTIAL:  // one arrow after the other
        Arrow(p, 1, 8, 6, QColor(0, 0, 160));
        Arrow(p, 8, 8, 6, QColor(0, 0, 160));
        break;
    case ID_PARALLEL:  // three arrows side by side
        for (int y : {3, 8, 13})
            Arrow(p, 2, y, 11, QColor(0, 128, 0));
        break;
    case ID_STEP_MODE:  // stairs
        p.setPen(QColor(0, 0, 128));
        p.drawPolyline(QPolygon({{1, 14}, {5, 14}, {5, 10}, {9, 10}, {9, 6}, {13, 6}, {13, 2}}));
        break;
    case ID_NEXT_STEP:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 160, 0));
        p.drawPolygon(QPolygon({{3, 2}, {11, 8}, {3, 14}}));
        p.fillRect(12, 2, 2, 12, QColor(0, 96, 0));
        break;
    case ID_STOP:
        p.fillRect(3, 3, 10, 10, QColor(200, 0, 0));
        break;
    case ID_CHECKPOINTS:  // a flag on a pole
        p.fillRect(3, 1, 1, 14, Qt::black);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 0, 0));
        p.drawPolygon(QPolygon({{4, 1}, {14, 4}, {4, 8}}));
        break;
    case ID_LOAD_OBJECTS:  // folders, one behind the other
        p.setPen(QColor(128, 96, 0));
        p.setBrush(QColor(230, 180, 40));
        p.drawRect(3, 2, 11, 7);
        Folder(p);
        break;
    case ID_SOURCE_TABLE:
        Table(p, QColor(160, 160, 255));
        break;
    case ID_RECOGNIZED_TABLE:
        Table(p, QColor(160, 255, 160));
        p.setPen(QPen(QColor(192, 0, 0), 2));
        p.drawPolyline(QPolygon({{8, 9}, {10, 12}, {14, 5}}));
        break;
    case ID_GENERATE:  // a frame with scattered objects
        p.setPen(QColor(0, 0, 160));
        p.setBrush(Qt::white);
        p.drawRect(0, 0, 14, 13);
        p.fillRect(2, 2, 3, 3, QColor(0, 0, 160));
        p.fillRect(9, 3, 3, 2, QColor(0, 0, 160));
        p.fillRect(5, 8, 2, 3, QColor(0, 0, 160));
        p.fillRect(10, 9, 3, 3, QColor(0, 0, 160));
        break;
    case ID_MULTI_RUN:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 128, 0));
        p.drawPolygon(QPolygon({{1, 2}, {8, 7}, {1, 12}}));
        p.drawPolygon(QPolygon({{7, 2}, {14, 7}, {7, 12}}));
        break;
    default:
        break;
    }
}

QImage Strip(const std::vector<int>& buttons, QSize size)
{
    int count = 0;
    for (int id : buttons)
        count += id != kToolbarGap ? 1 : 0;
    QImage strip(count * size.width(), size.height(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    int index = 0;
    for (int id : buttons) {
        if (id == kToolbarGap)
            continue;
        p.save();
        p.translate(index * size.width(), 0);
        p.setClipRect(0, 0, size.width(), size.height());
        Draw(p, id);
        p.restore();
        ++index;
    }
    return strip;
}

ToolbarTemplate Bar(int id, QSize size, std::vector<int> buttons)
{
    ToolbarTemplate t;
    t.id = id;
    t.buttonSize = size;
    t.strip = Strip(buttons, size);
    t.buttons = std::move(buttons);
    return t;
}

}  // namespace

ToolbarTemplate MainToolbar()
{
    return Bar(AFX_IDW_TOOLBAR, {16, 16},
               {ID_APP_EXIT, kToolbarGap, ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK, kToolbarGap, ID_SHOW_RESULT,
                kToolbarGap, ID_ELEMENT_VIEW, kToolbarGap, ID_SHOW_A, ID_SHOW_B, ID_SHOW_C, ID_SHOW_BUFFER,
                kToolbarGap, ID_SHOW_MASK, ID_SHOW_OBJECT, kToolbarGap, ID_RESET, ID_APP_ABOUT});
}

ToolbarTemplate SingleObjectToolbar()
{
    return Bar(IDR_SINGLE_BAR, {16, 16},
               {ID_SEQUENTIAL, kToolbarGap, ID_PARALLEL, ID_STEP_MODE, kToolbarGap, ID_NEXT_STEP, ID_STOP,
                kToolbarGap, ID_CHECKPOINTS});
}

ToolbarTemplate MultiObjectToolbar()
{
    return Bar(IDR_MULTI_BAR, {16, 15},
               {ID_LOAD_OBJECTS, kToolbarGap, ID_SOURCE_TABLE, ID_RECOGNIZED_TABLE, kToolbarGap, ID_GENERATE,
                kToolbarGap, ID_MULTI_RUN});
}

QImage EmblemPicture()
{
    // A frame of cells with an object found in it, beside the program's name.
    QImage image(464, 160, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    QPainter p(&image);
    const int cell = 12;
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 14; ++c) {
            const bool one = ((r * 7 + c * 3) % 5) == 0 || (r >= 4 && r <= 6 && c >= 5 && c <= 7 && (r + c) % 2 == 0);
            p.fillRect(14 + c * cell, 14 + r * cell, cell - 1, cell - 1, one ? QColor(255, 255, 0) : QColor(0, 128, 128));
        }
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawRect(14 + 5 * cell - 2, 14 + 4 * cell - 2, 3 * cell + 3, 3 * cell + 3);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(200, 20, 250, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("morvek2"));
    f.setPixelSize(16);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(192, 192, 255));
    p.drawText(QRect(200, 84, 256, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Спец процессор идентификатор:\nдвумерный ассоциативный поиск"));
    return image;
}

}  // namespace morvek2
