/*
 * Checks how dialog templates become windows: strings are split, dialog units are converted to
 * pixels through the font's metrics, and controls are created at the resulting rectangles. The
 * tests build a template, pass it to Dialog and look the controls up by id with Item; sizes are
 * compared with a DialogUnits made from the same font, so they hold whatever the font measures.
 * Later tests go on to behaviour, such as radio groups, the group box frame, the up-down arrows
 * and the first focus.
 */
#include "platform/Dialog.h"
#include "platform/DialogUnits.h"
#include "platform/Ids.h"
#include "platform/Resources.h"
#include "platform/UpDown.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace platform;

TEST(StringTable, SplitsPromptAndTooltip)
{
    // Only the first two parts count: in "a\nb\nc" the prompt is "a", the tip "b", and the rest is
    // dropped. A missing part, like an unknown id, gives an empty string.
    const StringTable table{{1, QStringLiteral("Prompt\nTip")},
                            {2, QStringLiteral("Prompt only")},
                            {3, QStringLiteral("\nTip only")},
                            {4, QStringLiteral("a\nb\nc")}};
    const struct {
        int id;
        const char* prompt;
        const char* tip;
    } cases[] = {{1, "Prompt", "Tip"}, {2, "Prompt only", ""}, {3, "", "Tip only"}, {4, "a", "b"}, {99, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.Prompt(c.id), QString::fromUtf8(c.prompt)) << c.id;
        EXPECT_EQ(table.Tooltip(c.id), QString::fromUtf8(c.tip)) << c.id;
    }
}

TEST(DialogUnits, ConvertWithRoundingFromBaseUnits)
{
    EXPECT_EQ(MulDiv(7, 3, 2), 11);    // 10.5 rounds up
    EXPECT_EQ(MulDiv(-7, 3, 2), -11);  // and away from zero
    EXPECT_EQ(MulDiv(5, 6, 4), 8);     // 7.5
    // Division by zero is answered with -1 instead of a crash.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);

    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height. With 6 and 13, x = 7 gives 7 * 6 / 4 = 10.5, rounded to 11, and y = 219 gives 219 *
    // 13 / 8 = 355.875, rounded to 356.
    const DialogUnits units(6, 13);
    const struct {
        QRect du;
        QRect px;
    } cases[] = {
        {{0, 0, 4, 8}, {0, 0, 6, 13}},
        {{160, 219, 89, 12}, {240, 356, 134, 20}},  // each part rounded on its own
        {{7, 7, 20, 20}, {11, 11, 30, 33}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(units.ToPixels(c.du), c.px) << c.du.x() << "," << c.du.y();
    // A size follows the same rule: 410 * 6 / 4 = 615, and 238 * 13 / 8 = 386.75 becomes 387.
    EXPECT_EQ(units.ToPixels(QSize(410, 238)), QSize(615, 387));
}

TEST(DialogUnits, BaseUnitsComeFromTheFontMetrics)
{
    const QFont small = DialogFont(QStringLiteral("Liberation Sans"), 8);
    const QFont large = DialogFont(QStringLiteral("Liberation Sans"), 16);
    // Eight points at 96 dots per inch are 10.67 pixels, rounded to 11.
    EXPECT_EQ(small.pixelSize(), 11);
    const DialogUnits a(small), b(large);
    // The widths are only compared, not fixed, because they depend on the font that is really
    // installed.
    EXPECT_GT(a.BaseX(), 3);
    EXPECT_EQ(a.BaseY(), QFontMetrics(small).height());
    EXPECT_GT(b.BaseX(), a.BaseX());
    EXPECT_GT(b.BaseY(), a.BaseY());
}

namespace {

// Holds one of several control kinds, plus the special cases the tests look for: a label with a
// tab, a hidden button, and a third radio button whose kGroup starts a second group.
DialogTemplate SampleTemplate()
{
    return {200,
            QStringLiteral("Пример"),
            {200, 100},
            QStringLiteral("MS Sans Serif"),
            8,
            {{ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), {140, 7, 50, 14}},
             {ControlKind::Button, IDCANCEL, QStringLiteral("Отмена"), {140, 24, 50, 14}},
             {ControlKind::Text, IDC_STATIC, QStringLiteral("Строка\tс табуляцией"), {7, 7, 100, 8}},
             {ControlKind::Edit, 1000, {}, {7, 20, 60, 12}},
             {ControlKind::CheckBox, 1001, QStringLiteral("Флаг"), {7, 36, 60, 10}},
             {ControlKind::RadioButton, 1002, QStringLiteral("А"), {7, 50, 40, 10}},
             {ControlKind::RadioButton, 1003, QStringLiteral("Б"), {7, 62, 40, 10}},
             {ControlKind::RadioButton, 1004, QStringLiteral("В"), {60, 50, 40, 10}, kGroup},
             {ControlKind::Button, 1005, QStringLiteral("Скрытая"), {60, 62, 40, 10}, kHidden}}};
}

}  // namespace

TEST(DialogBuilder, BuildsControlsByIdAtTheirPixelRectangles)
{
    const DialogTemplate t = SampleTemplate();
    Dialog dlg(t);
    // Taken from the dialog's own font, since that is the one its layout was computed with.
    const DialogUnits units(dlg.font());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Пример"));
    EXPECT_EQ(dlg.size(), units.ToPixels(t.size));
    for (const ControlTemplate& c : t.controls) {
        // Static controls carry no id of their own to look up, so the label is found by type
        // further down.
        if (c.id == IDC_STATIC)
            continue;
        QWidget* w = dlg.Item(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->geometry(), units.ToPixels(c.rect)) << c.id;
        EXPECT_EQ(ControlText(*w), c.text) << c.id;
    }
    EXPECT_TRUE(dlg.Item<QPushButton>(IDOK)->isDefault());
    EXPECT_FALSE(dlg.Item<QPushButton>(IDCANCEL)->isDefault());
    EXPECT_NE(dlg.Item<QLineEdit>(1000), nullptr);
    EXPECT_NE(dlg.Item<QCheckBox>(1001), nullptr);
    EXPECT_TRUE(dlg.Item(1005)->isHidden());

    // The static text keeps its tab and has no id.
    const auto labels = dlg.findChildren<QLabel*>();
    // One label in all, which also shows that no other control was built with an extra QLabel
    // inside.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Строка\tс табуляцией"));
    EXPECT_TRUE(labels[0]->objectName().isEmpty());
}

TEST(DialogBuilder, RadioButtonsFormGroupsAtGroupStyle)
{
    Dialog dlg(SampleTemplate());
    auto* a = dlg.Item<QRadioButton>(1002);
    auto* b = dlg.Item<QRadioButton>(1003);
    auto* c = dlg.Item<QRadioButton>(1004);
    // The first two clicks fall in different groups, so both stay checked. Clicking b then clears
    // a, its neighbour, and must leave c alone.
    a->click();
    c->click();
    EXPECT_TRUE(a->isChecked());  // another group
    b->click();
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(c->isChecked());
}

TEST(DialogBuilder, GroupBoxFrameRunsThroughTheMiddleOfItsTitle)
{
    const DialogTemplate t{201,       QStringLiteral("Рамка"),
                           {120, 60}, QStringLiteral("MS Sans Serif"),
                           8,         {{ControlKind::GroupBox, 1010, QStringLiteral("Заголовок"), {7, 7, 100, 40}}}};
    Dialog dlg(t);
    QWidget* box = dlg.Item(1010);
    ASSERT_NE(box, nullptr);
    const QImage img = box->grab().toImage();
    // The frame's top line is expected at half the height of the title's text. The checks below
    // measure from here, so they follow the font.
    const int lineY = QFontMetrics(box->font()).height() / 2;
    const QColor background = dlg.palette().color(QPalette::Window);
    // Any pixel that differs from the window colour counts as part of the frame. The sample points
    // are chosen clear of the title text, which would count as well.
    auto isLine = [&](int x, int y) { return img.pixelColor(x, y) != background; };

    // Left edge of the frame from just below the title's middle down, and the
    // bottom line, are inside the control's own rectangle.
    EXPECT_TRUE(isLine(0, lineY + 2));
    EXPECT_TRUE(isLine(0, img.height() - 5));
    EXPECT_TRUE(isLine(img.width() / 2, img.height() - 1));
    // The top line starts at the left edge and is interrupted by the title.
    bool topLineNearEdge = false;
    // One pixel of play up and down allows for rounding when the middle is computed.
    for (int dy = -1; dy <= 1; ++dy)
        topLineNearEdge = topLineNearEdge || isLine(2, lineY + dy);
    EXPECT_TRUE(topLineNearEdge);
    // Nothing of the frame above the title's middle at the left edge.
    EXPECT_FALSE(isLine(0, 0));
}

TEST(DialogBuilder, UpDownStepsTheEditBeforeItWithinItsRange)
{
    // The pairing comes from the order of the controls: an up-down steps the control listed just
    // before it if that is an edit. The second one follows a check box and gets none.
    const DialogTemplate t{202,
                           QStringLiteral("Счётчик"),
                           {120, 60},
                           QStringLiteral("MS Sans Serif"),
                           8,
                           {{ControlKind::Edit, 1020, QStringLiteral("3"), {7, 7, 30, 12}, kNumber},
                            {ControlKind::UpDown, 1021, {}, {37, 7, 10, 12}},
                            {ControlKind::CheckBox, 1022, QStringLiteral("Флаг"), {7, 30, 60, 10}},
                            {ControlKind::UpDown, 1023, {}, {70, 30, 10, 12}}}};
    Dialog dlg(t);
    auto* edit = dlg.Item<QLineEdit>(1020);
    auto* spin = dlg.Item<UpDown>(1021);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Buddy(), edit);
    EXPECT_EQ(dlg.Item<UpDown>(1023)->Buddy(), nullptr);  // a check box is no buddy
    spin->SetRange(6, 1);                                 // either order
    EXPECT_EQ(spin->Minimum(), 1);
    EXPECT_EQ(spin->Maximum(), 6);

    // Results are held within 1 to 6: 2 - 5 = -3 ends at 1, and 99 - 1 = 98 ends at 6. Text that
    // is no number starts from an end of the range: a step up gives the minimum, a step down the
    // maximum.
    const struct {
        const char* text;
        int steps;
        const char* after;
    } cases[] = {{"3", 1, "4"}, {"6", 1, "6"},  {"1", -1, "1"}, {"2", -5, "1"},
                 {"", 1, "1"},  {"x", -1, "6"}, {"99", -1, "6"}};
    for (const auto& c : cases) {
        edit->setText(QString::fromUtf8(c.text));
        spin->StepBy(c.steps);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.after)) << c.text << " " << c.steps;
    }

    // The arrows and the arrow keys in the edit step it; a disabled control does nothing.
    edit->setText(QStringLiteral("3"));
    // The two arrows are ordinary tool buttons inside the control and are told apart by their
    // arrow type.
    auto arrows = spin->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    for (QToolButton* b : arrows)
        if (b->arrowType() == Qt::UpArrow)
            b->click();
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    // The keys go to the edit, not to the up-down: from 4, two presses lead to 3 and then 2.
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
    spin->setEnabled(false);
    // Even a direct call is ignored while the control is disabled, so the text stays at 2.
    spin->StepBy(1);
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
}

TEST(Dialog, TheEditTakingTheFirstFocusHasItsTextSelected)
{
    // Makes the same two controls in either order, because the first control in the template that
    // can take the focus receives it.
    const auto make = [](bool editFirst) {
        DialogTemplate t{1, QStringLiteral("d"), QSize(100, 60), QStringLiteral("MS Sans Serif"), 8, {}};
        const ControlTemplate edit{ControlKind::Edit, 1000, QStringLiteral("15"), QRect(5, 5, 40, 12)};
        const ControlTemplate ok{ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), QRect(5, 40, 40, 14)};
        t.controls = editFirst ? std::vector<ControlTemplate>{edit, ok} : std::vector<ControlTemplate>{ok, edit};
        return t;
    };
    for (bool editFirst : {true, false}) {
        Dialog d(make(editFirst));
        // Called directly, so the first focus is set up without showing or running the dialog.
        d.InitDialog();
        auto* edit = d.Item<QLineEdit>(1000);
        ASSERT_NE(edit, nullptr);
        // With the button first, the edit doesn't get the focus and its text must stay unselected.
        EXPECT_EQ(edit->selectedText(), editFirst ? QStringLiteral("15") : QString()) << editFirst;
    }
}
