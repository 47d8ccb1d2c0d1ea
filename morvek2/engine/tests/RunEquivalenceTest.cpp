/*
 * Runs the two search algorithms, RunParallel and RunSequential, on the same kinds of input and
 * checks the marks they leave in m_buffer. A mark is a 1 at the lower right cell of a window where
 * the object matches, so an object of R rows and C columns found with its top left at (r, c) is
 * marked at (r + R - 1, c + C - 1). Each test sets sizes and data in a ProcessorState, calls
 * InitMedia, runs an algorithm and reads the buffer. Small cases have hand-derived expectations,
 * random ones are compared with a direct check, and the last test sets sizes larger than the
 * storage.
 */
#include <gtest/gtest.h>

#include <random>

#include "EngineTestSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"

using namespace morvek2;
using morvek2::test::RecordingHost;

namespace {

enum class Algorithm { Parallel, Sequential };

// GoogleTest builds a new fixture for each test and parameter, so tests share no state. Within one
// test the same state may go through Run several times.
class RunTest : public ::testing::TestWithParam<Algorithm> {
protected:
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    RecordingHost host;

    // InitMedia comes first on every call, so a test that calls Run in a loop starts each round
    // from initialised media. The check at the end expects the host's wait depth to be back at
    // zero whichever algorithm ran.
    void Run()
    {
        InitMedia(*st, host);
        if (GetParam() == Algorithm::Parallel)
            RunParallel(*st, host);
        else
            RunSequential(*st, host);
        EXPECT_EQ(host.waitDepth, 0);
    }
    // Adding the cells counts the marks because a marked cell holds 1 and an unmarked one 0. Only
    // the given area is summed; cells beyond rows and cols are not looked at.
    int CountMarks(int rows, int cols) const
    {
        int n = 0;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                n += st->m_buffer[i][j];
        return n;
    }
};

TEST_P(RunTest, AllZeroTwoByTwoMarksEveryPositionButRowAndColumnZero)
{
    test::SetFrame(*st, 9, 13);
    test::SetObject(*st, 2, 2);
    Run();
    // No data is written after the sizes are set, so the test relies on frame and object being
    // zero there. Each 2x2 window that fits then matches, and the first lower right corner is (1,
    // 1).
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 13; ++j)
            EXPECT_EQ(st->m_buffer[i][j], (i >= 1 && j >= 1) ? 1 : 0) << i << "," << j;
}

TEST_P(RunTest, PlantedFourByFourIsMarkedAtItsLowerRightOnly)
{
    test::SetFrame(*st, 12, 14);
    test::SetObject(*st, 4, 4);
    const char* rows[4] = {"1101", "0110", "1011", "0011"};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            st->m_object[r][k] = static_cast<Byte>(rows[r][k] - '0');
    test::Plant(*st, 3, 5);
    Run();
    // The top left is (3, 5) and the object is 4x4, so the lower right is (3 + 3, 5 + 3) = (6, 8).
    // The count of 1 then excludes a match at a shifted position.
    EXPECT_EQ(st->m_buffer[6][8], 1);
    EXPECT_EQ(CountMarks(12, 14), 1);
}

TEST_P(RunTest, AMaskOfOnesMatchesWhereverTheObjectFits)
{
    std::mt19937 rng(7);
    test::SetFrame(*st, 10, 11);
    test::FillRandom(&st->m_frame[0][0], 10, 11, kFrameStore, rng);
    test::SetObject(*st, 4, 6);
    test::FillRandom(&st->m_object[0][0], 4, 6, kObjectStore, rng);
    // A 1 in the mask makes its position match whatever the two bytes are. With the whole mask at
    // 1 the random data cannot matter, and only the fit decides: the first lower right corner of a
    // 4x6 object is (3, 5).
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 6; ++k)
            st->m_mask[r][k] = 1;
    Run();
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 11; ++j)
            EXPECT_EQ(st->m_buffer[i][j], (i >= 3 && j >= 5) ? 1 : 0) << i << "," << j;
}

TEST_P(RunTest, FoundAtTheFrameEdgesNeverWhenWiderThanTheFrame)
{
    std::mt19937 rng(11);
    test::SetFrame(*st, 8, 10);
    test::SetObject(*st, 2, 4);
    test::FillRandom(&st->m_object[0][0], 2, 4, kObjectStore, rng);
    // Top left positions of a 2x4 object in the four corners of an 8x10 frame: the largest row is
    // 8 - 2 = 6 and the largest column 10 - 4 = 6. For {0, 6} the mark is expected at (1, 9), in
    // the last column.
    const int corners[4][2] = {{0, 0}, {0, 6}, {6, 0}, {6, 6}};
    for (const auto& at : corners) {
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 10; ++j)
                st->m_frame[i][j] = 0;
        st->m_object[0][0] = 1;  // never matches the empty frame elsewhere
        test::Plant(*st, at[0], at[1]);
        Run();
        EXPECT_EQ(st->m_buffer[at[0] + 1][at[1] + 3], 1) << at[0] << "," << at[1];
        // The state is reused from corner to corner, so a count of 1 also shows that the mark of
        // the previous round is gone.
        EXPECT_EQ(CountMarks(8, 10), 1);
    }

    // Twelve columns cannot fit into ten, so no window exists and no mark may appear, whatever the
    // data.
    test::SetObject(*st, 2, 12);  // all zero, wider than the all-zero frame
    for (int k = 0; k < 12; ++k)
        st->m_object[0][k] = st->m_object[1][k] = 0;
    Run();
    EXPECT_EQ(CountMarks(8, 10), 0);
}

// An object or mask without rows or columns occurs nowhere, and nothing is
// written outside the buffer (the row and column before it belong to the
// fields declared in front of it).
TEST_P(RunTest, AnEmptyObjectMarksNothing)
{
    // Both dimensions zero, then each of them alone. With zero rows the formula for the lower
    // right row gives 0 + 0 - 1 = -1 for a window at row 0, a cell in front of the buffer.
    const int sizes[3][2] = {{0, 0}, {0, 4}, {4, 0}};
    for (const auto& size : sizes) {
        test::SetFrame(*st, 6, 6);
        test::SetObject(*st, size[0], size[1]);
        // Read after SetObject and before Run, so that a change of this field can only come from
        // the run.
        const int sizesBefore = st->m_nMaskCols;
        Run();
        EXPECT_EQ(CountMarks(6, 6), 0) << size[0] << "x" << size[1];
        EXPECT_EQ(st->m_nMaskCols, sizesBefore);
        EXPECT_EQ(st->m_nFrameRows, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(BothAlgorithms, RunTest, ::testing::Values(Algorithm::Parallel, Algorithm::Sequential),
                         [](const auto& info) {
                             // The returned text becomes the end of the test name, which may hold
                             // only letters, digits and underscores and must differ between
                             // parameters.
                             return info.param == Algorithm::Parallel ? "Parallel" : "Sequential";
                         });

TEST(SequentialTest, ComparesTheByteValuesThemselves)
{
    auto st = ProcessorState::Create();
    RecordingHost host;
    test::SetFrame(*st, 4, 4);
    test::SetObject(*st, 2, 2);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            st->m_frame[i][j] = 1;
    // A 2 among ones tells a comparison of values from one that only asks whether a byte is zero;
    // the latter would accept all nine windows.
    st->m_frame[2][2] = 2;
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 2; ++k)
            st->m_object[r][k] = 1;
    InitMedia(*st, host);
    EXPECT_EQ(RunSequential(*st, host), 1);
    // The four windows over (2, 2) miss; the other five match.
    int marks = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            marks += st->m_buffer[i][j];
    EXPECT_EQ(marks, 5);
    EXPECT_EQ(st->m_buffer[1][1], 1);
    // The window ending at (2, 2) covers (1, 1) to (2, 2) and so includes the 2, while the one
    // ending at (1, 1) holds only ones.
    EXPECT_EQ(st->m_buffer[2][2], 0);
}

// Random 0/1 data over many sizes: both algorithms agree with each other and
// with a direct check of every position. Objects are planted, some at the
// edges, so that there is something to find.
struct RandomCase {
    int frameRows, frameCols, objRows, objCols, maskPercent;
};

class RandomAgreementTest : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomAgreementTest, ParallelEqualsSequentialEqualsDirectCheck)
{
    const RandomCase c = GetParam();
    // The seed comes from the sizes, so a failing case produces the same data when it is run
    // again. For sizes 1, 1, 2, 2 it is 7919 + 31 + 14 + 2 = 7966.
    std::mt19937 rng(static_cast<unsigned>(c.frameRows * 7919 + c.frameCols * 31 + c.objRows * 7 + c.objCols));
    auto par = ProcessorState::Create();
    auto seq = ProcessorState::Create();
    RecordingHost host;
    // Sizes are set on both states here because the copies further down carry over only the frame,
    // object and mask arrays.
    for (ProcessorState* st : {par.get(), seq.get()}) {
        test::SetFrame(*st, c.frameRows, c.frameCols);
        test::SetObject(*st, c.objRows, c.objCols);
    }
    test::FillRandom(&par->m_frame[0][0], c.frameRows, c.frameCols, kFrameStore, rng);
    test::FillRandom(&par->m_object[0][0], c.objRows, c.objCols, kObjectStore, rng);
    test::FillRandom(&par->m_mask[0][0], c.objRows, c.objCols, kObjectStore, rng, c.maskPercent);
    // Planting needs a position where the object fits; otherwise maxRow or maxCol would be
    // negative and the distributions would have an invalid range.
    if (c.objRows <= c.frameRows && c.objCols <= c.frameCols) {
        const int maxRow = c.frameRows - c.objRows, maxCol = c.frameCols - c.objCols;
        std::uniform_int_distribution<int> row(0, maxRow), col(0, maxCol);
        test::Plant(*par, 0, 0);
        test::Plant(*par, maxRow, maxCol);
        // Plants may overlap and overwrite one another. The last one stays whole, which is why the
        // test later asks for at least one match and not three. With a 20x20 object in a 20x20
        // frame all three fall on (0, 0).
        test::Plant(*par, row(rng), col(rng));
    }
    std::memcpy(seq->m_frame, par->m_frame, sizeof par->m_frame);
    std::memcpy(seq->m_object, par->m_object, sizeof par->m_object);
    std::memcpy(seq->m_mask, par->m_mask, sizeof par->m_mask);

    InitMedia(*par, host);
    RunParallel(*par, host);
    InitMedia(*seq, host);
    RunSequential(*seq, host);

    const auto expected = test::ExpectedMarks(*par);
    EXPECT_EQ(test::BufferMarks(*par), expected);
    EXPECT_EQ(test::BufferMarks(*seq), expected);
    int found = 0;
    for (Byte b : expected)
        found += b;
    const bool fits = c.objRows <= c.frameRows && c.objCols <= c.frameCols;
    // Guards the comparison itself: if the direct check found nothing where an object was planted,
    // three equal empty results would otherwise pass.
    EXPECT_TRUE(fits ? found >= 1 : found == 0) << found;
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomAgreementTest,
                         ::testing::Values(RandomCase{1, 1, 2, 2, 0}, RandomCase{2, 2, 2, 2, 0},
                                           RandomCase{3, 5, 2, 2, 20}, RandomCase{7, 3, 2, 2, 0},
                                           RandomCase{9, 9, 4, 4, 10}, RandomCase{17, 23, 6, 4, 30},
                                           RandomCase{5, 40, 4, 12, 10}, RandomCase{33, 31, 8, 8, 40},
                                           RandomCase{6, 6, 8, 2, 0}, RandomCase{6, 6, 2, 8, 0},
                                           RandomCase{20, 20, 20, 20, 5}, RandomCase{61, 47, 20, 14, 25},
                                           RandomCase{128, 128, 2, 128, 50}, RandomCase{130, 130, 128, 128, 70},
                                           RandomCase{40, 40, 42, 10, 0}, RandomCase{1000, 1000, 2, 2, 0},
                                           RandomCase{1000, 1000, 4, 6, 20}, RandomCase{1000, 999, 8, 4, 10}),
                         [](const auto& info) {
                             const RandomCase& c = info.param;
                             // Gives names such as Frame9x9Object4x4. The mask percentage is not
                             // part of the name, so two cases with equal sizes would collide, and
                             // GoogleTest needs unique names.
                             return "Frame" + std::to_string(c.frameRows) + "x" + std::to_string(c.frameCols) +
                                    "Object" + std::to_string(c.objRows) + "x" + std::to_string(c.objCols);
                         });

}  // namespace

namespace {

// Whatever size a caller sets, the loops stay inside the storage (under ASan
// an overrun of the last medium leaves the heap block).
TEST(StorageBoundsTest, SizesBeyondTheStorageAreHeldToIt)
{
    auto st = ProcessorState::Create();
    RecordingHost host;
    // Both dimensions exceed the 1000 rows and columns that the following checks treat as the last
    // usable ones.
    test::SetFrame(*st, 5000, 1500);
    test::SetObject(*st, 2, 2);
    InitMedia(*st, host);
    RunParallel(*st, host);
    // The mark at (999, 999) belongs to the window over rows and columns 998 and 999, so the run
    // must reach the end of the usable area and not merely stop early.
    EXPECT_EQ(st->m_buffer[999][999], 1);
    RunSequential(*st, host);
    EXPECT_EQ(st->m_buffer[999][999], 1);
    ClearMedia(*st, host);
    ClearBuffer(*st, host);
    EXPECT_EQ(st->m_buffer[1001][1001], 0);
    EXPECT_EQ(st->m_trigC[999][999].state, 1);
}

}  // namespace
