#include "ludra2/CoverDemoTrace.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tovel2/CoverMedium.h"

using namespace ludra2;
using namespace tovel2;

namespace {

std::vector<CoverSettings> AllSettings()
{
    std::vector<CoverSettings> all;
    for (int bits = 0; bits < 16; ++bits)
        all.push_back({bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1});
    return all;
}

struct Sizes {
    std::uint32_t seed;
    int rows, cols;
};

class CoverDemoRandom : public ::testing::TestWithParam<Sizes> {};

// For every setting, wrong ones included: the last step is the model's run, every
// step is explained, element steps name their element, and every part of the run
// is marked where it begins.
TEST_P(CoverDemoRandom, LastStepIsTheModelsRunForEverySetting)
{
    const Sizes& p = GetParam();
    const CoverDemoData data = CoverDemoData::Random(p.rows, p.cols, p.seed);
    for (const CoverSettings& set : AllSettings()) {
        SCOPED_TRACE(std::to_string(set.maskInit) + std::to_string(set.phi0) + std::to_string(set.xi0) +
                     std::to_string(set.trigInit));
        const CoverDemoTrace trace = BuildTrace(data, set);
        CCoverMedium plain;
        data.LoadInto(plain, set);
        const bool covered = plain.Run();

        ASSERT_FALSE(trace.Empty());
        EXPECT_EQ(trace.Covered(), covered);
        EXPECT_EQ(trace.Failed(), !covered || !set.Correct());
        const CoverState& last = trace.Last().state.state;
        EXPECT_EQ(last.colPasses, plain.m_nColPasses);
        EXPECT_EQ(last.rowPasses, plain.m_nRowPasses);
        EXPECT_EQ(last.steps, plain.m_nSteps);
        std::vector<int> cover;
        for (int i = 1; i <= data.Rows(); ++i) {
            EXPECT_EQ(last.InCover(i), plain.m_bInCover[i]) << "row " << i;
            if (plain.m_bInCover[i] == 1)
                cover.push_back(i);
        }
        EXPECT_EQ(trace.Cover(), cover);
        for (int j = 1; j <= data.Cols(); ++j)
            EXPECT_EQ(last.Mask(j), plain.m_nMask[j]) << "column " << j;

        int columnPasses = 0;
        bool inColumnPhase = false;
        for (const auto& m : trace.Marks()) {
            if (m.level == 0)
                inColumnPhase = m.label.find("выбор столбца") != std::string::npos;
            else
                columnPasses += inColumnPhase;
        }
        for (int k = 0; k < trace.Count(); ++k) {
            const std::string& text = trace.ExplanationAt(k);
            ASSERT_FALSE(text.empty()) << "step " << k;
            const CoverEvent& e = trace.StateAt(k).event;
            if (e.kind == CoverEventKind::ColumnElement || e.kind == CoverEventKind::RowElement) {
                ASSERT_NE(text.find("Элемент (" + std::to_string(e.row) + ", " + std::to_string(e.col) + ")"),
                          std::string::npos)
                    << "step " << k;
            }
            if (e.kind == CoverEventKind::ColumnPhaseStart) {
                ASSERT_EQ(trace.MarkAt(k, 0)->firstStep, k) << "step " << k;
            }
        }
        // Passes left out as repeats are not marked; a run without them marks every one.
        if (trace.Last().state.repeatsLeftOut == 0) {
            EXPECT_EQ(columnPasses, plain.m_nColPasses);
        }
        if (!set.Correct()) {
            EXPECT_NE(trace.Last().explanation.find("Неверные настройки"), std::string::npos);
        }
        if (!covered) {
            EXPECT_NE(trace.Last().explanation.find("зациклилась"), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CoverDemoRandom,
                         ::testing::Values(Sizes{1, 7, 5}, Sizes{2, 7, 5}, Sizes{3, 1, 1}, Sizes{4, 1, 12},
                                           Sizes{5, 10, 1}, Sizes{6, 10, 12}, Sizes{7, 4, 9}, Sizes{8, 3, 3}));

// The jumps follow the run: every cover step has its column phase, then its row
// phase, and the choices are events.
TEST(CoverDemoTrace, StartExampleMarksCoverStepsPhasesPassesAndChoices)
{
    const CoverDemoTrace trace = BuildTrace(CoverDemoData::StartExample(), {});
    std::vector<std::string> phases;
    for (const auto& m : trace.Marks())
        if (m.level == 0)
            phases.push_back(m.label);
    EXPECT_EQ(phases, (std::vector<std::string>{"начало работы", "шаг покрытия 1: выбор столбца",
                                                "шаг покрытия 1: выбор строки", "шаг покрытия 2: выбор столбца",
                                                "шаг покрытия 2: выбор строки", "шаг покрытия 3: выбор столбца",
                                                "шаг покрытия 3: выбор строки", "итог: покрытие"}));
    std::vector<int> columns, rows;
    for (int k : trace.Events()) {
        const CoverEvent& e = trace.StateAt(k).event;
        if (e.kind == CoverEventKind::ColumnChosen)
            columns.push_back(e.col);
        if (e.kind == CoverEventKind::RowChosen)
            rows.push_back(e.row);
    }
    EXPECT_EQ(columns, (std::vector<int>{4, 5, 3}));
    EXPECT_EQ(rows, (std::vector<int>{3, 5, 2}));
    EXPECT_EQ(trace.Events().back(), trace.Count() - 1);
    EXPECT_EQ(trace.MarkAt(trace.Count() - 2, 0)->label, "шаг покрытия 3: выбор строки");
    EXPECT_EQ(trace.MarkAt(trace.Count() - 2)->label, "проход 4");
}

// A wrong setting is shown as the laboratory's test would find it.
TEST(CoverDemoTrace, WrongSettingsLoopOrGiveAWrongResultBesideTheCorrectOne)
{
    const CoverDemoData data = CoverDemoData::StartExample();
    const CoverDemoTrace correct = BuildTrace(data, {});
    ASSERT_FALSE(correct.Failed());

    // ξ0 = 1: no column is ever exhausted; the second pass repeats the first and the
    // rest is left out up to the limit, whose count the last step keeps.
    const CoverDemoTrace xi = BuildTrace(data, {1, 0, 1, 0});
    EXPECT_FALSE(xi.Covered());
    EXPECT_EQ(xi.Last().state.state.colPasses, xi.PassLimit() + 1);
    EXPECT_GT(xi.Last().state.repeatsLeftOut, 0);
    EXPECT_LT(xi.Count(), 200);
    EXPECT_NE(xi.Last().explanation.find("ξ0 = 1 (нужно 0)"), std::string::npos);
    EXPECT_NE(xi.Last().explanation.find(std::to_string(xi.PassLimit() + 1)), std::string::npos);
    EXPECT_EQ(xi.CorrectCover(), correct.Cover());

    // φ0 = 1: the column is chosen, then the row phase never ends.
    const CoverDemoTrace phi = BuildTrace(data, {1, 1, 0, 0});
    EXPECT_FALSE(phi.Covered());
    EXPECT_EQ(phi.Last().state.state.rowPasses, phi.PassLimit() + 1);
    EXPECT_NE(phi.Last().explanation.find("φ0 = 1 (нужно 0)"), std::string::npos);

    // ||MX|| = 0 with y = 1: one step chooses row 1, the mask is already 0, and the run
    // stops "covered" with rows that are no cover at all.
    const CoverDemoTrace mx = BuildTrace(data, {0, 0, 0, 1});
    EXPECT_TRUE(mx.Covered());
    EXPECT_TRUE(mx.Failed());
    EXPECT_EQ(mx.Cover(), (std::vector<int>{1}));
    EXPECT_EQ(mx.Uncovered(), (std::vector<int>{3, 4, 5}));
    EXPECT_NE(mx.Last().explanation.find("Но это не покрытие: столбцы 3, 4 и 5 не содержат"), std::string::npos)
        << mx.Last().explanation;
    EXPECT_NE(mx.Last().explanation.find("Результаты неверные"), std::string::npos);
    EXPECT_EQ(mx.MarkAt(mx.Count() - 1)->label, "итог: неверный результат");
    EXPECT_NE(mx.Last().explanation.find("покрытие образуют строки 2, 3 и 5"), std::string::npos);
}

// Nouns agree with their numbers: a single row or column is never named in the plural.
TEST(CoverDemoTrace, TextsNameASingleRowOrColumnInTheSingular)
{
    // "столбцы" is plural only; "строки" is also the genitive singular ("из строки 1"),
    // so it is checked where the plural stands: after the verbs that take it.
    const std::regex pluralWithOne(R"(((могут|образуют|Выбраны|сразу|не покрыты) строки|столбцы) \d+(?!\d| и |, \d))");
    const std::regex noneMeant("строки нет");
    const std::regex pluralVerbWithOne("(Выбраны|могут|покрыты) (строка|столбец) ");
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const CoverDemoData data = CoverDemoData::Random(static_cast<int>(seed) + 2, 6, seed);
        for (const CoverSettings& set :
             {CoverSettings{}, CoverSettings{0, 0, 0, 1}, CoverSettings{1, 0, 0, 1}, CoverSettings{1, 0, 1, 0}}) {
            const CoverDemoTrace trace = BuildTrace(data, set);
            for (int k = 0; k < trace.Count(); ++k) {
                const std::string& text = trace.ExplanationAt(k);
                ASSERT_FALSE(std::regex_search(text, pluralWithOne)) << text;
                ASSERT_FALSE(std::regex_search(text, noneMeant)) << text;
                ASSERT_FALSE(std::regex_search(text, pluralVerbWithOne)) << text;
            }
        }
    }
}

}  // namespace
