/*
 * Writes the Russian text shown beside each step of the search. ExplainRecognitionStep chooses a
 * text by the kind of event: the start and the empty result are written in place, while column
 * starts, elements and the final list have their own helpers. An element's text joins the
 * comparison, the chain equation and the meaning of its outcome, taking the window bits and
 * signals from the recorded step and the etalon cells from the data. Nothing is searched or
 * changed here, so the data must be the same that the steps were recorded from.
 */
#include "RecognitionExplanation.h"

#include <algorithm>

#include "ludra/Plural.h"

using namespace tovel3;

namespace ludra3 {

namespace {

std::string N(int v) { return std::to_string(v); }

std::string Cell(EtalonState e) { return e == EtalonState::Any ? "--" : e == EtalonState::One ? "1" : "0"; }

// Cells run from 1 at the left to the etalon's width, the same numbering as EtalonRowText, so the
// two strings can be compared cell by cell.
std::string WindowText(const RecognitionState& s, int row)
{
    std::string bits;
    for (int k = 1; k <= s.etalonCols; ++k)
        bits += (k > 1 ? " " : "") + N(s.Window(row, k));
    return bits;
}

std::string EtalonRowText(const RecognitionDemoData& data, int t)
{
    std::string cells;
    for (int k = 1; k <= data.EtalonCols(); ++k)
        cells += (k > 1 ? " " : "") + Cell(data.Etalon(t, k));
    return cells;
}

bool RowHasAny(const RecognitionDemoData& data, int t)
{
    for (int k = 1; k <= data.EtalonCols(); ++k)
        if (data.Etalon(t, k) == EtalonState::Any)
            return true;
    return false;
}

// "строки 2..4 кадра" or, for one row, "строка 3 кадра"; the same for columns.
std::string Span(int first, int last, const ludra::Noun& noun)
{
    // Equal ends give the singular noun with one number, so no "3..3" appears in the text.
    return first == last ? std::string(noun.one) + " " + N(first)
                         : std::string(noun.plural) + " " + N(first) + ".." + N(last);
}

std::string ColumnStart(const RecognitionDemoData& data, int j)
{
    const int m = data.EtalonCols();
    std::string text = "Столбец кадра " + N(j) + ".\n\n";
    // Column 1 is already loaded when the search starts, so a shift is described from column 2 on.
    if (j > 1)
        text +=
            "Окна всех строк сдвинуты на одну ячейку влево, в правую ячейку окна вошёл столбец " + N(j) + " кадра. ";
    // The window ends at column j and reaches back m - 1 columns, but not before column 1. With m
    // = 3, j = 5 gives columns 3..5, while j = 2 gives 1..2.
    const int first = std::max(1, j - m + 1);
    text += "Окно каждой строки i содержит " + (first == j ? "столбец " + N(j) : "столбцы " + N(first) + ".." + N(j)) +
            " кадра";
    // The window is not yet full: with m = 3 and j = 1, two cells on the left still hold padding
    // zeros.
    if (j < m)
        text += "; левые ячейки окна (" + ludra::Counted(m - j, {"ячейка", "ячейки", "ячеек", "ячейки"}) +
                ") — нули заполнения левее кадра";
    text +=
        ".\n\nЦепочка сброшена: c[0] = 1, c[1..n] = 0. Сигнал c[0] = 1 входит в первый элемент каждой строки: первая "
        "строка эталона может начаться в любой строке кадра.";
    return text;
}

// The order of the tests carries the meaning. An output of 1 is handled first: a partial match,
// then a marked occurrence, then a full chain without a mark. The later tests can therefore take
// the output as 0 and ask just whether a running chain has broken.
std::string ChainOutcome(const RecognitionDemoData& data, const RecognitionEvent& e)
{
    const int i = e.row;
    const int t = e.etalonRow;
    const int n = data.EtalonRows();
    const int m = data.EtalonCols();
    if (e.chainOut == 1 && t < n)
        return std::string(t == 1 ? "Строка 1 эталона совпала со строкой " + N(i) + " кадра"
                                  : "Строки 1.." + N(t) + " эталона совпали со строками кадра " + N(i - t + 1) + ".." +
                                        N(i)) +
               "; сигнал 1 идёт к элементу (" + N(i + 1) + ", " + N(t + 1) + ").";
    // The corner is the bottom right cell, so the area is counted back from it: [4;8] with a 3 x 3
    // etalon covers rows 2..4 and columns 6..8.
    if (e.chainOut == 1 && e.marked == 1)
        return "Цепочка дошла до последней строки эталона: эталон целиком совпал с кадром (" +
               Span(i - n + 1, i, ludra::kRow) + ", " + Span(e.col - m + 1, e.col, ludra::kColumn) +
               "). Вхождение! Метка ставится в [" + N(i) + ";" + N(e.col) + "] — правый нижний угол.";
    // Reached when the last etalon row matched but no mark was set. With m = 3 and column 2 the
    // window still holds one padding zero, so the match does not lie wholly inside the frame.
    if (e.chainOut == 1)
        return "Цепочка дошла до последней строки эталона, но столбец " + N(e.col) + " < m = " + N(m) +
               ": окно захватывает нули заполнения левее кадра, поэтому вхождение не засчитывается.";
    // An input of 1 with an output of 0 means this comparison failed. For element (5, 3) the chain
    // that ends here began in row 5 - 3 + 1 = 3.
    if (e.chainIn == 1)
        return "Цепочка обрывается на строке " + N(t) + " эталона: вхождения, которое начиналось бы в строке " +
               N(i - t + 1) + " кадра, здесь нет.";
    // With an input of 0 the AND gives 0 even if the comparison itself succeeded.
    return "На вход пришёл 0, поэтому выход 0, каким бы ни было совпадение.";
}

std::string Element(const RecognitionDemoData& data, const RecognitionTraceStep& step)
{
    const RecognitionEvent& e = step.event;
    const RecognitionState& s = step.state;
    const int i = e.row;
    const int t = e.etalonRow;
    std::string text = "Столбец кадра " + N(e.col) + ". Элемент (" + N(i) + ", " + N(t) + ") сравнивает окно строки " +
                       N(i) + " кадра (" + WindowText(s, i) + ") со строкой " + N(t) + " эталона (" +
                       EtalonRowText(data, t) + ").\n\n";
    // The mismatch number is read in the failing branch alone, where it names the window and
    // etalon cell that differ. A matching row mentions any-value cells just when it contains one.
    if (e.match == 1)
        text += RowHasAny(data, t) ? "Все ячейки совпали (ячейки «--» совпадают с любым битом): совпадение = 1."
                                   : "Все ячейки совпали: совпадение = 1.";
    else
        text += "Ячейка " + N(e.mismatch) + " не совпала: в окне " + N(s.Window(i, e.mismatch)) + ", в эталоне " +
                Cell(data.Etalon(t, e.mismatch)) + ". Совпадение = 0, дальше ячейки не проверяются.";
    text += "\n\nЦепочка: c[" + N(t) + "] = c[" + N(t - 1) + "] ∧ совпадение = " + N(e.chainIn) + " ∧ " + N(e.match) +
            " = " + N(e.chainOut) + ".\n";
    // The first etalon row is tested before the first frame row because element (1, 1) satisfies
    // both, and its input is c[0] = 1, not the reset 0.
    if (t == 1)
        text += "На вход первого элемента строки всегда приходит c[0] = 1.";
    else if (i == 1)
        text += "В первой строке кадра на вход приходит сброшенное значение 0: эталон не может начинаться выше кадра.";
    else
        text += "Вход пришёл по диагонали от элемента (" + N(i - 1) + ", " + N(t - 1) + "): он говорит, " +
                (t == 2 ? "совпала ли строка 1 эталона со строкой " + N(i - 1) + " кадра."
                        : "совпали ли строки 1.." + N(t - 1) + " эталона со строками кадра " + N(i - t + 1) + ".." +
                              N(i - 1) + ".");
    return text + "\n\n" + ChainOutcome(data, e);
}

std::string Listed(const std::vector<OccurrencePos>& occurrences)
{
    std::string places;
    // The separator goes before each place but the first, giving "[3;4] [4;8] [6;8]" for the start
    // example.
    for (const OccurrencePos& o : occurrences)
        places += (places.empty() ? "" : " ") + ("[" + N(o.y) + ";" + N(o.x) + "]");
    const int count = static_cast<int>(occurrences.size());
    // Counted picks the noun form for the number, as in "3 вхождения".
    return "Поиск окончен: найдено " + ludra::Counted(count, ludra::kOccurrence) +
           ".\n\nСписок идёт по строкам сверху вниз, в строке — слева направо; у каждого вхождения указаны строка и "
           "столбец правого нижнего угла, как их показывает программа лабораторной работы: " +
           places + ".\n\nВхождения могут перекрываться: каждое сообщается один раз, своим правым нижним углом.";
}

}  // namespace

// The occurrences are used for the closing list alone; other steps are explained from the data and
// the step.
std::string ExplainRecognitionStep(const RecognitionDemoData& data, const std::vector<OccurrencePos>& occurrences,
                                   const RecognitionTraceStep& step)
{
    switch (step.event.kind) {
    case RecognitionEventKind::SearchStart:
        return "Начало поиска: кадр " + N(data.FrameRows()) + " × " + N(data.FrameCols()) + ", эталон " +
               N(data.EtalonRows()) + " × " + N(data.EtalonCols()) +
               " (строк × столбцов); строки и столбцы нумеруются с 1.\n\n"
               "Эталон хранится в элементах среды: строку t эталона держат элементы (i, t) всех строк кадра i. "
               "Ячейки «--» совпадают с любым битом.\n\n"
               "У каждой строки кадра есть регистр окна из m = " +
               N(data.EtalonCols()) +
               " ячеек. Сейчас в него загружен столбец 1 кадра (правая ячейка); остальные ячейки — нули "
               "заполнения.\n\n"
               "Метки вхождений очищены. Кадр вдвигается в среду по одному столбцу.";
    case RecognitionEventKind::ColumnStart: return ColumnStart(data, step.event.col);
    case RecognitionEventKind::Element: return Element(data, step);
    case RecognitionEventKind::Listed: return Listed(occurrences);
    case RecognitionEventKind::NotFound:
        return "Поиск окончен: вхождений нет. Ни одна цепочка не дошла до последней строки эталона.\n\n"
               "Программа лабораторной работы в этом случае сообщает «Нет вхождения».";
    }
    // The cases above all return, so this empty text is reached just for a kind that none of them
    // names.
    return {};
}

}  // namespace ludra3
