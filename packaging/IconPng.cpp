// labs_icon_png SVG PNG SIDE: draws a program's SVG icon as a PNG of SIDE x SIDE for
// the desktop's icon theme, with the renderer the programs use themselves.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: labs_icon_png SVG PNG SIDE\n", stderr);
        return 2;
    }
    // Text in an icon needs the font database, and so an application; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int side = std::atoi(argv[3]);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || side <= 0 || side > 4096) {
        std::fprintf(stderr, "labs_icon_png: cannot draw %s at %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "labs_icon_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
