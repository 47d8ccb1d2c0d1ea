#pragma once
#include "platform/Resources.h"
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace labshell {

// Our own button pictures for the laboratory toolbars, SVG files in the resources.
enum class ButtonArt { Exit, Demonstration, Test, FrameSize, About, Help };

// The resource path of a picture.
QString ArtFile(ButtonArt art);

// The pictures side by side, each drawn at the given size, as a toolbar resource holds them.
QImage ToolbarStrip(const std::vector<ButtonArt>& buttons, QSize size);

// The main toolbar: the buttons (command ids, gaps) with one picture per non-gap button.
platform::ToolbarTemplate LabToolbar(QSize size, std::vector<int> buttons, const std::vector<ButtonArt>& art);

// The program's icon (resource 128): a small cell medium with the work's number.
QIcon ProgramIcon(int labNumber);

}  // namespace labshell
