/*
 * Checks the steps of the recognition algorithm on small frames worked out by hand. Polling
 * compares a 2 x 2 window with the frame bits in medium A and marks matches in the buffer; feeding
 * passes the buffer through the triggers and links of medium B or C and writes the combined result
 * back. Feeding takes two calls, phase 0 before phase 1, because the triggers keep the first bit
 * in their state. The size check decides beforehand whether the algorithm commands stay enabled.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"

using namespace morvek2;
using morvek2::test::RecordingHost;

namespace {

struct TriggerCase {
    Byte stateBefore, input, stateAfter, q1, q2;
};

TEST(TriggerStepTest, FollowsTheTransitionTable)
{
    // Columns are state, input, new state, q1, q2. From state 1 an input of 0 leads to 2 and 1 to
    // 3, so the state remembers the first bit; the second input returns to 1 with the first bit in
    // q1 and the second in q2. Only 0 after 0 stays in state 2.
    const TriggerCase cases[] = {
        {1, 0, 2, 0, 0}, {1, 1, 3, 1, 0}, {2, 0, 2, 0, 0}, {2, 1, 1, 0, 1}, {3, 0, 1, 1, 0}, {3, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        // The 9s make sure that both outputs are written, even where the expected value is 0.
        TriggerElement t{0, c.stateBefore, 9, 9};
        TriggerStep(t, c.input);
        EXPECT_EQ(t.state, c.stateAfter) << int(c.stateBefore) << "/" << int(c.input);
        EXPECT_EQ(t.q1, c.q1) << int(c.stateBefore) << "/" << int(c.input);
        EXPECT_EQ(t.q2, c.q2) << int(c.stateBefore) << "/" << int(c.input);
        EXPECT_EQ(t.spare, 0);
    }
}

TEST(TriggerStepTest, OtherInputsOrStatesLeaveTheTriggerUnchanged)
{
    // Paired by index with the inputs: a valid state with input 2, then states 0 and 4 with valid
    // inputs. Outputs 5 and 6 must survive.
    const TriggerElement cases[] = {{0, 1, 5, 6}, {0, 0, 5, 6}, {0, 4, 5, 6}};
    const Byte inputs[] = {2, 0, 1};
    for (int n = 0; n < 3; ++n) {
        TriggerElement t = cases[n];
        TriggerStep(t, inputs[n]);
        EXPECT_EQ(t.state, cases[n].state);
        EXPECT_EQ(t.q1, 5);
        EXPECT_EQ(t.q2, 6);
    }
}

class RecognitionTest : public ::testing::Test {
protected:
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    RecordingHost host;

    // The width is taken from the last row, so rows must be equally long and hold digits.
    // InitMedia comes last because it needs the size and copies the cells into medium A.
    void LoadFrame(std::initializer_list<const char*> rows)
    {
        int i = 0, cols = 0;
        for (const char* row : rows) {
            cols = 0;
            for (const char* p = row; *p; ++p)
                st->m_frame[i][cols++] = static_cast<Byte>(*p - '0');
            ++i;
        }
        test::SetFrame(*st, i, cols);
        InitMedia(*st, host);
    }
};

TEST_F(RecognitionTest, TakeWindowCopiesTheTwoByTwoBlockOfObjectAndMask)
{
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k) {
            st->m_object[r][k] = static_cast<Byte>(r * 10 + k);
            st->m_mask[r][k] = static_cast<Byte>(100 + r * 10 + k);
        }
    // The column pair comes first, then the row pair: 2 and 1 select columns 4-5 and rows 2-3,
    // hence 24 at the top left.
    TakeWindow(*st, 2, 1);
    EXPECT_EQ(st->m_winObject[0][0], 24);
    EXPECT_EQ(st->m_winObject[0][1], 25);
    EXPECT_EQ(st->m_winObject[1][0], 34);
    EXPECT_EQ(st->m_winObject[1][1], 35);
    EXPECT_EQ(st->m_winMask[1][0], 134);
}

// Worked by hand: window rows "10" and "01" over a 3 x 4 frame. After the
// poll outBottom(i, k) holds the first window row's match at row i (it is
// written last), inTop(i + 1, k) the same value, and the only full match is
// the block of rows 0-1, columns 0-1.
TEST_F(RecognitionTest, PollLeavesTheValuesOfItsLoopOrder)
{
    LoadFrame({"1011", "0110", "1100"});
    st->m_winObject[0][0] = 1;
    st->m_winObject[0][1] = 0;
    st->m_winObject[1][0] = 0;
    st->m_winObject[1][1] = 1;

    PollFrame(*st, host);

    // Frame bits appear one column to the right in inLeft, and column 0 holds 1 even in the second
    // row, whose first bit is 0.
    const Byte inLeft[3][5] = {{1, 1, 0, 1, 1}, {1, 0, 1, 1, 0}, {1, 1, 1, 0, 0}};
    const Byte outBottom[4][4] = {{0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 0, 0}};
    const Byte inTop[5][4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 0, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(st->m_mediumA[i][j].inLeft, inLeft[i][j]) << i << "," << j;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(st->m_mediumA[i][j].outRight, st->m_frame[i][j]);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(st->m_mediumA[i][j].outBottom, outBottom[i][j]) << i << "," << j;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(st->m_mediumA[i][j].inTop, inTop[i][j]) << i << "," << j;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // A match is marked at the bottom right cell of its block, so the block at rows 0-1
            // and columns 0-1 sets (1, 1).
            const Byte expected = (i == 1 && j == 1) ? 1 : 0;
            EXPECT_EQ(st->m_buffer[i][j], expected) << i << "," << j;
            if (i < 4 && j < 4) {
                EXPECT_EQ(st->m_mediumA[i][j].result, expected) << i << "," << j;
            }
        }
    EXPECT_EQ(host.repaints, 1);
}

TEST_F(RecognitionTest, PollWithAMaskedElementMatchesAnything)
{
    LoadFrame({"1011", "0110", "1100"});
    st->m_winObject[0][0] = 1;  // rows "1?" over "?0"
    // A 1 in the window mask switches off the comparison of that element. Object element (1, 1) is
    // not set here and relies on the zero of a fresh state.
    st->m_winMask[0][1] = 1;
    st->m_winMask[1][0] = 1;
    PollFrame(*st, host);
    // Blocks with 1 at the top left and 0 at the bottom right.
    const Byte expected[3][4] = {{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 1}};
    // The mark at (1, 3) comes from 1 at (0, 2) and 0 at (1, 3); (2, 2) and (2, 3) follow from the
    // ones at (1, 1) and (1, 2).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(st->m_buffer[i][j], expected[i][j]) << i << "," << j;
}

// Worked by hand: first phase takes 0 1 1 0 1, second phase 1 1 0 1 1.
TEST_F(RecognitionTest, FeedRowMediumChainsTwoColumnsBack)
{
    test::SetFrame(*st, 1, 5);
    InitMedia(*st, host);
    const Byte first[5] = {0, 1, 1, 0, 1};
    const Byte second[5] = {1, 1, 0, 1, 1};
    for (int j = 0; j < 5; ++j)
        st->m_buffer[0][j] = first[j];
    FeedRowMedium(*st, 0);
    const Byte statesAfterFirst[5] = {2, 3, 3, 2, 3};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(st->m_trigB[0][j].state, statesAfterFirst[j]);
        EXPECT_EQ(st->m_trigB[0][j].q1, first[j]);
        EXPECT_EQ(st->m_buffer[0][j], first[j]);
        EXPECT_EQ(st->m_linkB[0][j].chainOut, 0);
    }
    for (int j = 0; j < 5; ++j)
        st->m_buffer[0][j] = second[j];
    FeedRowMedium(*st, 1);
    // chainIn is the first bit from two columns to the left, 0 where there is none. Column 3 gets
    // first[1] = 1, and with second[3] = 1 the result is 1; column 2 gets first[0] = 0 and fails.
    const Byte chainIn[5] = {0, 0, 0, 1, 1};
    const Byte result[5] = {0, 0, 0, 1, 1};
    for (int j = 0; j < 5; ++j) {
        // State 1 is reached in all five columns because none takes 0 twice, which would leave
        // state 2.
        EXPECT_EQ(st->m_trigB[0][j].state, 1);
        EXPECT_EQ(st->m_linkB[0][j].chainIn, chainIn[j]) << j;
        EXPECT_EQ(st->m_linkB[0][j].chainOut, first[j]) << j;
        EXPECT_EQ(st->m_linkB[0][j].result, result[j]) << j;
        EXPECT_EQ(st->m_mediumA[0][j].result, result[j]) << j;
        EXPECT_EQ(st->m_buffer[0][j], result[j]) << j;
        EXPECT_EQ(st->m_trigC[0][j].state, 1);  // medium C untouched
    }
}

TEST_F(RecognitionTest, FeedColumnMediumChainsTwoRowsUpAndLeavesMediumA)
{
    test::SetFrame(*st, 5, 1);
    InitMedia(*st, host);
    const Byte first[5] = {0, 1, 1, 0, 1};
    const Byte second[5] = {1, 1, 0, 1, 1};
    for (int i = 0; i < 5; ++i)
        st->m_buffer[i][0] = first[i];
    FeedColumnMedium(*st, 0);
    for (int i = 0; i < 5; ++i)
        st->m_buffer[i][0] = second[i];
    FeedColumnMedium(*st, 1);
    // Same bits as in the row test, now down a column: row 3 combines first[1] with second[3].
    const Byte result[5] = {0, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(st->m_linkC[i][0].chainOut, first[i]) << i;
        EXPECT_EQ(st->m_buffer[i][0], result[i]) << i;
        EXPECT_EQ(st->m_linkC[i][0].result, result[i]) << i;
        EXPECT_EQ(st->m_mediumA[i][0].result, 0) << i;
        EXPECT_EQ(st->m_trigB[i][0].state, 1);  // medium B untouched
    }
}

TEST_F(RecognitionTest, SetMediumBEmptiesOnlyMediumB)
{
    test::SetFrame(*st, 3, 3);
    st->m_trigB[2][2] = TriggerElement{0, 3, 1, 1};
    st->m_linkB[2][2] = LinkElement{0, 1, 1, 1};
    st->m_trigC[2][2] = TriggerElement{0, 3, 1, 1};
    // Position (3, 3) lies just outside the 3 x 3 frame and must keep its state.
    st->m_trigB[3][3] = TriggerElement{0, 3, 1, 1};
    SetMediumB(*st);
    EXPECT_EQ(st->m_trigB[2][2].state, 1);
    EXPECT_EQ(st->m_trigB[2][2].q1 + st->m_trigB[2][2].q2, 0);
    EXPECT_EQ(st->m_linkB[2][2].chainIn + st->m_linkB[2][2].result + st->m_linkB[2][2].chainOut, 0);
    EXPECT_EQ(st->m_trigC[2][2].state, 3);
    EXPECT_EQ(st->m_trigB[3][3].state, 3);
}

struct SizeCase {
    int objRows, objCols, maskRows, maskCols;
    int result;
    std::vector<std::string> messages;
};

TEST_F(RecognitionTest, CheckSizesRefusesMismatchedAndOddSizesInOrder)
{
    // The last two cases show both messages, mismatch first, while the returned code is that of
    // the odd size. An odd mask alone is enough, and empty sizes pass.
    const SizeCase cases[] = {
        {4, 4, 4, 4, 0, {}},
        {0, 0, 0, 0, 0, {}},
        {4, 4, 4, 6, 1, {kMaskMismatchMessage}},
        {3, 4, 3, 4, 2, {kOddSizeMessage}},
        {4, 4, 4, 3, 2, {kMaskMismatchMessage, kOddSizeMessage}},
        {3, 4, 5, 6, 2, {kMaskMismatchMessage, kOddSizeMessage}},
    };
    for (const auto& c : cases) {
        RecordingHost h;
        st->m_nObjRows = c.objRows;
        st->m_nObjCols = c.objCols;
        st->m_nMaskRows = c.maskRows;
        st->m_nMaskCols = c.maskCols;
        // Restored for each case, because a refusal switches these commands off.
        EnableAlgorithmCommands(*st);
        st->m_bEnableShowResult = 1;

        EXPECT_EQ(CheckSizes(*st, h), c.result);
        EXPECT_EQ(h.messages, c.messages);
        EXPECT_EQ(h.repaints, static_cast<int>(c.messages.size()));
        const bool refused = c.result != 0;
        EXPECT_EQ(st->m_bEnableParallel, refused ? 0 : 1);
        EXPECT_EQ(st->m_bEnableSequential, refused ? 0 : 1);
        EXPECT_EQ(st->m_bEnableStepMode, refused ? 0 : 1);
        EXPECT_EQ(st->m_bEnableShowResult, refused ? 0 : 1);
        EXPECT_EQ(st->m_bEnableElementView, refused ? 0 : 1);
        // The checkpoint command stays enabled even when the sizes are refused.
        EXPECT_EQ(st->m_bEnableCheckpoints, 1);
    }
}

}  // namespace
