/*
 * Tests how a bitmap file becomes an object and its mask in the processor state. Pictures are
 * built in memory, written to the running test's own temporary folder and loaded with
 * LoadCatalogueBitmap; the matrices, their sizes and the host's messages are then compared. Black
 * pixels inside the swatch give ones in the object, the other pixels ones in the mask. Cases
 * looped over in one test share the fixture's state and host, so a load starts from what the
 * previous case left unless the test resets it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BmpBuilder.h"
#include "EngineTestSupport.h"
#include "morvek2/io/Dib.h"

using namespace morvek2;
namespace fs = std::filesystem;
using morvek2::test::Bmp;

namespace {

using Host = test::RecordingHost;

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Rows of '0'/'1' to a 16-colour bitmap: '1' black (index 0), '0' white (index 15).
Bmp Picture16(const std::vector<std::string>& rows, bool zeroSizes = false)
{
    // The first row sets the width, so the list must not be empty and the rows must be equally
    // long, top row first.
    Bmp bmp{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 4, {}, {}, zeroSizes};
    for (int i = 0; i < 16; ++i)
        bmp.palette.push_back(i == 0 ? 0u : i == 15 ? kWhite : 0x111111u * static_cast<std::uint32_t>(i));
    for (const std::string& row : rows)
        for (char ch : row)
            bmp.pixels.push_back(ch == '1' ? 0u : 15u);
    return bmp;
}

class CatalogueBitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name and a clock reading keep folders apart when tests run side by side or an
        // earlier run left its folder behind.
        dir = fs::temp_directory_path() /
              ("morvek2_bmp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the caller loads it. Binary mode keeps Windows from writing a 0x0A byte as two
        // bytes.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The object's rows as '0'/'1' over rows x cols.
    static std::vector<std::string> Rows(const Byte (&m)[kObjectStore][kObjectStore], int rows, int cols)
    {
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string row;
            for (int c = 0; c < cols; ++c)
                row += m[r][c] ? '1' : '0';
            out.push_back(row);
        }
        return out;
    }

    fs::path dir;
    Host host;
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
};

TEST_F(CatalogueBitmapTest, BlackPixelsBecomeTheObjectAndTheRestTheMask)
{
    const std::vector<std::string> cross = {"00100", "11111", "00100"};
    struct Case {
        const char* name;
        Bmp bmp;
        std::vector<std::string> object;
    };
    // In the 1-bit case palette index 0 is black, so the pixels 0 1 1 0 become the object row
    // 1001; the height of -2 marks rows stored top first and still gives 2 object rows. In the
    // last case only the exact 0x000000 counts as black: one step in a single colour channel
    // already makes background.
    const Case cases[] = {
        {"16 colours, a cross", Picture16(cross), cross},
        {"image size and colours used 0", Picture16(cross, true), cross},
        {"1 bit top-down", Bmp{4, -2, 1, {0, kWhite}, {0, 1, 1, 0, 1, 0, 0, 1}, false}, {"1001", "0110"}},
        {"dark grey and near black are background",
         Bmp{4, 1, 24, {}, {0x000000, 0x101010, 0x010000, 0x000001}, false},
         {"1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("object.bmp", c.bmp.File());
        ASSERT_TRUE(LoadCatalogueBitmap(*st, host, dir, "object.bmp"));
        EXPECT_TRUE(host.messages.empty());
        const int rows = static_cast<int>(c.object.size());
        const int cols = static_cast<int>(c.object[0].size());
        EXPECT_EQ(st->m_nObjRows, rows);
        EXPECT_EQ(st->m_nMaskRows, rows);
        EXPECT_EQ(st->m_nObjCols, cols);
        EXPECT_EQ(st->m_nMaskCols, cols);
        EXPECT_EQ(Rows(st->m_object, rows, cols), c.object);
        // These pictures expect a mask that is the exact opposite of the object: the row 00100
        // needs the mask row 11011.
        std::vector<std::string> complement = c.object;
        for (std::string& row : complement)
            for (char& ch : row)
                ch = ch == '1' ? '0' : '1';
        EXPECT_EQ(Rows(st->m_mask, rows, cols), complement);
    }
}

TEST_F(CatalogueBitmapTest, OnlyTheTopLeftSwatchCarriesTheObject)
{
    // All black: 10 rows of 30 columns, then 25 rows of 3.
    for (const auto& [rows, cols] : {std::pair{10, 30}, std::pair{25, 3}}) {
        SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(cols));
        Write("black.bmp", Picture16(std::vector<std::string>(static_cast<size_t>(rows),
                                                              std::string(static_cast<size_t>(cols), '1')))
                               .File());
        ASSERT_TRUE(LoadCatalogueBitmap(*st, host, dir, "black.bmp"));
        EXPECT_EQ(st->m_nObjRows, rows);
        EXPECT_EQ(st->m_nObjCols, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // Every pixel is black, yet a cell at or past kSwatchSize in either direction must
                // come out as background. The rows and columns of the whole picture still count in
                // the object's size.
                const bool inside = r < kSwatchSize && c < kSwatchSize;
                ASSERT_EQ(st->m_object[r][c], inside ? 1 : 0) << r << "," << c;
                ASSERT_EQ(st->m_mask[r][c], inside ? 0 : 1) << r << "," << c;
            }
    }
}

TEST_F(CatalogueBitmapTest, NothingOfAnEarlierObjectIsLeftBesideIt)
{
    // Stale elements everywhere; the 3 x 5 cross after a larger and a smaller object.
    for (const auto& [oldRows, oldCols] : {std::pair{8, 9}, std::pair{2, 2}}) {
        SCOPED_TRACE(std::to_string(oldRows) + " x " + std::to_string(oldCols) + " before");
        for (int r = 0; r < kObjectStore; ++r)
            for (int c = 0; c < kObjectStore; ++c)
                st->m_object[r][c] = st->m_mask[r][c] = 1;
        st->m_nObjRows = st->m_nMaskRows = oldRows;
        st->m_nObjCols = st->m_nMaskCols = oldCols;
        Write("cross.bmp", Picture16({"00100", "11111", "00100"}).File());
        ASSERT_TRUE(LoadCatalogueBitmap(*st, host, dir, "cross.bmp"));
        for (int r = 0; r < std::max(oldRows, 3) + 2; ++r)
            for (int c = 0; c < std::max(oldCols, 5) + 2; ++c)
                if (r >= 3 || c >= 5) {
                    // The window reaches two cells past the larger of the old and new sizes: 10 x
                    // 11 cells after the 8 x 9 object, 5 x 7 after the 2 x 2 one. A cell the load
                    // failed to clear would still hold its stale 1.
                    EXPECT_EQ(st->m_object[r][c], 0) << r << "," << c;
                    EXPECT_EQ(st->m_mask[r][c], 0) << r << "," << c;
                }
    }
}

TEST_F(CatalogueBitmapTest, APictureBeyondTheStorageIsCutTo128)
{
    st->m_nObjRows = st->m_nMaskRows = 3;
    st->m_nObjCols = st->m_nMaskCols = 3;
    // Index 1 is white, so the ones land in the mask, which the swatch limit does not blank. That
    // lets the last kept cell be checked for a 1, and the cells past the cut for a 0.
    Bmp big{200, 150, 8, {0, kWhite}, std::vector<std::uint32_t>(200 * 150, 1), false};
    Write("big.bmp", big.File());
    ASSERT_TRUE(LoadCatalogueBitmap(*st, host, dir, "big.bmp"));
    EXPECT_EQ(st->m_nObjRows, kMaxObject);
    EXPECT_EQ(st->m_nObjCols, kMaxObject);
    EXPECT_EQ(st->m_nMaskRows, kMaxObject);
    EXPECT_EQ(st->m_nMaskCols, kMaxObject);
    EXPECT_EQ(st->m_mask[kMaxObject - 1][kMaxObject - 1], 1);
    for (int i = 0; i < kObjectStore; ++i) {
        EXPECT_EQ(st->m_mask[kMaxObject][i], 0);
        EXPECT_EQ(st->m_mask[i][kMaxObject + 1], 0);
    }
}

TEST_F(CatalogueBitmapTest, AFileThatCannotBeReadShowsWhyAndChangesNothing)
{
    Write("cross.bmp", Picture16({"00100", "11111", "00100"}).File());
    ASSERT_TRUE(LoadCatalogueBitmap(*st, host, dir, "cross.bmp"));
    const auto before = ProcessorState::Create();
    std::memcpy(before->m_object, st->m_object, sizeof st->m_object);
    std::memcpy(before->m_mask, st->m_mask, sizeof st->m_mask);

    std::vector<std::uint8_t> notBitmap = Picture16({"1"}).File();
    // A bitmap file starts with the letters BM. Only the first one is changed, so the signature
    // alone must cause the refusal.
    notBitmap[0] = 'P';
    Write("text.bmp", notBitmap);
    fs::create_directories(dir / "folder.bmp");
    struct Case {
        const char* file;
        std::string message;
    };
    // A valid picture over the size caps, and a file too large to be one.
    Write("huge.bmp", morvek2::test::RleFile(kMaxPictureSide + 1, 2, 8, {0, kWhite}, {0, 1}));
    Write("sparse.bmp", Picture16({"1"}).File());
    // The header still describes a 1 x 1 picture; it is the file's length, one byte over the
    // limit, that must be refused.
    fs::resize_file(dir / "sparse.bmp", static_cast<std::uintmax_t>(kMaxBitmapFileBytes) + 1);
    std::vector<Case> cases = {
        {"text.bmp", "Not a bitmap file"},
        {"huge.bmp", kPictureTooLargeMessage},
        {"sparse.bmp", kPictureTooLargeMessage},
        {"missing.bmp", (dir / "missing.bmp").string() + " was not found."},
        {"folder.bmp", (dir / "folder.bmp").string() + " was not found."},
    };
#ifndef _WIN32
    // /dev/zero has no end, and opening a fifo for reading normally waits for a writer, so a
    // loader that simply opened and read them could hang the test.
    fs::create_symlink("/dev/zero", dir / "zero.bmp");
    ASSERT_EQ(::mkfifo((dir / "fifo.bmp").c_str(), 0600), 0);
    cases.push_back({"zero.bmp", (dir / "zero.bmp").string() + " was not found."});
    cases.push_back({"fifo.bmp", (dir / "fifo.bmp").string() + " was not found."});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The host still holds the previous case's messages, while the comparison below wants
        // exactly one.
        host.messages.clear();
        EXPECT_FALSE(LoadCatalogueBitmap(*st, host, dir, c.file));
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(st->m_nObjRows, 3);
        EXPECT_EQ(st->m_nObjCols, 5);
        EXPECT_EQ(st->m_nMaskRows, 3);
        EXPECT_EQ(st->m_nMaskCols, 5);
        EXPECT_EQ(std::memcmp(before->m_object, st->m_object, sizeof st->m_object), 0);
        EXPECT_EQ(std::memcmp(before->m_mask, st->m_mask, sizeof st->m_mask), 0);

        // Opened directly as a CDib, the same file must give an empty picture with no size.
        const CDib dib(dir / c.file, host);
        EXPECT_TRUE(dib.IsEmpty());
        EXPECT_EQ(dib.Width(), 0);
        EXPECT_EQ(dib.Height(), 0);
    }
}

}  // namespace
