#include "GridDigitHinting.h"

#include <QFont>
#include <private/qfont_p.h>
#include <private/qfontengine_ft_p.h>

namespace platform {
namespace {

// Qt's FreeType engine takes the autohinter only from fontconfig, which Windows lacks;
// the flag is protected, and a pointer to it formed through a derived class is the
// one way in. Qt for Windows is our own build of one version (scripts/windows-qt).
struct AutohintFlag : QFontEngineFT {
    static bool QFontEngineFT::*Member() { return &AutohintFlag::forceAutoHint; }
};

// What the Linux rule (GridDigitHintingPosix.cpp) matches: bold Liberation Sans at
// 24 and 36 pixels, where the face's own hints give "0" thinner sides than the stem
// of "1" and FreeType's autohinter gives both the same. The FreeType engine is the
// one of the offscreen platform and of the Windows platform with fontengine=freetype
// (qt.conf beside the programs); it then draws these glyphs as Linux does.
bool MatchesTheRule(const QFontDef& def)
{
    const int size = qRound(def.pixelSize);
    return (size == 24 || size == 36) && def.weight >= QFont::Bold && !def.families.isEmpty() &&
           def.families.constFirst() == QLatin1String("Liberation Sans");
}

}  // namespace

void InstallGridDigitHinting() {}

void HintGridDigitEngine(const QFont& drawn)
{
    QFontEngine* engine = QFontPrivate::get(drawn)->engineForScript(QChar::Script_Common);
    if (engine != nullptr && engine->type() == QFontEngine::Multi)
        engine = static_cast<QFontEngineMulti*>(engine)->engine(0);
    if (engine == nullptr || engine->type() != QFontEngine::Freetype || !MatchesTheRule(engine->fontDef))
        return;
    static_cast<QFontEngineFT*>(engine)->*AutohintFlag::Member() = true;
}

}  // namespace platform
