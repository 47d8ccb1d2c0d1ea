/*
 * Builds the Russian text for one step of the recorded search. ExplainRecognitionStep() picks the
 * text by event kind: fixed phrases for the start and for a failed search, helper functions for a
 * new column, a fired element and the final list. The element text combines the event, which says
 * what happened, with the state stored in the same step, which gives the window contents, and with
 * the etalon from the data. Nothing is searched again here, so data and trace must belong to the
 * same run.
 */
#include "RecognitionExplanation.h"

#include <QStringList>

#include "RecognitionDemoData.h"
#include "tovel3/RecognitionTrace.h"

using namespace tovel3;

namespace ludra3 {

namespace {

QString Cell(EtalonState e) { return e == EtalonState::Any ? QStringLiteral("--") : e == EtalonState::One ? "1" : "0"; }

QString WindowText(const RecognitionState& s, int row)
{
    QStringList bits;
    for (int k = 1; k <= s.etalonCols; ++k)
        bits << QString::number(s.Window(row, k));
    return bits.join(' ');
}

QString EtalonRowText(const RecognitionDemoData& data, int t)
{
    QStringList cells;
    for (int k = 1; k <= data.EtalonCols(); ++k)
        cells << Cell(data.Etalon(t, k));
    return cells.join(' ');
}

// Decides whether a full match needs the remark about any-value cells; it has no part in the
// comparison itself.
bool RowHasAny(const RecognitionDemoData& data, int t)
{
    for (int k = 1; k <= data.EtalonCols(); ++k)
        if (data.Etalon(t, k) == EtalonState::Any)
            return true;
    return false;
}

QString ColumnStart(const RecognitionDemoData& data, int j)
{
    const int m = data.EtalonCols();
    QString text = QStringLiteral("Столбец кадра %1.\n\n").arg(j);
    if (j > 1)
        text += QStringLiteral(
                    "Окна всех строк сдвинуты на одну ячейку влево, в правую ячейку окна вошёл "
                    "столбец %1 кадра. ")
                    .arg(j);
    // The window covers m columns ending at j, cut at the frame's left edge. With m = 3, column 2
    // gives first = max(1, 0) = 1, so the text names columns 1..2 and m - j = 1 zero cell; column
    // 5 gives columns 3..5 and no filling.
    const int first = std::max(1, j - m + 1);
    // Equal when j is 1 or the etalon is one column wide; a range would then read like 1..1.
    if (first == j)
        text += QStringLiteral("Окно каждой строки i содержит столбец %1 кадра").arg(j);
    else
        text += QStringLiteral("Окно каждой строки i содержит столбцы %1..%2 кадра").arg(first).arg(j);
    if (j < m)
        text += QStringLiteral("; левые %1 ячейки — нули заполнения левее кадра").arg(m - j);
    text += QStringLiteral(
        ".\n\nЦепочка сброшена: c[0] = 1, c[1..n] = 0. Сигнал c[0] = 1 входит в первый элемент "
        "каждой строки: первая строка эталона может начаться в любой строке кадра.");
    return text;
}

// Puts together three paragraphs: the cell comparison, the chain formula with the origin of its
// input, and the consequence of the output. The conditions in each chain of branches depend on
// their order.
QString Element(const RecognitionDemoData& data, const RecognitionTraceStep& step)
{
    const RecognitionEvent& e = step.event;
    const RecognitionState& s = step.state;
    const int i = e.row;
    const int t = e.etalonRow;
    const int n = data.EtalonRows();
    const int m = data.EtalonCols();
    QString text = QStringLiteral(
                       "Столбец кадра %1. Элемент (%2, %3) сравнивает окно строки %2 кадра (%4) со "
                       "строкой %3 эталона (%5).\n\n")
                       .arg(e.col)
                       .arg(i)
                       .arg(t)
                       .arg(WindowText(s, i))
                       .arg(EtalonRowText(data, t));
    // On a mismatch, e.mismatch is the cell number counted from 1, and the same number indexes
    // both the window and the etalon row.
    if (e.match == 1)
        text += RowHasAny(data, t)
                    ? QStringLiteral("Все ячейки совпали (ячейки «--» совпадают с любым битом): совпадение = 1.")
                    : QStringLiteral("Все ячейки совпали: совпадение = 1.");
    else
        text += QStringLiteral(
                    "Ячейка %1 не совпала: в окне %2, в эталоне %3. Совпадение = 0, дальше ячейки не "
                    "проверяются.")
                    .arg(e.mismatch)
                    .arg(s.Window(i, e.mismatch))
                    .arg(Cell(data.Etalon(t, e.mismatch)));
    text += QStringLiteral("\n\nЦепочка: c[%1] = c[%2] ∧ совпадение = %3 ∧ %4 = %5.\n")
                .arg(t)
                .arg(t - 1)
                .arg(e.chainIn)
                .arg(e.match)
                .arg(e.chainOut);
    // t == 1 must be tested before i == 1, because element (1, 1) receives c[0] = 1 and not the
    // reset 0. Elsewhere the input is what (i - 1, t - 1) passed on: element (3, 3) gets it from
    // (2, 2), which speaks for etalon rows 1..2 on frame rows 1..2.
    if (t == 1)
        text += QStringLiteral("На вход первого элемента строки всегда приходит c[0] = 1.");
    else if (i == 1)
        text += QStringLiteral(
            "В первой строке кадра на вход приходит сброшенное значение 0: эталон не может "
            "начинаться выше кадра.");
    else
        text += QStringLiteral(
                    "Вход пришёл по диагонали от элемента (%1, %2): он говорит, совпали ли строки 1..%2 "
                    "эталона со строками кадра %3..%1.")
                    .arg(i - 1)
                    .arg(t - 1)
                    .arg(i - t + 1);
    text += QStringLiteral("\n\n");
    // For element (4, 2) of a three-row etalon, output 1 means etalon rows 1..2 lie on frame rows
    // 3..4, and the signal goes on to (5, 3). The next two branches rely on this one having taken
    // t < n: an output of 1 there comes from the last etalon row, with or without a mark. The
    // remaining two have output 0 and differ in whether a running chain broke here or none
    // arrived.
    if (e.chainOut == 1 && t < n)
        text += QStringLiteral(
                    "Строки 1..%1 эталона совпали со строками кадра %2..%3; сигнал 1 идёт к элементу "
                    "(%4, %5).")
                    .arg(t)
                    .arg(i - t + 1)
                    .arg(i)
                    .arg(i + 1)
                    .arg(t + 1);
    else if (e.chainOut == 1 && e.marked == 1)
        text += QStringLiteral(
                    "Цепочка дошла до последней строки эталона: эталон целиком совпал с кадром в строках "
                    "%1..%2 и столбцах %3..%4. Вхождение! Метка ставится в (%2, %4) — правый нижний угол.")
                    .arg(i - n + 1)
                    .arg(i)
                    .arg(e.col - m + 1)
                    .arg(e.col);
    else if (e.chainOut == 1)
        text += QStringLiteral(
                    "Цепочка дошла до последней строки эталона, но столбец %1 < m = %2: окно захватывает "
                    "нули заполнения левее кадра, поэтому вхождение не засчитывается.")
                    .arg(e.col)
                    .arg(m);
    else if (e.chainIn == 1)
        text += QStringLiteral(
                    "Цепочка обрывается на строке %1 эталона: вхождения, которое начиналось бы в строке "
                    "%2 кадра, здесь нет.")
                    .arg(t)
                    .arg(i - t + 1);
    else
        text += QStringLiteral("На вход пришёл 0, поэтому выход 0, каким бы ни было совпадение.");
    return text;
}

QString Listed(const CRecognitionTrace& trace)
{
    QStringList places;
    // y is the row and x the column, and the text prints the row first.
    for (const OccurrencePos& o : trace.Occurrences())
        places << QStringLiteral("[%1;%2]").arg(o.y).arg(o.x);
    return QStringLiteral(
               "Поиск окончен: найдено вхождений — %1.\n\n"
               "Список идёт по строкам сверху вниз, в строке — слева направо; у каждого вхождения "
               "указаны строка и столбец правого нижнего угла: %2.\n\n"
               "Вхождения могут перекрываться: каждое сообщается один раз, своим правым нижним углом.")
        .arg(trace.Occurrences().size())
        .arg(places.join(' '));
}

}  // namespace

QString ExplainRecognitionStep(const RecognitionDemoData& data, const CRecognitionTrace& trace, int index)
{
    const auto& steps = trace.Steps();
    // An index outside the trace, including any index into an empty one, gives an empty string.
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return {};
    const RecognitionTraceStep& step = steps[static_cast<std::size_t>(index)];
    switch (step.event.kind) {
    case RecognitionEventKind::SearchStart:
        return QStringLiteral(
                   "Начало поиска: кадр %1 × %2, эталон %3 × %4.\n\n"
                   "Эталон хранится в элементах среды: строку t эталона держат элементы (i, t) всех "
                   "строк кадра i. Ячейки «--» совпадают с любым битом.\n\n"
                   "У каждой строки кадра есть регистр окна из m = %4 ячеек. Сейчас в него загружен "
                   "столбец 1 кадра (правая ячейка); остальные ячейки — нули заполнения.\n\n"
                   "Метки вхождений очищены. Кадр вдвигается в среду по одному столбцу.")
            .arg(data.FrameRows())
            .arg(data.FrameCols())
            .arg(data.EtalonRows())
            .arg(data.EtalonCols());
    case RecognitionEventKind::ColumnStart: return ColumnStart(data, step.event.col);
    case RecognitionEventKind::Element: return Element(data, step);
    case RecognitionEventKind::Listed: return Listed(trace);
    case RecognitionEventKind::NotFound:
        return QStringLiteral(
            "Поиск окончен: вхождений нет. Ни одна цепочка не дошла до последней строки "
            "эталона.\n\nЛабораторная программа в этом случае сообщает «Нет вхождения».");
    }
    return {};
}

}  // namespace ludra3
