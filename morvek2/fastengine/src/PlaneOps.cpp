#include <algorithm>

#include "FastEngineImpl.h"
#include "morvek2/engine/Recognition.h"

namespace morvek2 {

using fast::kWords;
using fast::Plane;
using fast::Word;

namespace {

// The inputs of the poll at row i: inLeft is 1 then the frame bits, below
// the frame whatever the array holds there; next is the element's own value.
inline void PollInputs(const Plane& bit, int rows, const Word* marginInLeft, int i, Word* left, Word* next)
{
    if (i < rows) {
        const Word* b = bit.row[i];
        left[0] = (b[0] << 1) | 1;
        for (int w = 1; w < kWords; ++w)
            left[w] = (b[w] << 1) | (b[w - 1] >> 63);
        for (int w = 0; w < kWords; ++w)
            next[w] = b[w];
    } else {
        fast::CopyRow(left, marginInLeft);
        fast::ShiftDown(next, marginInLeft, 1);
    }
}

// Window row r matches the inputs of one frame row.
inline Word PollFlag(const PollConstants& k, int r, Word left, Word next, int w)
{
    return ((left ^ k.inv[r][0]) | k.force[r][0]) & ((next ^ k.inv[r][1]) | k.force[r][1]) & k.cmask[w];
}

// The poll over the whole frame. f: window row 0 matches frame row i, g:
// window row 1 does. outBottom keeps f, and g in the row below the frame
// (kept in obMargin); the buffer marks f of the row above and g of this row.
MORVEK2_DISPATCH
void PollPlanes(const Plane& bit, int rows, const Word* marginInLeft, const PollConstants& k, Word* obMargin,
                Plane& buf)
{
    Word prevF[kWords] = {};
    fast::ClearRow(buf.row[0]);
    for (int i = 0; i <= rows; ++i) {
        Word left[kWords];
        Word next[kWords];
        PollInputs(bit, rows, marginInLeft, i, left, next);
        Word* bufRow = buf.row[i];
        for (int w = 0; w < kWords; ++w) {
            const Word f = PollFlag(k, 0, left[w], next[w], w);
            const Word g = PollFlag(k, 1, left[w], next[w], w);
            if (i == rows)
                obMargin[w] = g;
            if (i >= 1)
                bufRow[w] = prevF[w] & g;
            prevF[w] = f;
        }
    }
    if (rows + 1 < fast::kPlaneRows)
        fast::ClearRow(buf.row[rows + 1]);
}

// The same for the row below the frame alone: its buffer marks and outBottom.
void PollMarginRow(const Plane& bit, int rows, const Word* marginInLeft, const PollConstants& k, Word* obMargin,
                   Word* below)
{
    Word f[kWords] = {};
    Word left[kWords];
    Word next[kWords];
    if (rows >= 1) {
        PollInputs(bit, rows, marginInLeft, rows - 1, left, next);
        for (int w = 0; w < kWords; ++w)
            f[w] = PollFlag(k, 0, left[w], next[w], w);
    }
    PollInputs(bit, rows, marginInLeft, rows, left, next);
    for (int w = 0; w < kWords; ++w) {
        obMargin[w] = PollFlag(k, 1, left[w], next[w], w);
        below[w] = f[w] & obMargin[w];
    }
}

// Keeps the buffer's margin (two rows below, two columns right of the used
// frame) from old and takes the used part from fresh.
void TakeBufferMargin(Plane& fresh, const Plane& old, int rows, int cols)
{
    Word inside[kWords];
    fast::RangeMask(inside, 0, cols);
    for (int i = 0; i < rows; ++i)
        for (int w = 0; w < kWords; ++w)
            fresh.row[i][w] = (fresh.row[i][w] & inside[w]) | (old.row[i][w] & ~inside[w]);
    for (int i = rows; i < rows + 2 && i < fast::kPlaneRows; ++i)
        fast::CopyRow(fresh.row[i], old.row[i]);
}

// One trigger step of every element of a medium on the buffer a: the trigger
// table as formulas over the planes "holds a value" (h) and "the value" (v).
void StepTriggerPlanes(const Plane& a, const Plane& h, const Plane& v, const Word* inside, int rows, Plane& nh,
                       Plane& nv, Plane& q1, Plane& q2)
{
    for (int i = 0; i < rows; ++i) {
        for (int w = 0; w < kWords; ++w) {
            const Word A = a.row[i][w], H = h.row[i][w], V = v.row[i][w], in = inside[w];
            q1.row[i][w] = ((H & V) | (~H & A)) & in;
            q2.row[i][w] = H & A & in;
            nh.row[i][w] = (~H | (~V & ~A)) & in;
            nv.row[i][w] = ~H & A & in;
        }
    }
}

}  // namespace

void FastEngine::Impl::ClearBufferPlanes()
{
    Set(kBuffer, kZero);
    bufferMarginDirty = true;
    fresh = false;
}

void FastEngine::Impl::SetB()
{
    for (FieldId f : {kTrigHoldsB, kTrigValueB, kQ1B, kQ2B, kChainInB, kLinkResultB, kChainOutB})
        Set(f, kZero);
    fresh = false;
}

void FastEngine::Impl::TakePollConstants()
{
    const Byte(&x)[2][2] = st.m_winObject;
    const Byte(&m)[2][2] = st.m_winMask;
    PollConstants& k = poll;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            k.inv[r][c] = x[r][c] != 0 ? 0 : ~Word{0};
            k.force[r][c] = m[r][c] != 0 ? ~Word{0} : 0;
        }
    fast::RangeMask(k.cmask, 1, cols);
}

void FastEngine::Impl::PollMarginOnly()
{
    TakePollConstants();
    PollMarginRow(F(kBit), rows, marginInLeft, poll, obMargin, marginResultA);
    Set(kOutBottom, kZero);
    outBottomPending = true;
    latched = true;
    pollMarginDirty = true;
    bufferMarginDirty = true;
    fresh = false;
}

void FastEngine::Impl::Poll()
{
    const Plane& bit = F(kBit);
    const int bufIndex = Acquire();
    Plane& buf = P(bufIndex);

    TakePollConstants();
    const PollConstants& k = poll;
    PollPlanes(bit, rows, marginInLeft, k, obMargin, buf);
    fast::CopyRow(marginResultA, buf.row[rows]);

    // resultA takes the poll's flags everywhere but row 0 and column 0.
    const Plane& oldResult = F(kResultA);
    Word inside[kWords];
    fast::RangeMask(inside, 0, cols);
    int resultIndex = bufIndex;
    if (!resultEdgesZero) {
        resultIndex = Acquire();
        Plane& res = P(resultIndex);
        Word col0[kWords] = {};
        col0[0] = 1;
        for (int i = 0; i < rows; ++i) {
            for (int w = 0; w < kWords; ++w) {
                const Word keep = i == 0 ? inside[w] : (col0[w] & inside[w]);
                res.row[i][w] = (buf.row[i][w] & ~keep) | (oldResult.row[i][w] & keep);
            }
        }
    }

    Set(kBuffer, bufIndex);
    Set(kResultA, resultIndex);
    // outBottom is the match of window row 0 alone; it is worked out when
    // something looks at it.
    Set(kOutBottom, kZero);
    outBottomPending = true;
    Commit();
    latched = true;
    pollMarginDirty = true;
    bufferMarginDirty = true;
    fresh = false;
}

// The fields of medium B or C, whose feeds differ only in where a trigger's
// chain input comes from: two columns to the left in B, two rows up in C.
struct MediumFields {
    FieldId holds, value, q1, q2, chainIn, chainOut, linkResult;
    bool alongRows;
};

namespace {

constexpr MediumFields kMediumB{kTrigHoldsB, kTrigValueB, kQ1B, kQ2B, kChainInB, kChainOutB, kLinkResultB, true};
constexpr MediumFields kMediumC{kTrigHoldsC, kTrigValueC, kQ1C, kQ2C, kChainInC, kChainOutC, kLinkResultC, false};

}  // namespace

void FastEngine::Impl::FeedRow(int phase) { Feed(phase, kMediumB); }

void FastEngine::Impl::FeedColumn(int phase) { Feed(phase, kMediumC); }

void FastEngine::Impl::Feed(int phase, const MediumFields& m)
{
    const Plane& a = F(kBuffer);
    const Plane& h = F(m.holds);
    const Plane& v = F(m.value);
    const int hI = Acquire(), vI = Acquire(), q1I = Acquire(), q2I = Acquire();
    Plane& nh = P(hI);
    Plane& nv = P(vI);
    Plane& q1 = P(q1I);
    Plane& q2 = P(q2I);
    Word inside[kWords];
    fast::RangeMask(inside, 0, cols);
    StepTriggerPlanes(a, h, v, inside, rows, nh, nv, q1, q2);
    if (phase == 1) {
        const int ciI = Acquire(), bufI = Acquire();
        Plane& ci = P(ciI);
        Plane& buf = P(bufI);
        for (int i = 0; i < rows; ++i) {
            if (m.alongRows) {
                fast::ShiftUp(ci.row[i], q1.row[i], 2);
                for (int w = 0; w < kWords; ++w)
                    ci.row[i][w] &= inside[w];
            } else if (i >= 2) {
                fast::CopyRow(ci.row[i], q1.row[i - 2]);
            } else {
                fast::ClearRow(ci.row[i]);
            }
            for (int w = 0; w < kWords; ++w)
                buf.row[i][w] = q2.row[i][w] & ci.row[i][w];
        }
        TakeBufferMargin(buf, a, rows, cols);
        Set(m.chainIn, ciI);
        Set(m.chainOut, q1I);
        Set(m.linkResult, bufI);
        Set(kBuffer, bufI);
        if (m.alongRows) {
            // Medium B also writes the results of medium A.
            Set(kResultA, bufI);
            resultEdgesZero = true;
            for (int w = 0; w < kWords; ++w)
                if ((buf.row[0][w] & inside[w]) != 0)
                    resultEdgesZero = false;
        }
    }
    Set(m.holds, hI);
    Set(m.value, vI);
    Set(m.q1, q1I);
    Set(m.q2, q2I);
    Commit();
    fresh = false;
}

// The fifteen steps from the state InitMedia leaves, in closed form. After the
// last row pair u = d - 1 with its last window s = c - 1:
//   buffer, trigger values and q1 of C = Y, the match of the whole object
//   (its first 2d rows and 2c columns); links of C from the first 2d - 2 rows;
//   trigger values and q1 of B = X, the match of the last row pair; links of B
//   from its first 2c - 2 columns; medium A holds the last poll.
// Only Y is worked out here; the planes of X and the links wait for SettleRun.
void FastEngine::Impl::FusedRun()
{
    const int d = std::max(st.m_nObjRows / 2, 1);
    const int c = std::max(st.m_nObjCols / 2, 1);
    const int nr = 2 * d;
    const int nc = 2 * c;

    morvek2::TakeWindow(st, c - 1, d - 1);
    // The last poll's flags stay medium A's results only while c < 2, and
    // are the whole match when d < 2 too; otherwise only its row below the
    // frame is ever seen.
    int lastPoll = kZero;
    if (c < 2) {
        Poll();
        lastPoll = field[kBuffer];
    } else {
        PollMarginOnly();
    }

    const int yI = d < 2 && c < 2 ? lastPoll : Acquire();
    if (yI != lastPoll)
        fast::MatchBlock(F(kBit), rows, cols, {st.m_object, st.m_mask}, 0, nr, nc, P(yI), *ws, sparseFrame);
    const int xI = d >= 2 ? Acquire() : yI;
    const int x2I = c >= 2 ? Acquire() : kZero;
    const int ciBI = c >= 2 ? Acquire() : kZero;
    const int y2I = d >= 2 ? Acquire() : kZero;
    const int ciCI = d >= 2 ? Acquire() : kZero;

    Set(kTrigHoldsB, kOnes);
    Set(kTrigValueB, xI);
    Set(kQ1B, xI);
    Set(kQ2B, kZero);
    Set(kChainInB, ciBI);
    Set(kChainOutB, x2I);
    Set(kLinkResultB, c >= 2 ? xI : kZero);
    Set(kResultA, c >= 2 ? xI : lastPoll);

    Set(kTrigHoldsC, kOnes);
    Set(kTrigValueC, yI);
    Set(kQ1C, yI);
    Set(kQ2C, kZero);
    Set(kChainInC, ciCI);
    Set(kChainOutC, y2I);
    Set(kLinkResultC, d >= 2 ? yI : kZero);

    // The buffer: the whole match inside the frame, the last poll's flags in
    // the row below it.
    if (rows < fast::kPlaneRows && yI != lastPoll)
        fast::CopyRow(P(yI).row[rows], marginResultA);
    Set(kBuffer, yI);
    resultEdgesZero = true;
    Commit();
    fresh = false;

    if (d < 2 && c < 2)
        return;
    if (!pending)
        pending = std::make_unique<PendingRun>();
    PendingRun& p = *pending;
    p.d = d;
    p.c = c;
    p.xI = xI;
    p.x2I = x2I;
    p.ciBI = ciBI;
    p.y2I = y2I;
    p.ciCI = ciCI;
    for (int r = 0; r < nr; ++r) {
        std::copy(st.m_object[r], st.m_object[r] + nc, p.object[r]);
        std::copy(st.m_mask[r], st.m_mask[r] + nc, p.mask[r]);
    }
    auto bit = [](FieldId f) { return 1U << f; };
    if (d >= 2)
        pendingFields |= bit(kTrigValueB) | bit(kQ1B) | bit(kChainInC) | bit(kChainOutC);
    if (c >= 2)
        pendingFields |= bit(kChainInB) | bit(kChainOutB);
    if (d >= 2 && c >= 2)
        pendingFields |= bit(kLinkResultB) | bit(kResultA);
}

void FastEngine::Impl::SettleRun()
{
    if (pendingFields == 0)
        return;
    pendingFields = 0;
    const PendingRun& p = *pending;
    const int nr = 2 * p.d;
    const int nc = 2 * p.c;
    const fast::BlockSource obj{p.object, p.mask};
    const Plane& bit = pool[field[kBit]];
    Word inside[kWords];
    fast::RangeMask(inside, 0, cols);
    if (p.d >= 2) {
        fast::MatchBlock(bit, rows, cols, obj, nr - 2, 2, nc, P(p.xI), *ws, sparseFrame);
        fast::MatchBlock(bit, rows, cols, obj, 0, nr - 2, nc, P(p.y2I), *ws, sparseFrame);
        for (int i = 0; i < rows; ++i) {
            if (i >= 2)
                fast::CopyRow(P(p.ciCI).row[i], P(p.y2I).row[i - 2]);
            else
                fast::ClearRow(P(p.ciCI).row[i]);
        }
    }
    if (p.c >= 2) {
        fast::MatchBlock(bit, rows, cols, obj, nr - 2, 2, nc - 2, P(p.x2I), *ws, sparseFrame);
        for (int i = 0; i < rows; ++i) {
            fast::ShiftUp(P(p.ciBI).row[i], P(p.x2I).row[i], 2);
            for (int w = 0; w < kWords; ++w)
                P(p.ciBI).row[i][w] &= inside[w];
        }
    }
}

void FastEngine::Impl::OutBottomRow(int i, Word* dst) const
{
    if (i == rows) {
        fast::CopyRow(dst, obMargin);
        return;
    }
    const Word* b = F(kBit).row[i];
    const PollConstants& k = poll;
    for (int w = 0; w < kWords; ++w) {
        const Word left = (b[w] << 1) | (w == 0 ? 1 : (b[w - 1] >> 63));
        dst[w] = ((left ^ k.inv[0][0]) | k.force[0][0]) & ((b[w] ^ k.inv[0][1]) | k.force[0][1]) & k.cmask[w];
    }
}

void FastEngine::Impl::SettleOutBottom()
{
    if (!outBottomPending)
        return;
    const int index = Acquire();
    for (int i = 0; i <= rows && i < fast::kPlaneRows; ++i)
        OutBottomRow(i, P(index).row[i]);
    Set(kOutBottom, index);
    reserved[index] = false;
    outBottomPending = false;
}

void FastEngine::Impl::Sequential()
{
    const int R = std::clamp(st.m_nObjRows, 0, kObjectStore);
    const int C = std::clamp(st.m_nObjCols, 0, kObjectStore);
    if (R == 0 || C == 0 || R > rows || C > cols)
        return;
    // The comparison is of byte values: an element other than 0 or 1 that is
    // compared never equals a frame bit.
    for (int r = 0; r < R; ++r)
        for (int k = 0; k < C; ++k)
            if (st.m_mask[r][k] == 0 && st.m_object[r][k] > 1)
                return;
    const int mI = Acquire();
    fast::MatchBlock(F(kBit), rows, cols, {st.m_object, st.m_mask}, 0, R, C, P(mI), *ws, sparseFrame);
    if (field[kBuffer] != kZero) {
        const Plane& old = F(kBuffer);
        for (int i = 0; i < rows + 2 && i < fast::kPlaneRows; ++i)
            for (int w = 0; w < kWords; ++w)
                P(mI).row[i][w] |= old.row[i][w];
        for (int i = rows + 2; i < fast::kPlaneRows; ++i)
            fast::ClearRow(P(mI).row[i]);
    }
    Set(kBuffer, mI);
    Commit();
}

}  // namespace morvek2
