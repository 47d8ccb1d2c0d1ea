#pragma once
#include <QIcon>
#include <QImage>
#include <QSize>
#include <vector>

namespace labshell {

// Our own button pictures for the laboratory toolbars.
enum class ButtonArt { Exit, Demonstration, Test, FrameSize, About, Help };

// The pictures side by side, each of the given size, as a toolbar resource holds them.
QImage ToolbarStrip(const std::vector<ButtonArt>& buttons, QSize size);

// The program's icon (resource 128): a small cell medium with the work's number.
QIcon ProgramIcon(int labNumber);

}  // namespace labshell
