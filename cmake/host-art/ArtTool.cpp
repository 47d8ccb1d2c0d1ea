// labs_art_tool pngs SVG PREFIX WxH:crisp|smooth...   PREFIX.WxH.crisp.png for each size
// labs_art_tool ico SVG ICO                           a Windows icon of the program icon's sizes
// Draws the SVG art with the programs' own renderer, for a build that has no Qt Svg.
#include "platform/SvgArt.h"
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>

namespace {

int Fail(const char* what, const char* arg)
{
    std::fprintf(stderr, "labs_art_tool: %s %s\n", what, arg);
    return 1;
}

void Put16(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void Put32(QByteArray& out, qint64 value)
{
    Put16(out, static_cast<int>(value & 0xffff));
    Put16(out, static_cast<int>((value >> 16) & 0xffff));
}

// An .ico whose images are PNG streams, which Windows reads since Vista; the sizes and
// edges are those the programs give their window icon.
int WriteIco(const QString& svg, const QString& path)
{
    const int sides[] = {16, 24, 32, 48, 64, 128, 256};
    QList<QByteArray> images;
    for (int side : sides) {
        const QImage image = platform::RenderSvg(svg, QSize(side, side),
                                                 side < 48 ? platform::SvgEdges::Crisp : platform::SvgEdges::Smooth);
        if (image.isNull())
            return Fail("cannot draw", qPrintable(svg));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        images.append(png);
    }
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<int>(images.size()));
    qint64 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = sides[i];
        out.append(static_cast<char>(side == 256 ? 0 : side));  // 0 stands for 256
        out.append(static_cast<char>(side == 256 ? 0 : side));
        out.append('\0');  // no palette
        out.append('\0');
        Put16(out, 1);   // planes
        Put16(out, 32);  // bits per pixel
        Put32(out, images[i].size());
        Put32(out, offset);
        offset += images[i].size();
    }
    for (const QByteArray& png : images)
        out.append(png);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return Fail("cannot write", qPrintable(path));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Text in a picture needs the font database, and so an application; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("ico"))
        return WriteIco(args[2], args[3]);
    if (args.size() < 5 || args[1] != QLatin1String("pngs")) {
        std::fputs(
            "usage: labs_art_tool pngs SVG PREFIX WxH:crisp|smooth...\n"
            "       labs_art_tool ico SVG ICO\n",
            stderr);
        return 2;
    }
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+):(crisp|smooth)$"));
    for (qsizetype i = 4; i < args.size(); ++i) {
        const QRegularExpressionMatch m = kSize.match(args[i]);
        if (!m.hasMatch())
            return Fail("not a size:", argv[i]);
        const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
        const bool crisp = m.captured(3) == QLatin1String("crisp");
        const QImage image =
            platform::RenderSvg(args[2], size, crisp ? platform::SvgEdges::Crisp : platform::SvgEdges::Smooth);
        if (image.isNull())
            return Fail("cannot draw", argv[2]);
        const QString out =
            QStringLiteral("%1.%2x%3.%4.png").arg(args[3]).arg(size.width()).arg(size.height()).arg(m.captured(3));
        if (!image.save(out, "PNG"))
            return Fail("cannot write", qPrintable(out));
    }
    return 0;
}
