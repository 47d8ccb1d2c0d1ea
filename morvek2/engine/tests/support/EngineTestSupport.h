/*
 * Sets up small problems for engine tests and checks the outcome by brute force. A test sets the
 * sizes first, because planting and mark extraction read them, then fills or plants elements, runs
 * an engine and compares BufferMarks with ExpectedMarks, both flat and row-major. Two states can
 * also be compared array by array, and a recording host keeps what the engine asked for.
 */
#pragma once
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ProcessorState.h"

namespace morvek2::test {

// Records what the engine asks of its view.
class RecordingHost : public EngineHost {
public:
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void RequestRepaint() override { ++repaints; }
    void BeginWaitCursor() override
    {
        // The depth is back at 0 once every begin has had its end; waitShown only grows, so it
        // still tells afterwards that the cursor was shown.
        ++waitDepth;
        ++waitShown;
    }
    void EndWaitCursor() override { --waitDepth; }

    std::vector<std::string> messages;
    int repaints = 0;
    int waitDepth = 0;
    int waitShown = 0;
};

// The draw is 0 to 99, so onePercent 0 gives only zeros and 100 only ones. Elements between cols
// and stride keep their values.
inline void FillRandom(Byte* cells, int rows, int cols, int stride, std::mt19937& rng, int onePercent = 50)
{
    std::uniform_int_distribution<int> pct(0, 99);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            cells[i * stride + j] = pct(rng) < onePercent ? 1 : 0;
}

inline void SetFrame(ProcessorState& st, int rows, int cols)
{
    st.m_nFrameRows = rows;
    st.m_nFrameCols = cols;
}

// The mask always gets the object's size; the contents of both stay as they were.
inline void SetObject(ProcessorState& st, int rows, int cols)
{
    st.m_nObjRows = st.m_nMaskRows = rows;
    st.m_nObjCols = st.m_nMaskCols = cols;
}

// Copies the object into the frame with its top-left at (row, col).
inline void Plant(ProcessorState& st, int row, int col)
{
    // Nothing is clipped: the caller picks a position where the whole object fits. Masked elements
    // are copied too.
    for (int r = 0; r < st.m_nObjRows; ++r)
        for (int k = 0; k < st.m_nObjCols; ++k)
            st.m_frame[row + r][col + k] = st.m_object[r][k];
}

// Positions where the whole object ends, found the obvious way.
inline std::vector<Byte> ExpectedMarks(const ProcessorState& st)
{
    const int rows = st.m_nFrameRows, cols = st.m_nFrameCols;
    const int R = st.m_nObjRows, C = st.m_nObjCols;
    std::vector<Byte> marks(static_cast<size_t>(rows) * cols, 0);
    // A mark sits at the object's bottom right element: a 2 by 3 object planted at (4, 5) is
    // marked at (5, 7). Positions above row R - 1 or left of column C - 1 cannot hold a whole
    // object and stay 0.
    for (int i = R - 1; i < rows; ++i) {
        for (int j = C - 1; j < cols; ++j) {
            bool ok = R > 0 && C > 0;
            // An element with a nonzero mask matches any frame value; the first mismatch ends both
            // loops through ok.
            for (int r = 0; ok && r < R; ++r)
                for (int k = 0; ok && k < C; ++k)
                    if (st.m_mask[r][k] == 0 && st.m_frame[i - R + 1 + r][j - C + 1 + k] != st.m_object[r][k])
                        ok = false;
            marks[static_cast<size_t>(i) * cols + j] = ok ? 1 : 0;
        }
    }
    return marks;
}

inline std::vector<Byte> BufferMarks(const ProcessorState& st)
{
    const int rows = st.m_nFrameRows, cols = st.m_nFrameCols;
    std::vector<Byte> marks(static_cast<size_t>(rows) * cols, 0);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            marks[static_cast<size_t>(i) * cols + j] = st.m_buffer[i][j];
    return marks;
}

// Copies the whole arrays, whatever the frame size. Sizes, frame, object and mask are not copied,
// so the target needs its own.
inline void CopyMediaAndBuffer(const ProcessorState& from, ProcessorState& to)
{
    std::memcpy(to.m_buffer, from.m_buffer, sizeof from.m_buffer);
    std::memcpy(to.m_mediumA, from.m_mediumA, sizeof from.m_mediumA);
    std::memcpy(to.m_linkB, from.m_linkB, sizeof from.m_linkB);
    std::memcpy(to.m_trigB, from.m_trigB, sizeof from.m_trigB);
    std::memcpy(to.m_linkC, from.m_linkC, sizeof from.m_linkC);
    std::memcpy(to.m_trigC, from.m_trigC, sizeof from.m_trigC);
    std::memcpy(to.m_winObject, from.m_winObject, sizeof from.m_winObject);
    std::memcpy(to.m_winMask, from.m_winMask, sizeof from.m_winMask);
}

// Field-by-field comparison of two whole states, margins included.
inline bool SameMediaAndBuffer(const ProcessorState& a, const ProcessorState& b)
{
    // Covers the same arrays as CopyMediaAndBuffer, so a state compares equal right after that
    // copy.
    return std::memcmp(a.m_buffer, b.m_buffer, sizeof a.m_buffer) == 0 &&
           std::memcmp(a.m_mediumA, b.m_mediumA, sizeof a.m_mediumA) == 0 &&
           std::memcmp(a.m_linkB, b.m_linkB, sizeof a.m_linkB) == 0 &&
           std::memcmp(a.m_trigB, b.m_trigB, sizeof a.m_trigB) == 0 &&
           std::memcmp(a.m_linkC, b.m_linkC, sizeof a.m_linkC) == 0 &&
           std::memcmp(a.m_trigC, b.m_trigC, sizeof a.m_trigC) == 0 &&
           std::memcmp(a.m_winObject, b.m_winObject, sizeof a.m_winObject) == 0 &&
           std::memcmp(a.m_winMask, b.m_winMask, sizeof a.m_winMask) == 0;
}

}  // namespace morvek2::test
