/*
 * Draws the grid's brackets as four vertical strokes with one pen, taking their places from the
 * header's Bracket functions.
 */
#include "labshell/CellGrid.h"

#include "platform/Canvas.h"

namespace labshell {

void DrawGridBrackets(platform::Canvas& screen, int rows, int cols)
{
    screen.SelectPen(platform::Pen{platform::Rgb(0, 0, 0), 1});
    for (int k = 0; k < 4; ++k) {
        screen.MoveTo(BracketX(k, cols), BracketTop());
        screen.LineTo(BracketX(k, cols), BracketBottom(rows));
    }
}

}  // namespace labshell
