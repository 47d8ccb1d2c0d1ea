// The three dialogs of multi-object work as the student sees them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "MultiObjectTemplates.h"
#include "PositionsDlg.h"
#include "RecognizedTableDlg.h"
#include "SourceTableDlg.h"
#include "platform/DialogUnits.h"
#include "platform/Ids.h"
#include "support/DialogCheck.h"

using namespace morvek2;

namespace {

// A row left with an empty du has its position checked loosely, and one that omits the last field
// expects the control to be shown. Text is UTF-8 and is converted with fromUtf8() wherever it is
// compared.
struct Control {
    int id;            // 0: a static control found by its text
    const char* kind;  // "list", "button", "default", "edit", "label", "group"
    const char* text;
    QRect du;  // empty: placed freely, only inside the dialog
    bool visible = true;
};

using DialogCase = platform::test::Case<Control>;

// The first four words map to one widget class each. Whatever else comes in ends at the push
// button check, so an unlisted word is treated like "button".
bool IsKind(const QWidget& w, const char* kind)
{
    const std::string k = kind;
    if (k == "list")
        return qobject_cast<const QTreeWidget*>(&w) != nullptr;
    if (k == "edit")
        return qobject_cast<const QLineEdit*>(&w) != nullptr;
    if (k == "label")
        return qobject_cast<const QLabel*>(&w) != nullptr;
    if (k == "group")
        return qobject_cast<const QGroupBox*>(&w) != nullptr;
    auto* b = qobject_cast<const QPushButton*>(&w);
    // Both sides are booleans: a default push button passes for "default" (true == true) and fails
    // for "button" (true == false), so the two kinds exclude each other.
    return b != nullptr && b->isDefault() == (k == "default");
}

const QWidget* Find(const QDialog& d, const Control& c)
{
    // The id branch ignores the kind, which is why the test checks IsKind() again on what it gets
    // back. The text branch needs the kind as a filter, so that a widget of another class with the
    // same text is not taken.
    if (c.id != 0)
        return platform::FindControl(d, c.id);
    return platform::test::FindStatic(d, QString::fromUtf8(c.text),
                                      [&](const QWidget& w) { return IsKind(w, c.kind); });
}

using platform::test::Make;

// Builds 4 + 5 * 3 = 19 rows: two groups, two buttons, then a label and an X and Y edit for each
// of the five positions. No rectangles are given, so placement is checked just against the
// dialog's bounds.
std::vector<Control> PositionControls()
{
    std::vector<Control> c = {{0, "group", "Координата Х", {}},
                              {0, "group", "Координата Y", {}},
                              {platform::IDOK, "default", "OK", {}},
                              {platform::IDCANCEL, "button", "Cancel", {}}};
    // Control keeps the bare pointers. They stay good after the return because string literals
    // live as long as the program.
    static const char* labels[] = {"Позиция 1", "Позиция 2", "Позиция 3", "Позиция 4", "Позиция 5"};
    for (int n = 0; n < 5; ++n) {
        c.push_back({0, "label", labels[n], {}});
        c.push_back({PositionXId(n), "edit", "", {}});
        c.push_back({PositionYId(n), "edit", "", {}});
    }
    return c;
}

class MultiObjectDialogs : public ::testing::TestWithParam<DialogCase> {};

// Builds one dialog from the case's factory, checks its frame, then walks the expected controls.
// Extra controls in the dialog that no row mentions go unnoticed.
TEST_P(MultiObjectDialogs, CaptionSizeAndControls)
{
    const DialogCase& c = GetParam();
    const std::unique_ptr<platform::Dialog> d = c.make();
    platform::test::ExpectFrame(*d, c.id, c.caption, c.size);
    // Dialog units scale with the font, so the converter is made from this dialog's own font;
    // another font would give other pixel rectangles.
    const platform::DialogUnits units(d->font());
    const QRect client(QPoint(0, 0), d->size());
    for (const Control& ctl : c.controls) {
        const QWidget* w = Find(*d, ctl);
        // Must be an ASSERT, since w is dereferenced in the checks that follow.
        ASSERT_NE(w, nullptr) << ctl.id << " " << ctl.text;
        EXPECT_TRUE(IsKind(*w, ctl.kind)) << ctl.id << " " << ctl.text;
        // Controls with id 0 were already matched by their text. An id with an empty text, such as
        // 1040, means that the caption is left open.
        if (ctl.id != 0 && *ctl.text != '\0') {
            EXPECT_EQ(platform::ControlText(*w), QString::fromUtf8(ctl.text)) << ctl.id;
        }
        if (!ctl.du.isEmpty()) {
            EXPECT_EQ(w->geometry(), units.ToPixels(ctl.du)) << ctl.id << " " << ctl.text;
        }
        // geometry() is relative to the parent widget, so a client rectangle starting at (0, 0)
        // fits controls that are direct children of the dialog.
        EXPECT_TRUE(client.contains(w->geometry())) << ctl.id << " " << ctl.text;
        // isHidden() reports the control's own hidden flag. isVisible() would also depend on
        // whether the dialog is on screen, and this test does not show it.
        EXPECT_EQ(!w->isHidden(), ctl.visible) << ctl.id << " " << ctl.text;
    }
}

// RecognizedTable154 is the one case with rectangles, in dialog units, so its visible controls are
// compared exactly. The first field of each case becomes the test name's suffix and must therefore
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiObjectDialogs,
    ::testing::Values(DialogCase{"SourceTable137",
                                 Make<CSourceTableDlg>(),
                                 137,
                                 "Ввод исходных данных для таблицы объектов",
                                 {365, 260},
                                 {{1034, "list", "", {}},
                                  {1, "default", "OK", {}},
                                  {2, "button", "Cancel", {}},
                                  {1131, "button", "Контроль координат", {}},
                                  {1132, "button", "Расставить по узлам", {}},
                                  {1040, "button", "", {}, false},
                                  {0, "label", "Таблица объектов", {}},
                                  {0, "label", "Координаты локализаций объектов", {}}}},
                      DialogCase{"Positions153", Make<CPositionsDlg>(), 153, "Dialog", {253, 116}, PositionControls()},
                      DialogCase{"RecognizedTable154",
                                 Make<CRecognizedTableDlg>(),
                                 154,
                                 "Вывод данных",
                                 {365, 242},
                                 {{1127, "list", "", {7, 17, 351, 199}},
                                  {1, "default", "OK", {108, 221, 50, 14}},
                                  {2, "button", "Cancel", {180, 221, 50, 14}},
                                  {0, "label", "Таблица объектов", {7, 7, 64, 8}},
                                  {0, "label", "Координаты локализаций объектов", {148, 7, 122, 8}},
                                  {1040, "button", "", {}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives both dialogs the same names and points and expects the same two rows from each, so one
// table of expected texts serves both.
TEST(LocalizationTables, ColumnsAndRowsOfBothTables)
{
    CRecognizedTableDlg recognized;
    recognized.m_nObjects = 2;
    recognized.m_strNames[0] = QStringLiteral("крест");
    recognized.m_strNames[1] = QStringLiteral("ring");
    // {-1, -1} marks a slot without a place, which the tables show as "нет". Filling every slot
    // first leaves just the points set below as coordinates.
    for (auto& slot : recognized.m_recognized)
        for (Localization& p : slot)
            p = {-1, -1};
    recognized.m_recognized[0][0] = {40, 80};
    recognized.m_recognized[1][4] = {1000, 7};
    recognized.m_recognized[2][0] = {5, 5};  // beyond the objects: no row

    CSourceTableDlg source;
    source.m_seedGenerator = nullptr;
    source.m_table.nObjects = 2;
    source.m_table.bPlacementsSet = true;
    source.m_table.nLocalizations[0] = 1;
    // The second object claims five localizations but has a point in the last slot alone; its
    // other four columns must still read "нет".
    source.m_table.nLocalizations[1] = 5;
    source.m_strNames[0] = recognized.m_strNames[0];
    source.m_strNames[1] = recognized.m_strNames[1];
    // Copies two whole object rows as one run, which needs rows of kMaxLocalizations points in
    // both arrays. With another row length the second object's points would land in the wrong
    // slots.
    std::copy(&recognized.m_recognized[0][0], &recognized.m_recognized[0][0] + 2 * kMaxLocalizations,
              &source.m_table.points[0][0]);

    // Column 0 counts rows from 1, column 1 is the name, and slot j stands in column 2 + j. So
    // point {1000, 7} of object 1, slot 4, appears in column 6.
    const std::vector<std::vector<QString>> expected = {
        {"1", "крест", "(40 x 80)", "нет", "нет", "нет", "нет"},
        {"2", "ring", "нет", "нет", "нет", "нет", "(1000 x 7)"},
    };
    const std::pair<platform::Dialog*, int> tables[] = {{&recognized, IDC_RECOGNIZED_LIST}, {&source, IDC_SOURCE_LIST}};
    for (const auto& [dialog, listId] : tables) {
        // Both dialogs fail on the same source lines, so the trace tells which template was being
        // checked.
        SCOPED_TRACE(dialog->TemplateId());
        dialog->InitDialog();
        dialog->show();  // laid out: the widths hold in the shown list
        auto* list = dialog->Item<QTreeWidget>(listId);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->columnCount(), 7);
        const char* headers[] = {"№", "Имя", "1", "2", "3", "4", "5"};
        const int widths[] = {25, 100, 80, 80, 80, 80, 80};
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(list->headerItem()->text(c), QString::fromUtf8(headers[c]));
            EXPECT_EQ(list->columnWidth(c), widths[c]);
        }
        // Tests the horizontal bit alone; the vertical alignment is left open.
        EXPECT_TRUE(list->header()->defaultAlignment() & Qt::AlignHCenter);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 7; ++c) {
                EXPECT_EQ(list->topLevelItem(r)->text(c), expected[r][c]) << r << "/" << c;
                EXPECT_TRUE(list->topLevelItem(r)->textAlignment(c) & Qt::AlignHCenter) << r << "/" << c;
            }
    }
}

}  // namespace
