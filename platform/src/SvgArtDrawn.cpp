#include "platform/SvgArt.h"

// A build without Qt Svg: the host drew each picture at the sizes the programs ask for
// (cmake/Art.cmake), and the resources hold them beside the SVG's name.
namespace platform {

QImage RenderSvg(const QString& path, QSize size, SvgEdges edges)
{
    if (size.isEmpty())
        return {};
    const QString drawn = QStringLiteral("%1.%2x%3.%4.png")
                              .arg(path)
                              .arg(size.width())
                              .arg(size.height())
                              .arg(edges == SvgEdges::Crisp ? QLatin1String("crisp") : QLatin1String("smooth"));
    const QImage image(drawn);
    if (image.size() != size)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace platform
