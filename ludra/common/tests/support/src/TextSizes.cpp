/*
 * Measures a demo's texts by painting one step onto a device that produces no picture. TextsOf
 * sizes the device to the demo's canvas, and the painter hands each text to the engine, which
 * records it together with its scaled size. The record stays in the engine and is copied out once
 * painting has ended.
 */
#include "support/TextSizes.h"
#include "ludra/DemoContent.h"

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace ludra::test {

namespace {

// Draws nothing; remembers the smallest text it was asked to draw.
class TextSizeEngine : public QPaintEngine {
public:
    // Must return true, or the painter would not become active and no text would reach
    // drawTextItem.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        const QTransform t = painter()->combinedTransform();
        const QFont f = item.font();
        // pixelSize() is -1 for a font set in points, so points are converted at the 96 dpi that
        // the device reports: 12 pt gives 16 pixels.
        const double size = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96 / 72;
        // Using both terms keeps the scale under rotation: at scale 2 turned by 90 degrees m22 is
        // 0 and m12 is 2 in magnitude, so the factor is still 2.
        const double pixels = size * std::hypot(t.m12(), t.m22());
        if (item.text().trimmed().isEmpty())
            return;
        found.all << item.text();
        // Blank texts have already returned, so an empty smallest means nothing is recorded yet;
        // among equal sizes the first one stays.
        if (found.smallest.isEmpty() || pixels < found.smallestPixels) {
            found.smallestPixels = pixels;
            found.smallest = item.text();
        }
    }

    DrawnTexts found;
};

class TextSizeDevice : public QPaintDevice {
public:
    explicit TextSizeDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    DrawnTexts Found() const { return m_engine.found; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const yet must hand out an engine that painting changes.
    mutable TextSizeEngine m_engine;
};

}  // namespace

DrawnTexts TextsOf(const ludra::DemoContent& demo, int step)
{
    TextSizeDevice device(demo.CanvasSize());
    {
        // The inner block ends the painter before the record is read and before its device is
        // destroyed.
        QPainter painter(&device);
        demo.Paint(painter, step);
    }
    return device.Found();
}

}  // namespace ludra::test
