#include "platform/Fonts.h"

#include "GridDigitHinting.h"
#include "GridDigits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace platform {
namespace {

struct Substitution {
    const char* face;
    const char* substitute;
};

// fontconfig sends the Cyr faces to DejaVu, whose digits are too wide for the
// 10-pixel cell grid; the Liberation faces are metric twins of the originals.
constexpr Substitution kTable[] = {
    {"Arial Cyr", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman Cyr", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Symbol", "Liberation Sans"},  // has the Greek letters we write instead
};

QStringList WithFallback(const QString& family)
{
    const QString fallback =
        family == QLatin1String("Liberation Serif") ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans");
    return {family, fallback};
}

// Symbol face code points for the Latin letters, in alphabet order. Both 'f'
// and 'j' are phi in that face; the programs write φ with 'j'.
constexpr char16_t kLowerGreek[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'φ', u'κ', u'λ', u'μ',
                                      u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
constexpr char16_t kUpperGreek[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                      u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};

struct VerticalMetrics {
    int unitsPerEm = 2048;  // Liberation Sans, used when the tables cannot be read
    int winAscent = 1854;
    int winDescent = 434;
    int lineGap = 0;  // what the line spacing adds beyond the cell, in em units
};

int BigEndian16(const QByteArray& table, int offset)
{
    if (offset < 0 || offset + 2 > table.size())
        return -1;
    return (static_cast<unsigned char>(table[offset]) << 8) | static_cast<unsigned char>(table[offset + 1]);
}

int Signed16(int value) { return value >= 0x8000 ? value - 0x10000 : value; }

// The classic cell is winAscent + winDescent of the OS/2 table; the external
// leading is the hhea line gap less what the cell already has beyond the hhea
// ascender and descender.
VerticalMetrics ReadVerticalMetrics(const QFont& font)
{
    VerticalMetrics m;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return m;
    const int upem = BigEndian16(raw.fontTable("head"), 18);
    const QByteArray os2 = raw.fontTable("OS/2");
    const int ascent = BigEndian16(os2, 74);
    const int descent = BigEndian16(os2, 76);
    if (upem <= 0 || ascent <= 0 || descent < 0)
        return m;
    m.unitsPerEm = upem;
    m.winAscent = ascent;
    m.winDescent = descent;
    const QByteArray hhea = raw.fontTable("hhea");
    const int hheaAscent = BigEndian16(hhea, 4);
    const int hheaDescent = BigEndian16(hhea, 6);
    const int gap = BigEndian16(hhea, 8);
    if (hheaAscent >= 0 && hheaDescent >= 0 && gap >= 0) {
        const int extra = (ascent + descent) - (Signed16(hheaAscent) - Signed16(hheaDescent));
        m.lineGap = std::max(0, Signed16(gap) - extra);
    }
    return m;
}

const Substitution* Find(const QString& face)
{
    const QString trimmed = face.trimmed();
    for (const Substitution& s : kTable)
        if (trimmed.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// One number for each distinct font: the request and what Qt made of it.
int InternFont(const QString& key)
{
    static std::mutex guard;
    static QHash<QString, int> ids;
    const std::lock_guard lock(guard);
    const auto it = ids.constFind(key);
    if (it != ids.cend())
        return *it;
    const int id = static_cast<int>(ids.size()) + 1;
    ids.insert(key, id);
    return id;
}

}  // namespace

QString SubstituteFace(const QString& face)
{
    const Substitution* s = Find(face);
    return s ? QString::fromLatin1(s->substitute) : face;
}

bool IsSymbolFace(const QString& face)
{
    return face.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString SymbolToGreek(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(kLowerGreek[u - u'a']);
        else if (u >= u'A' && u <= u'Z')
            c = QChar(kUpperGreek[u - u'A']);
    }
    return out;
}

namespace {

// Windows has no Liberation or DejaVu faces: the build ships them in fonts/ beside the
// program (the test programs too), registered once, before the first font is resolved.
void RegisterShippedFonts()
{
#ifdef Q_OS_WIN
    static std::once_flag once;
    std::call_once(once, [] { RegisterFontFiles(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts")); });
#endif
}

}  // namespace

int RegisterFontFiles(const QString& folder)
{
    const QDir dir(folder);
    int registered = 0;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0)
            ++registered;
    return registered;
}

QString InterfaceFace() { return QStringLiteral("DejaVu Sans"); }

QStringList InterfaceFamilies(const QFont& system)
{
    const QString face = system.family();
    // A name that is not installed still gives some face: whatever the system falls back to.
    const bool installed = !face.isEmpty() && QFontInfo(system).family().compare(face, Qt::CaseInsensitive) == 0;
    if (!installed || face.compare(InterfaceFace(), Qt::CaseInsensitive) == 0)
        return {InterfaceFace()};
    return {face, InterfaceFace()};
}

void InstallFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterShippedFonts();
        InstallGridDigitHinting();
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QFont font = QGuiApplication::font();  // the platform's size, our face
#ifdef Q_OS_WIN
            // The system's own face where it has one (Segoe UI), the shipped one where its
            // name leads nowhere (wine without Windows' faces). Menus, message boxes and
            // status bars have fonts of their own there, of the same face: one font for all.
            font.setFamilies(InterfaceFamilies(font));
            if (qobject_cast<QApplication*>(QCoreApplication::instance()))
                QApplication::setFont(font);
            else
                QGuiApplication::setFont(font);
#else
            font.setFamilies({InterfaceFace()});
            QGuiApplication::setFont(font);
#endif
        }
        for (const Substitution& s : kTable)
            QFont::insertSubstitutions(QString::fromLatin1(s.face), WithFallback(QString::fromLatin1(s.substitute)));
    });
}

Font::Font() : Font(FontRequest{QStringLiteral("MS Sans Serif"), 13, kWeightNormal}) {}

Font::Font(const FontRequest& request) : m_request(request), m_symbol(IsSymbolFace(request.face))
{
    RegisterShippedFonts();
    InstallGridDigitHinting();  // before any engine of the face is made
    const int height = std::max(1, request.cellHeight);
    const int weight = request.weight <= 0 ? kWeightNormal : std::clamp(request.weight, 100, 900);

    m_font.setFamilies(WithFallback(SubstituteFace(request.face)));
    m_font.setWeight(static_cast<QFont::Weight>(weight));
    m_font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    m_font.setHintingPreference(QFont::PreferFullHinting);
    m_font.setKerning(false);

    m_font.setPixelSize(height);
    const VerticalMetrics m = ReadVerticalMetrics(m_font);
    const double em = m.unitsPerEm;
    if (request.characterHeight) {
        m_ascent = static_cast<int>(std::lround(height * m.winAscent / em));
        m_descent = static_cast<int>(std::lround(height * m.winDescent / em));
    } else {
        // The face takes whole pixel sizes only: pick the em size whose cell
        // comes closest to the one asked for, and keep that cell for layout.
        const double units = m.winAscent + m.winDescent;
        m_font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * em / units))));
        m_ascent = static_cast<int>(std::lround(height * m.winAscent / units));
        m_descent = height - m_ascent;
    }
    m_externalLeading = static_cast<int>(std::lround(m_font.pixelSize() * m.lineGap / em));
    m_gridDigits = !m_symbol && IsGridDigitFont(m_font);
    const QChar gap(0x1F);
    m_id = InternFont(request.face + gap + QString::number(request.cellHeight) + gap + QString::number(request.weight) +
                      gap + QString::number(int{request.characterHeight}) + gap + m_font.key());
}

QString Font::Displayed(const QString& text) const { return m_symbol ? SymbolToGreek(text) : text; }

}  // namespace platform
