/*
 * Maps button pictures to SVG resources and renders them into one strip for a toolbar template.
 * The strip and the file list follow the same order, so a picture's index means the same in both.
 */
#include "labshell/ToolbarArt.h"
#include "platform/Ids.h"
#include "platform/SvgArt.h"
#include <QPainter>

namespace labshell {

QString ArtFile(ButtonArt art)
{
    switch (art) {
    case ButtonArt::Exit: return QStringLiteral(":/labshell/toolbar/exit.svg");
    case ButtonArt::Demonstration: return QStringLiteral(":/labshell/toolbar/demonstration.svg");
    case ButtonArt::Test: return QStringLiteral(":/labshell/toolbar/test.svg");
    case ButtonArt::FrameSize: return QStringLiteral(":/labshell/toolbar/frame-size.svg");
    case ButtonArt::About: return QStringLiteral(":/labshell/toolbar/about.svg");
    case ButtonArt::Help: return QStringLiteral(":/labshell/toolbar/help.svg");
    }
    return {};
}

QImage ToolbarStrip(const std::vector<ButtonArt>& buttons, QSize size)
{
    // Three buttons of 16 x 15 make a strip of 48 x 15, picture i starting at x = 16 * i.
    QImage strip(static_cast<int>(buttons.size()) * size.width(), size.height(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared before the pictures are drawn over
    // it.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (size_t i = 0; i < buttons.size(); ++i)
        p.drawImage(static_cast<int>(i) * size.width(), 0,
                    platform::RenderSvg(ArtFile(buttons[i]), size, platform::SvgEdges::Crisp));
    return strip;
}

platform::ToolbarTemplate LabToolbar(QSize size, std::vector<int> buttons, const std::vector<ButtonArt>& art)
{
    std::vector<QString> files;
    files.reserve(art.size());
    for (ButtonArt a : art)
        files.push_back(ArtFile(a));
    return {platform::AFX_IDW_TOOLBAR, size, std::move(buttons), ToolbarStrip(art, size), std::move(files)};
}

QIcon ProgramIcon(int labNumber)
{
    // Work 1 has no number in its file name: 1 gives "tovel", 2 gives "tovel2".
    const QString name = labNumber == 1 ? QStringLiteral("tovel") : QStringLiteral("tovel%1").arg(labNumber);
    return platform::SvgIcon(QStringLiteral(":/labshell/icons/%1.svg").arg(name));
}

}  // namespace labshell
