#pragma once
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures kept as SVG files (in the Qt resources), drawn at the size asked for, so
// that they stay sharp at any scale.
namespace platform {

// The picture scaled to size on a transparent ground; a null image when the file
// cannot be read or is not SVG.
QImage RenderSvg(const QString& path, QSize size);

// An icon with the picture drawn at the desktop's usual sizes (16 to 256).
QIcon SvgIcon(const QString& path);

}  // namespace platform
