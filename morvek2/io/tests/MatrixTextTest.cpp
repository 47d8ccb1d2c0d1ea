#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "morvek2/io/MatrixText.h"

using namespace morvek2;

namespace {

struct TokenCase {
    const char* name;
    std::string bytes;
    int rows, cols;
    std::vector<std::string> cells;  // the leading rows, as far as given
};

std::string Row(const MatrixText& m, int r, int n)
{
    std::string s;
    for (int c = 0; c < n; ++c)
        s += static_cast<char>('0' + m.cells[r][c]);
    return s;
}

TEST(ParseMatrixTextTest, CountsLineFeedsAndTheLastLinesElements)
{
    const TokenCase cases[] = {
        {"two lines", "0110\n1001\n", 2, 4, {"0110", "1001"}},
        {"spaces between digits", "0 1 1 0\n1 0 0 1\n", 2, 4, {"0110", "1001"}},
        {"carriage returns", "1 0 1\r\n0 1 0\r\n", 2, 3, {"101", "010"}},
        {"no line feed after the last line", "101\n010", 1, 3, {"101", "010"}},
        {"an empty line counts as a row", "101\n\n", 2, 3, {"101", "000"}},
        {"lines of different lengths", "10\n11101\n", 2, 5, {"10000", "11101"}},
        {"columns of the last line that has any", "1111\n10\n\n", 3, 2, {"1111", "10"}},
        {"letters and other digits are ignored", "a1b2c0\n9x1\n", 2, 1, {"10", "1"}},
        {"Ctrl+Z ends the file", "11\n00\n\x1a" "111\n", 2, 2, {"11", "00"}},
        {"no element at all", "abc\n\n", 2, 0, {}},
        {"empty", "", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MatrixText m;
        ParseMatrixText(c.bytes, m);
        EXPECT_EQ(m.rows, c.rows);
        EXPECT_EQ(m.cols, c.cols);
        for (size_t r = 0; r < c.cells.size(); ++r)
            EXPECT_EQ(Row(m, static_cast<int>(r), static_cast<int>(c.cells[r].size())), c.cells[r]);
    }
}

TEST(ParseMatrixTextTest, CountsBeyondTheBufferButStoresOnly128)
{
    std::string bytes;
    for (int r = 0; r < 130; ++r) {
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
    ASSERT_TRUE(ReadMatrixFile(dir / "t.bit", m));
    EXPECT_EQ(m.rows, 2);
    EXPECT_EQ(m.cols, 3);
    EXPECT_EQ(Row(m, 1, 3), "010");

    const auto size = MeasureMatrixFile(dir / "twins.obj");
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->rows, 2);
    EXPECT_EQ(size->cols, 4);

    EXPECT_FALSE(MeasureMatrixFile(dir / "missing.obj").has_value());
    EXPECT_FALSE(MeasureMatrixFile(dir).has_value());  // a folder cannot be read
}

}  // namespace
