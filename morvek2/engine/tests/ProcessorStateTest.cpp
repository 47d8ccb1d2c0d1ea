/*
 * Checks the processor state as a whole: its initial values, the media set up from the frame, the
 * clearing commands, the full reset and the comparison of two states. The fixture gives each test
 * a fresh state and a recording host; tests fill cells with known values, run an operation and
 * look at what it changed and what it left alone. Media setup depends on the frame size, the frame
 * cells and the loaded flag, so these are set before it.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/StateCompare.h"
#include "morvek2/engine/StatusTexts.h"

using namespace morvek2;
using morvek2::test::RecordingHost;

namespace {

class ProcessorStateTest : public ::testing::Test {
protected:
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    RecordingHost host;

    // Poisons every media field of one position so a later write shows.
    void Poison(int i, int j)
    {
        // 7 occurs in no prepared cell, where only 0 and 1 are expected, so untouched and written
        // positions cannot be confused.
        st->m_mediumA[i][j] = AElement{7, 7, 7, 7, 7, 7};
        st->m_trigB[i][j] = st->m_trigC[i][j] = TriggerElement{7, 7, 7, 7};
        st->m_linkB[i][j] = st->m_linkC[i][j] = LinkElement{7, 7, 7, 7};
        st->m_buffer[i][j] = 7;
    }
    bool Poisoned(int i, int j) const
    {
        return st->m_mediumA[i][j].bit == 7 && st->m_mediumA[i][j].inLeft == 7 && st->m_trigB[i][j].state == 7 &&
               st->m_trigC[i][j].q2 == 7 && st->m_linkB[i][j].chainIn == 7 && st->m_linkC[i][j].result == 7 &&
               st->m_buffer[i][j] == 7;
    }
    // The ready state is zero everywhere except for the triggers, which wait in state 1, and the
    // bit of medium A, which the caller supplies.
    bool Prepared(int i, int j, Byte bit) const
    {
        const AElement& a = st->m_mediumA[i][j];
        const auto trig = [](const TriggerElement& t) {
            return t.spare == 0 && t.state == 1 && t.q1 == 0 && t.q2 == 0;
        };
        const auto link = [](const LinkElement& l) {
            return l.inTop == 0 && l.chainIn == 0 && l.result == 0 && l.chainOut == 0;
        };
        return a.inLeft == 0 && a.inTop == 0 && a.outRight == 0 && a.outBottom == 0 && a.result == 0 && a.bit == bit &&
               trig(st->m_trigB[i][j]) && trig(st->m_trigC[i][j]) && link(st->m_linkB[i][j]) &&
               link(st->m_linkC[i][j]) && st->m_buffer[i][j] == 0;
    }
};

TEST_F(ProcessorStateTest, StartsWithTheInitialValues)
{
    EXPECT_EQ(st->m_nFrameRows, 1000);
    EXPECT_EQ(st->m_nFrameCols, 1000);
    EXPECT_EQ(st->m_nObjRows, 0);
    EXPECT_EQ(st->m_nObjCols, 0);
    EXPECT_EQ(st->m_nMaskRows, 0);
    EXPECT_EQ(st->m_nMaskCols, 0);
    EXPECT_EQ(st->m_nDisplayMode, 1);
    EXPECT_EQ(st->m_nGenWidth, 1000);
    EXPECT_EQ(st->m_nGenHeight, 1000);
    EXPECT_EQ(st->m_nCellWidth, 16);
    EXPECT_EQ(st->m_nCellHeight, 16);
    EXPECT_EQ(st->m_nBkRed + st->m_nBkGreen + st->m_nBkBlue, 3 * 255);
    EXPECT_EQ(st->m_pStepThread, nullptr);
    // The loaded flags start set although object and mask have no size yet; ResetAll, by contrast,
    // clears them.
    EXPECT_TRUE(st->m_bFrameLoaded && st->m_bObjectLoaded && st->m_bMaskLoaded);

    // Enabled at start: the three loads, "Загрузить объекты" and "СБРОС".
    const Byte enabled[] = {st->m_bEnableLoadFrame, st->m_bEnableLoadObject, st->m_bEnableLoadMask,
                            st->m_bEnableLoadObjects, st->m_bEnableReset};
    for (Byte b : enabled)
        EXPECT_EQ(b, 1);
    const Byte disabled[] = {st->m_bEnableSourceTable, st->m_bEnableRecognizedTable,
                             st->m_bEnableMultiRun,    st->m_bEnableGenerate,
                             st->m_bEnableCheckpoints, st->m_bEnableStop,
                             st->m_bEnableNextStep,    st->m_bEnableStepMode,
                             st->m_bEnableParallel,    st->m_bEnableSequential,
                             st->m_bEnableShowResult,  st->m_bEnableElementView,
                             st->m_bElementView,       st->m_bStepping};
    for (Byte b : disabled)
        EXPECT_EQ(b, 0);
    for (int k = 0; k < kShowCount; ++k)
        EXPECT_EQ(st->m_bEnableShow[k] + st->m_bShown[k], 0);
    for (int k = 0; k < kCheckpointCount; ++k)
        EXPECT_EQ(st->m_bCheckpoint[k], 0);
    for (auto& slot : st->m_recognized)
        for (auto& loc : slot)
            EXPECT_TRUE(loc.x == -1 && loc.y == -1);

    // Samples the first, an inner and the last row and column of the 1000 x 1000 frame instead of
    // visiting a million positions.
    for (int i : {0, 500, 999})
        for (int j : {0, 321, 999})
            EXPECT_TRUE(Prepared(i, j, 0)) << i << "," << j;
    // The margin is not part of the frame: its triggers are not set up.
    EXPECT_EQ(st->m_trigB[1000][3].state, 0);
}

TEST_F(ProcessorStateTest, InitMediaCoversOnlyTheFrameAndTakesItsBits)
{
    // Three rows and columns beyond the 5 x 7 frame are poisoned too. Neighbouring cells get
    // different bits, so a copy shifted by one shows: (0, 1) must hold 1 and (4, 6) 0, while (5,
    // 0) and (0, 7) stay poisoned.
    test::SetFrame(*st, 5, 7);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 10; ++j) {
            Poison(i, j);
            st->m_frame[i][j] = static_cast<Byte>((i + j) % 2);
        }

    InitMedia(*st, host);

    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 10; ++j) {
            const bool inside = i < 5 && j < 7;
            EXPECT_TRUE(inside ? Prepared(i, j, static_cast<Byte>((i + j) % 2)) : Poisoned(i, j)) << i << "," << j;
        }
    EXPECT_EQ(host.waitShown, 1);
    EXPECT_EQ(host.waitDepth, 0);
}

TEST_F(ProcessorStateTest, WithoutALoadedFrameOrAfterClearMediaMediumAHoldsNoBits)
{
    test::SetFrame(*st, 4, 4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            st->m_frame[i][j] = 1;

    // The frame cells keep their ones; with the flag off they must not reach medium A.
    st->m_bFrameLoaded = 0;
    InitMedia(*st, host);
    EXPECT_TRUE(Prepared(3, 3, 0));

    st->m_bFrameLoaded = 1;
    InitMedia(*st, host);
    EXPECT_TRUE(Prepared(3, 3, 1));
    // Nothing has touched the loaded flag or the frame cells since the last setup, so the zero
    // bits come from the command itself.
    ClearMedia(*st, host);
    EXPECT_TRUE(Prepared(3, 3, 0));
    EXPECT_TRUE(Prepared(0, 0, 0));
    // Two InitMedia calls and one ClearMedia, with one wait cursor each.
    EXPECT_EQ(host.waitShown, 3);
}

TEST_F(ProcessorStateTest, ClearBufferIncludesTheTwoWideMargin)
{
    test::SetFrame(*st, 5, 7);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 12; ++j)
            st->m_buffer[i][j] = 1;

    ClearBuffer(*st, host);

    // The cleared area is 7 x 9, two more than the frame each way: (6, 8) becomes 0, while (7, 8)
    // and (6, 9) keep 1. InitMedia, in contrast, stops at the frame edge.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(st->m_buffer[i][j], (i < 7 && j < 9) ? 0 : 1) << i << "," << j;
    EXPECT_EQ(host.repaints, 1);
}

TEST_F(ProcessorStateTest, ResetKeepsMatricesButClearsFlagsAndMedia)
{
    test::SetFrame(*st, 6, 8);
    test::SetObject(*st, 2, 4);
    // What the reset should keep gets a value other than the initial one, and flags it should
    // change are first put in the opposite state, so that neither kind of check passes by default.
    st->m_frame[2][3] = 1;
    st->m_object[1][1] = 1;
    st->m_mask[0][1] = 1;
    st->m_bCheckpoint[4] = 1;
    st->m_bElementView = 1;
    st->m_bStepping = 1;
    st->m_bEnableStop = 1;
    st->m_bEnableNextStep = 1;
    st->m_nDisplayMode = 0;
    st->m_nBkRed = 192;
    st->m_recognized[3][1] = {40, 80};
    EnableAlgorithmCommands(*st);
    st->m_bEnableShowResult = 1;
    st->m_bEnableMultiRun = st->m_bEnableGenerate = st->m_bEnableSourceTable = st->m_bEnableRecognizedTable = 1;
    st->m_bEnableLoadFrame = st->m_bEnableLoadObject = st->m_bEnableLoadMask = st->m_bEnableLoadObjects = 0;
    st->m_bEnableReset = 0;
    st->m_bEnableShow[kShowB] = st->m_bShown[kShowB] = st->m_bEnableShow[kShowMask] = 1;
    InitMedia(*st, host);
    // Guards the later check: the bit must be 1 before the reset for its 0 afterwards to mean
    // anything.
    ASSERT_EQ(st->m_mediumA[2][3].bit, 1);
    // assign(): gcc 12 at -O3 warns falsely about operator= of short literals.
    g_strFrameStatus.assign("T.BIT (2X3)");
    g_strObjectStatus.assign("O.OBJ (2X4)");
    g_strMaskStatus.assign("M.MSK (2X4)");

    ResetAll(*st, host);

    EXPECT_TRUE(st->m_bEnableLoadFrame && st->m_bEnableLoadObject && st->m_bEnableLoadMask &&
                st->m_bEnableLoadObjects && st->m_bEnableReset);
    EXPECT_FALSE(st->m_bFrameLoaded || st->m_bObjectLoaded || st->m_bMaskLoaded);
    EXPECT_FALSE(st->m_bEnableParallel || st->m_bEnableSequential || st->m_bEnableStepMode || st->m_bEnableShowResult ||
                 st->m_bEnableElementView || st->m_bEnableCheckpoints || st->m_bEnableSourceTable ||
                 st->m_bEnableRecognizedTable || st->m_bEnableMultiRun || st->m_bEnableGenerate);
    for (int k = 0; k < kShowCount; ++k)
        EXPECT_EQ(st->m_bEnableShow[k] + st->m_bShown[k], 0);
    // File name and size go, leaving the bare caption. These strings are globals, not part of the
    // state object.
    EXPECT_EQ(g_strFrameStatus, "Кадр");
    EXPECT_EQ(g_strObjectStatus, "Объект");
    EXPECT_EQ(g_strMaskStatus, "Маска");
    // Medium A loses the bit although frame cell (2, 3) keeps its 1.
    EXPECT_TRUE(Prepared(2, 3, 0));

    // Kept: matrices and sizes, checkpoints, view settings, the two stepping commands.
    EXPECT_EQ(st->m_frame[2][3], 1);
    EXPECT_EQ(st->m_object[1][1], 1);
    EXPECT_EQ(st->m_mask[0][1], 1);
    // Rows and columns in one number: 6 * 100 + 8 = 608, and for the object 2 * 100 + 4 = 204.
    EXPECT_EQ(st->m_nFrameRows * 100 + st->m_nFrameCols, 608);
    EXPECT_EQ(st->m_nObjRows * 100 + st->m_nObjCols, 204);
    EXPECT_EQ(st->m_bCheckpoint[4], 1);
    EXPECT_TRUE(st->m_bElementView && st->m_bStepping && st->m_bEnableStop && st->m_bEnableNextStep);
    EXPECT_EQ(st->m_nDisplayMode, 0);
    EXPECT_EQ(st->m_nBkRed, 192);
    EXPECT_EQ(st->m_recognized[3][1].x, 40);
}

}  // namespace

namespace {

TEST(FirstDifferenceTest, NamesTheFirstDifferingFieldMarginsIncluded)
{
    auto a = ProcessorState::Create();
    auto b = ProcessorState::Create();
    EXPECT_EQ(FirstDifference(*a, *b), std::nullopt);

    // Differences are added from later fields to earlier ones and none is taken back, so the
    // report must move forward at each step. This one lies in the margin, beyond the 1000 x 1000
    // frame.
    b->m_trigC[1001][1001].q2 = 1;
    EXPECT_EQ(FirstDifference(*a, *b), "m_trigC[1001][1001].q2: 0 != 1");
    b->m_mediumA[3][5].outBottom = 1;
    EXPECT_EQ(FirstDifference(*a, *b), "m_mediumA[3][5].outBottom: 0 != 1");
    b->m_bCheckpoint[3] = 1;
    EXPECT_EQ(FirstDifference(*a, *b), "m_bCheckpoint[3]: 0 != 1");
    // The value of the first argument stands on the left: 4 in a, 0 in b.
    a->m_nObjCols = 4;
    EXPECT_EQ(FirstDifference(*a, *b), "m_nObjCols: 4 != 0");
}

}  // namespace
