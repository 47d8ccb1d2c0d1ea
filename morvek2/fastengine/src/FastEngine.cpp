/*
 * Runs the media operations on bit planes, one bit an element, and falls back to the literal
 * functions on the state's arrays when the frame cannot be held that way. Prepare packs the frame,
 * points the other fields at the zero plane and turns tracking on; the runs and single steps then
 * work on planes while tracking lasts. Steps that are given a state first ask Follow whether the
 * planes still fit it. The arrays lag behind the planes until WriteBack, or until tracking stops.
 */
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "FastEngineImpl.h"
#include "FramePacking.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"

namespace morvek2 {

using fast::kWords;
using fast::Word;

FastEngine::Impl::Impl(ProcessorState& state)
    : st(state), poolStore(new PlanePool), pool(poolStore->planes), ws(new fast::MatchWorkspace),
      bufferWritten(new fast::Plane)
{
    // These two planes are shared by many fields and never handed out. The ones plane is set over
    // its full width, also right of the frame, so readers must mask to the columns in use.
    for (int i = 0; i < fast::kPlaneRows; ++i) {
        fast::ClearRow(pool[kZero].row[i]);
        for (int w = 0; w < kWords; ++w)
            pool[kOnes].row[i][w] = ~Word{0};
    }
    // The counter starts at 2, so the first acquired plane gets generation 3. No plane has
    // generation 0, which leaves 0 free to mean "not written yet" in synced.
    gen[kZero] = 1;
    gen[kOnes] = 2;
}

// Takes the lowest plane that no field refers to and no running operation has reserved. Its old
// contents stay, so the caller must write all its rows; the new generation tells a write-back that
// a reused index holds something else.
int FastEngine::Impl::Acquire()
{
    bool used[kPoolSize] = {};
    used[kZero] = used[kOnes] = true;
    for (int f = 0; f < kFieldCount; ++f)
        used[field[f]] = true;
    for (int p = 0; p < kPoolSize; ++p) {
        if (!used[p] && !reserved[p]) {
            reserved[p] = true;
            gen[p] = ++genCounter;
            return p;
        }
    }
    // The pool holds every field plus the fresh planes of one operation.
    std::abort();
}

// Planes that no field took become free for the next Acquire, so the fields must be pointed at
// fresh planes before another Acquire follows.
void FastEngine::Impl::Commit()
{
    for (bool& r : reserved)
        r = false;
}

bool FastEngine::Impl::SizesStillValid() const { return st.m_nFrameRows == rows && st.m_nFrameCols == cols; }

// Another state ends tracking just as a changed size does. The planes are written to the engine's
// own state, and the caller then works literally on the one it passed.
void FastEngine::Impl::Follow(const ProcessorState& state)
{
    if (tracking && (&state != &st || !SizesStillValid())) {
        // The frame size changed under the planes: what they hold goes to the
        // arrays as it is, and the literal operations take over.
        WriteBackAll();
        StopTracking();
    }
}

void FastEngine::Impl::StopTracking()
{
    // The literal operations work on the arrays: nothing may be owed there.
    PayAllOwed();
    tracking = false;
    fresh = false;
    // The literal operations take over the arrays.
    bufferWrittenValid = false;
    arrayMargins = {};
}

void FastEngine::Impl::Prepare(EngineHost& host, bool withFrame, bool keepFrame, bool blank)
{
    WaitCursor wait(host);
    const int newRows = st.m_nFrameRows;
    const int newCols = st.m_nFrameCols;
    const bool sizesOk = newRows >= 0 && newRows <= kMaxFrame && newCols >= 0 && newCols <= kMaxFrame;

    int bitPlane = kZero;
    bool binary = true;
    long long ones = 0;
    // A kept plane is neither packed nor checked again: only the sizes are compared, so the caller
    // answers for the frame's contents being unchanged.
    const bool kept =
        keepFrame && withFrame && tracking && framePacked && sizesOk && newRows == rows && newCols == cols;
    if (kept) {
        bitPlane = field[kBit];
    } else if (sizesOk && withFrame && !blank) {
        // Packing comes before any write-back because its outcome decides how much must be
        // written: margins alone if the engine goes on with the same size, everything if it gives
        // up the planes.
        bitPlane = Acquire();
        fast::Plane& b = P(bitPlane);
        for (int i = 0; i < newRows; ++i) {
            binary = fast::PackRow(b.row[i], st.m_frame[i], newCols) && binary;
            // The density only orders the comparisons: every eighth row tells enough.
            if (i % 8 == 0)
                for (int w = 0; w < kWords; ++w)
                    ones += 8 * fast::CountOnes(b.row[i][w]);
        }
        for (int i = newRows; i < fast::kPlaneRows; ++i)
            fast::ClearRow(b.row[i]);
    }

    if (tracking) {
        // InitMedia covers the used frame only: what the state left outside it
        // must reach the arrays first.
        if (!sizesOk || !binary || newRows != rows || newCols != cols)
            WriteBackAll();
        else
            WriteMargins();
    }
    // The new frame plane is unreserved here before a field refers to it; that holds only because
    // nothing acquires a plane until kBit takes it below.
    Commit();

    // A value other than 0 or 1 does not fit in one bit, and a frame beyond the limits does not
    // fit a plane, so the arrays take over until a later Prepare succeeds.
    if (!sizesOk || !binary) {
        framePacked = false;
        StopTracking();
        if (withFrame)
            morvek2::InitMedia(st, host);
        else
            morvek2::ClearMedia(st, host);
        return;
    }

    // What was last written covers the old frame only.
    if (!tracking || newRows != rows || newCols != cols) {
        bufferWrittenValid = false;
        arrayMargins = {};
    }
    rows = newRows;
    cols = newCols;
    // A pending run's planes are dropped with the fields that held them.
    pendingFields = 0;
    // The arrays may still show the previous run, so every field counts as unwritten although its
    // plane is zero.
    for (int f = 0; f < kFieldCount; ++f) {
        field[f] = kZero;
        synced[f] = 0;
    }
    field[kBit] = bitPlane;
    // With 16 rows of 100 columns and 40 ones in each of rows 0 and 8, the estimate is 8 * 80 =
    // 640; 1280 < 1600 makes the frame sparse. A kept frame was not counted and keeps its earlier
    // answer.
    if (!kept)
        sparseFrame = 2 * ones < static_cast<long long>(newRows) * newCols;
    framePacked = withFrame;
    latched = false;
    latchedSynced = -1;
    bufferMarginDirty = false;
    pollMarginDirty = false;
    resultEdgesZero = true;
    outBottomPending = false;
    // Nothing the engine does writes inLeft below the frame: the array's row
    // is read once while the arrays stay the engine's.
    if (!arrayMargins.marginInLeft) {
        fast::ClearRow(marginInLeft);
        if (rows < kFrameStore)
            for (int j = 0; j <= cols && j < kFrameStore; ++j)
                fast::SetBit(marginInLeft, j, st.m_mediumA[rows][j].inLeft != 0);
        arrayMargins.marginInLeft = true;
    }
    tracking = true;
    fresh = true;
    if (blank) {
        // Zero planes stand for zero arrays, and a zero frame packs to the
        // zero plane; only the trigger states (1) are not what the arrays hold.
        for (int f = 0; f < kFieldCount; ++f)
            synced[f] = gen[field[f]];
        latchedSynced = 0;
        // Each row owes all its columns, from 0 to cols - 1, in both media.
        for (int m = 0; m < 2; ++m) {
            owedRows[m] = rows;
            owedCols[m] = cols;
            std::fill(owedFrom[m], owedFrom[m] + rows, 0);
        }
    }
}

FastEngine::FastEngine(ProcessorState& st) : m_impl(std::make_unique<Impl>(st)) {}

// Defined here, where Impl is complete, as unique_ptr needs. Nothing is written back on
// destruction, so results still wanted in the arrays need a WriteBack first.
FastEngine::~FastEngine() = default;

bool FastEngine::Tracking() const { return m_impl->tracking; }

void FastEngine::InitMedia(EngineHost& host) { m_impl->Prepare(host, m_impl->st.m_bFrameLoaded != 0); }

void FastEngine::InitMediaSameFrame(EngineHost& host) { m_impl->Prepare(host, m_impl->st.m_bFrameLoaded != 0, true); }

void FastEngine::InitMedia(ProcessorState& st, EngineHost& host)
{
    Impl& m = *m_impl;
    if (&st == &m.st) {
        InitMedia(host);
        return;
    }
    m.Follow(st);
    morvek2::InitMedia(st, host);
}

void FastEngine::MakeObservable(ProcessorState& st)
{
    if (&st == &m_impl->st)
        WriteBack();
}

void FastEngine::ClearMedia(EngineHost& host) { m_impl->Prepare(host, false); }

// The caller vouches that every array, the frame included, is zero: the frame is not read, and the
// zero planes are taken as already written.
void FastEngine::InitMediaOnBlankState(EngineHost& host)
{
    Impl& m = *m_impl;
    // Only the first thing an engine does; otherwise the arrays are not blank.
    if (m.tracking) {
        InitMedia(host);
        return;
    }
    m.Prepare(host, m.st.m_bFrameLoaded != 0, false, true);
}

void FastEngine::WriteBack() { WriteBack(StateArrays::All); }

// To be called after other code has written to the arrays; otherwise a write-back would skip words
// it believes are there already, and InitMediaSameFrame would keep an outdated frame plane.
// Tracking goes on.
void FastEngine::ArraysChangedElsewhere()
{
    m_impl->bufferWrittenValid = false;
    m_impl->arrayMargins = {};
    m_impl->framePacked = false;
}

void FastEngine::WriteBack(StateArrays which)
{
    Impl& m = *m_impl;
    if (!m.tracking)
        return;
    // Arrays not named in which stay behind their planes. Without tracking nothing is left to do,
    // since StopTracking has paid what was owed.
    m.WriteBackArrays(which);
    if (Contains(which, StateArrays::MediumB))
        m.PayOwedTriggers(0);
    if (Contains(which, StateArrays::MediumC))
        m.PayOwedTriggers(1);
}

void FastEngine::RunParallel(EngineHost& host)
{
    Impl& m = *m_impl;
    m.Follow(m.st);
    if (!m.tracking) {
        morvek2::RunParallel(m.st, host);
        return;
    }
    const int R = m.st.m_nObjRows;
    const int C = m.st.m_nObjCols;
    // The fused run counts on media untouched since Prepare, so a second run without a new
    // InitMedia takes the general way below. An object without rows or columns only clears the
    // buffer.
    if (m.fresh && R <= kObjectStore && C <= kObjectStore) {
        ClearBuffer(m.st, host);
        if (R > 0 && C > 0)
            m.FusedRun();
        m.fresh = false;
        host.RequestRepaint();
        return;
    }
    morvek2::RunParallel(m.st, host, *this);
}

int FastEngine::RunSequential(EngineHost& host)
{
    Impl& m = *m_impl;
    m.Follow(m.st);
    if (!m.tracking)
        return morvek2::RunSequential(m.st, host);
    WaitCursor wait(host);
    m.Sequential();
    return 1;
}

// Marks come in row-major order as one-based column and row: bit 5 of word 1 in row 3 gives {70,
// 4}. A max of 0 yields none. The planes are read directly, so no write-back is needed before.
int FastEngine::CollectMarks(Localization* out, int max) const
{
    const Impl& m = *m_impl;
    int n = 0;
    if (!m.tracking) {
        for (int i = 0; i < m.st.m_nFrameRows && n < max; ++i)
            for (int j = 0; j < m.st.m_nFrameCols && n < max; ++j)
                if (m.st.m_buffer[i][j] == 1)
                    out[n++] = Localization{j + 1, i + 1};
        return n;
    }
    const fast::Plane& buf = m.F(kBuffer);
    Word inside[kWords];
    fast::RangeMask(inside, 0, m.cols);
    for (int i = 0; i < m.rows && n < max; ++i) {
        // Most rows hold no mark.
        if (fast::RowZero(buf.row[i]))
            continue;
        for (int w = 0; w < kWords && n < max; ++w) {
            Word v = buf.row[i][w] & inside[w];
            // The lowest set bit is the leftmost column left, and v &= v - 1 removes it, so
            // columns rise within a row.
            while (v != 0 && n < max) {
                const int b = std::countr_zero(v);
                out[n++] = Localization{w * 64 + b + 1, i + 1};
                v &= v - 1;
            }
        }
    }
    return n;
}

void FastEngine::ClearBuffer(ProcessorState& st, EngineHost& host)
{
    Impl& m = *m_impl;
    m.Follow(st);
    if (!m.tracking) {
        morvek2::ClearBuffer(st, host);
        return;
    }
    m.ClearBufferPlanes();
    host.RequestRepaint();
}

void FastEngine::SetMediumB(ProcessorState& st)
{
    Impl& m = *m_impl;
    m.Follow(st);
    if (!m.tracking) {
        morvek2::SetMediumB(st);
        return;
    }
    m.SetB();
}

// No plane holds the window, so it is taken on the state itself whether or not the engine is
// tracking.
void FastEngine::TakeWindow(ProcessorState& st, int s, int u) { morvek2::TakeWindow(st, s, u); }

void FastEngine::PollFrame(ProcessorState& st, EngineHost& host)
{
    Impl& m = *m_impl;
    m.Follow(st);
    if (!m.tracking) {
        morvek2::PollFrame(st, host);
        return;
    }
    m.ClearBufferPlanes();
    host.RequestRepaint();
    m.Poll();
}

// Follow is asked at each step because the size may change between two steps of one run; the
// remaining steps then continue on the arrays, which have received the planes' contents.
void FastEngine::FeedRowMedium(ProcessorState& st, int phase)
{
    Impl& m = *m_impl;
    m.Follow(st);
    if (!m.tracking) {
        morvek2::FeedRowMedium(st, phase);
        return;
    }
    m.FeedRow(phase);
}

void FastEngine::FeedColumnMedium(ProcessorState& st, int phase)
{
    Impl& m = *m_impl;
    m.Follow(st);
    if (!m.tracking) {
        morvek2::FeedColumnMedium(st, phase);
        return;
    }
    m.FeedColumn(phase);
}

}  // namespace morvek2
