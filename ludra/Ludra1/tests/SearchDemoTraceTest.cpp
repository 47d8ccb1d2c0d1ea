#include "ludra1/SearchDemoTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace tovel;

namespace {

using ludra1::Boundary;
using ludra1::SearchData;
using ludra1::SearchTrace;

std::set<int> Marked(const bool (&flags)[ludra1::kMaxRows], int rows)
{
    std::set<int> out;
    for (int i = 0; i < rows; ++i)
        if (flags[i])
            out.insert(i);
    return out;
}

// The rows plain arithmetic says a search with the correct settings must find.
std::set<int> Expected(const SearchData& d, bool minimum)
{
    std::set<int> out;
    const std::uint32_t alpha = d.FeatureValue();
    std::uint32_t best = UINT32_MAX;
    for (int i = 0; i < d.rows; ++i) {
        const std::uint32_t v = d.RowValue(i);
        if (minimum || v > alpha)
            best = std::min(best, v);
    }
    for (int i = 0; i < d.rows; ++i) {
        const std::uint32_t v = d.RowValue(i);
        if (v == best && (minimum || v > alpha))
            out.insert(i);
    }
    return out;
}

// The sixteen settings of the four boundary signals, the correct one first.
std::vector<Boundary> AllSettings()
{
    std::vector<Boundary> all{Boundary{}};
    for (int bits = 0; bits < 16; ++bits) {
        const Boundary b{bits & 1, bits >> 1 & 1, bits >> 2 & 1, bits >> 3 & 1};
        if (!b.IsCorrect())
            all.push_back(b);
    }
    return all;
}

std::string Name(const Boundary& b)
{
    return "φ(1)=" + std::to_string(b.phi1) + " φ(2)=" + std::to_string(b.phi2) + " φ(3)=" + std::to_string(b.phi3) +
           " ξ=" + std::to_string(b.xi);
}

struct Case {
    std::uint32_t seed;
    int rows, cols;
};

class LastStep : public ::testing::TestWithParam<Case> {};

// The demonstration ends where the laboratory program's own run ends, whatever the
// boundary signals, and knows what the correct ones would have given.
TEST_P(LastStep, EqualsTheModelsRunForEverySetting)
{
    const Case c = GetParam();
    SearchData data = ludra1::RandomData(c.seed, c.rows, c.cols);
    ASSERT_EQ(data.rows, c.rows);
    ASSERT_EQ(data.cols, c.cols);
    for (const Boundary& b : AllSettings()) {
        SCOPED_TRACE(Name(b));
        data.boundary = b;
        CSearchMedium model = ludra1::LoadMedium(data);
        model.Run();
        const SearchTrace trace = ludra1::BuildTrace(data);
        ASSERT_FALSE(trace.Empty());
        const ludra1::SearchDemoState& last = trace.Last().state;
        ASSERT_TRUE(last.minimum.shown && last.nearest.shown);
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(last.minimum.marked[i], model.m_bMinimum[i]) << "row " << i;
            EXPECT_EQ(last.nearest.marked[i], model.m_bNearestGreater[i]) << "row " << i;
        }
        EXPECT_EQ(Marked(last.minimum.correct, c.rows), Expected(data, true));
        EXPECT_EQ(Marked(last.nearest.correct, c.rows), Expected(data, false));
        if (b.IsCorrect()) {
            EXPECT_FALSE(last.minimum.Wrong(c.rows));
            EXPECT_FALSE(last.nearest.Wrong(c.rows));
        }
        const int m = c.cols - 1;
        for (int i = 0; i < c.rows; ++i) {
            // What leaves each row at the right edge is what the model holds.
            EXPECT_EQ(last.phi1[i][m], model.m_nPhi1[i]);
            EXPECT_EQ(last.phi2[i][m], model.m_nPhi2[i]);
            EXPECT_EQ(last.phi3[i][m], model.m_nPhi3[i]);
        }
        for (int j = 0; j < c.cols; ++j)
            EXPECT_EQ(last.xiColumn[j], model.m_nXi[j]) << "column " << j;
        for (int k = 0; k < trace.Count(); ++k)
            ASSERT_FALSE(trace.ExplanationAt(k).empty()) << "step " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(SeedsAndSizes, LastStep,
                         ::testing::Values(Case{1, 4, 8}, Case{2, 4, 8}, Case{3, 1, 1}, Case{4, 1, 16}, Case{5, 8, 1},
                                           Case{6, 8, 16}, Case{7, 3, 3}, Case{8, 7, 12}, Case{9, 2, 5},
                                           Case{10, 8, 16}, Case{11, 5, 4}, Case{12, 6, 9}));

// One sequence: the comparison, the minimum search, the reconfiguration and the
// nearest-greater search, every element once per rule, in the order signals travel.
TEST(SearchDemoTrace, OneSequenceCoversEveryElementInOrder)
{
    const SearchData data = ludra1::RandomData(42, 3, 5);
    const int nm = data.rows * data.cols;
    const SearchTrace trace = ludra1::BuildTrace(data);
    ASSERT_EQ(trace.Count(), (1 + nm + 1) + (1 + 2 * nm + 1) + (1 + 2 * nm + 1));
    int lastPhase = CSearchStep::kCompare;
    int lastCol = -1;
    for (int k = 0; k < trace.Count(); ++k) {
        const CSearchStep& e = trace.StateAt(k).step;
        EXPECT_GE(e.phase, lastPhase) << "step " << k;
        if (e.phase != lastPhase)
            lastCol = -1;
        lastPhase = e.phase;
        if (e.row < 0)
            continue;
        EXPECT_LT(e.row, data.rows);
        EXPECT_GE(e.col, lastCol) << "step " << k;  // columns left to right
        lastCol = e.col;
        // The firing element is named in its explanation, numbered from 1.
        EXPECT_NE(trace.ExplanationAt(k).find("строка " + std::to_string(e.row + 1) + ", столбец " +
                                              std::to_string(e.col + 1)),
                  std::string::npos)
            << trace.ExplanationAt(k);
    }
    // The minimum's result stays shown while the nearest greater is searched.
    const int reconfiguration = (1 + nm + 1) + (1 + 2 * nm + 1);
    EXPECT_FALSE(trace.StateAt(reconfiguration - 2).minimum.shown);
    EXPECT_TRUE(trace.StateAt(reconfiguration).minimum.shown);
    EXPECT_FALSE(trace.StateAt(trace.Count() - 2).nearest.shown);
}

// The phases, the columns of both searches and the events a teacher jumps to.
TEST(SearchDemoTrace, MarksThePhasesColumnsAndEvents)
{
    const SearchData data = ludra1::DefaultData();
    const SearchTrace trace = ludra1::BuildTrace(data);
    std::vector<std::string> phases;
    int columns = 0;
    for (const auto& mark : trace.Marks()) {
        if (mark.level == 0)
            phases.push_back(mark.label);
        else if (mark.label.rfind("столбец ", 0) == 0)
            ++columns;
        const CSearchStep& e = trace.StateAt(mark.firstStep).step;
        if (mark.label == "столбец 1") {
            EXPECT_EQ(e.col, 0);
        }
        if (mark.label == "Перестройка среды") {
            EXPECT_EQ(e.phase, CSearchStep::kNearestGreater);
        }
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"Сравнение с α", "Поиск минимума", "Перестройка среды",
                                                "Поиск ближайшего большего α"}));
    EXPECT_EQ(columns, 2 * data.cols);
    // Every row that drops out is an event, and so are both results.
    std::set<int> dropOuts;
    for (int k = 0; k < trace.Count(); ++k) {
        const CSearchStep& e = trace.StateAt(k).step;
        if (e.kind == CSearchStep::kRowUpdate && e.phi3In == 1 && e.phi3Out == 0)
            dropOuts.insert(k);
    }
    const std::set<int> events(trace.Events().begin(), trace.Events().end());
    EXPECT_GE(dropOuts.size(), 3u);  // the starting example drops rows out in both searches
    for (int k : dropOuts)
        EXPECT_TRUE(events.count(k)) << "step " << k;
    EXPECT_TRUE(events.count(trace.Count() - 1));
    EXPECT_TRUE(events.count((1 + 32 + 1) + (1 + 64 + 1) - 1));  // the minimum's result
    EXPECT_EQ(std::string(trace.MarkAt(trace.Count() - 1)->label), "итог");
    EXPECT_EQ(std::string(trace.MarkAt(trace.Count() - 1, 0)->label), "Поиск ближайшего большего α");
}

// The explanation gives the rule with the values that went in and came out.
SearchData WorkedExample()
{
    SearchData d;
    d.rows = 3;
    d.cols = 3;
    const char* rows[] = {"101", "011", "110"};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            d.digit[i][j] = rows[i][j] - '0';
    d.feature[0] = 1;  // α = 100
    return d;
}

TEST(SearchDemoTrace, ExplanationsShowTheRuleWithItsValues)
{
    const SearchTrace trace = ludra1::BuildTrace(WorkedExample());
    // Step 1 is element (1, 1): b = 1 = a, undecided.
    EXPECT_NE(trace.ExplanationAt(1).find("φ1 := φ1 ∨ (¬a ∧ b ∧ ¬φ2) = 0 ∨ (0 ∧ 1 ∧ 1) = 0"), std::string::npos)
        << trace.ExplanationAt(1);
    // Step 2 is element (2, 1): b = 0 < a, the row is less than α.
    EXPECT_NE(trace.ExplanationAt(2).find("φ2 := φ2 ∨ (a ∧ ¬b ∧ ¬φ1) = 0 ∨ (1 ∧ 1 ∧ 1) = 1"), std::string::npos)
        << trace.ExplanationAt(2);
    const std::string minimum = trace.ExplanationAt((1 + 9 + 1) + (1 + 18 + 1) - 1);
    EXPECT_NE(minimum.find("осталось: строка 2. Её число 011 = 3"), std::string::npos) << minimum;
    EXPECT_NE(trace.Last().explanation.find("строка 1. Её число 101 = 5"), std::string::npos)
        << trace.Last().explanation;
    EXPECT_EQ(trace.Last().explanation.find("НЕВЕРН"), std::string::npos);
}

// A wrong boundary signal gives the results the element rules give, marked wrong
// beside the correct ones, and the explanation names the signal.
TEST(SearchDemoTrace, WrongSettingsShowWhatTheyBreak)
{
    const struct {
        Boundary boundary;
        std::set<int> minimum, nearest;  // what the medium marks on the worked example
        const char* named;
        const char* minimumEnd;  // what the right minimum's last step says of the setting; null: wrong there
    } cases[] = {
        {{0, 0, 0, 1}, {}, {0}, "φ(3) = 0", nullptr},
        {{0, 0, 1, 0}, {}, {}, "ξ = 0", nullptr},
        {{1, 0, 1, 1}, {1}, {1}, "φ(1) = 1", "Неверное φ(1) = 1 поиск минимума не затрагивает"},
        {{0, 1, 1, 1}, {1}, {}, "φ(2) = 1", "Неверное φ(2) = 1 поиск минимума не затрагивает"},
    };
    for (const auto& c : cases) {
        SearchData d = WorkedExample();
        d.boundary = c.boundary;
        SCOPED_TRACE(Name(c.boundary));
        const SearchTrace trace = ludra1::BuildTrace(d);
        const auto& last = trace.Last().state;
        EXPECT_EQ(Marked(last.minimum.marked, 3), c.minimum);
        EXPECT_EQ(Marked(last.nearest.marked, 3), c.nearest);
        EXPECT_EQ(Marked(last.nearest.correct, 3), std::set<int>{0});
        const bool wrong = last.minimum.Wrong(3) || last.nearest.Wrong(3);
        EXPECT_TRUE(wrong);
        std::string all;
        for (int k = 0; k < trace.Count(); ++k)
            all += trace.ExplanationAt(k);
        EXPECT_NE(all.find(c.named), std::string::npos);
        EXPECT_NE(all.find("Неверная настройка"), std::string::npos);
        EXPECT_NE(all.find("НЕВЕРНЫЙ"), std::string::npos);
        const std::string minimumEnd = trace.ExplanationAt((1 + 9 + 1) + (1 + 18 + 1) - 1);
        if (c.minimumEnd != nullptr) {
            EXPECT_NE(minimumEnd.find(c.minimumEnd), std::string::npos) << minimumEnd;
        }
        // A right nearest greater under a wrong φ(3) says why φ(3) did not matter.
        if (!last.nearest.Wrong(3)) {
            EXPECT_NE(trace.Last().explanation.find("Неверное φ(3) = 0 поиск ближайшего большего не затрагивает"),
                      std::string::npos)
                << trace.Last().explanation;
        }
    }
}

// The starting example shows what a student should see: a tie for the minimum and
// one nearest greater.
TEST(SearchDemoTrace, StartingExampleShowsTiesAndOneNearestGreater)
{
    const SearchData d = ludra1::DefaultData();
    ASSERT_EQ(d.rows, 4);
    ASSERT_EQ(d.cols, 8);
    ASSERT_TRUE(d.boundary.IsCorrect());
    const SearchTrace trace = ludra1::BuildTrace(d);
    const auto& last = trace.Last().state;
    EXPECT_EQ(Marked(last.minimum.marked, d.rows), (std::set<int>{1, 3}));
    EXPECT_EQ(Marked(last.nearest.marked, d.rows), (std::set<int>{2}));
    // Rows are named from 1, in the plural for two and the singular for one.
    const std::string minimum = trace.ExplanationAt((1 + 32 + 1) + (1 + 64 + 1) - 1);
    EXPECT_NE(minimum.find("осталось: строки 2 и 4. Их число 00110110 = 54"), std::string::npos) << minimum;
    EXPECT_NE(trace.Last().explanation.find("осталось: строка 3. Её число"), std::string::npos);
}

TEST(SearchData, ResizeKeepsTheDigitsAndSettingsThatStillFit)
{
    SearchData d = ludra1::DefaultData();
    d.boundary.xi = 0;
    const SearchData big = ludra1::Resized(d, 6, 12, 3);
    EXPECT_EQ(big.rows, 6);
    EXPECT_EQ(big.cols, 12);
    EXPECT_EQ(big.boundary, d.boundary);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(big.RowBits(i).substr(0, 8), d.RowBits(i));
    EXPECT_EQ(big.FeatureBits().substr(0, 8), d.FeatureBits());

    const SearchData clamped = ludra1::Resized(d, 40, 0, 3);
    EXPECT_EQ(clamped.rows, ludra1::kMaxRows);
    EXPECT_EQ(clamped.cols, 1);
    EXPECT_EQ(clamped.digit[1][0], d.digit[1][0]);

    // Data that claim more than the state can hold are traced at the largest size.
    SearchData wide = ludra1::DefaultData();
    wide.rows = 40;
    wide.cols = 99;
    const int nm = ludra1::kMaxRows * ludra1::kMaxCols;
    EXPECT_EQ(ludra1::BuildTrace(wide).Count(), (1 + nm + 1) + 2 * (1 + 2 * nm + 1));
}

}  // namespace
