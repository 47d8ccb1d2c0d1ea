#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "DiffSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/fastengine/FastEngine.h"
#include "morvek2/fastengine/MultiObject.h"

namespace morvek2::test {
namespace {

// Two states fed the same data: one runs the literal operations, the other the
// fast engine. Both live for the whole suite, so every case also starts from
// whatever the previous ones left in the arrays (stale values included).
class FastVsLiteral : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_literal = ProcessorState::Create().release();
        s_fast = ProcessorState::Create().release();
        s_engine = new FastEngine(*s_fast);
    }
    static void TearDownTestSuite()
    {
        delete s_engine;
        delete s_fast;
        delete s_literal;
    }

    static void Load(const Case& c, unsigned seed)
    {
        LoadCase(*s_literal, c, seed);
        LoadCase(*s_fast, c, seed);
    }

    static void Parallel()
    {
        InitMedia(*s_literal, s_host);
        RunParallel(*s_literal, s_host);
        s_engine->InitMedia(s_host);
        s_engine->RunParallel(s_host);
        s_engine->WriteBack();
    }

    static void Sequential()
    {
        InitMedia(*s_literal, s_host);
        RunSequential(*s_literal, s_host);
        s_engine->InitMedia(s_host);
        s_engine->RunSequential(s_host);
        s_engine->WriteBack();
    }

    // Both engines run both algorithms on the case and must leave the same state.
    static void CompareBothRuns(const Case& c, unsigned seed)
    {
        Load(c, seed);
        CompareBothRunsLoaded(c);
    }

    static void CompareBothRunsLoaded(const Case& c)
    {
        SCOPED_TRACE(::testing::Message() << c);
        Parallel();
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "") << "parallel";
        Sequential();
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "") << "sequential";
    }

    static inline ProcessorState* s_literal = nullptr;
    static inline ProcessorState* s_fast = nullptr;
    static inline FastEngine* s_engine = nullptr;
    static inline NullHost s_host;
};

TEST_F(FastVsLiteral, ParallelAndSequentialOverSizesAndDensities)
{
    const Case cases[] = {
        {1, 1, 2, 2, 50, 0, 0},
        {2, 2, 2, 2, 0, 0, 0},
        {3, 5, 2, 2, 100, 0, 0},
        {7, 9, 2, 2, 50, 25, 1},
        {12, 17, 4, 4, 50, 0, 2},
        {16, 20, 4, 6, 0, 0, 0},
        {16, 20, 6, 4, 100, 50, 0},
        {30, 40, 6, 6, 50, 100, 0},
        {25, 70, 8, 10, 50, 25, 3},
        {40, 66, 10, 20, 50, 25, 3},
        {45, 130, 20, 20, 50, 25, 3},
        {33, 65, 2, 8, 30, 10, 2},
        {41, 129, 8, 2, 70, 90, 2},
        {60, 200, 20, 20, 0, 0, 0},
        {64, 64, 12, 14, 50, 50, 2},
        // Sparse frames: objects compare their ones first.
        {90, 300, 20, 20, 5, 30, 3},
        {70, 260, 16, 40, 10, 0, 2},
        {50, 190, 6, 6, 5, 0, 0},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(CompareBothRuns(c, seed++));
    }
}

TEST_F(FastVsLiteral, EveryWidthNearTheWordEdges)
{
    unsigned seed = 100;
    for (int cols : {1,   2,   3,   4,   62,  63,  64,  65,  66,  126, 127, 128, 129, 130, 190, 191, 192, 193, 194,
                     254, 255, 256, 257, 258, 318, 319, 320, 321, 446, 447, 448, 449, 510, 511, 512, 513, 1000}) {
        for (const auto& [R, C] : {std::pair{2, 2}, std::pair{4, 6}}) {
            const Case c{5 + cols % 7, cols, R, C, 50, 25, 2};
            ASSERT_NO_FATAL_FAILURE(CompareBothRuns(c, seed++));
        }
    }
}

// Object rows alike are matched once per frame row for all of them; on these
// frames that match reaches the last words of a row.
TEST_F(FastVsLiteral, ObjectRowsAlikeOnWideFrames)
{
    const Case cases[] = {
        {40, 1000, 12, 12, 50, 0, 0},
        {40, 1000, 8, 20, 5, 25, 0},
        {30, 700, 6, 6, 50, 0, 0},
    };
    unsigned seed = 150;
    for (const Case& c : cases) {
        Load(c, seed++);
        for (ProcessorState* st : {s_literal, s_fast}) {
            for (int r = 1; r < c.R; ++r) {
                std::copy(st->m_object[0], st->m_object[0] + c.C, st->m_object[r]);
                std::copy(st->m_mask[0], st->m_mask[0] + c.C, st->m_mask[r]);
            }
            for (int r = 0; r < c.R; ++r)
                for (int k = 0; k < c.C; ++k)
                    st->m_frame[3 + r][c.cols - 40 + k] = st->m_object[r][k];
        }
        ASSERT_NO_FATAL_FAILURE(CompareBothRunsLoaded(c));
    }
}

// The literal run of a 128 x 128 object takes 4096 polls; under
// ThreadSanitizer (which looks for races, of which a single thread has none)
// that alone would take minutes, so it runs in the other builds only.
#if defined(__SANITIZE_THREAD__)
constexpr bool kFullSizeObjects = false;
#else
constexpr bool kFullSizeObjects = true;
#endif

TEST_F(FastVsLiteral, ObjectsUpTo128AndLargerThanTheFrame)
{
    const Case cases[] = {
        {128, kFullSizeObjects ? 129 : 0, 128, 128, 0, 0, 0},
        {70, 90, 64, 64, 50, 25, 1},
        {120, 200, 128, 20, 50, 25, 1},
        {10, 10, 12, 4, 50, 0, 0},
        {10, 10, 4, 12, 50, 0, 0},
        {10, 10, 12, 12, 0, 100, 0},
        {1, 64, 2, 2, 0, 0, 0},
        {64, 1, 2, 2, 0, 0, 0},
        {3, 200, 4, 2, 50, 50, 0},
    };
    unsigned seed = 200;
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(CompareBothRuns(c, seed++));
    }
}

// A frame size changed without InitMedia: the engine hands its state to the
// arrays and the literal operations go on from there.
TEST_F(FastVsLiteral, FrameSizeChangedBetweenOperations)
{
    Load({40, 50, 4, 4, 0, 0, 0}, 1300);
    InitMedia(*s_literal, s_host);
    RunParallel(*s_literal, s_host);
    s_engine->InitMedia(s_host);
    s_engine->RunParallel(s_host);
    s_literal->m_nFrameRows = s_fast->m_nFrameRows = 30;
    s_literal->m_nFrameCols = s_fast->m_nFrameCols = 70;
    RunParallel(*s_literal, s_host);
    s_engine->RunParallel(s_host);
    EXPECT_FALSE(s_engine->Tracking());
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
}

// The multi-object run starts objects of any size without a size check; empty
// frames too.
TEST_F(FastVsLiteral, OddAndEmptyObjectsRunUnchecked)
{
    const Case cases[] = {
        {20, 30, 3, 5, 50, 25, 2}, {20, 30, 5, 3, 50, 0, 2}, {20, 30, 1, 1, 50, 0, 0}, {20, 30, 1, 6, 0, 0, 0},
        {20, 30, 7, 1, 0, 0, 0},   {20, 30, 0, 4, 50, 0, 0}, {20, 30, 4, 0, 50, 0, 0}, {20, 30, 9, 9, 50, 25, 2},
        {20, 30, 21, 3, 50, 0, 0}, {0, 30, 2, 2, 0, 0, 0},   {20, 0, 2, 2, 0, 0, 0},   {0, 0, 4, 4, 0, 0, 0},
        {1, 30, 2, 2, 0, 0, 0},
    };
    unsigned seed = 300;
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(CompareBothRuns(c, seed++));
    }
}

// Rows and columns beyond a smaller frame keep what a larger one left there;
// none of it may reach the used part, and the margins must come out alike.
TEST_F(FastVsLiteral, SmallerFrameAfterALargerOne)
{
    unsigned seed = 400;
    const Case sequence[] = {{150, 260, 6, 6, 0, 0, 0},  {37, 45, 4, 4, 50, 25, 2}, {36, 44, 2, 6, 0, 0, 0},
                             {80, 100, 8, 8, 0, 50, 0},  {79, 99, 6, 2, 50, 0, 3},  {1, 1, 2, 2, 0, 0, 0},
                             {80, 100, 10, 10, 0, 0, 0}, {12, 7, 4, 4, 0, 0, 0}};
    for (const Case& c : sequence) {
        SCOPED_TRACE(::testing::Message() << c);
        Load(c, seed++);
        Parallel();
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    }
}

// Runs on a state the engine did not just prepare: the parallel run then takes
// the step-by-step path, the sequential run adds its marks to the buffer.
TEST_F(FastVsLiteral, RunsWithoutInitMediaInBetween)
{
    Load({30, 50, 6, 4, 0, 25, 0}, 500);
    InitMedia(*s_literal, s_host);
    s_engine->InitMedia(s_host);
    RunSequential(*s_literal, s_host);
    s_engine->RunSequential(s_host);
    RunParallel(*s_literal, s_host);
    s_engine->RunParallel(s_host);
    RunParallel(*s_literal, s_host);
    s_engine->RunParallel(s_host);
    s_engine->WriteBack();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    s_literal->m_nObjRows = s_fast->m_nObjRows = 2;
    s_literal->m_nObjCols = s_fast->m_nObjCols = 2;
    RunSequential(*s_literal, s_host);
    s_engine->RunSequential(s_host);
    s_engine->WriteBack();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
}

TEST_F(FastVsLiteral, MultiObjectLoopWritesBackOnceAtTheEnd)
{
    Case frame{300, 400, 20, 20, 50, 0, 0};
    Load(frame, 600);
    for (int k = 0; k < 6; ++k) {
        const int R = 2 + 2 * (k % 4), C = 20 - 3 * k;
        // New object only; the frame stays.
        for (ProcessorState* st : {s_literal, s_fast}) {
            std::mt19937 same(700 + k);
            st->m_nObjRows = st->m_nMaskRows = R;
            st->m_nObjCols = st->m_nMaskCols = C;
            for (int r = 0; r < R; ++r)
                for (int c = 0; c < C; ++c) {
                    st->m_object[r][c] = same() & 1;
                    st->m_mask[r][c] = same() % 4 == 0;
                }
            for (int p = 0; p < 3; ++p)
                for (int r = 0; r < R; ++r)
                    for (int c = 0; c < C; ++c)
                        st->m_frame[40 * p + 10 * k + r][100 * p + c] = st->m_object[r][c];
        }
        InitMedia(*s_literal, s_host);
        RunParallel(*s_literal, s_host);
        s_engine->InitMedia(s_host);
        s_engine->RunParallel(s_host);
        Localization marks[5];
        const int n = s_engine->CollectMarks(marks, 5);
        std::vector<Localization> expected;
        for (int i = 0; i < 300; ++i)
            for (int j = 0; j < 400; ++j)
                if (s_literal->m_buffer[i][j] == 1 && expected.size() < 5)
                    expected.push_back({j + 1, i + 1});
        ASSERT_EQ(n, static_cast<int>(expected.size())) << "object " << k;
        EXPECT_GE(n, 3) << "object " << k;
        for (int m = 0; m < n; ++m) {
            EXPECT_EQ(marks[m].x, expected[m].x);
            EXPECT_EQ(marks[m].y, expected[m].y);
        }
    }
    s_engine->WriteBack();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
}

// The catalogue loop against the literal one, both variants, with an object
// that cannot be read among them.
TEST_F(FastVsLiteral, CatalogueLoopMatchesTheLiteralLoop)
{
    constexpr int kCount = 7;
    for (int variant : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "variant " << variant);
        Load({200, 240, 2, 2, 0, 0, 0}, 650);
        auto loader = [](ProcessorState& st) {
            return [&st](int k) {
                if (k == 3)
                    return false;
                const int R = 2 + k % 5, C = 4 + 3 * (k % 3);
                std::mt19937 same(900 + k);
                st.m_nObjRows = st.m_nMaskRows = R;
                st.m_nObjCols = st.m_nMaskCols = C;
                for (int r = 0; r < R; ++r)
                    for (int c = 0; c < C; ++c) {
                        st.m_object[r][c] = same() % 3 == 0;
                        st.m_mask[r][c] = st.m_object[r][c] == 0;
                    }
                return true;
            };
        };
        // A frame drawn from the objects, some of them more than five times.
        for (ProcessorState* st : {s_literal, s_fast}) {
            auto load = loader(*st);
            for (int k = 0; k < kCount; ++k) {
                if (!load(k))
                    continue;
                for (int p = 0; p < 3 + k % 5; ++p)
                    for (int r = 0; r < st->m_nObjRows; ++r)
                        for (int c = 0; c < st->m_nObjCols; ++c)
                            st->m_frame[25 * k + r][30 * p + c] = st->m_object[r][c];
            }
            st->m_nMultiVariant = variant;
            for (auto& slot : st->m_recognized)
                for (auto& loc : slot)
                    loc = {-1, -1};
        }
        auto literalLoad = loader(*s_literal);
        for (int k = 0; k < kCount; ++k) {
            InitMedia(*s_literal, s_host);
            if (!literalLoad(k))
                continue;
            if (variant == 0)
                RunParallel(*s_literal, s_host);
            else
                RunSequential(*s_literal, s_host);
            int n = 0;
            for (int i = 0; i < s_literal->m_nFrameRows; ++i)
                for (int j = 0; j < s_literal->m_nFrameCols; ++j)
                    if (s_literal->m_buffer[i][j] == 1 && n < kMaxLocalizations)
                        s_literal->m_recognized[k][n++] = {j + 1, i + 1};
        }
        RecognizeCatalogue(*s_engine, *s_fast, s_host, kCount, loader(*s_fast));
        s_engine->WriteBack();
        int found = 0;
        for (int k = 0; k < kMaxObjects; ++k)
            for (int n = 0; n < kMaxLocalizations; ++n) {
                EXPECT_EQ(s_fast->m_recognized[k][n].x, s_literal->m_recognized[k][n].x) << k << " " << n;
                EXPECT_EQ(s_fast->m_recognized[k][n].y, s_literal->m_recognized[k][n].y) << k << " " << n;
                found += s_fast->m_recognized[k][n].x != -1;
            }
        EXPECT_GE(found, 20);
        EXPECT_EQ(s_fast->m_recognized[3][0].x, -1);
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    }
}

// The object or the mask changed in place, sizes kept, after a run that
// nothing has read: the next run compares what they hold then.
TEST_F(FastVsLiteral, ObjectChangedInPlaceBetweenRuns)
{
    const Case c{120, 300, 6, 9, 50, 20, 4};
    auto flip = [](Byte& b) { b = static_cast<Byte>(1 - b); };
    const std::function<void(ProcessorState&)> changes[] = {
        [&](ProcessorState& st) { flip(st.m_object[0][0]); },
        [&](ProcessorState& st) { flip(st.m_object[5][7]); },
        [&](ProcessorState& st) { st.m_mask[3][3] = 1 - st.m_mask[3][3]; },
    };
    for (const auto& change : changes) {
        Load(c, 4242);
        s_engine->InitMedia(s_host);
        s_engine->RunParallel(s_host);
        change(*s_literal);
        change(*s_fast);
        s_engine->InitMedia(s_host);
        s_engine->RunParallel(s_host);
        InitMedia(*s_literal, s_host);
        RunParallel(*s_literal, s_host);
        s_engine->WriteBack();
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    }
}

// Objects found at nearly every position, from the first row or from half-way
// down: the row-by-row match takes over from the position-by-position one.
TEST_F(FastVsLiteral, FramesMatchedAlmostEverywhere)
{
    const Case cases[] = {
        {300, 500, 20, 20, 0, 10, 0},
        {240, 1000, 3, 64, 100, 0, 0},
        {400, 200, 9, 2, 0, 0, 0},
    };
    for (const Case& c : cases)
        for (const bool fromHalfway : {false, true}) {
            SCOPED_TRACE(fromHalfway ? "blank from half-way" : "blank throughout");
            Load(fromHalfway ? Case{c.rows, c.cols, c.R, c.C, 50, c.maskPct, 2} : c, 810);
            if (fromHalfway)
                for (ProcessorState* st : {s_literal, s_fast})
                    for (int i = c.rows / 2; i < c.rows; ++i)
                        for (int j = 0; j < c.cols; ++j)
                            st->m_frame[i][j] = c.onePct == 100 ? 1 : 0;
            CompareBothRunsLoaded(c);
        }
}

// The steps in any order, not only the fifteen-step one: every field must
// follow the literal operations after each of them.
TEST_F(FastVsLiteral, StepsInRandomOrder)
{
    for (unsigned seed = 0; seed < 12; ++seed) {
        const Case c{5 + static_cast<int>(seed) * 3,
                     60 + static_cast<int>(seed) * 5,
                     1 + static_cast<int>(seed % 4),
                     4,
                     30,
                     20,
                     2};
        SCOPED_TRACE(::testing::Message() << c << " seed " << seed);
        Load(c, 1100 + seed);
        InitMedia(*s_literal, s_host);
        s_engine->InitMedia(s_host);
        std::mt19937 rng(seed);
        for (int step = 0; step < 40; ++step) {
            const int op = static_cast<int>(rng() % 8);
            const int s = static_cast<int>(rng() % 3), u = static_cast<int>(rng() % 3);
            switch (op) {
            case 0:
                ClearBuffer(*s_literal, s_host);
                s_engine->ClearBuffer(*s_fast, s_host);
                break;
            case 1:
                SetMediumB(*s_literal);
                s_engine->SetMediumB(*s_fast);
                break;
            case 2:
                TakeWindow(*s_literal, s, u);
                s_engine->TakeWindow(*s_fast, s, u);
                PollFrame(*s_literal, s_host);
                s_engine->PollFrame(*s_fast, s_host);
                break;
            case 3:
            case 4:
                FeedRowMedium(*s_literal, op - 3);
                s_engine->FeedRowMedium(*s_fast, op - 3);
                break;
            case 5:
            case 6:
                FeedColumnMedium(*s_literal, op - 5);
                s_engine->FeedColumnMedium(*s_fast, op - 5);
                break;
            default:
                RunSequential(*s_literal, s_host);
                s_engine->RunSequential(s_host);
                break;
            }
            s_engine->WriteBack();
            ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "") << "after step " << step << " (op " << op << ")";
        }
    }
}

// The poll leaves resultA alone in row 0 and column 0. The fifteen steps never
// set it there, but marks of a sequential run in row 0 fed through medium B do.
TEST_F(FastVsLiteral, PollKeepsResultOfRowZero)
{
    Load({12, 70, 1, 2, 0, 0, 0}, 1200);
    InitMedia(*s_literal, s_host);
    s_engine->InitMedia(s_host);
    RunSequential(*s_literal, s_host);
    s_engine->RunSequential(s_host);
    for (int phase : {0, 1}) {
        FeedRowMedium(*s_literal, phase);
        s_engine->FeedRowMedium(*s_fast, phase);
    }
    ASSERT_EQ(s_literal->m_mediumA[0][5].result, 1);
    TakeWindow(*s_literal, 0, 0);
    s_engine->TakeWindow(*s_fast, 0, 0);
    PollFrame(*s_literal, s_host);
    s_engine->PollFrame(*s_fast, s_host);
    s_engine->WriteBack();
    EXPECT_EQ(s_fast->m_mediumA[0][5].result, 1);
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
}

// Frames holding other values than 0 and 1 are left to the literal operations.
TEST_F(FastVsLiteral, FrameValuesOtherThanZeroAndOne)
{
    Load({20, 20, 4, 4, 50, 0, 1}, 800);
    s_literal->m_frame[3][4] = s_fast->m_frame[3][4] = 2;
    Parallel();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    EXPECT_FALSE(s_engine->Tracking());
    Sequential();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    Load({20, 20, 4, 4, 50, 0, 1}, 801);
    Parallel();
    EXPECT_TRUE(s_engine->Tracking());
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    // Rows packed many bytes at a time: a stray value in the middle of a row,
    // in its last bytes, odd or with only its top bit set, is seen all the same.
    const struct {
        int cols, col;
        Byte value;
    } strays[] = {{100, 40, 2}, {100, 99, 3}, {1000, 999, 0x80}, {70, 64, 0xFF}, {33, 0, 5}};
    for (const auto& stray : strays) {
        SCOPED_TRACE(::testing::Message() << stray.cols << " columns, " << int(stray.value) << " at " << stray.col);
        Load({6, stray.cols, 2, 2, 50, 0, 0}, 803);
        s_literal->m_frame[4][stray.col] = s_fast->m_frame[4][stray.col] = stray.value;
        Parallel();
        EXPECT_FALSE(s_engine->Tracking());
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    }
    // In the object a 2 counts as a 1 for the poll; the sequential run
    // compares the bytes, so a compared 2 occurs nowhere, a masked one does.
    for (Byte mask : {0, 1}) {
        Load({20, 20, 4, 4, 50, 0, 1}, 802);
        for (ProcessorState* st : {s_literal, s_fast}) {
            st->m_object[1][2] = 2;
            st->m_mask[1][2] = mask;
        }
        Parallel();
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
        Sequential();
        ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    }
}

TEST_F(FastVsLiteral, UnloadedFrameAndClearMedia)
{
    Load({25, 33, 4, 4, 0, 0, 0}, 900);
    s_literal->m_bFrameLoaded = s_fast->m_bFrameLoaded = 0;
    Parallel();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    s_literal->m_bFrameLoaded = s_fast->m_bFrameLoaded = 1;
    ClearMedia(*s_literal, s_host);
    s_engine->ClearMedia(s_host);
    RunParallel(*s_literal, s_host);
    s_engine->RunParallel(s_host);
    s_engine->WriteBack();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
}

// Copies of the object that differ from it in one element only: the first,
// the last or one in the middle of what a word compares, so a kernel that
// stops a word one element early or late marks them. Objects wider than a
// word too, whose rows span two when checked whole.
TEST_F(FastVsLiteral, NearMissesDifferInOneElement)
{
    for (const auto& [R, C, cols] : {std::tuple{12, 20, 300}, std::tuple{6, 100, 700}, std::tuple{4, 128, 1000}})
        for (int density : {50, 5}) {
            const Case c{70, cols, R, C, density, 0, 0};
            SCOPED_TRACE(::testing::Message() << c);
            Load(c, 1400 + density);
            const int spots[][2] = {{0, 0}, {R - 1, C - 1}, {R / 2, C / 2 + 1}, {R - 1, 0}, {0, C - 1}};
            const int step = (cols - C) / 6;
            for (int p = 0; p < 6; ++p) {
                // The last copy at the right edge of the frame.
                const int top = 4 + 9 * p, left = p == 5 ? cols - C : 10 + step * p;
                for (ProcessorState* st : {s_literal, s_fast}) {
                    for (int r = 0; r < c.R; ++r)
                        for (int k = 0; k < c.C; ++k)
                            st->m_frame[top + r][left + k] = st->m_object[r][k];
                    if (p < 5)
                        st->m_frame[top + spots[p][0]][left + spots[p][1]] ^= 1;
                }
            }
            Parallel();
            ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "") << "parallel";
            EXPECT_EQ(s_fast->m_buffer[4 + 45 + R - 1][cols - 1], 1);
            Sequential();
            ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "") << "sequential";
        }
}

// A fused run leaves its chain planes to be worked out when read: each step
// right after it, with no write-back in between, must see them.
TEST_F(FastVsLiteral, StepsRightAfterARunSeeItsWholeState)
{
    for (int op = 0; op < 6; ++op) {
        for (const auto& [R, C] : {std::pair{6, 8}, std::pair{2, 6}, std::pair{6, 2}}) {
            const Case c{30, 140, R, C, 40, 20, 2};
            SCOPED_TRACE(::testing::Message() << c << " op " << op);
            Load(c, 1500 + op);
            InitMedia(*s_literal, s_host);
            RunParallel(*s_literal, s_host);
            s_engine->InitMedia(s_host);
            s_engine->RunParallel(s_host);
            switch (op) {
            case 0:
            case 1:
                FeedRowMedium(*s_literal, op);
                s_engine->FeedRowMedium(*s_fast, op);
                break;
            case 2:
            case 3:
                FeedColumnMedium(*s_literal, op - 2);
                s_engine->FeedColumnMedium(*s_fast, op - 2);
                break;
            case 4:
                TakeWindow(*s_literal, 1, 0);
                s_engine->TakeWindow(*s_fast, 1, 0);
                PollFrame(*s_literal, s_host);
                s_engine->PollFrame(*s_fast, s_host);
                break;
            default:
                SetMediumB(*s_literal);
                s_engine->SetMediumB(*s_fast);
                FeedColumnMedium(*s_literal, 1);
                s_engine->FeedColumnMedium(*s_fast, 1);
                break;
            }
            s_engine->WriteBack();
            ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
        }
    }
}

// The object and mask may be replaced after a run and before anything looks
// at the state: what is written back is still the run's.
TEST_F(FastVsLiteral, ObjectReplacedBeforeTheWriteBack)
{
    Load({40, 100, 8, 8, 50, 25, 3}, 1600);
    InitMedia(*s_literal, s_host);
    RunParallel(*s_literal, s_host);
    s_engine->InitMedia(s_host);
    s_engine->RunParallel(s_host);
    for (ProcessorState* st : {s_literal, s_fast})
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k) {
                st->m_object[r][k] ^= 1;
                st->m_mask[r][k] = 0;
            }
    s_engine->WriteBack();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
}

// One full-size frame: the literal engine is slow, so a small object.
TEST_F(FastVsLiteral, FullSizeFrame)
{
    Load({1000, 1000, 4, 4, 50, 25, 5}, 1000);
    Parallel();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
    Load({1000, 1000, 6, 6, 50, 25, 5}, 1001);
    Sequential();
    ASSERT_EQ(FirstDifference(*s_literal, *s_fast), "");
}

}  // namespace
}  // namespace morvek2::test
