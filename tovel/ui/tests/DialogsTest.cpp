// The four dialogs of the test command as the student sees them: caption, font, size,
// every control with its id, text and place in dialog units, and what they open with.
#include "DlgInDData.h"
#include "DlgSetDemo.h"
#include "DlgSetSizeM.h"
#include "DlgStartTest.h"

#include "platform/DialogUnits.h"
#include "platform/Ids.h"
#include "support/DialogCheck.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

using namespace tovel;

namespace {

// The kinds of control a table row can name. IsKind ties each one to a Qt class, so a new kind
// needs a case there as well.
enum class Kind { Group, Edit, Text, Radio, Ok };

// One expected control. The rectangle is in dialog units and is turned into pixels with the font
// of the dialog under test.
struct Control {
    Kind kind;
    int id;  // 0 for a static control, found by its text
    const char* text;
    QRect du;
    // For a radio button the test looks just at whether this is empty, so "checked" means on and
    // "" means off. Groups, labels and the OK button leave it unread.
    const char* opensWith;  // edit text, or "checked" / "" for a radio button
};

// One dialog with its frame and its full list of controls. The list must be complete, because the
// test also compares its length with the number of child widgets.
struct DialogCase {
    const char* name;
    // A factory and not a dialog: test parameters are copied, which a widget cannot be, and the
    // widget is made when the test body asks for it, not when the table is built.
    std::function<std::unique_ptr<platform::Dialog>()> make;
    int id;
    const char* caption;
    const char* face;
    int points;
    QSize size;
    // Whether the title bar is expected to offer a close button. It is false for the feature
    // dialog and true for the other three.
    bool closeBox;
    std::vector<Control> controls;
};
// GoogleTest finds this by argument type and prints the case's name in a failure message instead
// of the raw bytes of the struct.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

using platform::test::Make;

// Tells the kind by a cast to the Qt class, so a control with the right id or text but of another
// class does not pass.
bool IsKind(const QWidget& w, Kind kind)
{
    switch (kind) {
    case Kind::Group: return qobject_cast<const QGroupBox*>(&w) != nullptr;
    case Kind::Edit: return qobject_cast<const QLineEdit*>(&w) != nullptr;
    case Kind::Text: return qobject_cast<const QLabel*>(&w) != nullptr;
    case Kind::Radio: return qobject_cast<const QRadioButton*>(&w) != nullptr;
    case Kind::Ok: {
        auto* b = qobject_cast<const QPushButton*>(&w);
        // A push button counts as OK just when it is the default one, the button that Enter
        // presses. The null check comes first because the widget may be no push button at all.
        return b && b->isDefault();
    }
    }
    return false;
}

// Finds a control by id where it has one. Group boxes and labels have id 0 and are matched by text
// and kind together, so a label and a group with equal text are not confused. The result may be
// null, which the caller must check.
const QWidget* Find(const QDialog& d, const Control& c)
{
    if (c.id != 0)
        return platform::FindControl(d, c.id);
    return platform::test::FindStatic(d, QString::fromUtf8(c.text),
                                      [&](const QWidget& w) { return IsKind(w, c.kind); });
}

class TovelDialogs : public ::testing::TestWithParam<DialogCase> {};

// Runs once per dialog of the table below. It opens the dialog's data without showing a window,
// checks the frame, then each listed control, and last that nothing else is there.
TEST_P(TovelDialogs, ControlsAtTheirPlacesWithTheirDefaults)
{
    const DialogCase& c = GetParam();
    const std::unique_ptr<platform::Dialog> d = c.make();
    // Puts the members' starting values into the controls. The edit texts and checked buttons
    // compared below are those values, such as 32 in both size fields.
    d->InitDialog();
    platform::test::ExpectFrame(*d, c.id, c.caption, c.size, QString::fromUtf8(c.face), c.points);
    // Dialog units depend on the font, so the converter takes the one the dialog really has. The
    // same rectangle comes to different pixels in 8 point MS Sans Serif and in 12 point Symbol.
    const platform::DialogUnits units(d->font());
    EXPECT_EQ(bool(d->windowFlags() & Qt::WindowCloseButtonHint), c.closeBox);

    int radios = 0;
    for (const Control& ctl : c.controls) {
        const QWidget* w = Find(*d, ctl);
        // A missing control must end the test here, since the lines below dereference the pointer.
        ASSERT_NE(w, nullptr) << ctl.id << " " << ctl.text;
        // This matters for controls found by id, where the lookup did not ask for the kind.
        EXPECT_TRUE(IsKind(*w, ctl.kind)) << ctl.id << " " << ctl.text;
        EXPECT_EQ(w->geometry(), units.ToPixels(ctl.du)) << ctl.id << " " << ctl.text;
        if (ctl.kind == Kind::Edit) {
            EXPECT_EQ(platform::ControlText(*w), QString::fromUtf8(ctl.opensWith)) << ctl.id;
        } else if (ctl.kind == Kind::Radio) {
            ++radios;
            EXPECT_EQ(platform::ControlText(*w), QString::fromUtf8(ctl.text)) << ctl.id;
            // The first character decides: 'c' of "checked" expects the button on, the terminating
            // zero of "" expects it off.
            EXPECT_EQ(qobject_cast<const QRadioButton*>(w)->isChecked(), *ctl.opensWith != '\0') << ctl.id;
        }
    }
    // Nothing more than the table: no Cancel button, no stray control.
    EXPECT_EQ(d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), static_cast<qsizetype>(c.controls.size()));
    // This search goes through all levels, while the count above takes direct children alone. A
    // radio button nested in a group box would make the two disagree.
    EXPECT_EQ(d->findChildren<QRadioButton*>().size(), radios);
}

using K = Kind;
constexpr int kOk = platform::IDOK;

// clang-format off: a case per dialog, its controls one per line
INSTANTIATE_TEST_SUITE_P(
    Cases, TovelDialogs,
    ::testing::Values(DialogCase{"Size136",
                                 Make<CDlgSetSizeM>(),
                                 136,
                                 "Настройки тестирования",
                                 "MS Sans Serif",
                                 8,
                                 {147, 74},
                                 true,
                                 {{K::Group, 0, "Введите размер матрицы (n x m)", {7, 7, 135, 40}, ""},
                                  {K::Edit, 1035, "", {40, 23, 25, 12}, "32"},
                                  {K::Text, 0, "x", {69, 23, 8, 10}, ""},
                                  {K::Edit, 1034, "", {83, 22, 25, 12}, "32"},
                                  {K::Ok, kOk, "OK", {47, 53, 50, 14}, ""}}},
                      DialogCase{"States131",
                                 Make<CDlgSetDemo>(),
                                 131,
                                 "Настройки тестирования",
                                 "MS Sans Serif",
                                 8,
                                 {232, 55},
                                 true,
                                 {{K::Group, 0, "Состояние элементов среды", {7, 7, 161, 41}, ""},
                                  {K::Radio, 1012, "Случайная установка состояний", {15, 17, 125, 10}, "checked"},
                                  {K::Radio, 1038, "Установить вручную", {15, 31, 85, 10}, ""},
                                  {K::Ok, kOk, "OK", {175, 7, 50, 14}, ""}}},
                      DialogCase{"Feature137",
                                 Make<CDlgInDData>(),
                                 137,
                                 "Введите признак",
                                 "Symbol",
                                 12,
                                 {224, 53},
                                 false,
                                 {{K::Group, 0, "α", {3, 5, 218, 29}, ""},
                                  {K::Edit, 1037, "", {7, 17, 209, 12}, ""},
                                  {K::Ok, kOk, "OK", {88, 37, 45, 11}, ""}}},
                      DialogCase{"Boundary135",
                                 Make<CDlgStartTest>(),
                                 135,
                                 "Настройки тестирования",
                                 "Symbol",
                                 11,
                                 {100, 85},
                                 true,
                                 {{K::Group, 0, "φ(1)", {7, 7, 38, 25}, ""},
                                  {K::Radio, 1023, "0", {10, 15, 15, 10}, "checked"},
                                  {K::Radio, 1024, "1", {25, 15, 15, 10}, ""},
                                  {K::Group, 0, "φ(2)", {7, 36, 38, 25}, ""},
                                  {K::Radio, 1025, "0", {10, 45, 15, 10}, "checked"},
                                  {K::Radio, 1026, "1", {25, 45, 15, 10}, ""},
                                  {K::Group, 0, "φ(3)", {55, 7, 38, 25}, ""},
                                  {K::Radio, 1027, "0", {60, 15, 15, 10}, "checked"},
                                  {K::Radio, 1028, "1", {75, 15, 15, 10}, ""},
                                  {K::Group, 0, "ξ", {55, 36, 38, 25}, ""},
                                  {K::Radio, 1029, "0", {60, 45, 15, 10}, "checked"},
                                  {K::Radio, 1030, "1", {75, 45, 15, 10}, ""},
                                  {K::Ok, kOk, "OK", {28, 67, 43, 11}, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Each pair is a group of its own: checking "1" of one signal leaves the others at "0".
TEST(DlgStartTest, PairsAreIndependent)
{
    CDlgStartTest d;
    d.InitDialog();
    // Controls carry their id as object name. By the table above, 1028 is the "1" of φ(3) and 1030
    // the "1" of ξ. Were the four pairs one group, checking the second would clear the first.
    d.findChild<QRadioButton*>(QStringLiteral("1028"))->setChecked(true);
    d.findChild<QRadioButton*>(QStringLiteral("1030"))->setChecked(true);
    // Passing true moves data from the controls to the members. Before this call the members still
    // hold their starting zeros.
    ASSERT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.m_nRadioJ1, 0);
    EXPECT_EQ(d.m_nRadioJ2, 0);
    EXPECT_EQ(d.m_nRadioJ3, 1);
    EXPECT_EQ(d.m_nRadioX, 1);
}

TEST(DlgInDData, FieldAlignedRight)
{
    CDlgInDData d;
    auto* edit = d.findChild<QLineEdit*>(QStringLiteral("1037"));
    ASSERT_NE(edit, nullptr);
    // The alignment may hold a vertical flag too, so the right flag is masked out and not compared
    // for equality.
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
}

}  // namespace
