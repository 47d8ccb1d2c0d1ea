#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ProcessorTestSupport.h"
#include "SteppingSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/processor/Processor.h"

#if defined(__linux__)
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace morvek2::test {
namespace {

// A new processor leaves the start-up InitMedia to its engine; whatever array
// is read first, and then all of them, must show the state after the literal
// one, margins and the rows and columns past the frame included.
TEST(ProcessorStartUp, ArraysReadFirstShowTheStartUpState)
{
    const std::unique_ptr<ProcessorState> literal = ProcessorState::Create();
    for (StateArrays first : {StateArrays::MediumA, StateArrays::MediumB, StateArrays::MediumC, StateArrays::Buffer}) {
        SCOPED_TRACE(static_cast<unsigned>(first));
        NullStepHost stepHost;
        Processor processor(stepHost);
        EXPECT_EQ(ArrayDifference(*literal, processor.Observe(first), first, kFrameStore, kFrameStore), "");
        EXPECT_EQ(ArrayDifference(*literal, processor.State(), StateArrays::All, kFrameStore, kFrameStore), "");
    }
}

// A frame as the loaders put it: elements and flags through the controls,
// the size through the processor, then InitMedia.
void LoadFrame(FrameTarget& target, EngineHost& host, int rows, int cols, int R, int C, unsigned seed)
{
    auto scratch = ProcessorState::CreateWithoutMedia();
    LoadRandom(*scratch, rows, cols, R, C, 40, 10, seed);
    ProcessorControls st = target.Controls();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            st.m_frame[i][j] = scratch->m_frame[i][j];
    st.m_nObjRows = st.m_nMaskRows = R;
    st.m_nObjCols = st.m_nMaskCols = C;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            st.m_object[r][c] = scratch->m_object[r][c];
            st.m_mask[r][c] = scratch->m_mask[r][c];
        }
    target.SetFrameSize(rows, cols);
    st.m_bFrameLoaded = 1;
    target.InitMedia(host);
}

// The start-up state owes the arrays what its InitMedia set over the whole
// 1000 x 1000 frame until someone reads it; after smaller frames, runs, reads
// and changes, every array seen is still the literal one over the whole
// store, past every frame used.
TEST(ProcessorStartUp, SmallFramesAfterTheStartLeaveTheRestAsTheStartUpSetIt)
{
    using Step = std::function<void(FrameTarget & target, ProcessorState * literal, Processor * processor)>;
    NullHost host;
    const Step small = [&](FrameTarget& t, ProcessorState*, Processor*) { LoadFrame(t, host, 40, 70, 4, 4, 3); };
    const Step wider = [&](FrameTarget& t, ProcessorState*, Processor*) { LoadFrame(t, host, 60, 130, 2, 6, 4); };
    const Step parallel = [&](FrameTarget& t, ProcessorState* literal, Processor* processor) {
        t.InitMedia(host);
        if (literal != nullptr)
            RunParallel(*literal, host);
        else
            processor->RunParallel(host);
    };
    const Step sequential = [&](FrameTarget& t, ProcessorState* literal, Processor* processor) {
        t.InitMedia(host);
        if (literal != nullptr)
            RunSequential(*literal, host);
        else
            processor->RunSequential(host);
    };
    const auto read = [](StateArrays arrays) {
        return [arrays](FrameTarget&, ProcessorState*, Processor* processor) {
            if (processor != nullptr)
                processor->Observe(arrays);
        };
    };
    // The literal operations on the arrays themselves.
    const Step clearBuffer = [&](FrameTarget&, ProcessorState* literal, Processor* processor) {
        ClearBuffer(literal != nullptr ? *literal : processor->Change(), host);
    };
    // A whole stepping run without checkpoints: its worker writes back.
    QueueHost* ui = nullptr;
    const Step stepping = [&](FrameTarget& t, ProcessorState* literal, Processor* processor) {
        if (literal != nullptr) {
            t.InitMedia(host);
            RunParallel(*literal, host);
            return;
        }
        ASSERT_TRUE(processor->Stepping().Start());
        ASSERT_TRUE(ui->PumpUntil([processor] { return !processor->HasWorker(); }));
    };

    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a small frame, medium A read", {small, read(StateArrays::MediumA)}},
        {"a run, medium B read", {small, parallel, read(StateArrays::MediumB)}},
        {"a run, the buffer read, a wider frame", {small, parallel, read(StateArrays::Buffer), wider, sequential}},
        {"medium C read, then a wider frame and a run",
         {small, sequential, read(StateArrays::MediumC), wider, parallel, read(StateArrays::MediumB)}},
        {"a change of the arrays", {small, parallel, clearBuffer}},
        {"a stepping run", {small, stepping}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto literal = ProcessorState::Create();
        StateFrameTarget literalTarget(*literal);
        QueueHost stepHost;
        ui = &stepHost;
        Processor processor(stepHost);
        for (const Step& step : c.steps) {
            step(literalTarget, literal.get(), nullptr);
            step(processor, nullptr, &processor);
        }
        ASSERT_EQ(ArrayDifference(*literal, processor.State(), StateArrays::All, kFrameStore, kFrameStore), "");
    }
}

#if defined(__linux__)
// Bytes of the object's pages that are resident.
std::size_t ResidentBytes(const void* object, std::size_t size)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(object) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(object) + size + page - 1) / page * page;
    std::vector<unsigned char> pages((end - begin) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, pages.data()) != 0) {
        ADD_FAILURE() << "mincore: " << std::strerror(errno);
        return 0;
    }
    std::size_t n = 0;
    for (unsigned char p : pages)
        n += (p & 1U) != 0 ? page : 0;
    return n;
}
#endif

// What a 128 x 128 frame costs: its run and its reads write only what it
// covers, not the arrays of the 1000 x 1000 start-up frame.
TEST(ProcessorStartUp, ASmallFrameMakesOnlyWhatItCoversResident)
{
#if defined(__linux__)
    NullStepHost stepHost;
    NullHost host;
    Processor processor(stepHost);
    const ProcessorState& st = processor.Observe(StateArrays::None);
    // Fresh pages for the arrays, as a program's one state gets them: a state
    // freed earlier in this process leaves memory the allocator hands out
    // again, cleared and so resident. They are still all zero, and dropped
    // pages read as zero again.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(&st.m_buffer) + page - 1) / page * page;
    const auto last = (reinterpret_cast<std::uintptr_t>(&st) + sizeof st) / page * page;
    ASSERT_EQ(madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED), 0);
    const std::size_t before = ResidentBytes(&st, sizeof st);
    LoadFrame(processor, host, 128, 128, 4, 4, 5);
    processor.RunParallel(host);
    processor.Observe(StateArrays::MediumA | StateArrays::Buffer);
    const std::size_t grown = ResidentBytes(&st, sizeof st) - before;
    // 128 rows of the frame, the buffer and medium A, a page or two each.
    EXPECT_LT(grown, 3U * 128U * 2U * 4096U) << "of " << sizeof st;
    // Medium B's own rows, and what the start-up owes the rest of its triggers.
    processor.Observe(StateArrays::MediumB);
    EXPECT_GT(ResidentBytes(&st, sizeof st) - before, sizeof st.m_trigB * 9 / 10);
#else
    GTEST_SKIP() << "residency is asked of Linux only";
#endif
}

}  // namespace
}  // namespace morvek2::test
