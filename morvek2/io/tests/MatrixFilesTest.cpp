/*
 * Runs the matrix loaders on real files and checks what they leave in the processor state, in the
 * global status texts and in a recording host. A typical test writes a small text of digits into
 * its own temporary folder, loads it as frame, object, mask or catalogue object, then compares
 * sizes, cells, enable flags, messages and repaint counts. The state and the host belong to the
 * fixture and start fresh for each test, but the status texts are globals and have to be reset.
 * Several tests first plant values that a load would overwrite, so that an untouched field can be
 * told from one set again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/StatusTexts.h"
#include "morvek2/io/MatrixFiles.h"
#include "morvek2/io/MatrixText.h"

using namespace morvek2;
namespace fs = std::filesystem;

namespace {

using Host = test::RecordingHost;

// Every row ends in a newline, the last one too: Matrix(2, 3) gives "111\n111\n". With the default
// fill all cells are ones, so a cell that reads 0 after a load was cut off or cleared.
std::string Matrix(int rows, int cols, char fill = '1')
{
    std::string s;
    for (int r = 0; r < rows; ++r)
        s += std::string(static_cast<size_t>(cols), fill) + "\n";
    return s;
}

class MatrixFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name and a clock reading together keep repeated or parallel runs out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("morvek2_io_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // These texts outlive the fixture, so without the reset a test would start with what the
        // one before it loaded.
        g_strFrameStatus = kFrameStatusInitial;
        g_strObjectStatus = kObjectStatusInitial;
        g_strMaskStatus = kMaskStatusInitial;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Creates the file or replaces one of the same name, and returns its full path for the loader.
    // Names are taken as UTF-8 because some tests use Cyrillic ones. Binary mode keeps each
    // newline a single byte on every platform.
    fs::path Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = dir / fs::u8path(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a loader opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir;
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    Host host;
};

TEST_F(MatrixFilesTest, FrameFileSetsSizeStatusModeAndMedia)
{
    const fs::path path = fs::path(LABS_TESTDATA_DIR) / "t.bit";
    // The file has 3 columns, so column 5 lies outside what the load writes.
    st->m_frame[1][5] = 1;  // outside the file's rectangle: kept
    st->m_bEnableShowResult = 1;
    ASSERT_TRUE(LoadFrameFile(*st, host, path, "t.bit"));

    EXPECT_EQ(st->m_nFrameRows, 2);
    EXPECT_EQ(st->m_nFrameCols, 3);
    const Byte expected[2][3] = {{1, 0, 1}, {0, 1, 0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // The load has to fill both the frame array and the medium built from it, so each cell
            // is compared in the two places.
            EXPECT_EQ(st->m_frame[r][c], expected[r][c]);
            EXPECT_EQ(st->m_mediumA[r][c].bit, expected[r][c]);
        }
    EXPECT_EQ(st->m_frame[1][5], 1);
    EXPECT_EQ(g_strFrameStatus, "t.bit (2x3)");
    EXPECT_EQ(st->m_nDisplayMode, 0);
    EXPECT_EQ(st->m_nBkRed + st->m_nBkGreen + st->m_nBkBlue, 3 * 192);
    EXPECT_EQ(st->m_bEnableShowResult, 0);
    const Byte shows[kShowCount] = {1, 1, 1, 1, 0, 0};
    for (int k = 0; k < kShowCount; ++k)
        EXPECT_EQ(st->m_bEnableShow[k], shows[k]) << k;
    EXPECT_EQ(st->m_bFrameLoaded, 1);
    // All three loaded flags are set from the start.
    EXPECT_TRUE(st->m_bEnableParallel && st->m_bEnableSequential && st->m_bEnableStepMode && st->m_bEnableElementView &&
                st->m_bEnableCheckpoints);
    // One repaint for the whole load, and the wait cursor taken down as often as it was put up.
    EXPECT_EQ(host.repaints, 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.waitDepth, 0);
}

// The title as the file has it, rows before columns; the pane upper-cases it.
TEST_F(MatrixFilesTest, StatusTextsAreTheTitleAndTheSize)
{
    const fs::path frame = Write("кадр_ёж.bit", "101\n010\n");
    ASSERT_TRUE(LoadFrameFile(*st, host, frame, "кадр_ёж.bit"));
    EXPECT_EQ(g_strFrameStatus, "кадр_ёж.bit (2x3)");
    ASSERT_TRUE(LoadObjectFile(*st, host, Write("Звезда.obj", Matrix(4, 6)), "Звезда.obj"));
    EXPECT_EQ(g_strObjectStatus, "Звезда.obj (4x6)");
    // A text without digits is a successful load of an empty matrix, not a failure.
    ASSERT_TRUE(LoadMaskFile(*st, host, Write("e.msk", "no digits"), "e.msk"));
    EXPECT_EQ(g_strMaskStatus, "e.msk (0x0)");
}

struct CutCase {
    const char* name;
    int rows, cols;
    int messages;
    int keptRows, keptCols;
};

// Frames are cut as the readers always did; objects and masks now the same
// way instead of overrunning their storage.
TEST_F(MatrixFilesTest, MatricesBeyond128AreCutWithOneMessagePerDirection)
{
    // The message count is one for each direction over 128: 130 x 10 exceeds it in rows alone and
    // gives one, 130 x 130 gives two, and 128 x 128 fits exactly and gives none.
    const CutCase cases[] = {
        {"130 x 10", 130, 10, 1, 128, 10},
        {"10 x 129", 10, 129, 1, 10, 128},
        {"130 x 130", 130, 130, 2, 128, 128},
        {"128 x 128", 128, 128, 0, 128, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("big.txt", Matrix(c.rows, c.cols));
        // The same file goes through all four loaders. The catalogue loader comes last, so the
        // object and mask cells checked after the loop are its work.
        for (int kind = 0; kind < 4; ++kind) {
            host.messages.clear();
            bool ok = false;
            int rows = 0, cols = 0;
            if (kind == 0) {
                ok = LoadFrameFile(*st, host, path, "big.bit");
                rows = st->m_nFrameRows, cols = st->m_nFrameCols;
            } else if (kind == 1) {
                ok = LoadObjectFile(*st, host, path, "big.obj");
                rows = st->m_nObjRows, cols = st->m_nObjCols;
            } else if (kind == 2) {
                ok = LoadMaskFile(*st, host, path, "big.msk");
                rows = st->m_nMaskRows, cols = st->m_nMaskCols;
            } else {
                ok = LoadCatalogueObject(*st, host, dir, "big.txt");
                // The catalogue loader sets object and mask together, so rows are taken from one
                // and columns from the other to cover both.
                rows = st->m_nObjRows, cols = st->m_nMaskCols;
            }
            EXPECT_TRUE(ok) << kind;
            EXPECT_EQ(rows, c.keptRows) << kind;
            EXPECT_EQ(cols, c.keptCols) << kind;
            EXPECT_EQ(host.messages, std::vector<std::string>(static_cast<size_t>(c.messages), kSizeLimitMessage))
                << kind;
        }
        // The status text gives the size after the cut.
        EXPECT_EQ(g_strFrameStatus, "big.bit (" + std::to_string(c.keptRows) + "x" + std::to_string(c.keptCols) + ")");
        // Cell [127][127] is the last one that can be kept. It holds a 1 when both directions
        // reach 128; with 130 x 10 it lies outside the 10 columns and stays 0.
        EXPECT_EQ(st->m_object[127][127], c.keptRows == 128 && c.keptCols == 128 ? 1 : 0);
        EXPECT_EQ(st->m_object[128][128], 0);  // margin cleared
        EXPECT_EQ(st->m_mask[129][129], 0);
    }
    // Left by the object loader in the last case; the catalogue load that followed did not touch
    // it.
    EXPECT_EQ(g_strObjectStatus, "big.obj (128x128)");
}

TEST_F(MatrixFilesTest, AFileThatCannotBeReadShowsItsMessageAndChangesNothing)
{
    ASSERT_TRUE(LoadFrameFile(*st, host, Write("f.bit", "11\n11\n"), "f.bit"));
    ASSERT_TRUE(LoadObjectFile(*st, host, Write("o.obj", "11\n11\n"), "o.obj"));
    ASSERT_TRUE(LoadMaskFile(*st, host, Write("m.msk", "00\n00\n"), "m.msk"));
    // Both flags are set opposite to what a successful object load leaves, so a refused load that
    // still updated them would show.
    st->m_bEnableShowResult = 1;
    st->m_bEnableShow[kShowObject] = 0;
    host.messages.clear();
    const std::string statuses = g_strFrameStatus + g_strObjectStatus + g_strMaskStatus;

    // One function pointer type lets the same loops drive all three readers; the lambdas capture
    // nothing, so they convert to it.
    const struct {
        bool (*load)(ProcessorState&, EngineHost&, const fs::path&, std::string_view);
        const char* message;
    } readers[] = {
        {LoadFrameFile, "Файл матрицы ||A|| не найдет"},
        {[](ProcessorState& s, EngineHost& h, const fs::path& p, std::string_view t) {
             return LoadObjectFile(s, h, p, t);
         },
         "Файл матрицы ||X|| не найдет"},
        {[](ProcessorState& s, EngineHost& h, const fs::path& p, std::string_view t) {
             return LoadMaskFile(s, h, p, t);
         },
         "Файл маски ||X|| не найдет"},
    };
    for (const auto& reader : readers) {
        // The second path is the folder itself: it exists but cannot be read as a file, and must
        // give the same message as a missing one.
        for (const fs::path& bad : {dir / "missing.bit", dir}) {
            host.messages.clear();
            EXPECT_FALSE(reader.load(*st, host, bad, "missing.bit"));
            EXPECT_EQ(host.messages, std::vector<std::string>{reader.message});
        }
    }
    host.messages.clear();
    EXPECT_FALSE(LoadCatalogueObject(*st, host, dir, "gone.obj"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Файл матрицы " + (dir / "gone.obj").string() + " не найдет"});
    // Over the size cap (sparse, so it costs no disk): refused unread, with
    // its own message, by each reader; the wait cursor is up while it decides.
    const fs::path huge = Write("huge.bit", "1");
    // One byte over the cap, the smallest size that has to be refused.
    fs::resize_file(huge, kMaxMatrixFileBytes + 1);
    for (const auto& reader : readers) {
        host.messages.clear();
        host.waitShown = 0;
        EXPECT_FALSE(reader.load(*st, host, huge, "huge.bit"));
        EXPECT_EQ(host.messages, std::vector<std::string>{kMatrixFileTooLargeMessage});
        EXPECT_EQ(host.waitShown, 1);
    }
    host.messages.clear();
    EXPECT_FALSE(LoadCatalogueObject(*st, host, dir, "huge.bit"));
    EXPECT_EQ(host.messages, std::vector<std::string>{kMatrixFileTooLargeMessage});

    // Packs both sizes into one number: 2 rows and 2 columns give 2 * 1000 + 2 = 2002.
    EXPECT_EQ(st->m_nFrameRows * 1000 + st->m_nFrameCols, 2002);
    EXPECT_EQ(st->m_nObjRows + st->m_nObjCols + st->m_nMaskRows + st->m_nMaskCols, 8);
    // The frame and object cells are 1 and the mask cell is 0, as loaded at the top, hence 2.
    EXPECT_EQ(st->m_frame[1][1] + st->m_object[1][1] + st->m_mask[1][1], 2);
    EXPECT_EQ(st->m_bEnableShowResult, 1);
    EXPECT_EQ(st->m_bEnableShow[kShowObject], 0);
    EXPECT_EQ(g_strFrameStatus + g_strObjectStatus + g_strMaskStatus, statuses);
    EXPECT_EQ(st->m_nDisplayMode, 0);
    EXPECT_EQ(host.waitDepth, 0);
}

TEST_F(MatrixFilesTest, AlgorithmCommandsWaitForAllThreeFiles)
{
    NullHost quiet;
    // A new state counts all three files as loaded, so it has to be reset before the wait can be
    // seen. The separate host keeps the reset out of the counts checked below.
    ResetAll(*st, quiet);
    ASSERT_TRUE(LoadMaskFile(*st, host, Write("m.msk", Matrix(5, 5, '0')), "m.msk"));
    ASSERT_TRUE(LoadFrameFile(*st, host, Write("f.bit", Matrix(8, 8)), "f.bit"));
    EXPECT_FALSE(st->m_bEnableParallel || st->m_bEnableSequential || st->m_bEnableStepMode ||
                 st->m_bEnableElementView || st->m_bEnableCheckpoints);
    EXPECT_EQ(host.repaints, 0);
    EXPECT_EQ(st->m_bEnableShow[kShowMask], 1);
    EXPECT_EQ(st->m_bEnableShow[kShowObject], 0);

    // Values that the object load must either clear, as with the result flag, or leave alone, as
    // with the rest; they are compared after it.
    st->m_bEnableShowResult = 1;
    st->m_nDisplayMode = 1;
    st->m_mediumA[0][0].bit = 0;
    st->m_trigC[2][2].state = 3;
    st->m_buffer[3][3] = 1;
    st->m_nBkRed = 7;
    ASSERT_TRUE(LoadObjectFile(*st, host, Write("o.obj", Matrix(5, 5)), "o.obj"));
    EXPECT_TRUE(st->m_bEnableParallel && st->m_bEnableSequential && st->m_bEnableStepMode && st->m_bEnableElementView &&
                st->m_bEnableCheckpoints);
    EXPECT_EQ(host.repaints, 1);
    EXPECT_EQ(st->m_bEnableShow[kShowObject], 1);
    EXPECT_EQ(st->m_bEnableShowResult, 0);
    EXPECT_TRUE(st->m_bFrameLoaded && st->m_bObjectLoaded && st->m_bMaskLoaded);
    // Object and mask readers leave the display mode, the media and the
    // background colour alone.
    EXPECT_EQ(st->m_nDisplayMode, 1);
    EXPECT_EQ(st->m_mediumA[0][0].bit, 0);
    EXPECT_EQ(st->m_trigC[2][2].state, 3);
    EXPECT_EQ(st->m_buffer[3][3], 1);
    EXPECT_EQ(st->m_nBkRed, 7);
}

TEST_F(MatrixFilesTest, ObjectReadersClearTheirMarginAndKeepTheRest)
{
    // Filling the whole store with ones makes each cell the loader clears stand out as a 0.
    for (int r = 0; r < kObjectStore; ++r)
        for (int c = 0; c < kObjectStore; ++c)
            st->m_object[r][c] = 1;
    ASSERT_TRUE(LoadObjectFile(*st, host, Write("o.obj", "01\n1\n"), "o.obj"));
    EXPECT_EQ(st->m_nObjRows, 2);
    EXPECT_EQ(st->m_nObjCols, 1);  // the last line decides
    // With 2 rows and 1 column the cleared margin is two cells wide: rows 2 and 3, columns 1 and
    // 2. The second digit of the first line falls in it, so [0][1] is 0 although the file has a 1
    // there. Column 3 and row 4 keep their old ones.
    const Byte expected[4][4] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(st->m_object[r][c], expected[r][c]) << r << "," << c;
    EXPECT_EQ(st->m_object[4][0], 1);
}

TEST_F(MatrixFilesTest, CatalogueObjectGetsTheComplementaryMaskAndNothingElse)
{
    const std::string statuses = g_strFrameStatus + g_strObjectStatus + g_strMaskStatus;
    ASSERT_TRUE(LoadCatalogueObject(*st, host, LABS_TESTDATA_DIR, "twins.obj"));
    const char* object[2] = {"0110", "1001"};
    const char* mask[2] = {"1001", "0110"};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(st->m_object[r][c], object[r][c] - '0');
            EXPECT_EQ(st->m_mask[r][c], mask[r][c] - '0');
        }
    // Rows times ten plus columns: 2 and 4 give 24, for the object and the mask alike.
    EXPECT_EQ(st->m_nObjRows * 10 + st->m_nObjCols, 24);
    EXPECT_EQ(st->m_nMaskRows * 10 + st->m_nMaskCols, 24);
    EXPECT_EQ(g_strFrameStatus + g_strObjectStatus + g_strMaskStatus, statuses);
    EXPECT_EQ(host.waitDepth + host.repaints, 0);
    EXPECT_TRUE(host.messages.empty());
    // The loaded flags are set from the start, yet the parallel command stays disabled: a
    // catalogue load does not run the step that enables commands, unlike the file readers.
    EXPECT_EQ(st->m_bEnableShow[kShowObject] + st->m_bEnableParallel, 0);
}

TEST_F(MatrixFilesTest, EnteringSingleObjectWorkDisablesTheMultiObjectCommands)
{
    // All five start at 1, so the zero sum below can come from nothing but the call.
    st->m_bEnableSourceTable = st->m_bEnableRecognizedTable = st->m_bEnableLoadObjects = 1;
    st->m_bEnableMultiRun = st->m_bEnableGenerate = 1;
    EnterSingleObjectWork(*st);
    EXPECT_EQ(st->m_bEnableSourceTable + st->m_bEnableRecognizedTable + st->m_bEnableLoadObjects +
                  st->m_bEnableMultiRun + st->m_bEnableGenerate,
              0);
    EXPECT_EQ(st->m_bEnableLoadFrame, 1);
}

}  // namespace
