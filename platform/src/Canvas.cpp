#include "platform/Canvas.h"

#include "GridDigitHinting.h"
#include "GridDigits.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr QRgb kOpaque = 0xFF000000u;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)  // b > 0
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Nearest integer to n / d (d > 0), half-way cases going to the smaller one.
std::int64_t RoundHalfDown(std::int64_t n, std::int64_t d) { return -FloorDiv(d - 2 * n, 2 * d); }

// The steps k in [0, count) whose coordinate start + k * step (step = +-1)
// lies in [lo, hi): the part of a line's walk worth taking.
std::pair<std::int64_t, std::int64_t> StepsWithin(std::int64_t start, int step, std::int64_t count, std::int64_t lo,
                                                  std::int64_t hi)
{
    std::int64_t first = step > 0 ? lo - start : start - hi + 1;
    std::int64_t last = step > 0 ? hi - start : start - lo + 1;
    return {std::max<std::int64_t>(first, 0), std::min(last, count)};
}

// Text as scale 1 draws it: the grids' digits from their bitmaps, anything
// else from the face, hard-edged.
void DrawAtScaleOne(QImage& image, QPoint pen, const QString& shown, const Font& font, QRgb color)
{
    if (font.HasGridDigits() && DrawGridDigits(image, pen, shown, font.QtFont(), color))
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font.QtFont());
    painter.setPen(QColor::fromRgb(color));
    painter.drawText(pen, shown);
}

// The pixels a glyph inks at scale 1, relative to its pen on the baseline.
// Larger scales keep their ink inside it, so whatever blanks a scale-1 glyph
// (two spaces over a grid digit) blanks the scaled one too.
QRect InkAtScaleOne(const Font& font, const QString& glyph)
{
    thread_local QHash<QString, QRect> known;
    const QString key = font.QtFont().key() + QChar(0x1F) + glyph;
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    const QFontMetrics metrics(font.QtFont());
    const int pad = font.CellHeight();
    QImage scratch(metrics.horizontalAdvance(glyph) + 2 * pad, font.CellHeight() + 2 * pad, QImage::Format_RGB32);
    scratch.fill(0xFFFFFFFFu);
    const QPoint pen(pad, pad + font.Ascent());
    DrawAtScaleOne(scratch, pen, glyph, font, 0xFF000000u);
    QRect ink;
    for (int row = 0; row < scratch.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(row));
        for (int col = 0; col < scratch.width(); ++col)
            if ((line[col] & 0xFFFFFFu) != 0xFFFFFFu)
                ink |= QRect(col, row, 1, 1);
    }
    ink.translate(-pen);
    known.insert(key, ink);
    return ink;
}

// The ink of a text (no cell background) with its cell's top-left at the
// logical point cell of a device image drawn at scale s.
void InkText(QImage& device, int s, QPoint cell, const QString& shown, const Font& font, QRgb color)
{
    const int x = cell.x();
    const int y = cell.y();
    if (s == 1) {
        DrawAtScaleOne(device, QPoint(x, y + font.Ascent()), shown, font, color);
        return;
    }
    // Each glyph comes from the face at s times the pixel size, hinted for that
    // size as at scale 1 (a scaled painter would draw it unhinted), and stands
    // where scale 1 puts it, so the text keeps its cell and its width; its ink
    // stays where the scale-1 glyph inks.
    const QFontMetrics metrics(font.QtFont());
    QFont large = font.QtFont();
    large.setPixelSize(font.QtFont().pixelSize() * s);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(large);
    HintGridDigitEngine(painter.font());
    painter.setPen(QColor::fromRgb(color));
    const double baseline = (static_cast<double>(y) + font.Ascent()) * s;
    for (qsizetype k = 0; k < shown.size();) {
        const qsizetype length = shown.at(k).isHighSurrogate() && k + 1 < shown.size() ? 2 : 1;
        const QString glyph = shown.mid(k, length);
        const int advance = metrics.horizontalAdvance(shown.left(k));
        k += length;
        const QRect ink = InkAtScaleOne(font, glyph);
        if (ink.isEmpty())
            continue;
        const QPoint pen(x + advance, y + font.Ascent());
        const QRect area(ink.topLeft() + pen, ink.size());
        painter.setClipRect(QRect(area.x() * s, area.y() * s, area.width() * s, area.height() * s));
        painter.drawText(QPointF((static_cast<double>(x) + advance) * s, baseline), glyph);
    }
}

// Texts as short as the grids' digits and labels are drawn once per font and
// scale onto a scratch surface and then stamped: the glyphs are drawn without
// smoothing, so their ink is the same set of pixels in any colour and at any
// whole-pixel place.
constexpr qsizetype kLongestStampedText = 8;
constexpr qsizetype kMostStamps = 1 << 14;

struct StampKey {
    int font;
    int scale;
    QString text;
    bool operator==(const StampKey&) const = default;
};

size_t qHash(const StampKey& key, size_t seed) { return qHashMulti(seed, key.font, key.scale, key.text); }

// What the face inks for one text: every pixel black on white, or none of
// it stampable (a face that smooths after all).
std::optional<TextStamp> MakeStamp(const Font& font, int s, const QString& shown)
{
    TextStamp stamp;
    stamp.advance = QFontMetrics(font.QtFont()).horizontalAdvance(shown);
    const int pad = 2 * std::max(1, font.CellHeight());
    QImage scratch((stamp.advance + 2 * pad) * s, (font.CellHeight() + 2 * pad) * s, QImage::Format_RGB32);
    if (scratch.isNull())
        return std::nullopt;
    scratch.fill(0xFFFFFFFFu);
    InkText(scratch, s, QPoint(pad, pad), shown, font, kOpaque);
    for (int row = 0; row < scratch.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(row));
        for (int col = 0; col < scratch.width();) {
            if (line[col] == 0xFFFFFFFFu) {
                ++col;
                continue;
            }
            if (line[col] != kOpaque)
                return std::nullopt;
            int end = col;
            while (end < scratch.width() && line[end] == kOpaque)
                ++end;
            stamp.runs.push_back(InkRun{row - pad * s, col - pad * s, end - col});
            col = end;
        }
    }
    return stamp;
}

}  // namespace

// The stamp of a text, or null where the text is drawn by the face each time.
const TextStamp* Canvas::StampOf(const Font& font, int scale, const QString& shown)
{
    if (shown.size() > kLongestStampedText)
        return nullptr;
    // Each thread its own: a stepping run's pause draws from the worker.
    thread_local QHash<StampKey, std::optional<TextStamp>> stamps;
    const StampKey key{font.Id(), scale, shown};
    if (const auto it = stamps.constFind(key); it != stamps.cend())
        return it->has_value() ? &**it : nullptr;
    if (stamps.size() >= kMostStamps)
        stamps.clear();
    const auto it = stamps.insert(key, MakeStamp(font, scale, shown));
    return it->has_value() ? &**it : nullptr;
}

namespace {

int g_defaultScale = 1;

// Above this many device pixels a surface is made at a lower scale: a large
// frame view would otherwise need gigabytes.
constexpr std::int64_t kMaxScaledPixels = std::int64_t{64} << 20;

}  // namespace

int Canvas::DefaultScale() { return g_defaultScale; }

void Canvas::SetDefaultScale(int scale) { g_defaultScale = std::clamp(scale, 1, kMaxScale); }

Canvas::Canvas(int width, int height, Color fill) { Create(width, height, fill); }

void Canvas::Create(int width, int height, Color fill)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_scale = g_defaultScale;
    const std::int64_t area = std::int64_t{m_width} * m_height;
    while (m_scale > 1 && area * m_scale * m_scale > kMaxScaledPixels)
        --m_scale;
    m_image = QImage();
    m_uniform = fill & 0xFFFFFFu;
    m_held = QRect(0, 0, m_width, m_height);
    m_records.clear();
    m_replayable = true;
    m_recording = 0;
    m_pen = Pen{};
    m_brush = Brush{};
    m_font = Font{};
    m_textColor = Rgb(0, 0, 0);
    m_bkColor = Rgb(255, 255, 255);
    m_position = QPoint(0, 0);
}

bool Canvas::Hold() const
{
    if (!m_image.isNull())
        return true;
    if (m_held.isEmpty())
        return false;
    m_image = QImage(m_held.width() * m_scale, m_held.height() * m_scale, QImage::Format_RGB32);
    if (m_image.isNull() && m_scale > 1) {
        m_scale = 1;
        m_image = QImage(m_held.width(), m_held.height(), QImage::Format_RGB32);
    }
    if (m_image.isNull()) {
        m_width = m_height = 0;
        m_held = QRect();
        return false;
    }
    m_image.setDevicePixelRatio(m_scale);
    m_image.fill(kOpaque | m_uniform);
    return true;
}

const QImage& Canvas::Image() const
{
    // The whole picture is held again (the same picture: only where its pixels are kept changes).
    if (Windowed())
        const_cast<Canvas*>(this)->HoldOnly(
            QRect(0, 0, m_width, m_height));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    Hold();
    return m_image;
}

QImage Canvas::Picture(const QRect& area) const
{
    const QRect inside = area.intersected(QRect(0, 0, m_width, m_height));
    if (inside.isEmpty())
        return {};
    if (!m_held.contains(inside))
        return Rendered(inside).Picture(inside);
    const int s = m_scale;
    if (m_image.isNull()) {
        QImage picture(inside.width() * s, inside.height() * s, QImage::Format_RGB32);
        picture.setDevicePixelRatio(s);
        picture.fill(kOpaque | m_uniform);
        return picture;
    }
    const QRect local = inside.translated(-m_held.topLeft());
    return m_image.copy(QRect(local.x() * s, local.y() * s, local.width() * s, local.height() * s));
}

Canvas::DrawingState Canvas::State() const
{
    return DrawingState{m_pen, m_brush, m_font, m_textColor, m_bkColor, m_position};
}

void Canvas::Restore(const DrawingState& state)
{
    m_pen = state.pen;
    m_brush = state.brush;
    SelectFont(state.font);
    m_textColor = state.textColor;
    m_bkColor = state.bkColor;
    m_position = state.position;
}

void Canvas::Record(std::function<void(Canvas&)> draw)
{
    if (!draw)
        return;
    const bool keep = m_replayable && m_recording == 0;
    const DrawingState before = State();
    ++m_recording;
    draw(*this);
    --m_recording;
    if (keep)
        m_records.push_back(Recorded{before, std::move(draw)});
}

void Canvas::Replay()
{
    const DrawingState now = State();
    ++m_recording;
    for (const Recorded& r : m_records) {
        Restore(r.before);
        r.draw(*this);
    }
    --m_recording;
    Restore(now);
}

void Canvas::HoldOnly(const QRect& area)
{
    const QRect whole(0, 0, m_width, m_height);
    const QRect held = m_replayable ? area.intersected(whole) : whole;
    if (held.isEmpty() || held == m_held || m_recording > 0)
        return;
    const bool sameSize = held.size() == m_held.size();
    m_held = held;
    if (Blank())
        return;
    if (sameSize && !m_image.isNull())
        m_image.fill(kOpaque | m_uniform);
    else
        m_image = QImage();
    Replay();
}

Canvas Canvas::Rendered(const QRect& area) const
{
    Canvas part;
    part.m_width = m_width;
    part.m_height = m_height;
    part.m_scale = m_scale;
    part.m_uniform = m_uniform;
    part.m_held = area.intersected(QRect(0, 0, m_width, m_height));
    if (m_recording == 0)  // a recording that reads its own surface back would draw itself forever
        part.m_records = m_records;
    part.Restore(State());
    part.Replay();
    return part;
}

void Canvas::Direct()
{
    if (m_recording > 0)
        return;
    if (Windowed())
        HoldOnly(QRect(0, 0, m_width, m_height));
    m_records.clear();
    m_replayable = false;
}

Pen Canvas::SelectPen(const Pen& pen) { return std::exchange(m_pen, pen); }

Brush Canvas::SelectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }

void Canvas::SelectFont(const Font& font)
{
    if (font.Id() != m_font.Id())
        m_font = font;
}

Color Canvas::SetTextColor(Color color) { return std::exchange(m_textColor, color & 0xFFFFFFu); }

Color Canvas::SetBkColor(Color color) { return std::exchange(m_bkColor, color & 0xFFFFFFu); }

void Canvas::FillDevice(int left, int top, int right, int bottom, Color color)
{
    const QRgb value = kOpaque | color;
    for (int y = top; y < bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(row + left, row + std::max(left, right), value);
    }
}

void Canvas::Plot(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= m_held.width() || y >= m_held.height())
        return;
    if (m_image.isNull() && (color & 0xFFFFFFu) == m_uniform)
        return;
    if (!Hold())
        return;
    if (m_scale == 1) {
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = kOpaque | color;
        return;
    }
    const int s = m_scale;
    FillDevice(x * s, y * s, (x + 1) * s, (y + 1) * s, color);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2, Color color)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const Color c = color & 0xFFFFFFu;
    if (Blank() && c == m_uniform)
        return;
    if (x1 <= 0 && y1 <= 0 && x2 >= m_width && y2 >= m_height && m_width > 0 && m_height > 0 && m_recording == 0) {
        m_image = QImage();  // one colour all over again: no pixels held, nothing recorded
        m_uniform = c;
        m_records.clear();
        m_replayable = true;
        return;
    }
    Direct();
    // Clipped to the held area, in its coordinates.
    const int left = std::max(x1, m_held.left()) - m_held.x();
    const int top = std::max(y1, m_held.top()) - m_held.y();
    const int right = std::min(x2, m_held.x() + m_held.width()) - m_held.x();
    const int bottom = std::min(y2, m_held.y() + m_held.height()) - m_held.y();
    if (left >= right || top >= bottom)
        return;
    if (m_image.isNull() && c == m_uniform)
        return;
    if (!Hold())
        return;
    const int s = m_scale;
    FillDevice(left * s, top * s, right * s, bottom * s, c);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (!m_brush.hollow)
        FillRect(x1, y1, x2, y2, m_brush.color);
    // The frame stays inside the rectangle whatever the pen's width.
    const int w = std::max(1, m_pen.width);
    const Color c = m_pen.color;
    FillRect(x1, y1, x2, std::min(y2, y1 + w), c);
    FillRect(x1, std::max(y1, y2 - w), x2, y2, c);
    FillRect(x1, y1, std::min(x2, x1 + w), y2, c);
    FillRect(std::max(x1, x2 - w), y1, x2, y2, c);
}

QPoint Canvas::MoveTo(int x, int y) { return std::exchange(m_position, QPoint(x, y)); }

void Canvas::Stamp(int x, int y)
{
    const int w = m_pen.width;
    if (w <= 1) {
        Plot(x, y, m_pen.color);
        return;
    }
    const int x1 = x - (w - 1) / 2 + m_held.x();
    const int y1 = y - (w - 1) / 2 + m_held.y();
    FillRect(x1, y1, x1 + w, y1 + w, m_pen.color);
}

void Canvas::LineTo(int x, int y)
{
    Direct();
    // Walked in the held area's coordinates.
    const int x0 = m_position.x() - m_held.x();
    const int y0 = m_position.y() - m_held.y();
    m_position = QPoint(x, y);
    x -= m_held.x();
    y -= m_held.y();
    const std::int64_t dx = static_cast<std::int64_t>(x) - x0;
    const std::int64_t dy = static_cast<std::int64_t>(y) - y0;
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    // Only the part of the walk near the surface is taken (a wide pen may
    // reach in from just outside), so a far-off end point costs nothing.
    const int margin = std::max(1, m_pen.width);
    if (adx >= ady) {
        if (adx == 0)
            return;
        const int sx = dx > 0 ? 1 : -1;
        const auto [first, last] = StepsWithin(x0, sx, adx, -margin, m_held.width() + margin);
        for (std::int64_t k = first; k < last; ++k)
            Stamp(static_cast<int>(x0 + sx * k), static_cast<int>(y0 + RoundHalfDown(dy * k, adx)));
    } else {
        const int sy = dy > 0 ? 1 : -1;
        const auto [first, last] = StepsWithin(y0, sy, ady, -margin, m_held.height() + margin);
        for (std::int64_t k = first; k < last; ++k)
            Stamp(static_cast<int>(x0 + RoundHalfDown(dx * k, ady)), static_cast<int>(y0 + sy * k));
    }
}

void Canvas::Polyline(std::span<const QPoint> points)
{
    if (points.size() < 2)
        return;
    const QPoint saved = m_position;
    m_position = points.front();
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x(), points[i].y());
    m_position = saved;
}

void Canvas::Polyline(std::initializer_list<QPoint> points)
{
    Polyline(std::span<const QPoint>(points.begin(), points.size()));
}

int Canvas::TextWidth(const QString& text) const
{
    return QFontMetrics(m_font.QtFont()).horizontalAdvance(m_font.Displayed(text));
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    if (text.isEmpty() || IsNull())
        return;
    const QString shown = m_font.Displayed(text);
    Direct();
    // Ink stays near its cell: a text well outside the held area leaves no pixel on it.
    const int h = m_font.CellHeight();
    const auto away = [this, x, y, h](int advance) {
        return x - h >= m_held.x() + m_held.width() || y - h >= m_held.y() + m_held.height() ||
               x + advance + h <= m_held.x() || y + 2 * h <= m_held.y();
    };
    // Qt's own opaque mode boxes text with its own line height; the cell here
    // is the one the font was asked for.
    if (const TextStamp* stamp = StampOf(m_font, m_scale, shown)) {
        if (away(stamp->advance))
            return;
        FillRect(x, y, x + stamp->advance, y + h, m_bkColor);
        Direct();  // the cell may have filled the whole surface
        if (!stamp->runs.empty() && Hold())
            StampInk(*stamp, x - m_held.x(), y - m_held.y());
        return;
    }
    const int advance = QFontMetrics(m_font.QtFont()).horizontalAdvance(shown);
    if (away(advance))
        return;
    FillRect(x, y, x + advance, y + h, m_bkColor);
    Direct();
    if (!Hold())
        return;
    const QPoint cell(x - m_held.x(), y - m_held.y());
    if (m_scale == 1) {
        InkText(m_image, 1, cell, shown, m_font, kOpaque | m_textColor);
        return;
    }
    QImage device(m_image.bits(), m_image.width(), m_image.height(), m_image.bytesPerLine(), m_image.format());
    InkText(device, m_scale, cell, shown, m_font, kOpaque | m_textColor);
}

void Canvas::StampInk(const TextStamp& stamp, int x, int y)
{
    const QRgb value = kOpaque | m_textColor;
    const std::int64_t left = std::int64_t{x} * m_scale;
    const std::int64_t top = std::int64_t{y} * m_scale;
    const std::int64_t width = m_image.width();
    for (const InkRun& run : stamp.runs) {
        const std::int64_t row = top + run.dy;
        if (row < 0 || row >= m_image.height())
            continue;
        const std::int64_t from = std::max<std::int64_t>(left + run.dx, 0);
        const std::int64_t to = std::min<std::int64_t>(left + run.dx + run.length, width);
        if (from < to) {
            QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(row)));
            std::fill(line + from, line + to, value);
        }
    }
}

void Canvas::SetPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || (Blank() && (color & 0xFFFFFFu) == m_uniform))
        return;
    Direct();
    Plot(x - m_held.x(), y - m_held.y(), color & 0xFFFFFFu);
}

Color Canvas::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return kInvalidColor;
    if (!m_held.contains(x, y))
        return Rendered(QRect(x, y, 1, 1)).GetPixel(x, y);
    if (m_image.isNull())
        return m_uniform;
    // The top-left device pixel of the logical one.
    x -= m_held.x();
    y -= m_held.y();
    return reinterpret_cast<const QRgb*>(m_image.constScanLine(y * m_scale))[x * m_scale] & 0xFFFFFFu;
}

// Each logical target pixel takes the logical source pixel scale 1 would give
// it; device pixel i of it takes the source's device pixel at the same place
// within that pixel, so a plain copy between surfaces of one scale keeps
// every device pixel, and one from 1x data enlarges it without smoothing.
template <typename Fetch>
void Canvas::StretchFrom(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, int sourceScale, Fetch fetch)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    const int left = std::max(dx, 0);
    const int top = std::max(dy, 0);
    const std::int64_t right = std::min<std::int64_t>(static_cast<std::int64_t>(dx) + dw, m_held.width());
    const std::int64_t bottom = std::min<std::int64_t>(static_cast<std::int64_t>(dy) + dh, m_held.height());
    if (left >= right || top >= bottom || !Hold())
        return;
    const int s = m_scale;
    const int ss = sourceScale;
    for (std::int64_t y = top; y < bottom; ++y) {
        const std::int64_t srcY = sy + (y - dy) * sh / dh;
        for (int i = 0; i < s; ++i) {
            const std::int64_t deviceY = srcY * ss + i * ss / s;
            QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(y * s + i)));
            for (std::int64_t x = left; x < right; ++x) {
                const std::int64_t srcX = sx + (x - dx) * sw / dw;
                for (int j = 0; j < s; ++j) {
                    const Color c = fetch(srcX, srcY, srcX * ss + j * ss / s, deviceY);
                    if (c != kInvalidColor)  // outside the source: the target stays as it was
                        row[x * s + j] = kOpaque | c;
                }
            }
        }
    }
}

void Canvas::StretchCopy(int dx, int dy, int dw, int dh, const Canvas& source, int sx, int sy, int sw, int sh)
{
    if (&source == this && !Windowed()) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): source is *this, which the copy overwrites
        const Canvas snapshot = source;
        StretchCopy(dx, dy, dw, dh, snapshot, sx, sy, sw, sh);
        return;
    }
    if (source.Windowed()) {
        // A source holding part of itself gives the rest from its records.
        StretchCopy(dx, dy, dw, dh, source.Rendered(QRect(0, 0, source.m_width, source.m_height)), sx, sy, sw, sh);
        return;
    }
    Direct();
    dx -= m_held.x();
    dy -= m_held.y();
    if (source.m_scale == m_scale && dw == sw && dh == sh && dw > 0 && dh > 0) {
        CopySameScale(dx, dy, dw, dh, source, sx, sy);
        return;
    }
    StretchFrom(dx, dy, dw, dh, sx, sy, sw, sh, source.m_scale,
                [&source](std::int64_t x, std::int64_t y, std::int64_t deviceX, std::int64_t deviceY) {
                    if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height())
                        return kInvalidColor;
                    if (source.m_image.isNull())
                        return source.m_uniform;
                    const auto* row = reinterpret_cast<const QRgb*>(source.m_image.constScanLine(int(deviceY)));
                    return row[deviceX] & 0xFFFFFFu;
                });
}

void Canvas::CopySameScale(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy)
{
    // The part of the block inside both surfaces, in logical pixels.
    const std::int64_t x0 = std::max<std::int64_t>({0, dx, std::int64_t{dx} - sx});
    const std::int64_t y0 = std::max<std::int64_t>({0, dy, std::int64_t{dy} - sy});
    const std::int64_t x1 =
        std::min<std::int64_t>({std::int64_t{dx} + w, m_held.width(), std::int64_t{dx} - sx + source.Width()});
    const std::int64_t y1 =
        std::min<std::int64_t>({std::int64_t{dy} + h, m_held.height(), std::int64_t{dy} - sy + source.Height()});
    if (x0 >= x1 || y0 >= y1)
        return;
    if (source.m_image.isNull()) {
        FillRect(int(x0) + m_held.x(), int(y0) + m_held.y(), int(x1) + m_held.x(), int(y1) + m_held.y(),
                 source.m_uniform);
        return;
    }
    if (!Hold())
        return;
    const int s = m_scale;
    const std::int64_t shiftX = (std::int64_t{sx} - dx) * s;
    const std::int64_t shiftY = (std::int64_t{sy} - dy) * s;
    for (std::int64_t y = y0 * s; y < y1 * s; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.m_image.constScanLine(int(y + shiftY)));
        QRgb* to = reinterpret_cast<QRgb*>(m_image.scanLine(int(y)));
        std::copy(from + x0 * s + shiftX, from + x1 * s + shiftX, to + x0 * s);
    }
}

void Canvas::StretchCopy(int dx, int dy, int dw, int dh, const PixelView& source, int sx, int sy, int sw, int sh)
{
    if (source.IsEmpty())
        return;
    Direct();
    dx -= m_held.x();
    dy -= m_held.y();
    StretchFrom(dx, dy, dw, dh, sx, sy, sw, sh, 1,
                [&source](std::int64_t x, std::int64_t y, std::int64_t, std::int64_t) {
                    if (x < 0 || y < 0 || x >= source.width || y >= source.height)
                        return kInvalidColor;
                    return source.pixels[y * source.width + x] & 0xFFFFFFu;  // both in range
                });
}

void Canvas::Copy(int dx, int dy, int w, int h, const Canvas& source, int sx, int sy)
{
    StretchCopy(dx, dy, w, h, source, sx, sy, w, h);
}

void Canvas::Copy(int dx, int dy, int w, int h, const PixelView& source, int sx, int sy)
{
    StretchCopy(dx, dy, w, h, source, sx, sy, w, h);
}

void Canvas::Copy(int dx, int dy, const PixelView& source) { Copy(dx, dy, source.width, source.height, source, 0, 0); }

namespace {

void DrawUnsmoothed(QPainter& painter, const QRect& target, const QImage& image, const QRect& source)
{
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image, source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace

void Canvas::PaintTo(QPainter& painter, const QRect& target, const QRect& source) const
{
    if (IsNull())
        return;
    if (const QRect on = source.intersected(QRect(0, 0, m_width, m_height)); !m_held.contains(on) && !on.isEmpty()) {
        Rendered(on).PaintTo(painter, target, source);
        return;
    }
    if (m_image.isNull()) {
        // One colour: the part of the source on the surface, filled in place.
        const QRect shown = source.intersected(m_held);
        if (shown.isEmpty())
            return;
        if (target.size() == source.size()) {
            painter.fillRect(QRect(target.topLeft() + (shown.topLeft() - source.topLeft()), shown.size()),
                             QColor::fromRgb(kOpaque | m_uniform));
            return;
        }
        if (shown == source) {
            painter.fillRect(target, QColor::fromRgb(kOpaque | m_uniform));
            return;
        }
        if (!Hold())
            return;
    }
    const int s = m_scale;
    const QRect local = source.translated(-m_held.topLeft());
    DrawUnsmoothed(painter, target, m_image,
                   QRect(local.x() * s, local.y() * s, local.width() * s, local.height() * s));
}

void PaintPixels(QPainter& painter, const QRect& target, const PixelView& pixels, const QRect& source)
{
    if (pixels.IsEmpty())
        return;
    // Copied so that the unused top byte of a colour cannot reach the painter.
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const Color* from = pixels.pixels + static_cast<std::size_t>(y) * pixels.width;
        for (int x = 0; x < pixels.width; ++x)
            row[x] = kOpaque | from[x];
    }
    DrawUnsmoothed(painter, target, image, source);
}

void Canvas::PaintTo(QPainter& painter, const QPoint& at, const QRect& source) const
{
    PaintTo(painter, QRect(at, source.size()), source);
}

int CanvasScaleFor(double devicePixelRatio)
{
    if (!(devicePixelRatio > 1.0))  // also NaN
        return 1;
    // A ratio a rounding error above a whole number is that number.
    return std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 1e-6)), 1, Canvas::kMaxScale);
}

void UsePrimaryScreenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    Canvas::SetDefaultScale(screen != nullptr ? CanvasScaleFor(screen->devicePixelRatio()) : 1);
}

}  // namespace platform
