/*
 * Checks the recorded search of the recognition demonstration against a plain run of the same
 * model. For random data, BuildTrace records one search while a second medium is loaded from the
 * same data and searched directly; totals, cell results, marks and events are then compared. A
 * further test reads the Russian explanations of the start example, where a range of one row must
 * be worded in the singular.
 */
#include "ludra3/RecognitionDemoTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ludra3;
using namespace tovel3;

namespace {

struct Sizes {
    std::uint32_t seed;
    int frameRows, frameCols, etalonRows, etalonCols;
};

class RecognitionDemoRandom : public ::testing::TestWithParam<Sizes> {};

// The last step is the model's search; every step is explained; every position of
// the etalon is marked where it begins and every occurrence found is an event.
TEST_P(RecognitionDemoRandom, LastStepIsTheModelsSearchAndEveryPositionIsMarked)
{
    const Sizes& p = GetParam();
    const RecognitionDemoData data =
        RecognitionDemoData::Random(p.frameRows, p.frameCols, p.etalonRows, p.etalonCols, p.seed);
    const RecognitionDemoTrace trace = BuildTrace(data);
    const auto plain = std::make_unique<CRecognitionMedium>();
    data.LoadInto(*plain);
    const int found = plain->FindOccurrences();

    ASSERT_FALSE(trace.Empty());
    ASSERT_EQ(static_cast<int>(trace.Occurrences().size()), found);
    const RecognitionState& last = trace.Last().state.state;
    EXPECT_EQ(last.occurrences, found);
    for (int i = 1; i <= data.FrameRows(); ++i)
        for (int j = 1; j <= data.FrameCols(); ++j)
            EXPECT_EQ(last.Result(i, j), plain->GetResult(i, j)) << i << "," << j;

    // Level 0 also holds the start and summary marks, so the label prefix picks out the columns.
    // Level 1 opens one frame row within a column: a 6 x 8 frame gives 8 columns and 48 positions.
    int columns = 0;
    int positions = 0;
    for (const auto& m : trace.Marks()) {
        columns += m.level == 0 && m.label.rfind("столбец кадра", 0) == 0;
        positions += m.level == 1;
    }
    EXPECT_EQ(columns, data.FrameCols());
    EXPECT_EQ(positions, data.FrameCols() * data.FrameRows());
    std::vector<std::pair<int, int>> events;
    for (int k : trace.Events()) {
        // The closing summary step is an event as well, so it is filtered out and just the corner
        // elements are kept.
        const RecognitionEvent& e = trace.StateAt(k).event;
        if (e.kind == RecognitionEventKind::Element)
            events.emplace_back(e.row, e.col);
    }
    std::vector<std::pair<int, int>> corners;
    for (int i = 1; i <= data.FrameRows(); ++i)
        for (int j = 1; j <= data.FrameCols(); ++j)
            if (plain->GetResult(i, j) == 1)
                corners.emplace_back(i, j);
    // The search runs column by column while the corners above are gathered row by row; sorting
    // puts the events into the same (row, column) order.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, corners);
    for (int k = 0; k < trace.Count(); ++k)
        ASSERT_FALSE(trace.ExplanationAt(k).empty()) << "step " << k;
}

// Besides ordinary sizes these cover a single cell, an etalon as large as the frame, and etalons
// of one row or one column.
INSTANTIATE_TEST_SUITE_P(Seeds, RecognitionDemoRandom,
                         ::testing::Values(Sizes{1, 6, 8, 3, 3}, Sizes{2, 6, 8, 3, 3}, Sizes{3, 1, 1, 1, 1},
                                           Sizes{4, 10, 12, 4, 4}, Sizes{5, 4, 12, 1, 4}, Sizes{6, 10, 3, 4, 1},
                                           Sizes{7, 4, 4, 4, 4}, Sizes{8, 9, 11, 2, 3}));

TEST(RecognitionDemoTrace, StartExampleNamesOneRowOrColumnInTheSingular)
{
    const RecognitionDemoTrace trace = BuildTrace(RecognitionDemoData::StartExample());
    EXPECT_NE(trace.Last().explanation.find("найдено 3 вхождения"), std::string::npos) << trace.Last().explanation;
    for (int k = 0; k < trace.Count(); ++k) {
        const std::string& text = trace.ExplanationAt(k);
        ASSERT_EQ(text.find("строки 1..1 "), std::string::npos) << text;
        ASSERT_EQ(text.find("строками кадра 3..3"), std::string::npos) << text;
    }
}

}  // namespace
