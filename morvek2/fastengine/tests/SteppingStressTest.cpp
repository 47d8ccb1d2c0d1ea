// The stepping run under random command sequences, as a restless student
// gives them: start, next step, stop, reset with a reload, checkpoint changes
// while the worker runs, destroying and re-creating the run in any state, and
// commands inside the final message. Whatever came before, the next full run
// must leave every field exactly as an uninterrupted run does. CI runs this
// under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>

#include "DiffSupport.h"
#include "SteppingSupport.h"
#include "morvek2/engine/StateCompare.h"
#include "morvek2/engine/StepRun.h"
#include "morvek2/fastengine/FastEngine.h"

namespace morvek2::test {
namespace {

using namespace std::chrono_literals;

const Case kCases[] = {{10, 14, 2, 2, 50, 0, 2}, {12, 12, 4, 4, 50, 25, 1}, {9, 20, 2, 6, 30, 20, 2}};

enum class Inside { Nothing, Stop, Start, Destroy, NextStep, Checkpoints };

// Every array a run writes, over the used frame and its margin, and the flags
// the stepping commands set: what a sequence can leave wrong, at a fraction
// of the cost of comparing the whole 25 MB state each time.
bool SameWhereARunWrites(const ProcessorState& a, const ProcessorState& b)
{
    const int rows = std::min(a.m_nFrameRows + 2, kFrameStore), cols = std::min(a.m_nFrameCols + 2, kFrameStore);
    bool same = a.m_nFrameRows == b.m_nFrameRows && a.m_nFrameCols == b.m_nFrameCols;
    auto rowsAlike = [&](const auto& x, const auto& y) {
        for (int i = 0; i < rows && same; ++i)
            same = std::memcmp(&x[i][0], &y[i][0], static_cast<size_t>(cols) * sizeof x[0][0]) == 0;
    };
    rowsAlike(a.m_buffer, b.m_buffer);
    rowsAlike(a.m_mediumA, b.m_mediumA);
    rowsAlike(a.m_trigB, b.m_trigB);
    rowsAlike(a.m_linkB, b.m_linkB);
    rowsAlike(a.m_trigC, b.m_trigC);
    rowsAlike(a.m_linkC, b.m_linkC);
    return same && std::memcmp(a.m_winObject, b.m_winObject, sizeof a.m_winObject) == 0 &&
           std::memcmp(a.m_winMask, b.m_winMask, sizeof a.m_winMask) == 0 &&
           a.m_bEnableShowResult == b.m_bEnableShowResult && a.m_bEnableLoadFrame == b.m_bEnableLoadFrame &&
           a.m_bEnableLoadObject == b.m_bEnableLoadObject && a.m_bEnableLoadMask == b.m_bEnableLoadMask &&
           a.m_bEnableParallel == b.m_bEnableParallel && a.m_bEnableSequential == b.m_bEnableSequential &&
           a.m_bStepping == b.m_bStepping && a.m_bEnableStop == b.m_bEnableStop &&
           a.m_bEnableNextStep == b.m_bEnableNextStep && a.m_pStepThread == nullptr;
}

class SteppingStress : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    FastEngine engine{*st};
    QueueHost ui;
    std::unique_ptr<StepRun> run;

    StepOperations& Ops() { return GetParam() ? static_cast<StepOperations&>(engine) : LiteralOperations(); }
    void Recreate() { run = std::make_unique<StepRun>(*st, ui, Ops()); }

    // Lets the worker get on until it pauses or ends, or a moment has passed.
    void Settle(std::chrono::milliseconds most)
    {
        ui.PumpUntil(
            [&] {
                return run == nullptr || run->State() == StepRunState::Paused || run->State() == StepRunState::Idle;
            },
            most);
    }

    // An uninterrupted run from a fresh load: the state to compare with.
    void FullRun(const Case& c, unsigned seed)
    {
        LoadCase(*st, c, seed);
        SetCheckpointMask(*st, 0);
        Recreate();
        ASSERT_TRUE(run->Start());
        ASSERT_TRUE(ui.PumpUntil([&] { return run->State() == StepRunState::Idle && !ui.messages.empty(); }))
            << "the full run hangs";
        run.reset();
    }
};

TEST_P(SteppingStress, RandomSequencesLeaveTheNextFullRunExact)
{
    constexpr int kSequences = 500;
    std::mt19937 rng(GetParam() ? 2027 : 2026);
    std::uniform_int_distribution<int> pick(0, 99);
    for (size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        const unsigned seed = 40 + static_cast<unsigned>(k);
        FullRun(c, seed);
        const std::unique_ptr<ProcessorState> expected = ProcessorState::Create();
        std::memcpy(static_cast<void*>(expected.get()), static_cast<const void*>(st.get()), sizeof *st);

        for (int n = 0; n < kSequences; ++n) {
            SCOPED_TRACE(::testing::Message() << c << " sequence " << n);
            LoadCase(*st, c, seed);
            SetCheckpointMask(*st, static_cast<unsigned>(rng()) & 0x7FFF);
            Recreate();
            Inside inside = Inside::Nothing;
            ui.onMessage = [&] {
                const Inside now = inside;
                inside = Inside::Nothing;
                switch (now) {
                case Inside::Stop: run->Stop(); break;
                case Inside::Start: run->Start(); break;
                case Inside::Destroy: run.reset(); break;
                case Inside::NextStep: run->NextStep(); break;
                case Inside::Checkpoints: SetCheckpointMask(*st, static_cast<unsigned>(rng()) & 0x7FFF); break;
                case Inside::Nothing: break;
                }
            };
            const int steps = 1 + pick(rng) % 12;
            for (int s = 0; s < steps; ++s) {
                if (run == nullptr)
                    Recreate();
                const int what = pick(rng);
                if (what < 25) {
                    run->Start();
                } else if (what < 50) {
                    run->NextStep();
                } else if (what < 60) {
                    run->Stop();
                } else if (what < 70) {
                    // "СБРОС" and the files again: only with no worker, as the
                    // commands that rewrite the state are grayed while one exists.
                    if (!run->HasWorker())
                        LoadCase(*st, c, seed);
                } else if (what < 80) {
                    SetCheckpointMask(*st, static_cast<unsigned>(rng()) & 0x7FFF);
                } else if (what < 88) {
                    run.reset();
                    continue;
                } else {
                    inside = static_cast<Inside>(1 + pick(rng) % 5);
                }
                Settle(std::chrono::milliseconds(pick(rng) % 2));
            }
            ui.onMessage = nullptr;
            run.reset();
            ui.messages.clear();
            FullRun(c, seed);
            ASSERT_TRUE(SameWhereARunWrites(*st, *expected));
            // Now and then, and at the end, every field of the whole state.
            if (n % 50 == 0 || n == kSequences - 1) {
                const auto difference = ::morvek2::FirstDifference(*st, *expected);
                ASSERT_FALSE(difference.has_value()) << *difference;
            }
            ui.messages.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SteppingStress, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Fast" : "Literal"; });

}  // namespace
}  // namespace morvek2::test
