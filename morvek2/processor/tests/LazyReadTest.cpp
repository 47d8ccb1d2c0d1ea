#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "ProcessorTestSupport.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/processor/Processor.h"

namespace morvek2::test {
namespace {

// The processor beside a state run by the literal operations, fed the same
// data and the same commands. What a reader of the processor sees must be the
// literal state, in whatever order the arrays are asked for.
class LazyReads : public ::testing::Test {
protected:
    NullStepHost stepHost;
    NullHost host;
    Processor processor{stepHost};
    std::unique_ptr<ProcessorState> literal = ProcessorState::Create();
    // The largest frame so far and its margin: arrays are compared over it.
    int extentRows = 0;
    int extentCols = 0;

    void Track()
    {
        extentRows = std::max(extentRows, std::min(literal->m_nFrameRows + 2, kFrameStore));
        extentCols = std::max(extentCols, std::min(literal->m_nFrameCols + 2, kFrameStore));
    }

    // A loader's change: the processor takes it through Change.
    void LoadBoth(int rows, int cols, int R, int C, int onePct, int maskPct, unsigned seed)
    {
        LoadRandom(processor.Change(), rows, cols, R, C, onePct, maskPct, seed);
        LoadRandom(*literal, rows, cols, R, C, onePct, maskPct, seed);
        Track();
    }

    // New frame values or a new object of the same sizes, as frame generation
    // and the catalogue loader write them: through Controls.
    void RedrawFrame(unsigned seed)
    {
        for (ProcessorControls st : {processor.Controls(), ProcessorControls(*literal)}) {
            std::mt19937 rng(seed);
            for (int i = 0; i < st.m_nFrameRows; ++i)
                for (int j = 0; j < st.m_nFrameCols; ++j)
                    st.m_frame[i][j] = rng() % 3 == 0 ? 1 : 0;
        }
    }
    void NewObject(unsigned seed)
    {
        for (ProcessorControls st : {processor.Controls(), ProcessorControls(*literal)}) {
            std::mt19937 rng(seed);
            for (int r = 0; r < st.m_nObjRows; ++r)
                for (int c = 0; c < st.m_nObjCols; ++c) {
                    st.m_object[r][c] = rng() & 1;
                    st.m_mask[r][c] = rng() % 5 == 0 ? 1 : 0;
                }
        }
    }

    void Parallel()
    {
        InitMedia(*literal, host);
        RunParallel(*literal, host);
        processor.InitMedia(host);
        processor.RunParallel(host);
    }
    void Sequential()
    {
        InitMedia(*literal, host);
        RunSequential(*literal, host);
        processor.InitMedia(host);
        processor.RunSequential(host);
    }
    void Clear()
    {
        ClearMedia(*literal, host);
        processor.ClearMedia(host);
    }
    // "СБРОС" as the view does it.
    void Reset()
    {
        ResetAll(*literal, host);
        ClearMedia(*literal, host);
        ResetAll(processor.Change(), host);
        processor.ClearMedia(host);
    }
    // The multi-object loop over objects made from the seed, object 2 unreadable.
    void Catalogue(unsigned seed, int variant)
    {
        auto loader = [seed](ProcessorControls st) {
            return [st, seed](int k) {
                if (k == 2)
                    return false;
                std::mt19937 rng(seed + static_cast<unsigned>(k));
                const int R = 2 + 2 * static_cast<int>(rng() % 3), C = 2 + 2 * static_cast<int>(rng() % 4);
                st.m_nObjRows = st.m_nMaskRows = R;
                st.m_nObjCols = st.m_nMaskCols = C;
                for (int r = 0; r < R; ++r)
                    for (int c = 0; c < C; ++c) {
                        st.m_object[r][c] = rng() & 1;
                        st.m_mask[r][c] = st.m_object[r][c] == 0;
                    }
                return true;
            };
        };
        constexpr int kCount = 5;
        for (ProcessorControls st : {processor.Controls(), ProcessorControls(*literal)}) {
            st.m_nMultiVariant = variant;
            for (auto& slot : st.m_recognized)
                for (Localization& p : slot)
                    p = {-1, -1};
        }
        auto load = loader(*literal);
        for (int k = 0; k < kCount; ++k) {
            InitMedia(*literal, host);
            if (!load(k))
                continue;
            if (variant == 0)
                RunParallel(*literal, host);
            else
                RunSequential(*literal, host);
            int n = 0;
            for (int i = 0; i < literal->m_nFrameRows; ++i)
                for (int j = 0; j < literal->m_nFrameCols; ++j)
                    if (literal->m_buffer[i][j] == 1 && n < kMaxLocalizations)
                        literal->m_recognized[k][n++] = {j + 1, i + 1};
        }
        processor.RecognizeCatalogue(host, kCount, loader(processor.Controls()));
        ConstProcessorControls seen = processor.Controls();
        for (int k = 0; k < kCount; ++k)
            for (int n = 0; n < kMaxLocalizations; ++n) {
                EXPECT_EQ(seen.m_recognized[k][n].x, literal->m_recognized[k][n].x) << k << " " << n;
                EXPECT_EQ(seen.m_recognized[k][n].y, literal->m_recognized[k][n].y) << k << " " << n;
            }
    }

    std::string Difference(StateArrays arrays)
    {
        return ArrayDifference(*literal, processor.Observe(arrays), arrays, extentRows, extentCols);
    }
};

constexpr StateArrays kSingle[] = {StateArrays::MediumA, StateArrays::MediumB, StateArrays::MediumC,
                                   StateArrays::Buffer};

// Random sequences of commands, each followed by a read of a random set of
// arrays; what is not read waits, sometimes over several commands, until a
// later read or a change. Sizes cross the 64-position words; frames blank,
// full and random.
TEST_F(LazyReads, EveryArraySeenIsTheLiteralOneWhateverWasReadBefore)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        const int densities[] = {0, 5, 50, 100};
        for (int step = 0; step < 40; ++step) {
            const int op = pick(9);
            SCOPED_TRACE(::testing::Message() << "step " << step << " op " << op);
            switch (op) {
            case 0: {
                const int rows = 1 + pick(140), cols = 1 + pick(200);
                LoadBoth(rows, cols, 2 * (1 + pick(8)), 2 * (1 + pick(8)), densities[pick(4)], pick(3) * 20, rng());
                break;
            }
            case 1: RedrawFrame(rng()); break;
            case 2: NewObject(rng()); break;
            case 3:
            case 4: Parallel(); break;
            case 5: Sequential(); break;
            case 6: Clear(); break;
            case 7: Reset(); break;
            case 8: Catalogue(rng(), pick(2)); break;
            }
            StateArrays asked = StateArrays::None;
            for (StateArrays a : kSingle)
                if (pick(3) == 0)
                    asked = asked | a;
            ASSERT_EQ(Difference(asked), "");
        }
        ASSERT_EQ(Difference(StateArrays::All), "");
    }
}

// A read brings up to date only what it asks for: after a run the buffer is
// the literal one while medium A still holds what it held, until it is read.
TEST_F(LazyReads, AReadWritesOnlyTheArraysItAsksFor)
{
    LoadBoth(40, 70, 4, 4, 50, 0, 9);
    Parallel();
    ASSERT_EQ(Difference(StateArrays::Buffer), "");
    // Observe with nothing named shows the arrays as they are.
    const ProcessorState& seen = processor.Observe(StateArrays::None);
    int bitsSeen = 0;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 70; ++j)
            bitsSeen += seen.m_mediumA[i][j].bit;
    EXPECT_EQ(bitsSeen, 0) << "medium A was written with the buffer";
    EXPECT_EQ(Difference(StateArrays::MediumA | StateArrays::MediumB | StateArrays::MediumC), "");
}

// A loader's InitMedia clears the buffer on the arrays themselves; the same
// run again must show its marks, though the engine wrote the very same ones
// before the loader.
TEST_F(LazyReads, TheSameMarksAfterALoaderAreWrittenAgain)
{
    LoadBoth(40, 70, 4, 4, 50, 0, 9);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Parallel();
        ASSERT_EQ(Difference(StateArrays::Buffer), "");
        InitMedia(processor.Change(), host);
        InitMedia(*literal, host);
    }
}

}  // namespace
}  // namespace morvek2::test
