/*
 * Produces the pictures of the three toolbars and of the about box. For a toolbar, a list of
 * command ids with gaps is turned into resource paths, and each path is rendered into its own cell
 * of one horizontal strip. The strip, the paths and the button list go out together in the
 * template, so their order has to agree. The emblem is painted directly with QPainter and uses no
 * resource file.
 */
#include <QFont>
#include <QPainter>

#include "MorvekResources.h"
#include "platform/Ids.h"
#include "platform/SvgArt.h"

// Our own pictures for the three toolbars (SVG files in the resources) and the about box.
namespace morvek2 {

using namespace platform;

namespace {

// Maps a command to the resource path of its picture; ID_STOP gives ":/morvek2/toolbar/stop.svg".
// A command placed on a bar needs a case here.
QString ArtFile(int id)
{
    const char* name = "";
    switch (id) {
    case ID_APP_EXIT: name = "exit"; break;
    case ID_LOAD_FRAME: name = "load-frame"; break;
    case ID_LOAD_OBJECT: name = "load-object"; break;
    case ID_LOAD_MASK: name = "load-mask"; break;
    case ID_SHOW_RESULT: name = "show-result"; break;
    case ID_ELEMENT_VIEW: name = "element-view"; break;
    case ID_SHOW_A: name = "show-a"; break;
    case ID_SHOW_B: name = "show-b"; break;
    case ID_SHOW_C: name = "show-c"; break;
    case ID_SHOW_BUFFER: name = "show-buffer"; break;
    case ID_SHOW_OBJECT: name = "show-object"; break;
    case ID_SHOW_MASK: name = "show-mask"; break;
    case ID_RESET: name = "reset"; break;
    case ID_APP_ABOUT: name = "about"; break;
    case ID_SEQUENTIAL: name = "sequential"; break;
    case ID_PARALLEL: name = "parallel"; break;
    case ID_STEP_MODE: name = "step-mode"; break;
    case ID_NEXT_STEP: name = "next-step"; break;
    case ID_STOP: name = "stop"; break;
    case ID_CHECKPOINTS: name = "checkpoints"; break;
    case ID_LOAD_OBJECTS: name = "load-objects"; break;
    case ID_SOURCE_TABLE: name = "source-table"; break;
    case ID_RECOGNIZED_TABLE: name = "recognized-table"; break;
    case ID_GENERATE: name = "generate"; break;
    case ID_MULTI_RUN: name = "multi-run"; break;
    // An unlisted id gives an empty path. Bar still reserves a cell for it, so the pictures after
    // it keep their places.
    default: return {};
    }
    return QStringLiteral(":/morvek2/toolbar/%1.svg").arg(QLatin1String(name));
}

// Gaps stay in the button list but take no cell in the strip. The multi-object bar has eight
// entries, three of them gaps, so its strip is 5 x 16 = 80 pixels wide and 15 high.
ToolbarTemplate Bar(int id, QSize size, std::vector<int> buttons)
{
    std::vector<QString> art;
    for (int button : buttons)
        if (button != kToolbarGap)
            art.push_back(ArtFile(button));
    QImage strip(static_cast<int>(art.size()) * size.width(), size.height(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the strip must be cleared before pictures with
    // transparent parts are drawn over it.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (size_t i = 0; i < art.size(); ++i)
        p.drawImage(static_cast<int>(i) * size.width(), 0, RenderSvg(art[i], size, SvgEdges::Crisp));
    // The painter has to let go of the strip before the strip is moved into the result.
    p.end();
    return {id, size, std::move(buttons), std::move(strip), std::move(art)};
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
            // The first test scatters set cells over the grid. The second adds the object in rows
            // 4 to 6 and columns 5 to 7, where even sums of r and c give (4,6), (5,5), (5,7) and
            // (6,6), a small diamond.
            const bool one = ((r * 7 + c * 3) % 5) == 0 || (r >= 4 && r <= 6 && c >= 5 && c <= 7 && (r + c) % 2 == 0);
            p.fillRect(14 + c * cell, 14 + r * cell, cell - 1, cell - 1, one ? QColor(255, 255, 0) : QColor(0, 128, 128));
        }
    p.setPen(QPen(QColor(255, 0, 0), 2));
    // Encloses the object's cells: they cover x from 74 to 108, and the outline runs from 72 to
    // 111. It must move together with the row and column limits above.
    p.drawRect(14 + 5 * cell - 2, 14 + 4 * cell - 2, 3 * cell + 3, 3 * cell + 3);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(200, 20, 250, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("morvek2"));
    f.setPixelSize(16);
    f.setBold(false);
    // The painter keeps its own copy of the font, so the changed size and weight take effect only
    // when set again.
    p.setFont(f);
    p.setPen(QColor(192, 192, 255));
    p.drawText(QRect(200, 84, 256, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Спец процессор идентификатор:\nдвумерный ассоциативный поиск"));
    return image;
}

}  // namespace morvek2
