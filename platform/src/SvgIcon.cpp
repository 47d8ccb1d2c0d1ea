#include "platform/SvgArt.h"
#include <QPixmap>

namespace platform {

QIcon SvgIcon(const QString& path)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        // Small sizes crisp, as the title bar and task bar show them; large ones smooth.
        const QImage image = RenderSvg(path, QSize(side, side), side < 48 ? SvgEdges::Crisp : SvgEdges::Smooth);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace platform
