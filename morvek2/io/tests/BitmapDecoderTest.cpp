/*
 * Tests which bitmap files DecodeBitmap accepts, which pixels it gives and how it refuses the
 * rest. Two tests read a conformance set from disk and are skipped when its expected.tsv is
 * absent; the others build their files in memory, so that single header fields, runs or lengths
 * can be altered. A refusal shows as a false result, a message and an empty picture. Pixels are
 * compared as 0xRRGGBB values, top row first, except in the conformance test, which compares only
 * where the picture is black.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "BmpBuilder.h"
#include "morvek2/io/Dib.h"

using namespace morvek2;
namespace fs = std::filesystem;

namespace {

fs::path SuiteFolder()
{
    // The environment variable wins over the folder in the source tree, so the set can be kept
    // elsewhere.
    if (const char* env = std::getenv("LABS_BMP_SUITE"))
        return env;
    return fs::path(LABS_SOURCE_DIR) / ".." / "shared" / "testdata" / "bmp";
}

std::vector<std::uint8_t> ReadAll(const fs::path& path)
{
    // A file that cannot be opened gives an empty vector; the tests assert that it is not empty,
    // so a missing file does not pass for a refused one.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture as rows of '0'/'1', '1' where the pixel is exactly black.
std::vector<std::string> BlackRows(const DecodedPicture& p)
{
    std::vector<std::string> rows;
    for (int y = 0; y < p.height; ++y) {
        std::string row;
        // Every colour but 0 becomes '0', so a difference between two shades that are not black
        // goes unnoticed here.
        for (int x = 0; x < p.width; ++x)
            row += p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)] == 0 ? '1'
                                                                                                                 : '0';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> ReferenceRows(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        // The carriage return goes first, so that a blank line with a Windows line ending is also
        // seen as empty and dropped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            rows.push_back(line);
    }
    return rows;
}

// One line of expected.tsv; both file names are relative to the suite's folder.
struct SuiteCase {
    std::string file;
    std::string expected;  // "DECODE", "REFUSE" or "EITHER"
    // A text file of '0'/'1' rows, read only when the picture was decoded.
    std::string reference;
};

std::vector<SuiteCase> SuiteCases(const fs::path& folder)
{
    // If the table cannot be opened the result is empty, which the test asserts against.
    std::ifstream in(folder / "expected.tsv");
    std::vector<SuiteCase> cases;
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        SuiteCase c;
        std::getline(fields, c.file, '\t');
        std::getline(fields, c.expected, '\t');
        std::getline(fields, c.reference, '\t');
        // Skips blank lines.
        if (c.file.empty())
            continue;
        // All three verdicts have six letters, so this drops whatever follows them in the field:
        // "REFUSE" and a carriage return become "REFUSE".
        c.expected = c.expected.substr(0, 6);
        cases.push_back(c);
    }
    return cases;
}

TEST(BitmapDecoder, ConformanceSetGivesTheBlackPixelsOrIsRefused)
{
    const fs::path folder = SuiteFolder();
    if (!fs::exists(folder / "expected.tsv"))
        GTEST_SKIP() << "bitmap conformance set not found at " << folder;
    const std::vector<SuiteCase> cases = SuiteCases(folder);
    ASSERT_FALSE(cases.empty());
    for (const SuiteCase& c : cases) {
        SCOPED_TRACE(c.file + " (" + c.expected + ")");
        // Without this a misspelt verdict would be handled as DECODE below.
        ASSERT_TRUE(c.expected == "DECODE" || c.expected == "REFUSE" || c.expected == "EITHER");
        const std::vector<std::uint8_t> file = ReadAll(folder / c.file);
        ASSERT_FALSE(file.empty());
        DecodedPicture picture;
        const char* message = nullptr;
        const bool decoded = DecodeBitmap(file, picture, message);
        // EITHER leaves the decision to the decoder but not the result: a refusal must be a proper
        // one, and a decoded picture must match its reference like any other.
        if (c.expected == "REFUSE" || (c.expected == "EITHER" && !decoded)) {
            EXPECT_FALSE(decoded);
            // A valid header of a picture beyond the size caps is told so.
            EXPECT_STREQ(message, c.file == "b/reallybig.bmp" ? kPictureTooLargeMessage : kNotBitmapMessage);
            EXPECT_TRUE(picture.IsEmpty());
            continue;
        }
        ASSERT_TRUE(decoded);
        const std::vector<std::string> reference = ReferenceRows(folder / c.reference);
        // Has to hold before reference[0] is read for the width.
        ASSERT_FALSE(reference.empty());
        EXPECT_EQ(picture.height, static_cast<int>(reference.size()));
        EXPECT_EQ(picture.width, static_cast<int>(reference[0].size()));
        EXPECT_EQ(picture.pixels.size(), static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
        EXPECT_EQ(BlackRows(picture), reference);
    }
}

}  // namespace

namespace {

using morvek2::test::Bmp;

// Colours of a small picture, all different, none black but one.
std::vector<std::uint32_t> Colors(int count)
{
    // Colour i is (i + 1) times a constant, cut to 24 bits: 0x305070, then 0x60A0E0. Colour 3 is
    // the black one, so a count below 4 has none. Unsigned multiplication may wrap for the later
    // ones, which is well defined.
    std::vector<std::uint32_t> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(i == 3 ? 0u : (0x10305070u * static_cast<std::uint32_t>(i + 1)) & 0x00FFFFFFu);
    return colors;
}

TEST(BitmapDecoder, UncompressedDepthsAndRowOrdersGiveTheStoredColours)
{
    // A negative height asks for rows stored top-down; the decoded height is expected to be
    // positive either way.
    struct Case {
        const char* name;
        int width, height, bitCount;
    };
    // The widths are chosen against the four-byte row alignment: 13 pixels of 1 bit fill two bytes
    // and 5 pixels of 24 bits fill 15, so both rows need padding.
    const Case cases[] = {
        {"1 bit, odd width", 13, 3, 1},
        {"4 bits", 7, 4, 4},
        {"8 bits", 5, 3, 8},
        {"8 bits top-down", 5, -3, 8},
        {"24 bits, padded rows", 5, 2, 24},
        {"24 bits top-down", 3, -4, 24},
        {"32 bits", 4, 3, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = c.height < 0 ? -c.height : c.height;
        const int count = c.width * rows;
        Bmp bmp{c.width, c.height, c.bitCount, {}, {}, false};
        std::vector<std::uint32_t> expected;
        // Up to 8 bits the file stores palette indices and the decoder must look the colours up;
        // above that the pixels are the colours themselves.
        if (c.bitCount <= 8) {
            bmp.palette = Colors(1 << c.bitCount);
            for (int i = 0; i < count; ++i) {
                // The modulo keeps each index inside the palette. In the 5-wide cases pixel 6 lies
                // in row 1 and gets 6 * 7 + 1 = 43.
                const std::uint32_t index = static_cast<std::uint32_t>((i * 7 + i / c.width) % (1 << c.bitCount));
                bmp.pixels.push_back(index);
                expected.push_back(bmp.palette[index]);
            }
        } else {
            bmp.pixels = Colors(count);
            expected = bmp.pixels;
        }
        DecodedPicture picture;
        const char* message = nullptr;
        ASSERT_TRUE(DecodeBitmap(bmp.File(), picture, message));
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, rows);
        // The same expected order serves both signs of the height, so a decoder that ignored the
        // row order would fail one of them.
        EXPECT_EQ(picture.pixels, expected);
    }
}

TEST(BitmapDecoder, AColourCountNoPixelUsesDoesNotMatterWhereTheBitsArePlaced)
{
    const Bmp bmp{2, 2, 24, {}, {0x000000, 0x123456, 0xFFFFFF, 0x00FF00}, false};
    std::vector<std::uint8_t> file = bmp.File();
    // Overwrites the header's count of used colours with 0x7FFFFFFF, low byte first. A 24-bit
    // picture needs no table, and the offset in the file header still says where the bits begin.
    for (int b = 0; b < 4; ++b)
        file[46 + static_cast<size_t>(b)] = static_cast<std::uint8_t>(0x7FFFFFFFu >> (8 * b));
    DecodedPicture picture;
    const char* message = nullptr;
    ASSERT_TRUE(DecodeBitmap(file, picture, message));
    EXPECT_EQ(picture.pixels, bmp.pixels);
    // Without a usable offset the bits would follow that table, beyond the file.
    file[10] = file[11] = file[12] = file[13] = 0;
    EXPECT_FALSE(DecodeBitmap(file, picture, message));
}

TEST(BitmapDecoder, SixteenBitChannelsScaleToFullIntensity)
{
    // Five bits per channel: 0x7C00 is full red, 0x03E0 full green. A full channel, 31, must
    // become 255; a plain shift by three would stop at 248.
    const Bmp bmp{4, 1, 16, {}, {0x7FFF, 0x7C00, 0x03E0, 0x0000}, false};
    DecodedPicture picture;
    const char* message = nullptr;
    ASSERT_TRUE(DecodeBitmap(bmp.File(), picture, message));
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{0xFFFFFF, 0xFF0000, 0x00FF00, 0x000000}));
}

TEST(BitmapDecoder, RefusesWhatCannotBeDrawnWithTheProgramsMessage)
{
    // A valid 8-bit file with four colours, so that each case below breaks it in one place only.
    const Bmp good{3, 2, 8, Colors(4), {0, 1, 2, 3, 2, 1}, false};
    struct Case {
        const char* name;
        size_t at;  // byte to overwrite (little-endian 32-bit value), or truncation when value is ~0
        std::uint32_t value;
        // Most refusals share this message; the cases over the size limits name their own.
        const char* message = kNotBitmapMessage;
    };
    // Marks a case that shortens the file to "at" bytes instead of overwriting four of them.
    const std::uint32_t kCut = ~0u;
    // Offsets count from the start of the file: width at 18, height at 22, colour count at 46. The
    // headers take 54 bytes and the four colours 16, so 54 + 16 is the first pixel byte, where
    // index 9 has no colour. 0x4142 is stored low byte first and so reads "BA".
    const Case cases[] = {
        {"BA, not BM", 0, 0x4142},
        {"width 100000", 18, 100000, kPictureTooLargeMessage},
        {"height 100000", 22, 100000, kPictureTooLargeMessage},
        {"side just beyond the limit", 18, static_cast<std::uint32_t>(kMaxPictureSide + 1), kPictureTooLargeMessage},
        {"zero height", 22, 0},
        {"index beyond the colour table", 54 + 16, 0x00000009},
        {"colour table beyond the file", 46, 0x10000},
        {"bits cut short", 60, kCut},
        {"header only", 30, kCut},
        {"file header only", 14, kCut},
        {"nothing", 0, kCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> file = good.File();
        if (c.value == kCut) {
            file.resize(c.at);
        } else {
            // Writes the value low byte first, as the format stores its numbers.
            for (int b = 0; b < 4; ++b)
                file[c.at + static_cast<size_t>(b)] = static_cast<std::uint8_t>(c.value >> (8 * b));
        }
        DecodedPicture picture;
        const char* message = nullptr;
        EXPECT_FALSE(DecodeBitmap(file, picture, message));
        EXPECT_STREQ(message, c.message);
        EXPECT_TRUE(picture.IsEmpty());
    }
    // Both limits together would ask for gigabytes.
    std::vector<std::uint8_t> huge = good.File();
    // Sets width and height alike to 100000: ten thousand million pixels, or 40 GB at four bytes
    // each, which must be refused before any such allocation.
    for (size_t at : {size_t{18}, size_t{22}})
        for (int b = 0; b < 4; ++b)
            huge[at + static_cast<size_t>(b)] = static_cast<std::uint8_t>(100000u >> (8 * b));
    DecodedPicture picture;
    const char* message = nullptr;
    EXPECT_FALSE(DecodeBitmap(huge, picture, message));
}

// Every cut of a file of each family decodes to a whole picture or is refused;
// the sanitizers see any read beyond the cut.
TEST(BitmapDecoder, EveryCutOfAFileIsReadSafely)
{
    const fs::path folder = SuiteFolder();
    if (!fs::exists(folder / "expected.tsv"))
        GTEST_SKIP() << "bitmap conformance set not found at " << folder;
    for (const char* name : {"g/pal1.bmp", "g/pal4rle.bmp", "g/pal8rle.bmp", "g/pal8os2.bmp", "q/pal8os2v2-16.bmp",
                             "g/rgb16-565.bmp", "g/rgb24.bmp", "q/rgba32h56.bmp", "q/rgba32abf.bmp"}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> whole = ReadAll(folder / name);
        ASSERT_FALSE(whole.empty());
        // Run-length files are recognised by their names, since a shortened one may still decode.
        const bool runs = std::string(name).find("rle") != std::string::npos;
        std::vector<size_t> lengths;
        // Tries each length up to 1200, where headers and colour tables lie, then every 61st to
        // keep the test short.
        for (size_t length = 0; length < whole.size(); length += length < 1200 ? 1 : 61)
            lengths.push_back(length);
        // The steps of 61 may miss the end, so the last four lengths are added. Plain rows have at
        // most three bytes of padding: losing up to three may be accepted, losing four may not.
        for (size_t back = 4; back > 0; --back)
            lengths.push_back(whole.size() - back);
        for (size_t length : lengths) {
            // A separate copy of exactly this length, so that a read past the cut leaves the
            // allocation and does not quietly find the rest of the file.
            const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            DecodedPicture picture;
            const char* message = nullptr;
            if (DecodeBitmap(cut, picture, message)) {
                // Only run-length bits may be cut; plain rows may lose the last one's padding.
                ASSERT_TRUE(runs || length + 4 > whole.size()) << length;
                ASSERT_EQ(picture.pixels.size(),
                          static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
            } else {
                ASSERT_STREQ(message, kNotBitmapMessage);
                ASSERT_TRUE(picture.IsEmpty());
            }
        }
    }
}

// Some encoders write every run-length row over the padded row width: the
// padding's pixels are dropped, a pixel past it still refuses the file.
TEST(BitmapDecoder, RunLengthRowsMayCoverTheirPaddingButNotMore)
{
    // Index 1 is black and index 2 blue, so in the literal cases a padding pixel that was kept
    // would show.
    const std::vector<std::uint32_t> palette = {0xFFFFFF, 0x000000, 0x0000FF};
    struct Case {
        const char* name;
        int bitCount;
        std::vector<std::uint8_t> row;  // one row's runs, before its end-of-line mark
        bool decodes;
    };
    // Eight pixels fill the padded row and nine are too many, whether in one run or as 5 + 4. A
    // literal starts with 0 and its pixel count; at 4 bits each byte holds two pixels, so 11 11 12
    // 22 is five of index 1, then three of index 2.
    const Case cases[] = {
        {"RLE8 run over the padding", 8, {8, 1}, true},
        {"RLE8 literal over the padding", 8, {0, 8, 1, 1, 1, 1, 1, 2, 2, 2}, true},
        {"RLE8 run just past the padding", 8, {9, 1}, false},
        {"RLE8 two runs past the padding", 8, {5, 1, 4, 2}, false},
        {"RLE4 run over the padding", 4, {8, 0x11}, true},
        {"RLE4 literal over the padding", 4, {0, 8, 0x11, 0x11, 0x12, 0x22}, true},
        {"RLE4 run just past the padding", 4, {9, 0x11}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Width 5 pads to 8 pixels at either depth; two rows, then the end.
        std::vector<std::uint8_t> runs = c.row;
        // 0 0 ends a row and 0 1 ends the picture, so the same runs are used for both rows.
        runs.insert(runs.end(), {0, 0});
        runs.insert(runs.end(), c.row.begin(), c.row.end());
        runs.insert(runs.end(), {0, 0, 0, 1});
        DecodedPicture picture;
        const char* message = nullptr;
        const bool decoded = DecodeBitmap(morvek2::test::RleFile(5, 2, c.bitCount, palette, runs), picture, message);
        ASSERT_EQ(decoded, c.decodes);
        if (!decoded) {
            EXPECT_STREQ(message, kNotBitmapMessage);
            continue;
        }
        ASSERT_EQ(picture.width, 5);
        ASSERT_EQ(picture.height, 2);
        // Five black pixels in each of the two rows, with nothing of the padding left.
        EXPECT_EQ(picture.pixels, std::vector<std::uint32_t>(10, 0x000000));
    }
}

// The part a caller keeps is exactly that part of the whole picture, and only
// it is allocated.
TEST(BitmapDecoder, AKeptPartIsThatPartOfTheWholePicture)
{
    const Bmp plain{7, 5, 8, Colors(16), {}, false};
    Bmp filled = plain;
    // 35 pixels cycling through 16 colours, so neighbouring pixels differ and a part taken one
    // pixel off is noticed.
    for (int i = 0; i < 35; ++i)
        filled.pixels.push_back(static_cast<std::uint32_t>(i % 16));
    // 6 x 3 pixels, run-length coded, with a skip that leaves pixels white.
    const std::vector<std::uint8_t> runs = {3, 1, 3, 2, 0, 0, 0, 2, 2, 0, 4, 3, 0, 0, 6, 1, 0, 1};
    const std::vector<std::uint32_t> palette = {0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00};
    // The runs start at the bottom row: three pixels of index 1 and three of 2. In the middle row
    // 0 2 2 0 skips two pixels, which stay white, before four of index 3; the top row is six of
    // index 1.
    const std::vector<std::vector<std::uint8_t>> files = {filled.File(),
                                                          morvek2::test::RleFile(6, 3, 8, palette, runs)};
    // Largest width, largest height, and whether the bottom right corner is kept instead of the
    // top left. 100 is wider than either picture and must be cut to its width; 0x0 keeps nothing.
    const PictureKeep keeps[] = {{2, 2, false}, {3, 2, true}, {1, 1, false}, {100, 1, true}, {0, 0, false}};
    for (const auto& file : files) {
        DecodedPicture whole;
        const char* message = nullptr;
        ASSERT_TRUE(DecodeBitmap(file, whole, message));
        for (const PictureKeep& keep : keeps) {
            SCOPED_TRACE(std::to_string(keep.maxWidth) + "x" + std::to_string(keep.maxHeight) +
                         (keep.bottomRight ? " bottom right" : " top left"));
            DecodedPicture part;
            const bool decoded = DecodeBitmap(file, part, message, keep);
            const int w = std::min(keep.maxWidth, whole.width), h = std::min(keep.maxHeight, whole.height);
            // The whole picture's width is reported even when only a part is kept. For 0x0 the
            // test accepts either result, but the width must agree with it.
            EXPECT_EQ(part.fullWidth, decoded ? whole.width : 0);
            if (w == 0 || h == 0) {
                EXPECT_TRUE(part.IsEmpty());
                continue;
            }
            ASSERT_TRUE(decoded);
            EXPECT_EQ(part.fullHeight, whole.height);
            ASSERT_EQ(part.width, w);
            ASSERT_EQ(part.height, h);
            // Where the part lies in the whole: a 3x2 bottom right part of the 7x5 picture starts
            // at left 4, top 3.
            EXPECT_EQ(part.left, keep.bottomRight ? whole.width - w : 0);
            EXPECT_EQ(part.top, keep.bottomRight ? whole.height - h : 0);
            ASSERT_EQ(part.pixels.size(), static_cast<size_t>(w * h));
            // Pixel (x, y) of the part must equal pixel (left + x, top + y) of the whole, each
            // indexed with its own row width.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    EXPECT_EQ(part.pixels[static_cast<size_t>(y * w + x)],
                              whole.pixels[static_cast<size_t>((part.top + y) * whole.width + part.left + x)]);
        }
    }

    // 64 bytes that declare 16384 x 4096 pixels: the swatch costs 400 pixels,
    // not 256 MB, and the size is still the whole picture's.
    const auto huge = morvek2::test::RleFile(16384, 4096, 8, palette, {255, 1, 0, 1});
    DecodedPicture part;
    const char* message = nullptr;
    // The file holds a single run of 255 pixels and then the end mark, so nearly all declared
    // pixels have no data; it must decode all the same.
    ASSERT_TRUE(DecodeBitmap(huge, part, message, PictureKeep{kSwatchSize, kSwatchSize}));
    EXPECT_EQ(part.fullWidth, 16384);
    EXPECT_EQ(part.fullHeight, 4096);
    EXPECT_EQ(part.pixels.size(), static_cast<size_t>(kSwatchSize * kSwatchSize));
}

}  // namespace
