/*
 * Tests the parser that turns text of 0 and 1 characters into a matrix, and the functions that
 * read or measure such a file. Line feeds count as rows, and the last line with any digit sets the
 * columns. Fixed cases pin these rules down, then a plain byte-by-byte parser serves as the
 * reference for ParseMatrixText on random texts. The counts go on past the 128 stored cells, so a
 * caller can see that a matrix was too large.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SpecialFiles.h"
#include "morvek2/io/MatrixText.h"

using namespace morvek2;

namespace {

struct TokenCase {
    const char* name;
    std::string bytes;
    int rows, cols;
    // May hold one row more than rows says: digits after the last line feed are stored although
    // their line is not counted.
    std::vector<std::string> cells;  // the leading rows, as far as given
};

// Turns the first n cells of row r back into digits; n must not exceed the stored width.
std::string Row(const MatrixText& m, int r, int n)
{
    std::string s;
    for (int c = 0; c < n; ++c)
        s += static_cast<char>('0' + m.cells[r][c]);
    return s;
}

TEST(ParseMatrixTextTest, CountsLineFeedsAndTheLastLinesElements)
{
    // For example, 1111, 10 and an empty line give 3 rows and 2 columns: the empty line counts as
    // a row but leaves the width of the line before. The cells of 1111 stay stored beyond that
    // width.
    const TokenCase cases[] = {
        {"two lines", "0110\n1001\n", 2, 4, {"0110", "1001"}},
        {"spaces between digits", "0 1 1 0\n1 0 0 1\n", 2, 4, {"0110", "1001"}},
        {"carriage returns", "1 0 1\r\n0 1 0\r\n", 2, 3, {"101", "010"}},
        {"no line feed after the last line", "101\n010", 1, 3, {"101", "010"}},
        {"an empty line counts as a row", "101\n\n", 2, 3, {"101", "000"}},
        {"lines of different lengths", "10\n11101\n", 2, 5, {"10000", "11101"}},
        {"columns of the last line that has any", "1111\n10\n\n", 3, 2, {"1111", "10"}},
        {"letters and other digits are ignored", "a1b2c0\n9x1\n", 2, 1, {"10", "1"}},
        {"Ctrl+Z ends the file",
         "11\n00\n\x1a"
         "111\n",
         2,
         2,
         {"11", "00"}},
        {"no element at all", "abc\n\n", 2, 0, {}},
        {"empty", "", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatrixText m;
        ParseMatrixText(c.bytes, m);
        EXPECT_EQ(m.rows, c.rows);
        EXPECT_EQ(m.cols, c.cols);
        // Each row is compared over the length of its expected text, which may be wider than cols.
        for (size_t r = 0; r < c.cells.size(); ++r)
            EXPECT_EQ(Row(m, static_cast<int>(r), static_cast<int>(c.cells[r].size())), c.cells[r]);
    }
}

TEST(ParseMatrixTextTest, CountsBeyondTheBufferButStoresOnly128)
{
    std::string bytes;
    for (int r = 0; r < 130; ++r) {
        // The 127 zeros put the first 1 at column 127, the last one stored. The second 1, at
        // column 128, is counted but has no cell.
        bytes += std::string(127, '0') + "1" + "1" + "0";  // 130 columns, ones at 127 and 128
        bytes += '\n';
    }
    MatrixText m;
    ParseMatrixText(bytes, m);
    EXPECT_EQ(m.rows, 130);
    EXPECT_EQ(m.cols, 130);
    EXPECT_EQ(m.cells[127][127], 1);
    EXPECT_EQ(m.cells[127][126], 0);
}

TEST(ParseMatrixTextTest, ReadsFilesAndMeasuresThem)
{
    const auto dir = std::filesystem::path(LABS_TESTDATA_DIR);
    MatrixText m;
    ASSERT_EQ(ReadMatrixFile(dir / "t.bit", m), FileStatus::Ok);
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.cols, 3);
    EXPECT_EQ(Row(m, 1, 3), "010");

    const auto size = MeasureMatrixFile(dir / "twins.obj");
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->rows, 2);
    EXPECT_EQ(size->cols, 4);

    // A failed measurement is an empty optional, which differs from the 0 x 0 of an empty file.
    EXPECT_FALSE(MeasureMatrixFile(dir / "missing.obj").has_value());
    EXPECT_FALSE(MeasureMatrixFile(dir).has_value());  // a folder cannot be read
}

// The tokenizer's rules one byte at a time, as the format describes them.
void ReferenceParse(std::string_view bytes, MatrixText& out)
{
    // The whole buffer is cleared and not just the part in use, because the test compares all of
    // it with memcmp.
    std::memset(out.cells, 0, sizeof out.cells);
    out.rows = out.cols = 0;
    int row = 0, col = 0;
    for (char c : bytes) {
        if (c == '\x1a')
            break;
        if (c == '0' || c == '1') {
            // Guards the storing alone; row and col run on, so the sizes count past the limit.
            if (row < kMatrixFileLimit && col < kMatrixFileLimit)
                out.cells[row][col] = c == '1' ? 1 : 0;
            // Overwritten at each digit, so the last line with a digit decides and a line without
            // one changes nothing.
            out.cols = ++col;
        } else if (c == '\n') {
            ++out.rows;
            ++row;
            col = 0;
        }
    }
}

TEST(ParseMatrixTextTest, AgreesWithTheByteByByteRulesOnRandomTexts)
{
    // Few symbols, so that runs of digits, empty lines, CR LF, Ctrl+Z and
    // lines and files past 128 all occur.
    const char alphabet[] = {'0', '1', '0', '1', '\n', '\r', ' ', 'x', '\x1a', '\0'};
    // A fixed seed gives the same texts in each run, so the number n printed on a failure leads
    // back to the same text.
    std::mt19937 random(11);
    // Both matrices are reused for all rounds, so cells left over from an earlier, longer text
    // would show up as a difference.
    auto fast = std::make_unique<MatrixText>();
    auto slow = std::make_unique<MatrixText>();
    for (int n = 0; n < 2000; ++n) {
        std::string bytes;
        // One text in ten may reach 39999 bytes, the others 599. The long ones can bring far more
        // than 128 rows.
        const int length = static_cast<int>(random() % (n % 10 == 0 ? 40000 : 600));
        // The first five symbols are digits and the line feed. With all ten in use, Ctrl+Z comes
        // up about once in ten bytes and cuts the text short early.
        const unsigned symbols = random() % 2 == 0 ? 5 : sizeof alphabet;  // often no Ctrl+Z
        for (int i = 0; i < length; ++i)
            bytes += alphabet[random() % symbols];
        ParseMatrixText(bytes, *fast);
        ReferenceParse(bytes, *slow);
        ASSERT_EQ(fast->rows, slow->rows) << n;
        ASSERT_EQ(fast->cols, slow->cols) << n;
        ASSERT_EQ(std::memcmp(fast->cells, slow->cells, sizeof fast->cells), 0) << n;
    }
}

TEST(ReadMatrixFileTest, RefusesAtOnceWhatIsNotARegularFileOrIsTooLarge)
{
    const morvek2::test::SpecialFiles special;
    auto text = std::make_unique<MatrixText>();
    for (const auto& f : special.All()) {
        SCOPED_TRACE(f.what);
        // Leaves one row in the matrix beforehand, so the 0 checked below shows that a refused
        // read also clears the old result.
        ParseMatrixText("11\n", *text);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ReadMatrixFile(f.path, *text), FileStatus::NotReadable);
        EXPECT_FALSE(MeasureMatrixFile(f.path).has_value());
        EXPECT_LT(std::chrono::steady_clock::now() - start, morvek2::test::kRefusalTime);
        EXPECT_EQ(text->rows, 0);
    }
    // An empty file is a 0 x 0 matrix (its bytes have no storage at all).
    const auto empty = special.Dir() / "empty.bit";
    std::ofstream(empty).flush();
    ParseMatrixText("11\n", *text);
    EXPECT_EQ(ReadMatrixFile(empty, *text), FileStatus::Ok);
    EXPECT_EQ(text->rows + text->cols, 0);
    // Sparse: costs no disk, and is refused before a byte is read.
    const auto huge = special.Dir() / "huge.bit";
    std::ofstream(huge).put('1');
    // Written as one byte and then extended to one byte over the limit.
    std::filesystem::resize_file(huge, kMaxMatrixFileBytes + 1);
    EXPECT_EQ(ReadMatrixFile(huge, *text), FileStatus::TooLarge);
}

}  // namespace
