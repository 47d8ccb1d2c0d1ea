#pragma once
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures kept as SVG files (in the Qt resources), drawn at the size asked for, so
// that they stay sharp at any scale.
namespace platform {

// The picture scaled to size on a transparent ground; a null image when the file
// cannot be read or is not SVG. Smooth edges suit a dense screen; crisp ones give
// each pixel the colour at its centre, as the classic aliased drawing did, which is
// how small toolbar pictures look at a scale of 1.
enum class SvgEdges { Smooth, Crisp };
QImage RenderSvg(const QString& path, QSize size, SvgEdges edges = SvgEdges::Smooth);

// An icon with the picture drawn at the desktop's usual sizes (16 to 256), crisp
// below 48.
QIcon SvgIcon(const QString& path);

}  // namespace platform
