#pragma once
#include <initializer_list>

#include "MatchKernel.h"
#include "Planes.h"
#include "morvek2/fastengine/FastEngine.h"

namespace morvek2 {

// Element fields kept as bit planes. inTop, inLeft and outRight are not kept:
// inTop is always outBottom one row up, and inLeft and outRight are the frame
// bits (shifted by one column for inLeft) once a poll has latched them.
struct MediumFields;

enum FieldId : int {
    kBit,
    kOutBottom,
    kResultA,
    kBuffer,
    kTrigHoldsB,
    kTrigValueB,
    kQ1B,
    kQ2B,
    kChainInB,
    kLinkResultB,
    kChainOutB,
    kTrigHoldsC,
    kTrigValueC,
    kQ1C,
    kQ2C,
    kChainInC,
    kLinkResultC,
    kChainOutC,
    kFieldCount
};

// A window element matches a row of frame values v where (v ^ inv) | force.
struct PollConstants {
    fast::Word inv[2][2];
    fast::Word force[2][2];
    fast::Word cmask[fast::kWords];  // columns 1 .. cols - 1
};

// The arrays of medium B or C and the fields they are written from.
struct LinkMediumFields {
    LinkElement (*link)[kFrameStore];
    TriggerElement (*trig)[kFrameStore];
    FieldId holds, value, q1, q2, chainIn, result, chainOut;
    int medium;  // 0 for B, 1 for C
};

struct FastEngine::Impl {
    explicit Impl(ProcessorState& state);

    // Planes are never changed once a field refers to them: an operation
    // writes fresh planes and then points the fields at them, so a plane can
    // stand for several fields at once and a write-back sees what changed.
    static constexpr int kPoolSize = 34;
    static constexpr int kZero = 0;
    static constexpr int kOnes = 1;

    int Acquire();
    void Commit();  // ends an operation: its fresh planes become ordinary
    fast::Plane& P(int index) { return pool[index]; }
    // A field whose planes a run left to be worked out is settled when read.
    const fast::Plane& F(FieldId f)
    {
        if ((pendingFields >> f) & 1U)
            SettleRun();
        return pool[field[f]];
    }
    const fast::Plane& F(FieldId f) const { return pool[field[f]]; }
    // Changing a field first settles a pending run, whose planes the fields hold.
    void Set(FieldId f, int plane)
    {
        if (pendingFields != 0)
            SettleRun();
        field[f] = plane;
    }

    bool SizesStillValid() const;
    void Follow(const ProcessorState& state);
    // keepFrame: the frame has not changed since the last Prepare packed it,
    // so its plane stays when the engine still holds it. blank: the state is
    // as ProcessorState::CreateWithoutMedia made it, every array zero.
    void Prepare(EngineHost& host, bool withFrame, bool keepFrame = false, bool blank = false);
    void StopTracking();
    // Write-back, per array and its margins; each writes only what changed
    // since that array was last written.
    void WriteMargins();
    void WriteBufferMargins();
    void WritePollMargins();
    void WriteMediumA();
    void WriteLinkMedium(const LinkMediumFields& m);
    void WriteBuffer();
    void WriteBackArrays(StateArrays which);
    void WriteBackAll();
    // The trigger states of medium B (0) or C (1) still owed, written.
    void PayOwedTriggers(int medium);
    void PayAllOwed();
    bool Stale(std::initializer_list<FieldId> fields) const;
    void MarkSynced(std::initializer_list<FieldId> fields);
    void ClearBufferPlanes();
    void TakePollConstants();
    void Poll();
    // The poll's effects outside its buffer plane, for a run that replaces that plane.
    void PollMarginOnly();
    void FeedRow(int phase);
    void FeedColumn(int phase);
    void Feed(int phase, const MediumFields& m);
    void SetB();
    void FusedRun();
    void SettleRun();
    void Sequential();

    ProcessorState& st;
    // The planes, with room in front that the match may read before a frame's first row.
    struct PlanePool {
        alignas(64) Byte lead[fast::kFrameLead] = {};
        fast::Plane planes[kPoolSize];
    };
    std::unique_ptr<PlanePool> poolStore;
    fast::Plane* pool;
    std::unique_ptr<fast::MatchWorkspace> ws;
    unsigned gen[kPoolSize] = {};
    bool reserved[kPoolSize] = {};
    unsigned genCounter = 2;

    int field[kFieldCount] = {};
    // Generation of the plane each field had at the last write-back; 0 when
    // the arrays may differ.
    unsigned synced[kFieldCount] = {};
    int latchedSynced = -1;  // latched as the arrays show it; -1 unknown
    // The buffer plane as m_buffer last received it, so that a write-back
    // after a run touches only the words whose marks changed (most stay 0).
    // Invalid once other code may have changed the array, or the frame size changed.
    std::unique_ptr<fast::Plane> bufferWritten;
    bool bufferWrittenValid = false;

    // The trigger states (1, empty) that an InitMedia over blank arrays left
    // unwritten, per medium B and C: row i < owedRows owes columns
    // owedFrom[medium][i] .. owedCols - 1, where nothing has written since.
    // Paid before anything else may look at or change the whole arrays.
    int owedRows[2] = {};
    int owedCols[2] = {};
    int owedFrom[2][kFrameStore] = {};
    // What the arrays' margins hold as the engine last wrote them, so that
    // writing them again touches only what changed. Forgotten when other
    // code may have changed the arrays, or the frame size changed.
    struct ArrayMargins {
        bool bufferColumns = false;  // the buffer's two columns right of the frame
        bool inLeftValid = false;    // inLeft right of the frame, one bit a row
        fast::Word inLeft[fast::kWords] = {};
        bool rowsValid = false;  // medium A below the frame
        fast::Word obBelow[fast::kWords] = {};
        fast::Word obLast[fast::kWords] = {};
        fast::Word resultBelow[fast::kWords] = {};
        bool marginInLeft = false;  // marginInLeft holds the array's row below the frame
    };
    ArrayMargins arrayMargins;

    bool tracking = false;
    bool fresh = false;        // nothing has happened since InitMedia
    bool framePacked = false;  // field[kBit] holds the frame as the last Prepare packed it
    bool latched = false;      // a poll has latched inLeft and outRight
    int rows = 0;
    int cols = 0;

    // inLeft of the row below the frame: never written by a run, read by the poll.
    fast::Word marginInLeft[fast::kWords] = {};
    // result of medium A in the row below the frame, as the last poll left it.
    fast::Word marginResultA[fast::kWords] = {};
    bool bufferMarginDirty = false;
    bool pollMarginDirty = false;
    // resultA is 0 in row 0 and column 0, where the poll does not write it.
    bool resultEdgesZero = true;
    // outBottom of the last poll, not yet in a plane: its window, and its row
    // below the frame.
    bool outBottomPending = false;
    PollConstants poll{};
    // Fewer ones than zeros in the frame: objects compare their ones first.
    bool sparseFrame = false;

    // The chain planes of the last fused run, worked out the first time a
    // field of them is read: a run followed by InitMedia, as in the
    // multi-object loop, never needs them. The object as the run saw it.
    unsigned pendingFields = 0;
    struct PendingRun {
        int d, c;
        int xI, x2I, ciBI, y2I, ciCI;
        Byte object[kObjectStore][kObjectStore];
        Byte mask[kObjectStore][kObjectStore];
    };
    std::unique_ptr<PendingRun> pending;
    fast::Word obMargin[fast::kWords] = {};
    void OutBottomRow(int i, fast::Word* dst) const;
    void SettleOutBottom();
};

}  // namespace morvek2
