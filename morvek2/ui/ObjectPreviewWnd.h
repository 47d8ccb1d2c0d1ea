#pragma once
#include <QWidget>
#include <filesystem>
#include <memory>

#include "morvek2/engine/EngineHost.h"
#include "platform/Canvas.h"

namespace morvek2 {

// The organizer's two sides; their previews differ in place and background.
enum class PreviewSide { Known, Used };

// A pop-up owned by the organizer that shows one object enlarged: every
// element of a text object, or pixel of a bitmap, as a square of scale x scale
// pixels. The inside is exactly W*scale x H*scale inside a one-pixel border.
class CObjectPreviewWnd : public QWidget {
    Q_OBJECT
public:
    // Reads the object and shows the window at once. Nothing (the reader's
    // message shown) when the object cannot be read.
    static std::unique_ptr<CObjectPreviewWnd> Create(QWidget* owner, PreviewSide side,
                                                     const std::filesystem::path& path, int scale, int fileType,
                                                     EngineHost& host);

    PreviewSide Side() const { return m_side; }
    int Scale() const { return m_nScale; }
    // The object's size as read.
    int ObjectWidth() const { return m_nWidth; }
    int ObjectHeight() const { return m_nHeight; }
    // One pixel per element, in the side's background where no element lies.
    const platform::Canvas& Picture() const { return m_picture; }

    static QPoint ScreenPosition(PreviewSide side);
    static platform::Color Background(PreviewSide side);
    // A larger object shows its top-left part: no window grows beyond this.
    static constexpr int kMaxInside = 4096;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CObjectPreviewWnd(QWidget* owner, PreviewSide side, int scale);
    // The part of the object the window shows.
    int ShownWidth() const;
    int ShownHeight() const;

    PreviewSide m_side;
    int m_nScale;
    int m_nWidth = 0;
    int m_nHeight = 0;
    platform::Canvas m_picture;
};

}  // namespace morvek2
