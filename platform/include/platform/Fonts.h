#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

inline constexpr int kWeightNormal = 400;
inline constexpr int kWeightBold = 700;

// A font as the programs ask for it: face, cell height (ascent + descent) in
// pixels and weight (100..900; 0 means normal). With characterHeight set the
// height is that of the em square instead (the classic negative height), and
// the cell comes out taller.
struct FontRequest {
    QString face;
    int cellHeight = 13;
    int weight = kWeightNormal;
    bool characterHeight = false;
};

// The installed face that stands in for a face the programs name; faces
// outside the table are returned unchanged.
QString SubstituteFace(const QString& face);

// The Symbol face draws Latin letters as Greek ones. We have no such face, so
// text meant for it is rewritten into the Greek letters themselves.
bool IsSymbolFace(const QString& face);
QString SymbolToGreek(const QString& text);

// The face of menus, buttons, status bars and Qt's dialogs, set by the programs
// rather than left to what fontconfig calls sans-serif (on a system with only
// Liberation that is Liberation Mono, without the arrows the buttons show).
QString InterfaceFace();

// The interface font's families where the system's own interface font is `system`
// (Windows): that face first when it is installed, InterfaceFace() behind it for the
// characters it lacks; InterfaceFace() alone when the name resolves to another face.
QStringList InterfaceFamilies(const QFont& system);

// Registers QFont substitutions for every face in the table, so widgets and
// dialogs that name them get the same faces, and makes InterfaceFace() the
// application's font (on Windows: InterfaceFamilies() of the system's font).
// Call once at start-up, after the application object and before any widget is
// built; further calls do nothing.
void InstallFontSubstitutions();

// Makes the font files (.ttf, .otf) of a folder known to this program, as Windows needs
// for the faces above (they sit in fonts/ beside the program there; the first Font or
// InstallFontSubstitutions registers them). A file that is no font is passed over. How many
// were registered.
int RegisterFontFiles(const QString& folder);

// A resolved font request: the Qt font (whole pixel size, no antialiasing)
// and the cell metrics the canvas lays text out with.
class Font {
public:
    Font();  // the surface's default font before any font is selected
    explicit Font(const FontRequest& request);

    const FontRequest& Request() const { return m_request; }
    const QFont& QtFont() const { return m_font; }
    int CellHeight() const { return m_ascent + m_descent; }
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    // Height of the em square in pixels (the cell less its internal leading).
    int CharacterHeight() const { return m_font.pixelSize(); }
    // Extra line spacing the face recommends beyond the cell, in pixels.
    int ExternalLeading() const { return m_externalLeading; }
    bool IsSymbol() const { return m_symbol; }
    // The grids' digit font: its "0" and "1" are drawn from bitmaps of our own.
    bool HasGridDigits() const { return m_gridDigits; }

    // Text as it is drawn with this font (Greek letters for the Symbol face).
    QString Displayed(const QString& text) const;

    // Fonts made from equal requests share one id, and no two others do: a
    // canvas compares fonts and keys its drawn texts by it.
    int Id() const { return m_id; }

private:
    FontRequest m_request;
    QFont m_font;
    int m_ascent = 0;
    int m_descent = 0;
    int m_externalLeading = 0;
    bool m_symbol = false;
    bool m_gridDigits = false;
    int m_id = 0;
};

}  // namespace platform
