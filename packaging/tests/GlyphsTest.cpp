// Every character the programs show has a glyph in the faces they draw it with: the
// texts of every program (string literals of their sources, which hold the menus,
// dialogs and messages) and every help page and demonstration text.
#include "platform/Fonts.h"

#include <QDirIterator>
#include <QFile>
#include <QRawFont>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The characters inside the string and character literals of C++ source, comments left out.
QString LiteralText(const QString& source)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = source.size();
    while (i < n) {
        const QChar c = source[i];
        if (c == u'/' && i + 1 < n && source[i + 1] == u'/') {
            while (i < n && source[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && source[i + 1] == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'"' || c == u'\'') {
            for (++i; i < n && source[i] != c && source[i] != u'\n'; ++i) {
                if (source[i] == u'\\')
                    ++i;  // an escape: its letter is ASCII, any face has it
                else
                    out += source[i];
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Help pages and demonstration texts: what is between the tags.
QString HtmlText(const QString& page)
{
    QString out;
    bool inTag = false;
    for (const QChar c : page) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>')
            inTag = false;
        else if (!inTag)
            out += c;
    }
    return out;
}

struct Shown {
    QString file;        // a file it appears in
    bool serif = false;  // in a file that names the serif face
};

// Each character outside ASCII's controls, with a file it appears in.
std::map<char32_t, Shown> ShownCharacters()
{
    std::map<char32_t, Shown> seen;
    const QDir root(QStringLiteral(LABS_SOURCE_DIR));
    for (const char* folder :
         {"platform/src", "platform/include", "labshell", "tovel", "tovel2", "tovel3", "morvek2", "ludra"}) {
        QDirIterator it(root.filePath(QString::fromLatin1(folder)), {"*.cpp", "*.h", "*.html"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QStringLiteral("/tests/")))
                continue;
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            const QString shown = path.endsWith(QStringLiteral(".html")) ? HtmlText(text) : LiteralText(text);
            const bool serif = text.contains(QStringLiteral("Times New Roman"));
            for (const char32_t u : shown.toUcs4()) {
                if (u <= 0x20 || u == 0x7f)
                    continue;
                Shown& where = seen[u];
                if (where.file.isEmpty() || (serif && !where.serif))
                    where = Shown{root.relativeFilePath(path), serif || where.serif};
            }
        }
    }
    return seen;
}

QRawFont Face(const QString& family)
{
    QFont font(family);
    font.setPixelSize(16);
    const QRawFont raw = QRawFont::fromFont(font);
    // fontconfig gives some face for any name: it must be the one asked for.
    EXPECT_EQ(raw.familyName(), family);
    return raw;
}

}  // namespace

TEST(Glyphs, EveryCharacterShownHasAGlyphInTheFacesThatDrawIt)
{
    const std::map<char32_t, Shown> shown = ShownCharacters();
    // Cyrillic, the arrows of the demonstrations' buttons and the Greek of the Symbol
    // face at least: a scan that found none of them read nothing.
    for (const char32_t u : {U'Я', U'◀', U'▶', U'α'})
        EXPECT_EQ(shown.count(u), 1u) << "U+" << std::hex << static_cast<unsigned>(u) << " not found in the texts";

    // Widgets draw with the interface face; the drawings name Liberation Sans or Serif,
    // with DejaVu Sans (the interface face) or Serif as the fallback for what those lack.
    // The serif face is asked of the texts of the sources that name it.
    const QRawFont interface = Face(platform::InterfaceFace());
    ASSERT_EQ(platform::SubstituteFace(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    const QRawFont serif = Face(platform::SubstituteFace(QStringLiteral("Times New Roman")));
    const QRawFont dejavuSerif = Face(QStringLiteral("DejaVu Serif"));
    int serifTexts = 0;
    for (const auto& [u, where] : shown) {
        const QString name = QStringLiteral("U+%1 (%2) in %3")
                                 .arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromUcs4(&u, 1), where.file);
        EXPECT_TRUE(interface.supportsCharacter(u))
            << "no glyph in " << interface.familyName().toStdString() << ": " << name.toStdString();
        if (where.serif) {
            ++serifTexts;
            EXPECT_TRUE(serif.supportsCharacter(u) || dejavuSerif.supportsCharacter(u))
                << "no serif glyph: " << name.toStdString();
        }
    }
    EXPECT_GT(serifTexts, 0);
}
