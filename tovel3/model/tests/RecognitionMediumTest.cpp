/*
 * Checks the search model against hand-worked cases and against a direct check of the definition.
 * LoadFrame and LoadEtalon build a medium from strings of characters; after a search, Listed and
 * Entries put the result and the expected cells into comparable forms. Expected finds the
 * occurrences by brute force, without window or chain, so it serves as an independent answer for
 * random media. Since the text accumulates over searches, tests that compare it use a new medium
 * or clear the text first.
 */
#include "tovel3/RecognitionMedium.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace tovel3;

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (row, column), 1-based

// Rows of '0' and '1'.
void LoadFrame(CRecognitionMedium& medium, const std::vector<std::string>& rows)
{
    // The width comes from the first row, so there must be at least one row and all rows should be
    // equally long.
    medium.SetFrameSize(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            medium.SetFrameBit(static_cast<int>(i + 1), static_cast<int>(j + 1), rows[i][j] == '1');
}

// Rows of '0', '1' and '-' (any value).
void LoadEtalon(CRecognitionMedium& medium, const std::vector<std::string>& rows)
{
    medium.SetEtalonSize(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (std::size_t t = 0; t < rows.size(); ++t)
        for (std::size_t k = 0; k < rows[t].size(); ++k) {
            const char c = rows[t][k];
            medium.SetEtalonCell(static_cast<int>(t + 1), static_cast<int>(k + 1),
                                 c == '-'   ? EtalonState::Any
                                 : c == '1' ? EtalonState::One
                                            : EtalonState::Zero);
        }
}

Cells Listed(const CRecognitionMedium& medium)
{
    Cells cells;
    // Swaps to (row, column): an occurrence stores the column as x and the row as y.
    for (int k = 0; k < medium.GetOccurrenceCount(); ++k)
        cells.emplace_back(medium.GetOccurrence(k).y, medium.GetOccurrence(k).x);
    return cells;
}

// The occurrences by their definition, row by row: every etalon cell is any value
// or equals the frame bit under it.
Cells Expected(const CRecognitionMedium& md)
{
    Cells cells;
    const int n = md.GetEtalonRows();
    const int m = md.GetEtalonCols();
    // Starting at row n and column m leaves room for the whole etalon above and to the left. The
    // row-by-row order equals the list order, so the vectors can be compared directly.
    for (int i = n; i <= md.GetFrameRows(); ++i)
        for (int j = m; j <= md.GetFrameCols(); ++j) {
            bool ok = true;
            // For a 2 x 2 etalon with its corner at (3,3), cell (1,1) is compared with frame bit
            // (2,2) and cell (2,2) with (3,3). Both loops stop at the first difference.
            for (int t = 1; t <= n && ok; ++t)
                for (int k = 1; k <= m && ok; ++k)
                    ok = md.IsEtalonAny(t, k) || md.GetEtalonValue(t, k) == md.GetFrameBit(i - n + t, j - m + k);
            if (ok)
                cells.emplace_back(i, j);
        }
    return cells;
}

std::string Entries(const Cells& cells)
{
    std::string text;
    for (const auto& [row, col] : cells) {
        std::string e(1, '[');
        e += std::to_string(row);
        e += ';';
        e += std::to_string(col);
        e += ']';
        // The width is written out instead of taken from kEntryWidth, so changing that constant
        // makes the comparison fail.
        e.resize(13, ' ');
        text += e;
    }
    return text;
}

// A bit source over a fixed list, counting what it was asked for.
struct Script {
    std::vector<int> bits;
    std::size_t next = 0;
    CRecognitionMedium::BitSource Source()
    {
        // The lambda holds a pointer to this Script, which must therefore outlive the source. Past
        // the end of the list it returns 0 and next no longer advances, so a list must be longer
        // than the expected number of draws for the count to reveal extra ones.
        return [this] { return next < bits.size() ? bits[next++] : 0; };
    }
};

TEST(RecognitionMedium, NewModelIsFullSizeAndEmpty)
{
    // Held on the heap because the object is large: its window array alone has 301 x 301 ints.
    const auto medium = std::make_unique<CRecognitionMedium>();
    EXPECT_EQ(medium->GetFrameRows(), 32);
    EXPECT_EQ(medium->GetFrameCols(), 32);
    EXPECT_EQ(medium->GetEtalonRows(), 32);
    EXPECT_EQ(medium->GetEtalonCols(), 32);
    EXPECT_EQ(medium->GetOccurrenceCount(), 0);
    EXPECT_TRUE(medium->GetOccurrenceText().empty());
}

TEST(RecognitionMedium, RandomFillsGoColumnByColumn)
{
    const auto medium = std::make_unique<CRecognitionMedium>();
    medium->SetFrameSize(3, 4);
    Script frame;
    // The formula gives 0 1 0 over and over, so each column of three reads 0 1 0. A row-by-row
    // fill would put the second bit, 1, into cell (1,2), where 0 is expected.
    for (int v = 0; v < 40; ++v)
        frame.bits.push_back((v * 7 + v / 3) % 2);
    medium->RandomizeFrame(frame.Source());
    // One draw for each of the 3 x 4 cells and none beyond.
    EXPECT_EQ(frame.next, 12u);
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(medium->GetFrameBit(i, j), frame.bits[static_cast<std::size_t>((j - 1) * 3 + (i - 1))])
                << i << "," << j;

    // A random etalon overwrites typed any-value cells and never has one.
    medium->SetEtalonSize(2, 3);
    // An any-value cell holds value 1 and mark 1, so a leftover of either kind would show after
    // the random fill.
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 3; ++k)
            medium->SetEtalonCell(t, k, EtalonState::Any);
    // Read column by column, the first six bits give the rows 1 0 1 and 0 1 1; the last two must
    // stay unread.
    Script etalon{{1, 0, 0, 1, 1, 1, 0, 0}};
    medium->RandomizeEtalon(etalon.Source());
    EXPECT_EQ(etalon.next, 6u);
    for (int k = 1; k <= 3; ++k)
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(medium->GetEtalonValue(t, k), etalon.bits[static_cast<std::size_t>((k - 1) * 2 + (t - 1))]);
            EXPECT_EQ(medium->IsEtalonAny(t, k), 0);
        }
}

TEST(RecognitionMedium, CellStatesAreValueAndMarkPairs)
{
    const auto medium = std::make_unique<CRecognitionMedium>();
    const struct {
        EtalonState state;
        int value, any;
    } cases[] = {{EtalonState::Zero, 0, 0}, {EtalonState::One, 1, 0}, {EtalonState::Any, 1, 1}};
    // The same cell is rewritten each time, so every state has to replace the value of the one
    // before.
    for (const auto& c : cases) {
        medium->SetEtalonCell(2, 3, c.state);
        EXPECT_EQ(medium->GetEtalonValue(2, 3), c.value);
        EXPECT_EQ(medium->IsEtalonAny(2, 3), c.any);
    }
}

// The expected occurrences are (row, column) pairs of bottom-right corners and must be given row
// by row, since the comparison respects order.
struct SearchCase {
    const char* name;
    std::vector<std::string> frame;
    std::vector<std::string> etalon;
    Cells occurrences;
};

// GoogleTest finds this overload by its name and prints the case name instead of the raw bytes of
// the structure.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class RecognitionSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(RecognitionSearch, ListsTheOccurrencesRowByRow)
{
    const SearchCase& c = GetParam();
    // A new medium for each case, so the text starts empty and holds this search alone.
    const auto medium = std::make_unique<CRecognitionMedium>();
    LoadFrame(*medium, c.frame);
    LoadEtalon(*medium, c.etalon);
    EXPECT_EQ(medium->FindOccurrences(), static_cast<int>(c.occurrences.size()));
    EXPECT_EQ(Listed(*medium), c.occurrences);
    EXPECT_EQ(medium->GetOccurrenceText(), Entries(c.occurrences));
    // Goes over the full storage and not just the frame, so a mark set outside the frame fails as
    // well.
    for (int i = 1; i <= 32; ++i)
        for (int j = 1; j <= 32; ++j) {
            const bool listed =
                std::find(c.occurrences.begin(), c.occurrences.end(), std::pair(i, j)) != c.occurrences.end();
            EXPECT_EQ(medium->GetResult(i, j), listed ? 1 : 0) << i << "," << j;
        }
}

// The last argument turns each name into part of the test name, so names must be unique and made
// of letters and digits. In the case with two aligned rows, the corner (2,3) is missing because
// the frame shows 01 over 10 there, the reverse of the etalon.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecognitionSearch,
    ::testing::Values(
        SearchCase{"AnyCellMatchesEverywhere", {"010", "111"}, {"-"}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}},
        SearchCase{"AllAnyEtalonFitsOnlyInside",
                   {"0101", "1100", "0011"},
                   {"--", "--"},
                   {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}}},
        SearchCase{"FrameSizedEtalonMatches", {"10", "01"}, {"1-", "01"}, {{2, 2}}},
        SearchCase{"FrameSizedEtalonDiffers", {"10", "01"}, {"11", "01"}, {}},
        // The window is zero-filled left of column 1; that must not make a match.
        SearchCase{"ZerosDoNotMatchLeftOfTheFrame", {"00100", "00110"}, {"000"}, {}},
        SearchCase{"ZeroRowFoundWhereItFits", {"00010", "00000"}, {"000"}, {{1, 3}, {2, 3}, {2, 4}, {2, 5}}},
        SearchCase{"OverlappingOccurrencesBothListed", {"111", "010"}, {"11"}, {{1, 2}, {1, 3}}},
        SearchCase{"NothingAboveTheFirstRows", {"11", "11", "11"}, {"1", "1", "1"}, {{3, 1}, {3, 2}}},
        SearchCase{
            "TwoRowEtalonNeedsBothRowsAligned", {"1010", "0101", "1010"}, {"10", "01"}, {{2, 2}, {2, 4}, {3, 3}}},
        SearchCase{"NoOccurrence", {"000", "000"}, {"1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecognitionMedium, SearchAgreesWithTheDefinitionOnRandomMedia)
{
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 gen(20261220);
    const auto medium = std::make_unique<CRecognitionMedium>();
    for (int round = 0; round < 300; ++round) {
        const int rows = 1 + static_cast<int>(gen() % 32);
        const int cols = 1 + static_cast<int>(gen() % 32);
        medium->SetFrameSize(rows, cols);
        medium->RandomizeFrame([&gen] { return static_cast<int>(gen() % 2); });
        // Limiting the etalon by the frame size keeps rows - n + 1 and cols - m + 1 at 1 or more,
        // which the remainders below need. With 5 rows and n = 2, top ranges from 1 to 4.
        const int n = 1 + static_cast<int>(gen() % std::min(rows, 4));
        const int m = 1 + static_cast<int>(gen() % std::min(cols, 4));
        medium->SetEtalonSize(n, m);
        // Etalons cut from the frame itself, so that most rounds find something.
        const int top = 1 + static_cast<int>(gen() % static_cast<unsigned>(rows - n + 1));
        const int left = 1 + static_cast<int>(gen() % static_cast<unsigned>(cols - m + 1));
        for (int t = 1; t <= n; ++t)
            for (int k = 1; k <= m; ++k) {
                // About a quarter of the cells become any value. The others copy the frame bit, so
                // the place the etalon was cut from still matches.
                const bool any = gen() % 4 == 0;
                const int bit = medium->GetFrameBit(top + t - 1, left + k - 1);
                medium->SetEtalonCell(t, k, any ? EtalonState::Any : bit ? EtalonState::One : EtalonState::Zero);
            }
        const Cells expected = Expected(*medium);
        // The cut guarantees at least one occurrence, so an empty answer would mean that the check
        // itself is broken.
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(medium->FindOccurrences(), static_cast<int>(expected.size())) << "round " << round;
        ASSERT_EQ(Listed(*medium), expected) << "round " << round;
        ASSERT_EQ(medium->GetOccurrenceText(), Entries(expected)) << "round " << round;
        // The medium is reused, and the next round's search would otherwise append its entries to
        // these.
        medium->ClearOccurrenceText();
    }
}

TEST(RecognitionMedium, FullFrameOfAnyValueFillsTheList)
{
    const auto medium = std::make_unique<CRecognitionMedium>();
    // The frame keeps its initial 32 x 32 size, so a one-cell etalon of any value matches 1024
    // times, exactly the list's capacity.
    medium->RandomizeFrame([] { return 1; });
    LoadEtalon(*medium, {"-"});
    ASSERT_EQ(medium->FindOccurrences(), 1024);
    EXPECT_EQ(medium->GetOccurrence(1023).y, 32);
    EXPECT_EQ(medium->GetOccurrence(1023).x, 32);
    EXPECT_EQ(medium->GetOccurrenceText().size(), 1024u * 13u);
    // With 13 characters per entry, entry k begins at 13 * k, so the last one starts at 1023 * 13.
    EXPECT_EQ(medium->GetOccurrenceText().substr(1023 * 13), "[32;32]      ");
}

TEST(RecognitionMedium, EntriesAreThirteenCharactersRowFirst)
{
    const struct {
        int row, col;
        const char* entry;
    } cases[] = {{3, 5, "[3;5]        "}, {12, 30, "[12;30]      "}, {1, 32, "[1;32]       "}};
    // A single 1 in a frame of zeros gives exactly one occurrence. The three positions cover
    // entries of five, seven and six characters before padding.
    for (const auto& c : cases) {
        const auto medium = std::make_unique<CRecognitionMedium>();
        medium->SetFrameSize(32, 32);
        medium->RandomizeFrame([] { return 0; });
        medium->SetFrameBit(c.row, c.col, 1);
        LoadEtalon(*medium, {"1"});
        ASSERT_EQ(medium->FindOccurrences(), 1);
        EXPECT_EQ(medium->GetOccurrenceText(), c.entry);
    }
}

TEST(RecognitionMedium, RepeatedSearchRebuildsListAndTextAfterClearing)
{
    const auto medium = std::make_unique<CRecognitionMedium>();
    LoadFrame(*medium, {"0110", "1011", "0110"});
    LoadEtalon(*medium, {"1-"});
    // The etalon fits wherever a 1 has a cell to its right: columns 3 and 4 in rows 1 and 3,
    // columns 2 and 4 in row 2, six entries in all.
    medium->FindOccurrences();
    const Cells first = Listed(*medium);
    const std::string text = medium->GetOccurrenceText();
    ASSERT_FALSE(first.empty());

    // Without this the second search would append, and the text would hold the six entries twice.
    medium->ClearOccurrenceText();
    EXPECT_TRUE(medium->GetOccurrenceText().empty());
    medium->FindOccurrences();
    EXPECT_EQ(Listed(*medium), first);
    EXPECT_EQ(medium->GetOccurrenceText(), text);

    // A search without a match empties the list and leaves the (empty) text alone.
    medium->ClearOccurrenceText();
    LoadEtalon(*medium, {"000"});
    EXPECT_EQ(medium->FindOccurrences(), 0);
    EXPECT_EQ(medium->GetOccurrenceCount(), 0);
    EXPECT_TRUE(medium->GetOccurrenceText().empty());
    // Cell (2,2) was marked by the earlier searches, so a 0 here shows that marks are cleared even
    // when nothing is found.
    EXPECT_EQ(medium->GetResult(2, 2), 0);
}

TEST(RecognitionMedium, SizesAndCellsStayInsideTheStorage)
{
    const auto medium = std::make_unique<CRecognitionMedium>();
    // Sizes below 1 become 1 and those above 32 become 32, each dimension on its own: -5 x 40
    // gives 1 x 32.
    const struct {
        int rows, cols, wantRows, wantCols;
    } sizes[] = {{0, 0, 1, 1}, {-5, 40, 1, 32}, {33, 7, 32, 7}, {5, 7, 5, 7}};
    for (const auto& s : sizes) {
        medium->SetFrameSize(s.rows, s.cols);
        medium->SetEtalonSize(s.rows, s.cols);
        EXPECT_EQ(medium->GetFrameRows(), s.wantRows);
        EXPECT_EQ(medium->GetFrameCols(), s.wantCols);
        EXPECT_EQ(medium->GetEtalonRows(), s.wantRows);
        EXPECT_EQ(medium->GetEtalonCols(), s.wantCols);
    }
    // Writes outside 1 to 32 are dropped, and reads there give 0. Index 0 exists in the arrays but
    // is refused like any other outside index.
    medium->SetEtalonCell(0, 1, EtalonState::One);
    medium->SetEtalonCell(33, 1, EtalonState::One);
    medium->SetFrameBit(1, 33, 1);
    EXPECT_EQ(medium->GetEtalonValue(0, 1), 0);
    EXPECT_EQ(medium->GetFrameBit(1, 33), 0);
    // No search has run, so the list is empty and both indices fall outside it.
    EXPECT_EQ(medium->GetOccurrence(-1).x, 0);
    EXPECT_EQ(medium->GetOccurrence(5).y, 0);
}

}  // namespace
