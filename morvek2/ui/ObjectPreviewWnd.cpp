/*
 * Builds a small pop-up that shows one matrix text object or bitmap enlarged. Create is the one
 * way in: it measures or decodes the file, plots one canvas pixel per element or picture pixel,
 * sizes the window and shows it. The enlargement happens only in paintEvent, which stretches that
 * canvas by the scale. The object's size must be stored before the canvas is made, because the
 * shown part is computed from it.
 */
#include "ObjectPreviewWnd.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/io/Dib.h"
#include "morvek2/io/FileBytes.h"
#include "morvek2/io/MatrixFiles.h"
#include "morvek2/io/MatrixText.h"

namespace morvek2 {

namespace {

constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
constexpr platform::Color kFrame = platform::Rgb(64, 64, 64);

// Sets a pixel per element of a matrix text file: black for 1, white for 0.
// Elements missing from short rows keep the picture's background.
bool PlotMatrixFile(const std::filesystem::path& path, platform::Canvas& picture)
{
    std::vector<std::uint8_t> bytes;
    if (ReadRegularFile(path, kMaxMatrixFileBytes, bytes) != FileStatus::Ok)
        return false;
    // Only '0' and '1' advance the column; blanks and other bytes are skipped. "1 0" then "01"
    // gives black, white on row 0 and white, black on row 1.
    int row = 0, col = 0;
    for (const std::uint8_t byte : bytes) {
        // 0x1A is the old DOS end-of-file mark, so whatever follows it is not matrix data.
        if (byte == 0x1A)
            break;
        if (byte == '0' || byte == '1') {
            if (row < picture.Height() && col < picture.Width())
                picture.SetPixel(col, row, byte == '1' ? kBlack : kWhite);
            // Stopping at the picture's edge keeps the counter from overflowing on a very long
            // row; the rest of that row is dropped.
            col = std::min(col + 1, picture.Width());
        } else if (byte == '\n') {
            row = std::min(row + 1, picture.Height());
            col = 0;
        }
    }
    return true;
}

}  // namespace

QPoint CObjectPreviewWnd::ScreenPosition(PreviewSide side)
{
    return side == PreviewSide::Known ? QPoint(20, 20) : QPoint(650, 20);
}

platform::Color CObjectPreviewWnd::Background(PreviewSide side)
{
    return side == PreviewSide::Known ? kWhite : platform::Rgb(192, 192, 192);
}

CObjectPreviewWnd::CObjectPreviewWnd(QWidget* owner, PreviewSide side, int scale)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_side(side),
      m_nScale(std::max(scale, 1))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt then does not clear the background, so paintEvent has to cover the whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Просмотр"));
    setObjectName(side == PreviewSide::Known ? QStringLiteral("knownPreview") : QStringLiteral("usedPreview"));
}

// Whole elements only: at scale 3, 4096 / 3 gives at most 1365 columns, 4095 pixels wide. The
// constructor keeps the scale at 1 or more, so the division is defined.
int CObjectPreviewWnd::ShownWidth() const { return std::min(m_nWidth, kMaxInside / m_nScale); }
int CObjectPreviewWnd::ShownHeight() const { return std::min(m_nHeight, kMaxInside / m_nScale); }

std::unique_ptr<CObjectPreviewWnd> CObjectPreviewWnd::Create(QWidget* owner, PreviewSide side,
                                                             const std::filesystem::path& path, int scale, int fileType,
                                                             EngineHost& host)
{
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<CObjectPreviewWnd> wnd(new CObjectPreviewWnd(owner, side, scale));
    if (fileType == kTextObjects) {
        FileStatus status = FileStatus::Ok;
        const std::optional<MatrixSize> size = MeasureMatrixFile(path, status);
        if (!size) {
            host.ShowMessage(TextObjectRefusal(status));
            return nullptr;
        }
        wnd->m_nWidth = size->cols;
        wnd->m_nHeight = size->rows;
        wnd->m_picture.Create(wnd->ShownWidth(), wnd->ShownHeight(), Background(side));
        if (!PlotMatrixFile(path, wnd->m_picture)) {
            host.ShowMessage(kMaskNotFoundMessage);
            return nullptr;
        }
    } else {
        // Shows its own message; decodes no more than the window shows.
        const CDib dib(path, host, PictureKeep{kMaxInside / wnd->m_nScale, kMaxInside / wnd->m_nScale});
        if (dib.IsEmpty())
            return nullptr;
        wnd->m_nWidth = dib.Width();
        wnd->m_nHeight = dib.Height();
        wnd->m_picture.Create(wnd->ShownWidth(), wnd->ShownHeight(), Background(side));
        const DecodedPicture& p = dib.Picture();
        wnd->m_picture.Copy(0, 0, platform::PixelView{p.width, p.height, p.pixels.data()});
    }
    const int w = wnd->ShownWidth() * wnd->m_nScale, h = wnd->ShownHeight() * wnd->m_nScale;
    // One border pixel on each side; paintEvent starts the picture at (1, 1) to match.
    wnd->setFixedSize(w + 2, h + 2);
    wnd->move(ScreenPosition(side));
    wnd->show();
    return wnd;
}

void CObjectPreviewWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kFrame));
    const int w = ShownWidth(), h = ShownHeight();
    // A scale above kMaxInside makes the shown size 0, and then only the frame colour is painted.
    if (w > 0 && h > 0)
        m_picture.PaintTo(painter, QRect(1, 1, w * m_nScale, h * m_nScale), QRect(0, 0, w, h));
}

}  // namespace morvek2
