/*
 * Turns each recorded action of the medium into the Russian text shown with the picture.
 * ExplainCoverStep picks a writer by the kind of event; the writers take the matrix, the settings
 * and the run's results from the trace, and the signals, triggers, mask and labels from the step.
 * With wrong settings several texts change their reasoning, because the rule of fewest 1s and
 * fewest 0s need not hold then. Nothing is stored here, so a text depends only on the arguments.
 */
#include "CoverExplanation.h"

#include <vector>

#include "ludra/Plural.h"

using namespace tovel2;

namespace ludra2 {

namespace {

using ludra::Counted;
using ludra::Listed;

std::string N(int v) { return std::to_string(v); }

// Rows chosen earlier are counted too; with the right settings the column being chosen is
// uncovered, so it has no 1 in them.
int Ones(const CoverDemoTrace& trace, int col)
{
    int ones = 0;
    for (int i = 1; i <= trace.Rows(); ++i)
        ones += trace.Digit(i, col);
    return ones;
}

// A digit is 0 or 1, so 1 - digit counts a 0. Columns already covered count too: in cover step 2
// of the start example row 5, 01001, still has three.
int Zeros(const CoverDemoTrace& trace, int row)
{
    int zeros = 0;
    for (int j = 1; j <= trace.Cols(); ++j)
        zeros += 1 - trace.Digit(row, j);
    return zeros;
}

std::string MaskText(const CoverState& s)
{
    std::string bits;
    for (int j = 1; j <= s.cols; ++j)
        bits += (j > 1 ? " " : "") + N(s.Mask(j));
    return bits;
}

std::vector<int> UncoveredColumns(const CoverState& s)
{
    std::vector<int> cols;
    for (int j = 1; j <= s.cols; ++j)
        if (s.Mask(j) == 1)
            cols.push_back(j);
    return cols;
}

std::vector<int> RowsWithC(const CoverState& s)
{
    std::vector<int> rows;
    for (int i = 1; i <= s.rows; ++i)
        if (s.ChosenCol(i) == 1)
            rows.push_back(i);
    return rows;
}

// "строки 1 и 3" or, for none, "ни одной строки".
std::string RowsOrNone(const std::vector<int>& rows)
{
    return rows.empty() ? "ни одной строки" : Listed(rows, ludra::kRow);
}

// "Выбрана строка 1", "Выбраны строки 1 и 3".
std::string Chosen(const std::vector<int>& rows)
{
    return ludra::ForCount(rows.size(), "Выбрана ", "Выбраны ") + Listed(rows, ludra::kRow);
}

// The pass number is left out while it is 0. The blank line keeps the header apart, and a test
// relies on the sentence after it being the text's third line.
std::string Header(const CoverTraceStep& step, bool columnPhase)
{
    std::string text =
        "Шаг покрытия " + N(step.step) + ", " + (columnPhase ? "фаза выбора столбца" : "фаза выбора строки");
    if (step.pass > 0)
        text += ", проход " + N(step.pass);
    return text + ".\n\n";
}

// Each wrong setting with what it breaks, one paragraph each.
std::string WrongSettings(const CoverSettings& s)
{
    std::string text;
    // A zero mask ends in two ways, depending on y. With y = 0 the triggers start at 0 and are
    // reloaded with 0, so a column's first 1 switches the signal in every pass and the column
    // never runs out. With y = 1 and both boundary signals 0 the first pass exhausts everything,
    // and the mask stops the run after one cover step.
    if (s.maskInit != 1)
        text += std::string("• ||MX|| = 0 (нужно 1): все столбцы с самого начала считаются покрытыми. ") +
                (s.trigInit == 0
                     ? "Их триггеры T загружаются нулём, единицы не маскируются, и сигнал ξ в каждом столбце "
                       "переключается — ни один столбец не исчерпается, фаза выбора столбца не кончится.\n"
                     : "Маска уже нулевая, поэтому после первого же шага среда останавливается, покрыты столбцы или "
                       "нет.\n");
    // By ξout = ξin ∨ (d ∧ ¬T) a 1 at the top stays 1 to the bottom, whatever the digits and
    // triggers are. The rule for φ has the same form, so φ0 = 1 does this to the rows.
    if (s.xi0 != 0)
        text +=
            "• ξ0 = 1 (нужно 0): сигнал ξ равен 1 уже на входе каждого столбца, замаскированные единицы ничего не "
            "меняют — ни один столбец не исчерпается.\n";
    if (s.phi0 != 0)
        text +=
            "• φ0 = 1 (нужно 0): сигнал φ равен 1 уже на входе каждой строки — ни одна строка не исчерпается, "
            "фаза выбора строки не кончится.\n";
    if (s.trigInit != 0)
        text +=
            "• y = 1 (нужно 0): все триггеры с начала фазы уже замаскированы. В первом же проходе исчерпываются все "
            "столбцы и выбирается столбец 1, затем строка 1 — на каждом шаге, покрыт столбец или нет.\n";
    return text;
}

// The text has three parts: the rule with its inputs and output, why the output is what it is, and
// what the trigger becomes. e.trigger is the value the rule used, before the reload.
std::string ColumnElement(const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    std::string text = Header(step, true);
    text += "Элемент (" + N(e.row) + ", " + N(e.col) + "): правило ξвых = ξвх ∨ (d ∧ ¬T).\n";
    text += "Входы: ξвх = " + N(e.in) + ", цифра d = " + N(e.digit) + ", триггер T = " + N(e.trigger) +
            ".\nВыход: ξвых = " + N(e.out) + ".\n\n";
    // An input of 1 is tested first, since digit and trigger then change nothing. With input 0 an
    // unmasked 1 gives 0 ∨ (1 ∧ 1) = 1, a masked 1 gives 0 ∨ (1 ∧ 0) = 0, and a digit 0 leaves the
    // signal at 0.
    if (e.in == 1)
        text += "Сигнал уже равен 1 и проходит вниз без изменений.";
    else if (e.digit == 1 && e.trigger == 0)
        text += "Единица этого элемента ещё не замаскирована: сигнал переключается с 0 на 1. Строка " + N(e.row) +
                " — место переключения в этом проходе.";
    else if (e.digit == 1)
        text += "Единица этого элемента замаскирована триггером (T = 1), поэтому сигнал остаётся 0.";
    else
        text += "Цифра 0 не включает сигнал: он остаётся 0.";

    // Column 4 of the start example, with 1s in rows 3 and 4, shows the reload. In pass 1 the
    // signal switches in row 3; rows 1 to 3 get T = 1 and the rows below, reached by a 1, get T =
    // 0. In pass 2 row 3 is masked and row 4 switches. In pass 3 both are masked, the signal
    // leaves as 0 and the column is exhausted.
    const int mask = step.state.Mask(e.col);
    if (e.in == 1)
        text += "\n\nТриггер T := 0: сигнал пришёл уже единицей, элемент лежит ниже места переключения.";
    else
        text += "\n\nТриггер T := MX(" + N(e.col) + ") = " + N(mask) + ": сигнал пришёл нулём.";
    // In the second case the mask must be 1, so the trigger just loaded really does mask this 1.
    if (e.in == 0 && mask == 0)
        text += " Столбец " + N(e.col) +
                " считается покрытым (MX = 0): его триггеры остаются 0, и он не исчерпается никогда.";
    else if (e.in == 0 && e.out == 1)
        text += " Теперь эта единица замаскирована: в следующем проходе сигнал пройдёт её и переключится ниже.";
    return text;
}

std::string ColumnEnd(const CoverDemoTrace& trace, const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    std::string text = Header(step, true);
    if (e.out == 0)
        return text + "Сигнал ξ вышел из столбца " + N(e.col) +
               " нулём: все его единицы замаскированы. Столбец исчерпан (метка n + 1 = " + N(trace.Rows() + 1) + ").";
    // The output is 1 from here on, so a FirstRow of 0 means that no element switched the signal
    // and it entered as 1. The label n + 1, 8 for seven rows, is kept for exhausted columns and
    // cannot be taken for a row.
    if (step.state.FirstRow(e.col) > 0)
        text += "Сигнал ξ вышел из столбца " + N(e.col) + " единицей: он переключился в строке " +
                N(step.state.FirstRow(e.col)) + ". Столбец не исчерпан.";
    else
        text += "Сигнал ξ вышел из столбца " + N(e.col) +
                " единицей: он вошёл в столбец уже единицей (ξ0 = " + N(trace.Settings().xi0) +
                "). Столбец не исчерпан.";
    if (step.state.Mask(e.col) == 0)
        text += " Столбец считается покрытым (MX = 0): в нём всегда найдётся незамаскированная единица.";
    return text;
}

std::string ColumnChosen(const CoverDemoTrace& trace, const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    const CoverState& s = step.state;
    // The exhausted columns are found by the label n + 1 that the pass left in the state. In the
    // start example's first cover step these are columns 4 and 5, both labelled 8.
    std::vector<int> exhausted;
    for (int j = 1; j <= s.cols; ++j)
        if (s.FirstRow(j) == trace.Rows() + 1)
            exhausted.push_back(j);
    std::string text = Header(step, true);
    if (exhausted.size() > 1)
        text += "Проход окончен: исчерпаны сразу " + Listed(exhausted, ludra::kColumn) +
                ". Выбирается самый левый, столбец " + N(e.col) + ".\n\n";
    else
        text += "Проход окончен: исчерпан столбец " + N(e.col) + ". Он выбран.\n\n";
    // With y = 1 the pass in which a column runs out says nothing about its number of 1s, so
    // another reason is given for the choice.
    if (trace.Settings().trigInit == 1)
        text +=
            "Все триггеры T загружены единицей (y = 1): все единицы замаскированы с самого начала, и в первом "
            "же проходе исчерпываются все столбцы. Выбран столбец 1, как бы мало или много единиц в нём ни было" +
            std::string(s.Mask(e.col) == 0 ? ", и хотя он уже покрыт" : "") + ".\n\n";
    else
        text +=
            "Столбец с c единицами исчерпывается на проходе c + 1, поэтому первым исчерпался непокрытый столбец "
            "с наименьшим числом единиц: в столбце " +
            N(e.col) + " их " + N(Ones(trace, e.col)) +
            ". Его труднее всего покрыть — им и занимаемся на этом шаге.\n\n";
    // The state already holds the new C. For column 4 of the start example it reads "0 0 1 1 0 0
    // 0", and rows 3 and 4 are named as able to cover it.
    std::string c;
    for (int i = 1; i <= s.rows; ++i)
        c += (i > 1 ? " " : "") + N(s.ChosenCol(i));
    const std::vector<int> rows = RowsWithC(s);
    text += "Каждая строка получает C(i) = d(i, " + N(e.col) + "): C = " + c + ". Покрыть столбец " +
            ludra::ForCount(rows.size(), "может ", "могут ") + RowsOrNone(rows) + ".";
    return text;
}

// The mirror of ColumnElement: 0s take the place of 1s, the signal goes right instead of down, and
// C(i) plays the part of the mask element.
std::string RowElement(const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    std::string text = Header(step, false);
    text += "Элемент (" + N(e.row) + ", " + N(e.col) + "): правило φвых = φвх ∨ (¬d ∧ ¬U).\n";
    text += "Входы: φвх = " + N(e.in) + ", цифра d = " + N(e.digit) + ", триггер U = " + N(e.trigger) +
            ".\nВыход: φвых = " + N(e.out) + ".\n\n";
    if (e.in == 1)
        text += "Сигнал уже равен 1 и проходит вправо без изменений.";
    else if (e.digit == 0 && e.trigger == 0)
        text += "Нуль этого элемента ещё не замаскирован: сигнал переключается с 0 на 1. Столбец " + N(e.col) +
                " — место переключения в этом проходе.";
    else if (e.digit == 0)
        text += "Нуль этого элемента замаскирован триггером (U = 1), поэтому сигнал остаётся 0.";
    else
        text += "Цифра 1 не включает сигнал φ: он остаётся 0.";

    // Row 3 of the start example, 10010, has C = 1 in the first cover step and 0s in columns 2, 3
    // and 5. The signal switches there in passes 1, 2 and 3, masking one more 0 each time, and
    // leaves as 0 in pass 4. A row with C = 0 keeps loading 0, so with y = 0 its signal switches
    // at the same place in every pass.
    const int c = step.state.ChosenCol(e.row);
    if (e.in == 1)
        text += "\n\nТриггер U := 0: сигнал пришёл уже единицей, элемент лежит правее места переключения.";
    else
        text += "\n\nТриггер U := C(" + N(e.row) + ") = " + N(c) + ": сигнал пришёл нулём.";
    if (e.in == 0 && c == 0)
        text += " В строке " + N(e.row) +
                " нет единицы в выбранном столбце: её триггеры остаются 0, и она не исчерпается никогда.";
    else if (e.in == 0 && e.out == 1)
        text += " Теперь этот нуль замаскирован: в следующем проходе сигнал пройдёт его.";
    return text;
}

std::string RowEnd(const CoverDemoTrace& trace, const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    std::string text = Header(step, false);
    if (e.out == 0)
        return text + "Сигнал φ вышел из строки " + N(e.row) +
               " нулём: все её нули замаскированы. Строка исчерпана (метка m + 1 = " + N(trace.Cols() + 1) + ").";
    // As in a column, 0 means the signal was not switched inside the row, and m + 1, 6 for five
    // columns, is kept for an exhausted one.
    if (step.state.FirstCol(e.row) > 0)
        text += "Сигнал φ вышел из строки " + N(e.row) + " единицей: он переключился в столбце " +
                N(step.state.FirstCol(e.row)) + ". Строка не исчерпана.";
    else
        text += "Сигнал φ вышел из строки " + N(e.row) +
                " единицей: он вошёл в строку уже единицей (φ0 = " + N(trace.Settings().phi0) +
                "). Строка не исчерпана.";
    if (step.state.ChosenCol(e.row) == 0)
        text += " У строки C = 0: она не покрывает выбранный столбец.";
    return text;
}

std::string RowChosen(const CoverDemoTrace& trace, const CoverTraceStep& step, const CoverTraceStep* before)
{
    const CoverEvent& e = step.event;
    const CoverState& s = step.state;
    std::vector<int> exhausted;
    for (int i = 1; i <= s.rows; ++i)
        if (s.FirstCol(i) == trace.Cols() + 1)
            exhausted.push_back(i);
    std::string text = Header(step, false);
    // Under the right settings rows that run out in the same pass have equally many 0s, so
    // position alone breaks the tie.
    if (exhausted.size() > 1)
        text += "Проход окончен: исчерпаны сразу " + Listed(exhausted, ludra::kRow) + ". Выбирается верхняя, строка " +
                N(e.row) + ".\n\n";
    else
        text += "Проход окончен: исчерпана строка " + N(e.row) + ".\n\n";
    if (trace.Settings().trigInit == 1)
        text +=
            "Все триггеры U загружены единицей (y = 1): все нули замаскированы с самого начала, строка 1 "
            "исчерпывается в первом же проходе и входит в покрытие, покрывает она выбранный столбец или нет.\n\n";
    else
        text += "Строка " + N(e.row) + " входит в покрытие: из строк с единицей в столбце " + N(s.chosenColumn) +
                " у неё меньше всего нулей (" + N(Zeros(trace, e.row)) +
                "), то есть она покрывает больше всего столбцов.\n\n";
    // This step's state already has the new mask, so the old one comes from the step before. With
    // row 3, 10010, in the start example's first cover step it goes from "1 1 1 1 1" to "0 1 1 0
    // 1". With no step before, the current mask is shown on both sides.
    const std::string was = before != nullptr ? MaskText(before->state) : MaskText(s);
    text += "Маска: MX(j) := MX(j) ∧ ¬d(" + N(e.row) + ", j).\nБыло ||MX|| = " + was +
            ", стало ||MX|| = " + MaskText(s) + ".\n";
    const std::vector<int> left = UncoveredColumns(s);
    if (left.empty())
        text += "Все столбцы покрыты.";
    else
        text += std::string(left.size() == 1 ? "Ещё не покрыт " : "Ещё не покрыты ") + Listed(left, ludra::kColumn) +
                " — нужен следующий шаг.";
    return text;
}

std::string Counts(const CoverState& s)
{
    return "Проходов в фазах выбора столбца: " + N(s.colPasses) + ", в фазах выбора строки: " + N(s.rowPasses) +
           "; шагов покрытия: " + N(s.steps) + ".";
}

std::string Looped(const CoverDemoTrace& trace, const CoverTraceStep& step)
{
    const CoverState& s = step.state;
    const int limit = trace.PassLimit();
    std::string text;
    // The number left out is told so that the counters below can be squared with the steps shown.
    // With y = 1 alone the start example repeats itself: cover step 2 chooses row 1 again and the
    // mask stays "0 0 1 1 1".
    if (step.repeatsLeftOut > 0)
        text +=
            "С этого места среда повторяет одно и то же: последний показанный проход (или шаг покрытия) оставил "
            "её в том же состоянии, что и предыдущий, а значит, все следующие проходят так же. Модель делает их "
            "до предела — ещё " +
            Counted(step.repeatsLeftOut, ludra::kStep) + " демонстрации, здесь не показанных.\n\n";
    std::string which;
    // The first counter past the limit is named. With ξ0 = 1 no column phase ends, so it is the
    // column passes; with φ0 = 1 alone the first row phase never ends, so it is the row passes.
    if (s.colPasses > limit)
        which = "проходов в фазах выбора столбца стало " + N(s.colPasses);
    else if (s.rowPasses > limit)
        which = "проходов в фазах выбора строки стало " + N(s.rowPasses);
    else
        which = "шагов покрытия стало " + N(s.steps);
    text += "Предел превышен: " + which + " при пределе " + N(limit) +
            ". Среда так и не пришла к покрытию — она зациклилась.\n" + Counts(s) + "\n";
    const std::vector<int>& chosen = trace.Cover();
    // A run that never gets through a row phase, as with φ0 = 1, has chosen nothing, and an empty
    // list needs its own sentence.
    text += chosen.empty() ? "Ни одна строка не выбрана.\n\n" : Chosen(chosen) + ".\n\n";
    text +=
        "Программа лабораторной работы сообщит: «Из за неверных установок в настройках программа зациклилась ! "
        "Начните все заново.» — тест не пройден.\n\n";
    text += "Неверные настройки:\n" + WrongSettings(trace.Settings());
    text += "\nС правильными настройками покрытие образуют " + Listed(trace.CorrectCover(), ludra::kRow) + ".";
    return text;
}

std::string Covered(const CoverDemoTrace& trace, const CoverTraceStep& step)
{
    const CoverState& s = step.state;
    if (trace.Settings().Correct())
        return "Все элементы маски равны 0 — каждый столбец покрыт. Работа среды окончена.\n\n"
               "Покрытие образуют " +
               Listed(trace.Cover(), ludra::kRow) + ".\n" + Counts(s) +
               "\n\nЭто покрытие, которое даёт правило выбора среды (столбец с наименьшим числом единиц, затем "
               "строка с наименьшим числом нулей); оно не обязательно наименьшее из возможных.";
    std::string text =
        "Все элементы маски равны 0 — среда остановилась. " + Chosen(trace.Cover()) + ".\n" + Counts(s) + "\n\n";
    // Columns left out are tested first. A zero mask with y = 1 on the start example chooses only
    // row 1, 11000, so columns 3, 4 and 5 are named here. If none is left out, the rows do cover
    // the matrix, and the correct cover tells whether they are the same ones.
    if (!trace.Uncovered().empty())
        text += "Но это не покрытие: " + Listed(trace.Uncovered(), ludra::kColumn) +
                (trace.Uncovered().size() == 1 ? " не содержит" : " не содержат") +
                " ни одной единицы выбранных строк — маска обнулилась только из-за настроек.\n\n";
    else if (trace.Cover() == trace.CorrectCover())
        text +=
            "Результат совпал с правильным лишь потому, что так сложилась матрица; тест по нему не засчитывается.\n\n";
    else
        text += "Строки покрывают матрицу, но выбраны не по правилу среды.\n\n";
    text +=
        "Программа лабораторной работы сообщит: «Были введены неверные значения настроек! Результаты неверные.» — "
        "тест не пройден.\n\nНеверные настройки:\n" +
        WrongSettings(trace.Settings()) + "\nС правильными настройками покрытие образуют " +
        Listed(trace.CorrectCover(), ludra::kRow) + ".";
    return text;
}

std::string RunStart(const CoverDemoTrace& trace, const CoverState& s)
{
    std::string text = "Начало работы среды: матрица " + N(trace.Rows()) + " × " + N(trace.Cols()) +
                       " (строк × столбцов), строки и столбцы нумеруются с 1.\n\n";
    text +=
        "Вектор маски ||MX|| = " + MaskText(s) +
        (trace.Settings().maskInit == 1 ? ": все столбцы пока не покрыты" : ": все столбцы сразу считаются покрытыми") +
        ", покрытие пусто.\n\n"
        "Среда строит покрытие шагами. На каждом шаге:\n"
        "• фаза выбора столбца — сигналы ξ идут по столбцам сверху вниз и находят непокрытый столбец с "
        "наименьшим числом единиц;\n"
        "• фаза выбора строки — сигналы φ идут по строкам слева направо и находят строку с единицей в этом "
        "столбце и наименьшим числом нулей.\n\n";
    if (trace.Settings().Correct())
        return text + "Настройки правильные: " + SettingsText(trace.Settings()) + ".";
    return text + "Настройки неверные: " + SettingsText(trace.Settings()) +
           " (правильные: " + SettingsText(CoverSettings{}) + ").\n" + WrongSettings(trace.Settings());
}

std::string ColumnPhaseStart(const CoverDemoTrace& trace, const CoverTraceStep& step)
{
    const CoverSettings& set = trace.Settings();
    // Can be empty even in the first phase, when the mask starts at 0; the text then has a
    // sentence of its own instead of a list.
    const std::vector<int> uncovered = UncoveredColumns(step.state);
    return Header(step, true) + "Все триггеры T загружены внутренним состоянием y = " + N(set.trigInit) +
           (set.trigInit == 0 ? ": ни одна единица пока не замаскирована.\n"
                              : ": все единицы сразу замаскированы — так быть не должно.\n") +
           (uncovered.empty() ? std::string("Непокрытых столбцов (MX = 1) нет.")
                              : "Не покрыты (MX = 1): " + Listed(uncovered, ludra::kColumn) + ".") +
           "\n\nВ каждом проходе сигнал ξ0 = " + N(set.xi0) +
           " входит в каждый столбец сверху и идёт вниз от элемента к элементу.";
}

std::string RowPhaseStart(const CoverDemoTrace& trace, const CoverTraceStep& step)
{
    const CoverSettings& set = trace.Settings();
    // C was set when the column was chosen, so the rows that can run out are known before the
    // first pass. With y = 1 the 0s are masked from the start and C no longer limits them.
    const std::vector<int> rows = RowsWithC(step.state);
    return Header(step, false) + "Все триггеры U загружены значением y = " + N(set.trigInit) +
           ".\n\nВ каждом проходе сигнал φ0 = " + N(set.phi0) +
           " входит в каждую строку слева и идёт вправо. Исчерпаться " +
           (set.trigInit == 0
                ? "могут только строки с C = 1 (" + RowsOrNone(rows) + "): у остальных триггеры остаются 0."
                : std::string("могут все строки: их нули уже замаскированы (y = 1)."));
}

}  // namespace

std::string SettingsText(const CoverSettings& s)
{
    return "||MX|| = " + N(s.maskInit) + ", φ0 = " + N(s.phi0) + ", ξ0 = " + N(s.xi0) + ", y = " + N(s.trigInit);
}

// before is the last step already in the trace, or null for the first one; only RowChosen needs
// it. The trace must hold the run's results by now, since the final texts read the covers and the
// pass limit.
std::string ExplainCoverStep(const CoverDemoTrace& trace, const CoverTraceStep& step, const CoverTraceStep* before)
{
    switch (step.event.kind) {
    case CoverEventKind::RunStart: return RunStart(trace, step.state);
    case CoverEventKind::ColumnPhaseStart: return ColumnPhaseStart(trace, step);
    case CoverEventKind::ColumnElement: return ColumnElement(step);
    case CoverEventKind::ColumnEnd: return ColumnEnd(trace, step);
    case CoverEventKind::ColumnPassAgain:
        // With wrong settings a pass need not mask anything new: with ξ0 = 1 each trigger is
        // reloaded with 0. The settings are explained instead of the progress made.
        if (!trace.Settings().Correct())
            return Header(step, true) + "Проход окончен, но ни один столбец не исчерпан — нужен следующий проход.\n\n" +
                   WrongSettings(trace.Settings());
        // In the start example columns 4 and 5, with two 1s each, run out in pass 3, so this text
        // follows passes 1 and 2 of the first cover step.
        return Header(step, true) +
               "Проход окончен, но ни один столбец не исчерпан. Каждый непокрытый столбец замаскировал ещё одну свою "
               "единицу — нужен следующий проход.\n\nСтолбец с c единицами исчерпывается на проходе c + 1: так "
               "среда, ничего не считая, находит столбец с наименьшим числом единиц.";
    case CoverEventKind::ColumnChosen: return ColumnChosen(trace, step);
    case CoverEventKind::RowPhaseStart: return RowPhaseStart(trace, step);
    case CoverEventKind::RowElement: return RowElement(step);
    case CoverEventKind::RowEnd: return RowEnd(trace, step);
    case CoverEventKind::RowPassAgain:
        if (!trace.Settings().Correct())
            return Header(step, false) +
                   "Проход окончен, но ни одна строка не исчерпана — нужен следующий проход.\n\n" +
                   WrongSettings(trace.Settings());
        return Header(step, false) +
               "Проход окончен, но ни одна строка не исчерпана. Каждая строка с C = 1 замаскировала ещё один свой нуль "
               "— нужен следующий проход.\n\nСтрока с z нулями исчерпывается на проходе z + 1.";
    case CoverEventKind::RowChosen: return RowChosen(trace, step, before);
    case CoverEventKind::Covered: return Covered(trace, step);
    case CoverEventKind::Looped: return Looped(trace, step);
    }
    // The switch has no default, so a compiler can warn when a new kind is not handled; a value
    // outside the enumeration gives an empty text.
    return {};
}

}  // namespace ludra2
