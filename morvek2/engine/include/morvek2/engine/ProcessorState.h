#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace morvek2 {

using Byte = std::uint8_t;

// Capacities: up to 1000 x 1000 frame positions and 128 x 128 object elements,
// each with a margin of two rows and two columns (the poll writes one row below
// the frame, the buffer is cleared over the margin).
inline constexpr int kMaxFrame = 1000;
inline constexpr int kFrameStore = kMaxFrame + 2;
inline constexpr int kMaxObject = 128;
inline constexpr int kObjectStore = kMaxObject + 2;
inline constexpr int kMaxObjects = 20;
inline constexpr int kMaxLocalizations = 5;
inline constexpr int kCheckpointCount = 15;
inline constexpr int kShowCount = 6;

// Order of the six display toggles in m_bEnableShow and m_bShown.
enum ShowIndex : int {
    kShowA = 0,
    kShowB = 1,
    kShowC = 2,
    kShowBuffer = 3,
    kShowObject = 4,
    kShowMask = 5,
};

// One element of medium A.
struct AElement {
    Byte inLeft;
    Byte inTop;
    Byte outRight;
    Byte outBottom;
    Byte result;
    Byte bit;
};

// Logic part of one element of medium B or C.
struct LinkElement {
    Byte inTop;
    Byte chainIn;
    Byte result;
    Byte chainOut;
};

// Trigger part of one element of medium B or C; state 1 = empty, 2 = holds 0,
// 3 = holds 1.
struct TriggerElement {
    Byte spare;
    Byte state;
    Byte q1;
    Byte q2;
};

static_assert(sizeof(AElement) == 6);
static_assert(sizeof(LinkElement) == 4);
static_assert(sizeof(TriggerElement) == 4);

struct Localization {
    int x;
    int y;
};

class StepRun;

// The whole identifier processor: input matrices, media A, B, C, the buffer,
// sizes and the command flags. About 25 MB, so it exists only on the heap:
// create it with Create(); it is never copied or resized. The large arrays
// come as zeroed pages from the allocator, so what nothing has touched costs
// no memory.
class ProcessorState {
public:
    // The state after the start-up InitMedia.
    static std::unique_ptr<ProcessorState> Create();
    // The same before it: every array zero, trigger states too. For an owner
    // that runs an engine's InitMedia before anything looks at the arrays.
    static std::unique_ptr<ProcessorState> CreateWithoutMedia();

    static void* operator new(std::size_t size);
    static void operator delete(void* p);

    ProcessorState(const ProcessorState&) = delete;
    ProcessorState& operator=(const ProcessorState&) = delete;

    Localization m_recognized[kMaxObjects][kMaxLocalizations] = {};
    int m_nBkRed = 255;
    int m_nBkGreen = 255;
    int m_nBkBlue = 255;
    int m_nMultiVariant = 0;
    int m_nDisplayMode = 1;
    int m_nGenWidth = 1000;
    int m_nGenHeight = 1000;
    int m_nCellWidth = 16;
    int m_nCellHeight = 16;
    // The current stepping run while it has a worker, else null.
    StepRun* m_pStepThread = nullptr;

    Byte m_bEnableSourceTable = 0;
    Byte m_bEnableRecognizedTable = 0;
    Byte m_bEnableLoadObjects = 1;
    Byte m_bEnableMultiRun = 0;
    Byte m_bEnableGenerate = 0;
    Byte m_bEnableCheckpoints = 0;
    Byte m_bEnableStop = 0;
    Byte m_bEnableNextStep = 0;
    Byte m_bCheckpoint[kCheckpointCount] = {};
    Byte m_bEnableShow[kShowCount] = {};
    Byte m_bShown[kShowCount] = {};
    Byte m_bEnableStepMode = 0;
    Byte m_bEnableLoadMask = 1;
    Byte m_bEnableLoadObject = 1;
    Byte m_bEnableLoadFrame = 1;
    Byte m_bEnableParallel = 0;
    Byte m_bEnableSequential = 0;
    Byte m_bEnableReset = 1;
    Byte m_bEnableShowResult = 0;
    Byte m_bEnableElementView = 0;
    Byte m_bElementView = 0;
    Byte m_bStepping = 0;
    Byte m_bObjectLoaded = 1;
    Byte m_bMaskLoaded = 1;
    Byte m_bFrameLoaded = 1;

    // The large arrays have no initializer: the allocator's pages are zero.
    Byte m_frame[kFrameStore][kFrameStore];
    Byte m_object[kObjectStore][kObjectStore] = {};
    Byte m_mask[kObjectStore][kObjectStore] = {};
    Byte m_winObject[2][2] = {};
    Byte m_winMask[2][2] = {};
    int m_nFrameRows = 1000;
    int m_nFrameCols = 1000;
    int m_nObjRows = 0;
    int m_nObjCols = 0;
    int m_nMaskRows = 0;
    int m_nMaskCols = 0;
    Byte m_buffer[kFrameStore][kFrameStore];
    AElement m_mediumA[kFrameStore][kFrameStore];
    LinkElement m_linkB[kFrameStore][kFrameStore];
    TriggerElement m_trigB[kFrameStore][kFrameStore];
    LinkElement m_linkC[kFrameStore][kFrameStore];
    TriggerElement m_trigC[kFrameStore][kFrameStore];

private:
    explicit ProcessorState(bool withMedia);
};

}  // namespace morvek2
