#pragma once
#include <QImage>
#include <QPoint>

class QFont;
class QString;

namespace platform {

// The laboratory grids' bold "0" and "1" as hand-made bitmaps. At the grids'
// size the face's own "0" has one-pixel sides and a stray pixel beside a "1"
// with a two-pixel stem, so zeros read lighter than ones.

// Whether the font is the grids' digit font (bold Liberation Sans at 12 pixels).
bool IsGridDigitFont(const QFont& font);

// Draws text made only of "0" and "1" in the colour, the first digit's pen at
// pen (x, baseline), each advancing as the font does, and returns true; any
// other text, or a surface drawn at another device pixel ratio, is left to the
// font and gives false. Clipped to the image.
bool DrawGridDigits(QImage& image, QPoint pen, const QString& text, const QFont& font, QRgb color);

}  // namespace platform
