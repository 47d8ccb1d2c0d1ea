/*
 * Composes the Russian text for each step of the search demonstration. Explain picks a composer by
 * the kind of step and by its phase; the composer fills the rule with the step's actual inputs and
 * output, then adds a sentence chosen by the case that applied. Texts about the boundary are built
 * from CompareWarning and SearchWarning, which the start, end and result texts share, so one wrong
 * signal is described alike throughout. Nothing is computed anew about the search itself: signals
 * come from the step, the medium or the recorded state, and digits from the data.
 */
#include "SearchExplanation.h"
#include "ludra/Plural.h"

#include <string>
#include <vector>

using namespace tovel;

namespace ludra1 {

namespace {

std::string N(int v) { return std::to_string(v); }

// "элемент (строка 1, столбец 3)", numbered from 1.
std::string Element(int row, int col) { return "элемент (строка " + N(row + 1) + ", столбец " + N(col + 1) + ")"; }

// "строка 2", "строки 1 и 3" or "ни одной строки", numbered from 1.
std::string Rows(const std::vector<int>& rows)
{
    if (rows.empty())
        return "ни одной строки";
    std::vector<int> numbers;
    numbers.reserve(rows.size());
    for (int r : rows)
        numbers.push_back(r + 1);
    return ludra::Listed(numbers, ludra::kRow);
}

// Returns row indices counted from 0; Rows adds 1 when it prints them.
std::vector<int> Flagged(const bool (&flags)[kMaxRows], int rows)
{
    std::vector<int> out;
    for (int i = 0; i < rows; ++i)
        if (flags[i])
            out.push_back(i);
    return out;
}

// Gives the bits and their value together, for instance "01101001 = 105".
std::string Number(const SearchData& d, int row)
{
    return d.RowBits(row) + " = " + N(static_cast<int>(d.RowValue(row)));
}

std::string Alpha(const SearchData& d)
{
    return "α = " + d.FeatureBits() + " = " + N(static_cast<int>(d.FeatureValue()));
}

bool IsMinimum(const CSearchStep& s) { return s.phase == CSearchStep::kMinimum; }

std::string SearchName(const CSearchStep& s) { return IsMinimum(s) ? "Поиск минимума" : "Поиск ближайшего большего α"; }

// The paragraph a step adds when the boundary signal it depends on is wrong.
std::string Warning(const std::string& text) { return text.empty() ? "" : "\n\nНеверная настройка. " + text; }

// Each wrong signal adds sentences ending in a space, and the last space is cut at the end. When
// φ(1) is 1 as well, the second text leaves out its claim that φ1 never becomes 1, because φ1 is
// then 1 in every row. An empty result means that both comparison signals are right.
std::string CompareWarning(const Boundary& b)
{
    std::string t;
    if (b.phi1 == 1)
        t += "φ(1) = 1: каждая строка входит в сравнение уже «большей α», и сравнение ничего не решает — φ1 = 1 у "
             "всех строк. Поиск ближайшего большего станет поиском минимума среди всех строк. ";
    if (b.phi2 == 1)
        t += "φ(2) = 1: каждая строка входит уже «меньшей α»" +
             std::string(b.phi1 == 1 ? ""
                                     : ", φ1 не станет 1 ни у одной строки, и поиск ближайшего большего не "
                                       "найдёт ничего") +
             ". ";
    if (!t.empty())
        t.pop_back();
    return t;
}

// φ(3) matters only to the minimum search, as the other search starts φ3 from φ1. With ξ = 0 at
// the top the column rule can never raise it again, so the row rule φ3 ∧ (¬b ∨ ξ) gives 0 for each
// digit 1.
std::string SearchWarning(const Boundary& b, bool minimum)
{
    std::string t;
    if (minimum && b.phi3 == 0)
        t += "φ(3) = 0: ни одна строка не входит в поиск претендентом, поэтому поиск минимума не отметит ни одной "
             "строки. ";
    if (b.xi == 0)
        t += std::string("ξ = 0: сверху в каждый столбец входит «среди претендентов есть 0», даже когда его нет. ") +
             (minimum ? "Выбывает каждая строка с цифрой 1, и остаются только строки из одних нулей."
                      : "Выбывает каждая строка с цифрой 1; строка больше α всегда имеет 1, поэтому не останется "
                        "ни одной.") +
             " ";
    if (!t.empty())
        t.pop_back();
    return t;
}

std::string CompareStart(const SearchData& d)
{
    return "Этап 1 — сравнение каждой строки с признаком " + Alpha(d) +
           ". Слева в каждую строку входят граничные сигналы φ1 = φ(1) = " + N(d.boundary.phi1) +
           " и φ2 = φ(2) = " + N(d.boundary.phi2) +
           (d.boundary.phi1 == 0 && d.boundary.phi2 == 0 ? ": ни одна строка ещё не признана ни большей, ни меньшей α"
                                                         : "") +
           ". Цифра a признака подаётся на все элементы своего столбца.\n\n"
           "Столбцы проходятся слева направо, от старшего разряда к младшему; в столбце — сверху вниз. "
           "Итог сравнения понадобится поиску ближайшего большего после перестройки среды." +
           Warning(CompareWarning(d.boundary));
}

// Both rules are printed with the incoming signals, so neither sees the other's new value. With α
// = 01011000 and the row 01101001, columns 1 and 2 agree and leave 0, 0. Column 3 has a = 0, b = 1
// and gives φ1 = 0 ∨ (1 ∧ 1 ∧ 1) = 1. In column 4, a = 1 and b = 0, but ¬φ1 = 0 keeps φ2 at 0.
std::string CompareElement(const SearchData& d, const CSearchStep& s)
{
    const int a = d.feature[s.col];
    const int b = d.digit[s.row][s.col];
    std::string t = "Сравнение с признаком, столбец " + N(s.col + 1) + ".\n\n" + "Срабатывает " +
                    Element(s.row, s.col) + ": хранит b = " + N(b) + ", цифра признака a = " + N(a) +
                    ". Слева пришли φ1 = " + N(s.phi1In) + ", φ2 = " + N(s.phi2In) + ".\n\n";
    // For digits and signals of 0 or 1, 1 - x prints the negation that the formula shows as ¬x.
    t += "φ1 := φ1 ∨ (¬a ∧ b ∧ ¬φ2) = " + N(s.phi1In) + " ∨ (" + N(1 - a) + " ∧ " + N(b) + " ∧ " + N(1 - s.phi2In) +
         ") = " + N(s.phi1Out) + "\n";
    t += "φ2 := φ2 ∨ (a ∧ ¬b ∧ ¬φ1) = " + N(s.phi2In) + " ∨ (" + N(a) + " ∧ " + N(1 - b) + " ∧ " + N(1 - s.phi1In) +
         ") = " + N(s.phi2Out) + "\n\n";
    // A decided row is tested first, since its digits no longer matter even where they differ from
    // α. The remaining cases can then take both incoming signals as 0.
    if (s.phi1In == 1 || s.phi2In == 1)
        t += "Сравнение этой строки уже решено (в одном из старших разрядов или граничным сигналом), поэтому сигналы "
             "проходят дальше без изменения.";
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

// Sorts the rows by the signals left at their right edge. For the default example this gives rows
// 1 and 3 (105 and 100) as greater than 88, rows 2 and 4 (both 54) as less, and none as equal.
std::string CompareEnd(const SearchData& d, const CSearchMedium& m)
{
    std::vector<int> greater, less, equal;
    for (int i = 0; i < d.rows; ++i) {
        // φ1 is tested first, so a row with both signals at 1 is listed once, among the greater
        // ones, which matches the "φ1 = 0" printed for the second group.
        if (m.m_nPhi1[i] == 1)
            greater.push_back(i);
        else if (m.m_nPhi2[i] == 1)
            less.push_back(i);
        else
            equal.push_back(i);
    }
    return "Этап 1 закончен: на правом краю каждой строки стоит итог сравнения с " + Alpha(d) +
           ".\n\n"
           "φ1 = 1 (число больше α): " +
           Rows(greater) + ".\nφ2 = 1 (число меньше α), φ1 = 0: " + Rows(less) +
           ".\nφ1 = φ2 = 0 (число равно α): " + Rows(equal) +
           ".\n\nСигналы φ1 остаются в строках: после поиска минимума они станут начальными φ3 поиска ближайшего "
           "большего." +
           Warning(CompareWarning(d.boundary));
}

std::string MinimumStart(const SearchData& d)
{
    return "Этап 2 — поиск минимума: найти строки, в которых хранится наименьшее число среды (в строке — "
           "двоичное число, старший разряд слева). Признак α в этом поиске не нужен.\n\n"
           "Слева в каждую строку входит граничный сигнал φ3 = φ(3) = " +
           N(d.boundary.phi3) + (d.boundary.phi3 == 1 ? ": все строки пока претенденты" : "") +
           ". Сверху в каждый столбец входит ξ = " + N(d.boundary.xi) +
           ".\n\n"
           "Столбцы проходятся слева направо. В каждом столбце сначала ξ идёт сверху вниз и узнаёт, есть ли "
           "у претендентов цифра 0; затем каждая строка по итогу ξ решает, остаётся ли она претендентом." +
           Warning(SearchWarning(d.boundary, true));
}

// Candidates are read from φ3 in the medium, not worked out from φ1, so the list shows the signals
// the search really starts with.
std::string Reconfiguration(const SearchData& d, const CSearchMedium& m)
{
    std::vector<int> candidates;
    for (int i = 0; i < d.rows; ++i)
        if (m.m_nPhi3[i] == 1)
            candidates.push_back(i);
    return "Перестройка среды: та же матрица элементов переключается с поиска минимума на поиск ближайшего "
           "большего α.\n\n"
           "• Сигнал ξ сверху каждого столбца снова берётся с границы: ξ = " +
           N(d.boundary.xi) +
           ".\n"
           "• Сигнал φ3 каждой строки берётся не с границы φ(3), а из её φ1 — итога этапа 1. Претендентами "
           "остаются только строки, большие α: " +
           Rows(candidates) +
           ".\n"
           "• В правило строки добавляется φ1: φ3 := φ3 ∧ φ1 ∧ (¬b ∨ ξ).\n\n"
           "Результат поиска минимума уже снят и остаётся отмеченным." +
           Warning(SearchWarning(d.boundary, false) + (d.boundary.xi == 0 ? " " : "") + CompareWarning(d.boundary));
}

// ξ stays 1 only while no candidate above holds a 0. In column 2 of the default example the digits
// are 1, 0, 1, 0 and all rows are candidates under correct settings: row 1 gives 1 ∧ (1 ∨ 0) = 1,
// row 2 gives 1 ∧ (0 ∨ 0) = 0, and the rows below pass the 0 on.
std::string ColumnSignal(const SearchData& d, const CSearchStep& s, const CSearchMedium& m)
{
    const int b = d.digit[s.row][s.col];
    std::string t = SearchName(s) + ", столбец " + N(s.col + 1) + ": сигнал ξ идёт сверху вниз.\n\n" + "Срабатывает " +
                    Element(s.row, s.col) + ": сверху пришёл ξ = " + N(s.xiIn) + ", хранит b = " + N(b) + ", строка " +
                    (s.phi3In == 1 ? "претендент (φ3 = 1)" : "не претендент (φ3 = 0)") + ".\n\n";
    t += "ξ := ξ ∧ (b ∨ ¬φ3) = " + N(s.xiIn) + " ∧ (" + N(b) + " ∨ " + N(1 - s.phi3In) + ") = " + N(s.xiOut) + "\n\n";
    // An incoming 0 decides the output whatever the row holds, so it is tested before the row. At
    // the top row it can only be the boundary signal; lower down the text names a candidate above.
    if (s.xiIn == 0)
        t += s.row == 0 ? "ξ = 0 уже на входе столбца (граничный сигнал ξ = 0): сигнал проходит дальше без изменения."
                        : "ξ уже равен 0: выше в этом столбце есть претендент с цифрой 0. Сигнал проходит дальше без "
                          "изменения.";
    else if (s.phi3In == 0)
        t += "Строка не претендент и на ξ не влияет.";
    else if (b == 1)
        t += "У претендента цифра 1 — ξ остаётся 1.";
    else
        t += "У претендента цифра 0 — ξ становится 0: претенденты с цифрой 1 в этом разряде больше его и выбудут.";
    // Only the last row completes the column, so the total returned to the rows is mentioned there
    // and nowhere else.
    if (s.row == d.rows - 1)
        t += "\n\nИтог столбца: ξ = " + N(m.m_nXi[s.col]) + ". Он возвращается ко всем строкам столбца.";
    return t;
}

// The step carries the column's total ξ in xiIn. Continuing column 2 of the default example with ξ
// = 0, rows 1 and 3 hold 1 and get 1 ∧ (0 ∨ 0) = 0, while rows 2 and 4 hold 0 and get 1 ∧ (1 ∨ 0)
// = 1. The nearest-greater search puts φ1 into the same rule.
std::string RowUpdate(const SearchData& d, const CSearchStep& s)
{
    const int b = d.digit[s.row][s.col];
    const bool nearest = !IsMinimum(s);
    std::string t = SearchName(s) + ", столбец " + N(s.col + 1) +
                    ": строки обновляют φ3 по итогу столбца ξ = " + N(s.xiIn) + ".\n\n" + "Срабатывает " +
                    Element(s.row, s.col) + ": слева пришёл φ3 = " + N(s.phi3In) + ", хранит b = " + N(b) +
                    (nearest ? ", φ1 строки = " + N(s.phi1In) : "") + ".\n\n";
    if (nearest)
        t += "φ3 := φ3 ∧ φ1 ∧ (¬b ∨ ξ) = " + N(s.phi3In) + " ∧ " + N(s.phi1In) + " ∧ (" + N(1 - b) + " ∨ " + N(s.xiIn) +
             ") = " + N(s.phi3Out) + "\n\n";
    else
        t += "φ3 := φ3 ∧ (¬b ∨ ξ) = " + N(s.phi3In) + " ∧ (" + N(1 - b) + " ∨ " + N(s.xiIn) + ") = " + N(s.phi3Out) +
             "\n\n";
    // A row that is already out comes first, because its output is 0 for any digit and must not be
    // told as a new loss. In the nearest-greater search, φ1 = 0 separates rows that never took
    // part from rows that dropped out earlier.
    if (s.phi3In == 0)
        t += nearest && s.phi1In == 0 ? "Число строки не больше α (φ1 = 0): она не участвует в этом поиске."
                                      : "Строка не претендент и остаётся вне поиска.";
    else if (s.phi3Out == 0)
        t += "Строка выбывает: у неё в этом разряде 1, а у другого претендента 0, значит её число больше.";
    else if (b == 0)
        t += "Цифра 0: строка остаётся претендентом.";
    else
        t += "Цифра 1, но ξ = 1: у всех претендентов здесь 1, строка остаётся претендентом.";
    return t;
}

// What the wrong signals break in this search: the minimum search does not use φ(1), φ(2).
// Why wrong settings that this search does not use leave its result right: the minimum
// search reads neither φ(1) nor φ(2), the nearest-greater search takes φ3 from φ1.
std::string Untouched(const Boundary& b, bool minimum)
{
    if (!minimum)
        return "Неверное φ(3) = " + std::to_string(b.phi3) +
               " поиск ближайшего большего не затрагивает: после перестройки φ3 входит в строку из её φ1, а не "
               "из φ(3).";
    // Both signals wrong is tested first; after that one name is enough, with φ(2) taken whenever
    // φ(1) is 0.
    if (b.phi1 != 0 && b.phi2 != 0)
        return "Неверные φ(1) = 1 и φ(2) = 1 поиск минимума не затрагивают: они нужны только сравнению с α.";
    return std::string("Неверное ") + (b.phi1 != 0 ? "φ(1)" : "φ(2)") +
           " = 1 поиск минимума не затрагивает: оно нужно только сравнению с α.";
}

// Gathers only the signals this search depends on: φ(3) and ξ for the minimum, φ(1), φ(2) and ξ
// for the nearest greater. An empty string therefore means that a wrong setting, if there is one,
// lies outside this search.
std::string BrokenIn(const Boundary& b, bool minimum)
{
    if (minimum)
        return SearchWarning(b, true);
    const std::string compare = CompareWarning(b);
    const std::string search = SearchWarning(b, false);
    return compare + (compare.empty() || search.empty() ? "" : " ") + search;
}

// States which rows were marked, then compares them with the reference marks in r. A wrong result
// ends with the expected rows and the cause; a right one goes on to say what the number means and
// whether the settings played a part.
std::string Result(const SearchData& d, const CSearchStep& s, const SearchResult& r)
{
    const bool minimum = IsMinimum(s);
    const std::vector<int> rows = Flagged(r.marked, d.rows);
    std::string t = SearchName(s) + " закончен.\n\n";
    if (rows.empty()) {
        t += minimum ? "φ3 = 1 не осталось ни у одной строки: поиск не отметил ни одной строки."
                     : "Ни одно число не больше " + Alpha(d) + " с φ3 = 1 в конце: поиск не отметил ни одной строки.";
    } else {
        // The first marked row can speak for all of them. In a column with ξ = 1 every candidate
        // held 1, and with ξ = 0 those holding 1 dropped out, so the survivors agree in each
        // digit.
        const bool several = rows.size() > 1;
        t += "φ3 = 1 осталось: " + Rows(rows) + ". " + (several ? "Их число " : "Её число ") + Number(d, rows.front()) +
             ".";
    }
    // Returning from this branch keeps the sentences below, which call the number the smallest,
    // away from a wrong result.
    if (r.Wrong(d.rows)) {
        const std::vector<int> right = Flagged(r.correct, d.rows);
        t += "\n\nРезультат НЕВЕРНЫЙ (отмечен крестом). При верных настройках φ(1) = 0, φ(2) = 0, φ(3) = 1, ξ = 1 "
             "среда отметила бы: " +
             Rows(right) + " (пунктирная рамка)." + Warning(BrokenIn(d.boundary, minimum));
        return t;
    }
    if (!rows.empty())
        t += minimum ? " Это наименьшее из всех чисел среды. Отмечено красной рамкой."
                     : " Это наименьшее из чисел, больших " + Alpha(d) + ". Отмечено зелёной рамкой.";
    else if (!minimum)
        t += " Так и должно быть: ни одно число не больше α.";
    if (rows.size() > 1)
        t += "\n\nНесколько строк хранят одно и то же число — среда отмечает их все.";
    const std::string broken = BrokenIn(d.boundary, minimum);
    // A right result under wrong settings has two explanations. Either this search does not read
    // the wrong signal, for example φ(1) = 1 in the minimum search, and broken is empty; or it
    // does read it and these data hide the effect, so the warning is still given.
    if (!d.boundary.IsCorrect() && broken.empty())
        t += "\n\n" + Untouched(d.boundary, minimum);
    else if (!d.boundary.IsCorrect())
        t += "\n\nЭтот результат верен, хотя настройки неверны: на этих данных ошибка не сказалась." + Warning(broken);
    else
        t += "\n\nЭтот же результат даёт лабораторная программа на тех же данных.";
    return t;
}

}  // namespace

// Asks for the minimum variant of SearchWarning, because that one also covers φ(3); the ξ text is
// then the one for the minimum search.
std::string WrongSettings(const Boundary& b)
{
    std::string t = CompareWarning(b);
    const std::string search = SearchWarning(b, true);
    if (!search.empty())
        t += (t.empty() ? "" : " ") + search;
    return t;
}

// The medium must be as it was when the step was reported, since the start, signal and end texts
// read its current φ and ξ. For a phase end the state must already hold the result of that phase.
std::string Explain(const SearchData& data, const SearchDemoState& state, const CSearchMedium& medium)
{
    const CSearchStep& s = state.step;
    switch (s.kind) {
    case CSearchStep::kPhaseStart:
        if (s.phase == CSearchStep::kCompare)
            return CompareStart(data);
        // After the comparison and the minimum, the phase start that remains is the
        // reconfiguration.
        return IsMinimum(s) ? MinimumStart(data) : Reconfiguration(data, medium);
    case CSearchStep::kCompareElement: return CompareElement(data, s);
    case CSearchStep::kColumnSignal: return ColumnSignal(data, s, medium);
    case CSearchStep::kRowUpdate: return RowUpdate(data, s);
    case CSearchStep::kPhaseEnd:
        if (s.phase == CSearchStep::kCompare)
            return CompareEnd(data, medium);
        return Result(data, s, IsMinimum(s) ? state.minimum : state.nearest);
    }
    return {};
}

}  // namespace ludra1
