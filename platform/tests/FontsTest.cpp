#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "support/ScaledPicture.h"
#include "support/StemRuns.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Canvas;
using platform::Font;
using platform::FontRequest;
using platform::Rgb;

namespace {

constexpr platform::Color kGrey = Rgb(192, 192, 192);
constexpr platform::Color kBlack = Rgb(0, 0, 0);

struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    int count = 0;
};

Ink InkOf(const Canvas& c, platform::Color background)
{
    Ink ink;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.GetPixel(x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}

}  // namespace

TEST(Fonts, SubstitutionTableNamesInstalledFaces)
{
    const struct {
        const char* face;
        const char* expected;
    } cases[] = {
        {"Arial Cyr", "Liberation Sans"},        {"Arial", "Liberation Sans"},
        {"arial cyr", "Liberation Sans"},        {"Times New Roman Cyr", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"}, {"MS Sans Serif", "Liberation Sans"},
        {"Symbol", "Liberation Sans"},           {"Courier", "Courier"},  // not in the table: left alone
    };
    platform::InstallFontSubstitutions();
    platform::InstallFontSubstitutions();  // a second call changes nothing
    for (const auto& t : cases) {
        SCOPED_TRACE(t.face);
        EXPECT_EQ(platform::SubstituteFace(QString::fromUtf8(t.face)).toStdString(), t.expected);
    }
    for (const char* face : {"Arial Cyr", "Times New Roman Cyr", "MS Sans Serif"}) {
        SCOPED_TRACE(face);
        // Widgets that name the face directly get the substitute as well.
        EXPECT_EQ(QFont::substitutes(QString::fromLatin1(face)).value(0).toLower().toStdString(),
                  platform::SubstituteFace(QString::fromLatin1(face)).toLower().toStdString());
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(face), 12)).family().toStdString(),
                  platform::SubstituteFace(QString::fromLatin1(face)).toStdString());
    }
}

TEST(Fonts, CellHeightComesOutAsAsked)
{
    const struct {
        FontRequest request;
        int pixelSize, ascent, descent, externalLeading;
    } cases[] = {
        // Liberation Sans: 2048 units per em, cell 1854 + 434, line gap 67.
        {{"Arial Cyr", 13, platform::kWeightBold}, 12, 11, 2, 0},
        {{"Arial Cyr", 12, platform::kWeightNormal}, 11, 10, 2, 0},
        {{"Arial", 13, platform::kWeightBold, true}, 13, 12, 3, 0},  // em height
        // Liberation Serif: 2048 units per em, cell 1825 + 443, line gap 87.
        {{"Times New Roman Cyr", 17, platform::kWeightNormal}, 15, 14, 3, 1},
        {{"Times New Roman Cyr", 17, platform::kWeightBold, true}, 17, 15, 4, 1},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.request.face.toStdString() + " " + std::to_string(t.request.cellHeight));
        const Font f(t.request);
        EXPECT_EQ(f.QtFont().pixelSize(), t.pixelSize);
        EXPECT_EQ(f.CharacterHeight(), t.pixelSize);
        EXPECT_EQ(f.ExternalLeading(), t.externalLeading);
        EXPECT_EQ(f.Ascent(), t.ascent);
        EXPECT_EQ(f.Descent(), t.descent);
        EXPECT_EQ(f.CellHeight(), t.ascent + t.descent);
        EXPECT_EQ(QFontInfo(f.QtFont()).family().toStdString(), platform::SubstituteFace(t.request.face).toStdString());
        EXPECT_EQ(QFontInfo(f.QtFont()).bold(), t.request.weight >= platform::kWeightBold);
    }
}

TEST(Fonts, BoldDigitFitsTheTenByFifteenCell)
{
    const Font digits({"Arial Cyr", 13, platform::kWeightBold});
    for (char d = '0'; d <= '9'; ++d) {
        SCOPED_TRACE(d);
        Canvas c(60, 50, kGrey);
        c.SelectFont(digits);
        c.SetBkColor(kGrey);
        c.TextOut(20, 15, QString(QChar::fromLatin1(d)));
        const Ink ink = InkOf(c, kGrey);
        ASSERT_GT(ink.count, 0);
        EXPECT_GE(ink.left, 20);
        EXPECT_LT(ink.right, 30);
        EXPECT_GE(ink.top, 15);
        EXPECT_LT(ink.bottom, 30);
        EXPECT_LE(c.TextWidth(QString(QChar::fromLatin1(d))), 10);
    }
}

// The grids' bold "0" and "1" side by side: the sides of the "0" are as wide as
// the stem of the "1" on every row of their middle, and no row of the "0" has
// ink beside its two sides; at every scale, in device pixels (at scale 4 a side
// may be one pixel thinner, see below).
TEST(Fonts, BoldGridZeroHasTheStemWidthOfTheOne)
{
    for (int scale = 1; scale <= Canvas::kMaxScale; ++scale)
        for (const char* face : {"Arial Cyr", "Arial"}) {
            SCOPED_TRACE(testing::Message() << face << " at scale " << scale);
            const platform::test::ScopedCanvasScale scaled(scale);
            Canvas c(80, 50, kGrey);
            ASSERT_EQ(c.Scale(), scale);
            c.SelectFont(Font({face, 13, platform::kWeightBold}));
            c.SetBkColor(kGrey);
            c.SetTextColor(kBlack);
            c.TextOut(20, 15, QStringLiteral("0"));
            c.TextOut(40, 15, QStringLiteral("1"));
            const QImage zeroCell = c.Picture(QRect(20, 15, 10, 15));
            const auto zero = platform::test::MiddleStemRuns(zeroCell, kBlack);
            const auto one = platform::test::MiddleStemRuns(c.Picture(QRect(40, 15, 10, 15)), kBlack);
            ASSERT_GE(zero.size(), 3u);
            ASSERT_EQ(one.size(), zero.size());  // the same height
            for (std::size_t row = 0; row < zero.size(); ++row) {
                SCOPED_TRACE(row);
                ASSERT_EQ(one[row].size(), 1u);
                const int stem = one[row][0];
                EXPECT_GE(stem, 2);  // bold
                ASSERT_EQ(zero[row].size(), 2u);
                // At 48 pixels the face's "0" is one device pixel wider than the
                // box its scale-1 glyph inks, and the canvas keeps it inside.
                const int slack = scale == 4 ? 1 : 0;
                for (const int side : zero[row])
                    EXPECT_TRUE(side <= stem && side >= stem - slack) << side << " beside a stem of " << stem;
            }
            for (int y = 0; y < zeroCell.height(); ++y)
                EXPECT_LE(platform::test::InkRuns(zeroCell, y, kBlack).size(), 2u) << "row " << y;
        }
}

TEST(Fonts, TextSitsTopLeftOnAnOpaqueCell)
{
    Canvas c(40, 30, Rgb(255, 255, 255));
    c.SelectFont(Font({"Arial Cyr", 13, platform::kWeightBold}));
    c.SetBkColor(kGrey);
    c.SetTextColor(Rgb(255, 0, 0));
    c.TextOut(5, 7, QStringLiteral("10"));
    const int width = c.TextWidth(QStringLiteral("10"));
    ASSERT_GT(width, 0);
    int red = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const bool inCell = x >= 5 && x < 5 + width && y >= 7 && y < 7 + 13;
            const platform::Color p = c.GetPixel(x, y);
            if (!inCell)
                EXPECT_EQ(p, Rgb(255, 255, 255)) << x << "," << y;
            else if (p == Rgb(255, 0, 0))
                ++red;
            else
                EXPECT_EQ(p, kGrey) << x << "," << y;  // no blended edges
        }
    EXPECT_GT(red, 10);
    // Digits stand on the baseline, the cell's ascent below its top.
    int top = 1 << 30, bottom = -1;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.GetPixel(x, y) == Rgb(255, 0, 0)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_EQ(bottom, 7 + 11 - 1);
    EXPECT_GT(top, 7);
}

TEST(Fonts, SymbolFaceTextBecomesGreekLetters)
{
    const struct {
        const char* symbolText;
        const char* greek;
    } cases[] = {
        {"j(1)", "φ(1)"},   {"x", "ξ"},   {"a", "α"},
        {"F", "Φ"},         {"Wb", "Ωβ"}, {"0 1, (2)", "0 1, (2)"},  // digits and signs stay
        {"уже α", "уже α"},                                          // and so does what is not Latin
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.symbolText);
        EXPECT_EQ(platform::SymbolToGreek(QString::fromUtf8(t.symbolText)).toStdString(), t.greek);
    }
    EXPECT_TRUE(platform::IsSymbolFace(QStringLiteral("Symbol")));
    EXPECT_FALSE(platform::IsSymbolFace(QStringLiteral("Arial")));

    // On a canvas the Symbol face draws exactly what the Greek text draws.
    const Font symbol({"Symbol", 16, platform::kWeightNormal});
    const Font plain({"Arial", 16, platform::kWeightNormal});
    Canvas a(60, 20);
    a.SelectFont(symbol);
    a.TextOut(2, 2, QStringLiteral("j(3) x"));
    Canvas b(60, 20);
    b.SelectFont(plain);
    b.TextOut(2, 2, QString::fromUtf8("φ(3) ξ"));
    Canvas latin(60, 20);
    latin.SelectFont(plain);
    latin.TextOut(2, 2, QStringLiteral("j(3) x"));
    EXPECT_EQ(a.Image(), b.Image());
    EXPECT_NE(a.Image(), latin.Image());
}

// The shipped faces on Windows come from a folder of font files; what is no font there
// (a damaged file, a note beside them) is passed over.
TEST(Fonts, RegistersTheFontFilesOfAFolder)
{
    const QString face = QStringLiteral("LiberationSans-Bold.ttf");
    QString source;
    for (const QString& folder : {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"),
                                  QStringLiteral("/usr/share/fonts/truetype/liberation2")})
        if (QFile::exists(folder + QLatin1Char('/') + face))
            source = folder + QLatin1Char('/') + face;
    if (source.isEmpty())
        GTEST_SKIP() << "no " << face.toStdString() << " to copy";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(source, dir.filePath(face)));
    for (const char* name : {"damaged.ttf", "notes.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x00\x01\x00\x00 not a font");
    }
    EXPECT_EQ(platform::RegisterFontFiles(dir.path()), 1);
    EXPECT_EQ(platform::RegisterFontFiles(dir.filePath(QStringLiteral("missing"))), 0);
}

// The interface face on Windows: the system's own where it is installed, with the shipped
// face behind it; the shipped face alone where the system's name resolves to another face
// (wine has no Segoe UI or Tahoma, and gave menus a serif face).
TEST(Fonts, InterfaceFamiliesKeepTheSystemsFaceOnlyWhereItIsInstalled)
{
    platform::InstallFontSubstitutions();
    const QString shipped = platform::InterfaceFace();
    const struct {
        const char* system;
        QStringList expected;
    } cases[] = {
        {"Liberation Serif", {QStringLiteral("Liberation Serif"), shipped}},
        {"liberation sans", {QStringLiteral("liberation sans"), shipped}},
        {"No Such Interface Face", {shipped}},
        {"DejaVu Sans", {shipped}},
        {"", {shipped}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.system);
        QFont system(QString::fromLatin1(t.system));
        system.setPointSize(9);
        EXPECT_EQ(platform::InterfaceFamilies(system), t.expected);
    }
}
