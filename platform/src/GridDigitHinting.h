#pragma once

class QFont;

namespace platform {

// Has the grids' bold digits drawn from the face at scales 2 and 3 with even
// stems. Must run before the first font engine of that face is made; further
// calls do nothing.
void InstallGridDigitHinting();

// The same hinting for the engine a painter draws this font with, where no
// fontconfig rule reaches it (Windows' FreeType engine). Call after the font is
// set and before its first glyph is drawn; elsewhere it does nothing.
void HintGridDigitEngine(const QFont& drawn);

}  // namespace platform
