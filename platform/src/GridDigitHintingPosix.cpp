#include "GridDigitHinting.h"

#include <mutex>

#if LABS_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {
namespace {

#if LABS_HAVE_FONTCONFIG
// A canvas at scale s draws the grids' digits from bold Liberation Sans at 12 s
// pixels. At 24 and 36 the face's own hints give "0" thinner sides than the
// stem of "1" (3 beside 4, 4 or 5 beside 5 device pixels); FreeType's
// autohinter gives both the same. Scale 1 draws our bitmaps (GridDigits), at 48
// the face is even, and nothing else of ours uses the face at these sizes.
// Appended last, the rule holds whatever the user's configuration says.
constexpr char kRule[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="family"><string>Liberation Sans</string></test>
    <test name="weight" compare="more_eq"><const>bold</const></test>
    <test name="pixelsize" compare="eq"><double>24</double></test>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>Liberation Sans</string></test>
    <test name="weight" compare="more_eq"><const>bold</const></test>
    <test name="pixelsize" compare="eq"><double>36</double></test>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
)";
#endif

}  // namespace

void InstallGridDigitHinting()
{
#if LABS_HAVE_FONTCONFIG
    static std::once_flag once;
    std::call_once(once, [] {
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kRule), FcFalse);
    });
#endif
}

void HintGridDigitEngine(const QFont&) {}

}  // namespace platform
