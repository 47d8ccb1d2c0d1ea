/*
 * Composes the Russian text for one recorded step of the minimum or nearest-greater search.
 * Explain() picks a writer by the kind and phase of the event; the writers for single elements
 * substitute the actual inputs into the rule, show the output and then say in words which case
 * applied. Inputs and outputs come from the step, digits from the data, and totals at the end of a
 * column or phase from the medium, so the medium must still be as it was when the event fired.
 * Rows and columns are numbered from 0.
 */
#include "SearchExplanation.h"

#include <string>
#include <vector>

using namespace tovel;

namespace ludra1 {

namespace {

std::string N(int v) { return std::to_string(v); }

// "строка 1, столбец 3"
std::string Element(int row, int col) { return "элемент (строка " + N(row) + ", столбец " + N(col) + ")"; }

// "1, 3" or "нет"
std::string RowList(const std::vector<int>& rows)
{
    if (rows.empty())
        return "нет";
    std::string s;
    for (std::size_t k = 0; k < rows.size(); ++k)
        s += (k > 0 ? ", " : "") + N(rows[k]);
    return s;
}

// Gives the bits and their decimal value together, such as "01100100 = 100".
std::string Number(const SearchData& d, int row)
{
    return d.RowBits(row) + " = " + N(static_cast<int>(d.RowValue(row)));
}

std::string Alpha(const SearchData& d)
{
    return "α = " + d.FeatureBits() + " = " + N(static_cast<int>(d.FeatureValue()));
}

std::string SearchName(Algorithm a)
{
    return a == Algorithm::kMinimum ? "Поиск минимума" : "Поиск ближайшего большего α";
}

std::string CompareStart(const SearchData& d)
{
    return "Поиск ближайшего большего α: найти строки с наименьшим числом среди чисел, строго больших признака " +
           Alpha(d) +
           ".\n\n"
           "Фаза 1 — сравнение каждой строки с признаком. Слева в каждую строку входят граничные сигналы "
           "φ1 = φ(1) = 0 и φ2 = φ(2) = 0: ни одна строка ещё не признана ни большей, ни меньшей α. "
           "Цифра a признака подаётся на все элементы своего столбца.\n\n"
           "Столбцы проходятся слева направо, от старшего разряда к младшему; в столбце — сверху вниз.";
}

// Both rules read the incoming signals, and each is blocked once the other is 1, so the first
// differing digit decides the row for good. With α = 01011000 and the row 01101001, columns 0 and
// 1 agree; in column 2 a = 0 and b = 1, so φ1 = 0 ∨ (1 ∧ 1 ∧ 1) = 1 and φ2 stays 0.
std::string CompareElement(const SearchData& d, const CSearchStep& s)
{
    const int a = d.feature[s.col];
    const int b = d.digit[s.row][s.col];
    std::string t = "Сравнение с признаком, столбец " + N(s.col) + ".\n\n" + "Срабатывает " + Element(s.row, s.col) +
                    ": хранит b = " + N(b) + ", цифра признака a = " + N(a) + ". Слева пришли φ1 = " + N(s.phi1In) +
                    ", φ2 = " + N(s.phi2In) + ".\n\n";
    t += "φ1 := φ1 ∨ (¬a ∧ b ∧ ¬φ2) = " + N(s.phi1In) + " ∨ (" + N(1 - a) + " ∧ " + N(b) + " ∧ " + N(1 - s.phi2In) +
         ") = " + N(s.phi1Out) + "\n";
    t += "φ2 := φ2 ∨ (a ∧ ¬b ∧ ¬φ1) = " + N(s.phi2In) + " ∨ (" + N(a) + " ∧ " + N(1 - b) + " ∧ " + N(1 - s.phi1In) +
         ") = " + N(s.phi2Out) + "\n\n";
    // This test has to precede the digit tests: in a decided row the digits may still differ, but
    // they no longer change anything.
    if (s.phi1In == 1 || s.phi2In == 1)
        t += "Сравнение этой строки уже решено в одном из старших разрядов, поэтому сигналы проходят дальше без "
             "изменения.";
    else if (a == b)
        t += "Цифры строки и признака совпадают: сравнение пока не решено, оба сигнала остаются 0.";
    else if (b == 1)
        t += "Первый разряд, где строка отличается от α, и её цифра больше: число строки больше α, φ1 = 1. "
             "Младшие разряды этого уже не изменят.";
    else
        t += "Первый разряд, где строка отличается от α, и её цифра меньше: число строки меньше α, φ2 = 1. "
             "Младшие разряды этого уже не изменят.";
    return t;
}

// Sorts the rows by the signals at their right edge. For the default table with α = 88 the rows 0
// and 2 (105 and 100) are greater, 1 and 3 (both 54) are less, and the list of equal rows reads
// "нет".
std::string CompareEnd(const SearchData& d, const CSearchMedium& m)
{
    std::vector<int> greater, less, equal;
    for (int i = 0; i < d.rows; ++i) {
        // Neither signal set means that no digit differed, so what is left for the last branch is
        // equality.
        if (m.m_nPhi1[i] == 1)
            greater.push_back(i);
        else if (m.m_nPhi2[i] == 1)
            less.push_back(i);
        else
            equal.push_back(i);
    }
    return "Фаза 1 закончена: на правом краю каждой строки стоит итог сравнения с " + Alpha(d) +
           ".\n\n"
           "φ1 = 1 (число больше α): строки " +
           RowList(greater) + ".\nφ2 = 1 (число меньше α): строки " + RowList(less) +
           ".\nφ1 = φ2 = 0 (число равно α): строки " + RowList(equal) +
           ".\n\nТолько строки с φ1 = 1 участвуют во второй фазе.";
}

// The two searches start from different candidates: the minimum from all rows, the nearest greater
// from the rows whose φ3 the medium has already set from φ1. The list is therefore read from φ3 at
// the phase start, before any column has changed it.
std::string SearchStart(const SearchData& d, Algorithm a, const CSearchMedium& m)
{
    if (a == Algorithm::kMinimum)
        return "Поиск минимума: найти строки, в которых хранится наименьшее из " + N(d.rows) +
               " чисел (в строке — двоичное число, старший разряд слева).\n\n"
               "Слева в каждую строку входит граничный сигнал φ3 = φ(3) = 1: все строки пока кандидаты. "
               "Сверху в каждый столбец входит ξ = 1.\n\n"
               "Столбцы проходятся слева направо. В каждом столбце сначала ξ идёт сверху вниз и узнаёт, есть ли "
               "у кандидатов цифра 0; затем каждая строка по итогу ξ решает, остаётся ли она кандидатом.";
    std::vector<int> candidates;
    for (int i = 0; i < d.rows; ++i)
        if (m.m_nPhi3[i] == 1)
            candidates.push_back(i);
    return "Фаза 2 — поиск наименьшего среди чисел, больших α. Сверху в каждый столбец снова входит ξ = 1. "
           "Сигнал φ3 каждой строки начинается со значения её φ1: кандидаты — только строки, большие α (" +
           RowList(candidates) +
           ").\nГраничный сигнал φ(3) в этой фазе не участвует.\n\n"
           "Дальше — как при поиске минимума, но в правило строки входит ещё и φ1.";
}

// ξ asks whether some candidate holds 0 in this column. It starts at 1 and falls to 0 at the first
// such candidate. In the default nearest-greater search, column 4 reaches row 0 (candidate, b =
// 1): 1 ∧ (1 ∨ 0) = 1, then row 1 (out): 1 ∧ (1 ∨ 1) = 1, then row 2 (candidate, b = 0): 1 ∧ (0 ∨
// 0) = 0.
std::string ColumnSignal(const SearchData& d, Algorithm a, const CSearchStep& s, const CSearchMedium& m)
{
    const int b = d.digit[s.row][s.col];
    std::string t = SearchName(a) + ", столбец " + N(s.col) + ": сигнал ξ идёт сверху вниз.\n\n" + "Срабатывает " +
                    Element(s.row, s.col) + ": сверху пришёл ξ = " + N(s.xiIn) + ", хранит b = " + N(b) + ", строка " +
                    (s.phi3In == 1 ? "кандидат (φ3 = 1)" : "уже выбыла (φ3 = 0)") + ".\n\n";
    t += "ξ := ξ ∧ (b ∨ ¬φ3) = " + N(s.xiIn) + " ∧ (" + N(b) + " ∨ " + N(1 - s.phi3In) + ") = " + N(s.xiOut) + "\n\n";
    // The cases go from the strongest reason to the weakest: a ξ that is already 0 hides the row's
    // own part, and a row that is out hides its digit.
    if (s.xiIn == 0)
        t += "ξ уже равен 0: выше в этом столбце есть кандидат с цифрой 0. Сигнал проходит дальше без изменения.";
    else if (s.phi3In == 0)
        t += "Строка уже не кандидат и на ξ не влияет.";
    else if (b == 1)
        t += "У кандидата цифра 1 — ξ остаётся 1.";
    else
        t += "У кандидата цифра 0 — ξ становится 0: кандидаты с цифрой 1 в этом разряде больше его и выбудут.";
    // The bottom row is where ξ leaves the column, so this step alone also reports the total that
    // the row updates use next.
    if (s.row == d.rows - 1)
        t += "\n\nИтог столбца: ξ = " + N(m.m_nXi[s.col]) + ". Он возвращается ко всем строкам столбца.";
    return t;
}

// A candidate leaves when it holds 1 while ξ = 0, that is, when another candidate is smaller in
// this digit. In column 4 of the default search, row 0 gives 1 ∧ 1 ∧ (0 ∨ 0) = 0 and drops out,
// while row 2 gives 1 ∧ 1 ∧ (1 ∨ 0) = 1 and stays. The minimum search uses the same rule without
// φ1.
std::string RowUpdate(const SearchData& d, Algorithm a, const CSearchStep& s)
{
    const int b = d.digit[s.row][s.col];
    const bool nearest = a == Algorithm::kNearestGreater;
    std::string t = SearchName(a) + ", столбец " + N(s.col) +
                    ": строки обновляют φ3 по итогу столбца ξ = " + N(s.xiIn) + ".\n\n" + "Срабатывает " +
                    Element(s.row, s.col) + ": слева пришёл φ3 = " + N(s.phi3In) + ", хранит b = " + N(b) +
                    (nearest ? ", φ1 строки = " + N(s.phi1In) : "") + ".\n\n";
    if (nearest)
        t += "φ3 := φ3 ∧ φ1 ∧ (¬b ∨ ξ) = " + N(s.phi3In) + " ∧ " + N(s.phi1In) + " ∧ (" + N(1 - b) + " ∨ " + N(s.xiIn) +
             ") = " + N(s.phi3Out) + "\n\n";
    else
        t += "φ3 := φ3 ∧ (¬b ∨ ξ) = " + N(s.phi3In) + " ∧ (" + N(1 - b) + " ∨ " + N(s.xiIn) + ") = " + N(s.phi3Out) +
             "\n\n";
    // φ3 = 0 has two causes in the nearest-greater search: the row was never a candidate, or it
    // lost in a higher digit. φ1 tells them apart.
    if (s.phi3In == 0)
        t += nearest && s.phi1In == 0 ? "Число строки не больше α (φ1 = 0): она не участвует в этом поиске."
                                      : "Строка выбыла раньше и остаётся вне поиска.";
    else if (s.phi3Out == 0)
        t += "Строка выбывает: у неё в этом разряде 1, а у другого кандидата 0, значит её число больше.";
    else if (b == 0)
        t += "Цифра 0: строка остаётся кандидатом.";
    else
        t += "Цифра 1, но ξ = 1: у всех кандидатов здесь 1, строка остаётся кандидатом.";
    return t;
}

std::string Result(const SearchData& d, Algorithm a, const SearchDemoState& state)
{
    std::vector<int> rows;
    for (int i = 0; i < d.rows; ++i)
        if (state.marked[i])
            rows.push_back(i);
    const bool minimum = a == Algorithm::kMinimum;
    std::string t = SearchName(a) + " закончен.\n\n";
    // In the nearest-greater search this happens when α is not below any number in the table, for
    // example when α is all ones.
    if (rows.empty()) {
        t += minimum ? "Ни одна строка не отмечена."
                     : "Ни одно число не больше " + Alpha(d) + ", поэтому поиск не отметил ни одной строки.";
        return t;
    }
    // Rows that survive every column agree in every digit, because a 1 against another candidate's
    // 0 drops out. One number therefore describes them all, and the first marked row supplies it.
    // The default minimum marks rows 1 and 3, both 54.
    const bool several = rows.size() > 1;
    t += (several ? "φ3 = 1 осталось у строк " + RowList(rows) + ". Их число "
                  : "φ3 = 1 осталось только у строки " + RowList(rows) + ". Её число ") +
         Number(d, rows.front()) + " — " +
         (minimum ? std::string("наименьшее из всех чисел среды.") : "наименьшее из чисел, больших " + Alpha(d) + ".");
    t += minimum ? "\nОтмечено красной рамкой." : "\nОтмечено зелёной рамкой.";
    if (several)
        t += "\n\nНесколько строк хранят одно и то же число — среда отмечает их все.";
    t += "\n\nЭтот же результат даёт лабораторная программа на тех же данных.";
    return t;
}

}  // namespace

// The state must already include the current event: its step selects the text, and Result() reads
// the marked rows from it.
std::string Explain(const SearchData& data, Algorithm algorithm, const SearchDemoState& state,
                    const CSearchMedium& medium)
{
    const CSearchStep& s = state.step;
    switch (s.kind) {
    case CSearchStep::kPhaseStart:
        return s.phase == CSearchStep::kCompare ? CompareStart(data) : SearchStart(data, algorithm, medium);
    case CSearchStep::kCompareElement: return CompareElement(data, s);
    case CSearchStep::kColumnSignal: return ColumnSignal(data, algorithm, s, medium);
    case CSearchStep::kRowUpdate: return RowUpdate(data, algorithm, s);
    case CSearchStep::kPhaseEnd:
        return s.phase == CSearchStep::kCompare ? CompareEnd(data, medium) : Result(data, algorithm, state);
    }
    // Reached only for a kind that has no case above; such a step gets an empty text.
    return {};
}

}  // namespace ludra1
