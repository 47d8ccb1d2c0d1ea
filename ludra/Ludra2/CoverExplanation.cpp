/*
 * Composes the Russian text for one step of a recorded cover run. ExplainCoverStep() chooses a
 * writer by the event kind; element events show the rule with its inputs and the new trigger, end
 * events say whether a line is exhausted, and chosen events justify the choice with counts taken
 * from the matrix. The counting itself is done by masking: each pass hides one more 1 of an
 * uncovered column, or one more 0 of a row that can cover the chosen column, so the line with the
 * fewest runs out first. States are those after the event, and rows and columns are counted from
 * 1.
 */
#include "CoverExplanation.h"

#include <QStringList>

#include "tovel2/CoverTrace.h"

using namespace tovel2;

namespace ludra2 {

namespace {

// Counts over the whole column, whatever the mask says, because the number of 1s fixes the pass on
// which an uncovered column runs out.
int Ones(const CCoverTrace& trace, int col)
{
    int ones = 0;
    for (int i = 1; i <= trace.Rows(); ++i)
        ones += trace.Digit(i, col);
    return ones;
}

// Zeros in columns that are already covered count too: the row rule looks at the digits and at C,
// not at the mask. Row 3 of the start example, 10010, has three.
int Zeros(const CCoverTrace& trace, int row)
{
    int zeros = 0;
    for (int j = 1; j <= trace.Cols(); ++j)
        zeros += 1 - trace.Digit(row, j);
    return zeros;
}

QString MaskText(const CoverState& s)
{
    QStringList bits;
    for (int j = 1; j <= s.cols; ++j)
        bits << QString::number(s.Mask(j));
    return bits.join(' ');
}

QString Numbers(const QList<int>& numbers)
{
    QStringList parts;
    for (int v : numbers)
        parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}

// MX(j) = 1 means that column j still waits for a row, and 0 that it is covered.
QList<int> UncoveredColumns(const CoverState& s)
{
    QList<int> cols;
    for (int j = 1; j <= s.cols; ++j)
        if (s.Mask(j) == 1)
            cols << j;
    return cols;
}

// Pass 0 is left out of the heading. Chained arg() calls fill the lowest-numbered marker first, so
// here and below their order must follow the numbers.
QString Header(const CoverTraceStep& step, const QString& phase)
{
    QString text = QStringLiteral("Шаг покрытия %1, %2").arg(step.step).arg(phase);
    if (step.pass > 0)
        text += QStringLiteral(", проход %1").arg(step.pass);
    return text + QStringLiteral(".\n\n");
}

// The signal turns to 1 at the first 1 that is not masked, and the trigger is then reloaded for
// the next pass. Column 4 of the start example has 1s in rows 3 and 4. Pass 1 switches at row 3
// and sets its T to 1; pass 2 goes through row 3 and switches at row 4; on pass 3 both are masked
// and the signal leaves as 0.
QString ColumnElement(const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    QString text = Header(step, QStringLiteral("фаза выбора столбца"));
    text += QStringLiteral("Элемент (%1, %2): правило ξвых = ξвх ∨ (d ∧ ¬T).\n").arg(e.row).arg(e.col);
    text += QStringLiteral("Входы: ξвх = %1, цифра d = %2, триггер T = %3.\nВыход: ξвых = %4.\n\n")
                .arg(e.in)
                .arg(e.digit)
                .arg(e.trigger)
                .arg(e.out);
    // An incoming 1 passes whatever d and T are, so it is tested first; only then do the digit and
    // trigger explain the output.
    if (e.in == 1)
        text += QStringLiteral("Сигнал уже равен 1 и проходит вниз без изменений.");
    else if (e.digit == 1 && e.trigger == 0)
        text += QStringLiteral(
                    "Единица этого элемента ещё не замаскирована: сигнал переключается с 0 на 1. "
                    "Строка %1 — место переключения в этом проходе.")
                    .arg(e.row);
    else if (e.digit == 1)
        text += QStringLiteral(
            "Единица этого элемента замаскирована триггером (T = 1) в прошлом проходе, "
            "поэтому сигнал остаётся 0.");
    else
        text += QStringLiteral("Цифра 0 не включает сигнал: он остаётся 0.");

    // The trigger shown above is the one the element used; this part tells what it becomes. A
    // signal that came as 0 loads MX, one that came as 1 loads 0, so 1s below the switching point
    // stay unmasked until the signal reaches them.
    const int mask = step.state.Mask(e.col);
    if (e.in == 1)
        text += QStringLiteral(
            "\n\nТриггер T := 0: сигнал пришёл уже единицей, элемент лежит ниже места "
            "переключения.");
    else
        text += QStringLiteral("\n\nТриггер T := MX(%1) = %2: сигнал пришёл нулём.").arg(e.col).arg(mask);
    // In a covered column MX = 0 keeps every T at 0. The signal then switches at the column's
    // first 1 on each pass, which is why the column cannot be chosen again.
    if (e.in == 0 && mask == 0)
        text +=
            QStringLiteral(" Столбец %1 уже покрыт, его триггеры остаются 0, и он не исчерпается никогда.").arg(e.col);
    else if (e.in == 0 && e.out == 1)
        text += QStringLiteral(
            " Теперь эта единица замаскирована: в следующем проходе сигнал пройдёт её и "
            "переключится ниже.");
    return text;
}

// A signal that leaves as 0 met no unmasked 1. The row label is then n + 1, one past the last row
// (8 for seven rows); otherwise it is the row where the signal switched.
QString ColumnEnd(const CCoverTrace& trace, const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    QString text = Header(step, QStringLiteral("фаза выбора столбца"));
    if (e.out == 0)
        return text + QStringLiteral(
                          "Сигнал ξ вышел из столбца %1 нулём: все его единицы замаскированы. "
                          "Столбец исчерпан (метка n + 1 = %2).")
                          .arg(e.col)
                          .arg(trace.Rows() + 1);
    text += QStringLiteral("Сигнал ξ вышел из столбца %1 единицей: он переключился в строке %2. Столбец не исчерпан.")
                .arg(e.col)
                .arg(step.state.FirstRow(e.col));
    // Not being exhausted has two meanings: an uncovered column may still run out on a later pass,
    // a covered one never will.
    if (step.state.Mask(e.col) == 0)
        text += QStringLiteral(" Столбец уже покрыт (MX = 0): в нём всегда найдётся незамаскированная единица.");
    return text;
}

QString ColumnChosen(const CCoverTrace& trace, const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    const CoverState& s = step.state;
    // Exhausted columns are found again by their label n + 1, since the event names only the
    // winner. In the first step of the start example columns 4 and 5 both run out on pass 3, with
    // two 1s each, and column 4 is taken as the leftmost.
    QList<int> exhausted;
    for (int j = 1; j <= s.cols; ++j)
        if (s.FirstRow(j) == trace.Rows() + 1)
            exhausted << j;
    QString text = Header(step, QStringLiteral("фаза выбора столбца"));
    if (exhausted.size() > 1)
        text += QStringLiteral(
                    "Проход окончен: исчерпаны сразу столбцы %1 — в них поровну единиц. "
                    "Выбирается самый левый, столбец %2.\n\n")
                    .arg(Numbers(exhausted))
                    .arg(e.col);
    else
        text += QStringLiteral("Проход окончен: исчерпан столбец %1. Он выбран.\n\n").arg(e.col);
    const int ones = Ones(trace, e.col);
    text += QStringLiteral(
                "Столбец с c единицами исчерпывается на проходе c + 1, поэтому первым исчерпался "
                "непокрытый столбец с наименьшим числом единиц: в столбце %1 их %2. Его труднее всего "
                "покрыть — им и занимаемся на этом шаге.\n\n")
                .arg(e.col)
                .arg(ones);
    // C is the chosen column copied to the rows. For column 4 of the start example it is 0 0 1 1 0
    // 0 0, so rows 3 and 4 are the only ones that can win the row phase.
    QList<int> rows;
    QStringList c;
    for (int i = 1; i <= s.rows; ++i) {
        c << QString::number(s.ChosenCol(i));
        if (s.ChosenCol(i) == 1)
            rows << i;
    }
    text += QStringLiteral("Каждая строка получает C(i) = d(i, %1): C = %2. Покрыть столбец могут строки %3.")
                .arg(e.col)
                .arg(c.join(' '))
                .arg(Numbers(rows));
    return text;
}

// The mirror of ColumnElement(): φ runs left to right, looks for 0s instead of 1s, and C takes the
// place of MX. Row 3 of the start example, 10010, switches at columns 2, 3 and 5 on passes 1 to 3
// and is exhausted on pass 4.
QString RowElement(const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    QString text = Header(step, QStringLiteral("фаза выбора строки"));
    text += QStringLiteral("Элемент (%1, %2): правило φвых = φвх ∨ (¬d ∧ ¬U).\n").arg(e.row).arg(e.col);
    text += QStringLiteral("Входы: φвх = %1, цифра d = %2, триггер U = %3.\nВыход: φвых = %4.\n\n")
                .arg(e.in)
                .arg(e.digit)
                .arg(e.trigger)
                .arg(e.out);
    if (e.in == 1)
        text += QStringLiteral("Сигнал уже равен 1 и проходит вправо без изменений.");
    else if (e.digit == 0 && e.trigger == 0)
        text += QStringLiteral(
                    "Нуль этого элемента ещё не замаскирован: сигнал переключается с 0 на 1. "
                    "Столбец %1 — место переключения в этом проходе.")
                    .arg(e.col);
    else if (e.digit == 0)
        text += QStringLiteral(
            "Нуль этого элемента замаскирован триггером (U = 1) в прошлом проходе, "
            "поэтому сигнал остаётся 0.");
    else
        text += QStringLiteral("Цифра 1 не включает сигнал φ: он остаётся 0.");

    // As with T, the reload depends on the incoming signal, not on the output: the element where φ
    // switches received 0, so it loads C and its zero is masked for the next pass.
    const int c = step.state.ChosenCol(e.row);
    if (e.in == 1)
        text += QStringLiteral(
            "\n\nТриггер U := 0: сигнал пришёл уже единицей, элемент лежит правее места "
            "переключения.");
    else
        text += QStringLiteral("\n\nТриггер U := C(%1) = %2: сигнал пришёл нулём.").arg(e.row).arg(c);
    // A row with C = 0 has a zero in the chosen column at least, and that zero is never masked.
    // Its signal therefore leaves as 1 on each pass, and the row cannot win without covering the
    // column.
    if (e.in == 0 && c == 0)
        text += QStringLiteral(
                    " В строке %1 нет единицы в выбранном столбце: её триггеры остаются 0, и она "
                    "не исчерпается никогда.")
                    .arg(e.row);
    else if (e.in == 0 && e.out == 1)
        text += QStringLiteral(" Теперь этот нуль замаскирован: в следующем проходе сигнал пройдёт его.");
    return text;
}

QString RowEnd(const CCoverTrace& trace, const CoverTraceStep& step)
{
    const CoverEvent& e = step.event;
    QString text = Header(step, QStringLiteral("фаза выбора строки"));
    // The label m + 1 marks a row whose signal found no unmasked zero, 6 for five columns. A row
    // of 1s only gets it on the first pass.
    if (e.out == 0)
        return text + QStringLiteral(
                          "Сигнал φ вышел из строки %1 нулём: все её нули замаскированы. "
                          "Строка исчерпана (метка m + 1 = %2).")
                          .arg(e.row)
                          .arg(trace.Cols() + 1);
    text += QStringLiteral("Сигнал φ вышел из строки %1 единицей: он переключился в столбце %2. Строка не исчерпана.")
                .arg(e.row)
                .arg(step.state.FirstCol(e.row));
    if (step.state.ChosenCol(e.row) == 0)
        text += QStringLiteral(" У строки C = 0: она не покрывает выбранный столбец.");
    return text;
}

// Needs the state of the step before, because the event's own state already holds the reduced mask
// and the text shows both.
QString RowChosen(const CCoverTrace& trace, const CoverTraceStep& step, const CoverState& before)
{
    const CoverEvent& e = step.event;
    const CoverState& s = step.state;
    // A tie means equal numbers of zeros. In the start example rows 3 and 4 have three each and
    // run out together on pass 4; the upper one, row 3, is taken.
    QList<int> exhausted;
    for (int i = 1; i <= s.rows; ++i)
        if (s.FirstCol(i) == trace.Cols() + 1)
            exhausted << i;
    QString text = Header(step, QStringLiteral("фаза выбора строки"));
    if (exhausted.size() > 1)
        text += QStringLiteral(
                    "Проход окончен: исчерпаны сразу строки %1 — в них поровну нулей. "
                    "Выбирается верхняя, строка %2.\n\n")
                    .arg(Numbers(exhausted))
                    .arg(e.row);
    else
        text += QStringLiteral("Проход окончен: исчерпана строка %1.\n\n").arg(e.row);
    text += QStringLiteral(
                "Строка %1 входит в покрытие: из строк с единицей в столбце %2 у неё меньше всего "
                "нулей (%3), то есть она покрывает больше всего столбцов.\n\n")
                .arg(e.row)
                .arg(s.chosenColumn)
                .arg(Zeros(trace, e.row));
    // Each column where the row holds 1 is struck from the mask. Taking row 3 (10010) turns 1 1 1
    // 1 1 into 0 1 1 0 1, which leaves columns 2, 3 and 5 for the next steps.
    text += QStringLiteral("Маска: MX(j) := MX(j) ∧ ¬d(%1, j).\nБыло ||MX|| = %2, стало ||MX|| = %3.\n")
                .arg(e.row)
                .arg(MaskText(before))
                .arg(MaskText(s));
    const QList<int> left = UncoveredColumns(s);
    if (left.isEmpty())
        text += QStringLiteral("Все столбцы покрыты.");
    else
        text += QStringLiteral("Ещё не покрыты столбцы %1 — нужен следующий шаг.").arg(Numbers(left));
    return text;
}

// Serves both ways a run can end and tells them apart by trace.Covered(), not by the event kind.
QString Finished(const CCoverTrace& trace, const CoverTraceStep& step)
{
    const CoverState& s = step.state;
    QList<int> cover;
    for (int i = 1; i <= s.rows; ++i)
        if (s.InCover(i) == 1)
            cover << i;
    // When the pass limit stops the run, the rows chosen so far may be none at all, hence the
    // "нет" for an empty list. A completed cover of a matrix with at least one column always has a
    // row to name.
    if (!trace.Covered())
        return QStringLiteral(
                   "Предел числа проходов превышен: среда так и не пришла к покрытию (зациклилась).\n"
                   "Выбраны строки: %1.")
            .arg(cover.isEmpty() ? QStringLiteral("нет") : Numbers(cover));
    return QStringLiteral(
               "Все элементы маски равны 0 — каждый столбец покрыт. Работа среды окончена.\n\n"
               "Покрытие образуют строки %1.\n"
               "Проходов в фазах выбора столбца: %2, в фазах выбора строки: %3; шагов: %4.\n\n"
               "Это покрытие, которое даёт правило выбора среды (столбец с наименьшим числом единиц, "
               "затем строка с наименьшим числом нулей); оно не обязательно наименьшее из возможных.")
        .arg(Numbers(cover))
        .arg(s.colPasses)
        .arg(s.rowPasses)
        .arg(s.steps);
}

}  // namespace

// An index outside the trace gives an empty text. Everything shown comes from the recorded step,
// apart from the matrix and settings, which stay the same throughout the trace, and the earlier
// mask needed when a row is chosen.
QString ExplainCoverStep(const CCoverTrace& trace, int index)
{
    const auto& steps = trace.Steps();
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return {};
    const CoverTraceStep& step = steps[static_cast<std::size_t>(index)];
    const CoverState& s = step.state;
    switch (step.event.kind) {
    case CoverEventKind::RunStart:
        return QStringLiteral(
                   "Начало работы среды: матрица %1 × %2.\n\n"
                   "Вектор маски ||MX|| = %3: все столбцы пока не покрыты, покрытие пусто.\n\n"
                   "Среда строит покрытие шагами. На каждом шаге:\n"
                   "• фаза выбора столбца — сигналы ξ идут по столбцам сверху вниз и находят "
                   "непокрытый столбец с наименьшим числом единиц;\n"
                   "• фаза выбора строки — сигналы φ идут по строкам слева направо и находят строку "
                   "с единицей в этом столбце и наименьшим числом нулей.\n\n"
                   "Настройки правильные: ||MX|| = 1, φ0 = 0, ξ0 = 0, y = 0.")
            .arg(trace.Rows())
            .arg(trace.Cols())
            .arg(MaskText(s));
    case CoverEventKind::ColumnPhaseStart:
        return Header(step, QStringLiteral("фаза выбора столбца")) +
               QStringLiteral(
                   "Все триггеры T загружены внутренним состоянием y = %1: ни одна единица пока не "
                   "замаскирована.\nНепокрытые столбцы (MX = 1): %2.\n\n"
                   "В каждом проходе сигнал ξ0 = %3 входит в каждый столбец сверху и идёт вниз от "
                   "элемента к элементу.")
                   .arg(trace.TrigInit())
                   .arg(Numbers(UncoveredColumns(s)))
                   .arg(trace.Xi0());
    case CoverEventKind::ColumnElement: return ColumnElement(step);
    case CoverEventKind::ColumnEnd: return ColumnEnd(trace, step);
    // Reported when a pass leaves no column exhausted. After pass 1 of the start example each
    // uncovered column has one 1 masked, and the shortest ones still have a second.
    case CoverEventKind::ColumnPassAgain:
        return Header(step, QStringLiteral("фаза выбора столбца")) +
               QStringLiteral(
                   "Проход окончен, но ни один столбец не исчерпан. Каждый непокрытый столбец "
                   "замаскировал ещё одну свою единицу — нужен следующий проход.\n\n"
                   "Столбец с c единицами исчерпывается на проходе c + 1: так среда, ничего не "
                   "считая, находит столбец с наименьшим числом единиц.");
    case CoverEventKind::ColumnChosen: return ColumnChosen(trace, step);
    case CoverEventKind::RowPhaseStart: {
        // C was set when the column was chosen and does not change in the row phase, so these rows
        // are the full list of possible winners.
        QList<int> rows;
        for (int i = 1; i <= s.rows; ++i)
            if (s.ChosenCol(i) == 1)
                rows << i;
        return Header(step, QStringLiteral("фаза выбора строки")) +
               QStringLiteral(
                   "Все триггеры U загружены значением y = %1.\n\n"
                   "В каждом проходе сигнал φ0 = %2 входит в каждую строку слева и идёт вправо. "
                   "Исчерпаться могут только строки с C = 1 (%3): у остальных триггеры остаются 0.")
                   .arg(trace.TrigInit())
                   .arg(trace.Phi0())
                   .arg(Numbers(rows));
    }
    case CoverEventKind::RowElement: return RowElement(step);
    case CoverEventKind::RowEnd: return RowEnd(trace, step);
    // The count works as for columns, with z zeros in place of c ones: three zeros run out on pass
    // 4, no zeros on pass 1.
    case CoverEventKind::RowPassAgain:
        return Header(step, QStringLiteral("фаза выбора строки")) +
               QStringLiteral(
                   "Проход окончен, но ни одна строка не исчерпана. Каждая строка с C = 1 "
                   "замаскировала ещё один свой нуль — нужен следующий проход.\n\n"
                   "Строка с z нулями исчерпывается на проходе z + 1.");
    // Reading index - 1 relies on the order of the events: a row is chosen only after the passes
    // of its phase, so an earlier step exists and holds the mask before the change.
    case CoverEventKind::RowChosen: return RowChosen(trace, step, steps[static_cast<std::size_t>(index - 1)].state);
    case CoverEventKind::Covered:
    case CoverEventKind::Looped: return Finished(trace, step);
    }
    return {};
}

}  // namespace ludra2
