// The three dialogs of the test command: their controls, what they open with,
// what they give back and what they refuse.
#include "DlgSetDataTest.h"
#include "DlgSetTest.h"
#include "DlgSize.h"
#include "Tovel2TestSupport.h"

#include "platform/DataExchange.h"
#include "platform/DialogUnits.h"
#include "support/DialogCheck.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace tovel2::test;
using namespace tovel2;

namespace {

// One expected control of a dialog. The rectangle is in dialog units, which depend on the font, so
// it is converted to pixels before it is compared.
struct Control {
    int id;
    const char* text;  // the label, or what an edit opens with
    QRect du;
    bool checked;  // radio buttons only
};

using DialogCase = platform::test::Case<Control>;

using platform::test::Make;

// The cases register as Cases/Tovel2Dialogs, so the plain tests named Tovel2Dialogs further down
// form a suite of their own and don't use this fixture.
class Tovel2Dialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(Tovel2Dialogs, ControlsAtTheirPlacesWithTheirDefaults)
{
    const DialogCase& c = GetParam();
    const std::unique_ptr<platform::Dialog> d = c.make();
    // The dialog is not run modally here, so it is initialised by hand before its controls are
    // examined.
    d->InitDialog();
    platform::test::ExpectFrame(*d, c.id, c.caption, c.size);
    // Built from the dialog's own font, so the expected pixels follow whatever font the machine
    // supplies.
    const platform::DialogUnits units(d->font());
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
    for (const Control& ctl : c.controls) {
        QWidget* w = d->Item(ctl.id);
        // Asserted because the next lines dereference the control.
        ASSERT_NE(w, nullptr) << ctl.id;
        EXPECT_EQ(w->geometry(), units.ToPixels(ctl.du)) << ctl.id;
        EXPECT_EQ(platform::ControlText(*w), QString::fromUtf8(ctl.text)) << ctl.id;
        // The checked field is compared for radio buttons alone; for edits, labels and push
        // buttons its value has no effect.
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            EXPECT_EQ(radio->isChecked(), ctl.checked) << ctl.id;
        }
    }
    auto* ok = d->Item<QPushButton>(platform::IDOK);
    ASSERT_NE(ok, nullptr);
    // In a Qt dialog the default button is the one Enter presses.
    EXPECT_TRUE(ok->isDefault());
}

// clang-format off: a case per dialog, its controls one per line
INSTANTIATE_TEST_SUITE_P(Cases, Tovel2Dialogs,
                         ::testing::Values(DialogCase{"Size136",
                                                      Make<CDlgSize>(),
                                                      136,
                                                      "Настройки тестирования",
                                                      {147, 82},
                                                      {{1034, "15", {38, 27, 25, 12}, false},
                                                       {1035, "10", {83, 27, 25, 12}, false},
                                                       {platform::IDOK, "OK", {47, 55, 50, 14}, false}}},
                                           DialogCase{"States131",
                                                      Make<CDlgSetTest>(),
                                                      131,
                                                      "Настройки демонстрации",
                                                      {232, 55},
                                                      {{1012, "Случайная установка состояний", {15, 17, 125, 10}, true},
                                                       {1038, "Установить вручную", {15, 31, 85, 10}, false},
                                                       {platform::IDOK, "OK", {175, 7, 50, 14}, false}}},
                                           DialogCase{"Settings132",
                                                      Make<CDlgSetDataTest>(),
                                                      132,
                                                      "Настройки",
                                                      {253, 236},
                                                      {{1013, "1", {43, 38, 24, 14}, true},
                                                       {1014, "0", {43, 53, 24, 14}, false},
                                                       {1018, "1", {43, 105, 24, 14}, true},
                                                       {1019, "0", {43, 120, 24, 14}, false},
                                                       {1022, "1", {122, 105, 24, 14}, true},
                                                       {1023, "0", {122, 120, 24, 14}, false},
                                                       {1020, "1", {43, 169, 24, 14}, true},
                                                       {1021, "0", {43, 183, 24, 14}, false},
                                                       {135, "||φ₀||", {13, 109, 24, 20}, false},
                                                       {136, "||ξ₀||", {93, 108, 23, 20}, false},
                                                       {platform::IDOK, "OK", {101, 215, 50, 14}, false}}}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Tovel2Dialogs, SettingsDialogHasTheLabelsAndASmallCaption)
{
    CDlgSetDataTest d;
    QStringList texts;
    // These captions are looked for by text alone, so their places are not checked. Only labels
    // that are direct children of the dialog are collected.
    for (const QLabel* l : d.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts << l->text();
    for (const char* t : {"Начальное состояние горизонтального вектора-маски", "|| MX ||",
                          "Значения граничных сигналов", "Внутреннее состояние триггеров", "y"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // The window type shares its bits with other types, and windowFlags also holds the caption
    // hints. Masking out the type and comparing it whole tells a tool window from a plain dialog.
    EXPECT_EQ(d.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // The drawing fills its place beside the pairs.
    const platform::DialogUnits units(d.font());
    // The constructor deletes the template's own control and gives its id to the new label, so
    // looking up the id must lead to that label.
    auto* drawing = d.Item<QLabel>(tovel2::IDC_DRAWING);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->geometry(), units.ToPixels(QRect(169, 25, 77, 204)));
    // What the dialog shows there, not only what the label holds.
    EXPECT_FALSE(d.grab(drawing->geometry()).toImage().allGray());
}

// Each pair gives its own setting, 1 - the index of its checked button.
TEST(Tovel2Dialogs, SettingsComeBackPairByPair)
{
    // All 16 combinations are tried, since two swapped pairs show up only when their settings
    // differ.
    for (int bits = 0; bits < 16; ++bits) {
        // From the highest bit down: MX, phi0, xi0, y. For bits = 10 that is 1, 0, 1, 0, so the
        // checked buttons have the indexes 0, 1, 0, 1 and 1 - index gives the settings back.
        const Settings s{bits >> 3 & 1, bits >> 2 & 1, bits >> 1 & 1, bits & 1};
        platform::ScriptedModal modal;
        CTovel2View view;
        // The answer is queued before the call, because InputSettings returns only after its
        // dialog has closed.
        modal.AnswerDialog(Set(s));
        Settings got{};
        view.InputSettings(got[0], got[1], got[2], got[3]);
        EXPECT_EQ(got, s) << bits;
    }
}

TEST(Tovel2Dialogs, CancelledDialogsGiveMinusOne)
{
    platform::ScriptedModal modal;
    CTovel2View view;
    // Starting from 0 shows that each -1 below was written by the view.
    int cols = 0, rows = 0, mode = 0;
    Settings s{};
    view.InputSize(cols, rows);
    view.InputStates(mode);
    view.InputSettings(s[0], s[1], s[2], s[3]);
    // No answer was queued, so 3 shows that each of the calls opened its own dialog and had it
    // cancelled.
    EXPECT_EQ(modal.UnansweredDialogs(), 3);
    EXPECT_EQ(cols, -1);
    EXPECT_EQ(rows, -1);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(s, (Settings{-1, -1, -1, -1}));
}

// The sizes are kept as text, so that a case can also enter something that is not a number.
struct SizeCase {
    const char* name;
    const char* cols;
    const char* rows;
    QString message;  // empty: accepted
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class Tovel2SizeDialog : public ::testing::TestWithParam<SizeCase> {};

TEST_P(Tovel2SizeDialog, RefusesWhatIsOutOfRange)
{
    const SizeCase& c = GetParam();
    platform::ScriptedModal modal;
    CTovel2View view;
    modal.AnswerDialog(platform::ScriptedModal::FillAndOk(
        {{tovel2::IDC_SIZE_COLS, QString::fromUtf8(c.cols)}, {tovel2::IDC_SIZE_ROWS, QString::fromUtf8(c.rows)}}));
    int cols = 0, rows = 0;
    view.InputSize(cols, rows);
    // An accepted size must come back unchanged and without a message on the way.
    if (c.message.isEmpty()) {
        EXPECT_TRUE(modal.MessageTexts().isEmpty());
        EXPECT_EQ(cols, QString::fromUtf8(c.cols).toInt());
        EXPECT_EQ(rows, QString::fromUtf8(c.rows).toInt());
    } else {
        // Refused, the dialog stayed open and, with no more answers, was cancelled.
        EXPECT_EQ(modal.MessageTexts(), QStringList{c.message});
        EXPECT_EQ(modal.UnansweredDialogs(), 1);
        EXPECT_EQ(cols, -1);
    }
}

// The limits are tried on both sides: 64 columns pass and 65 don't, 32 rows pass and 33 don't. The
// range in the message tells which field was refused. With 65 columns and 0 rows both are wrong,
// yet only the columns' range 1 to 64 is reported, because they are checked first and the failure
// ends the exchange.
INSTANTIATE_TEST_SUITE_P(Cases, Tovel2SizeDialog,
                         ::testing::Values(SizeCase{"Smallest", "1", "1", {}}, SizeCase{"Largest", "64", "32", {}},
                                           SizeCase{"NoColumns", "0", "10", platform::IntegerRangeMessage(1, 64)},
                                           SizeCase{"TooManyColumns", "65", "10", platform::IntegerRangeMessage(1, 64)},
                                           SizeCase{"TooManyRows", "15", "33", platform::IntegerRangeMessage(1, 32)},
                                           SizeCase{"ColumnsCheckedFirst", "65", "0",
                                                    platform::IntegerRangeMessage(1, 64)},
                                           SizeCase{"NotANumber", "15", "ten", platform::IntegerMessage()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the last test used, the size dialog opens with 15 and 10.
TEST(Tovel2SizeDialog, OpensWithFifteenAndTenEveryTime)
{
    platform::ScriptedModal modal;
    CTovel2View view;
    // A finished test with another size comes first, so a dialog that remembered the last size
    // would not show 15 and 10.
    RunTest(modal, view, 3, 4, false, kCorrect);
    QString cols, rows;
    // Runs while OnTest waits in the dialog, and stores the texts in the locals captured by
    // reference.
    modal.AnswerDialog([&](QDialog& d) {
        cols = platform::Control<QLineEdit>(d, tovel2::IDC_SIZE_COLS)->text();
        rows = platform::Control<QLineEdit>(d, tovel2::IDC_SIZE_ROWS)->text();
        // Cancelling closes the dialog once its texts are read. PressButton belongs to
        // platform::Dialog, hence the cast from QDialog.
        static_cast<platform::Dialog&>(d).PressButton(platform::IDCANCEL);
    });
    view.OnTest();
    EXPECT_EQ(cols, QStringLiteral("15"));
    EXPECT_EQ(rows, QStringLiteral("10"));
}

// The columns field opens with its value selected, so what the student types
// replaces it instead of being added to it.
TEST(Tovel2SizeDialog, TypingReplacesTheOpeningColumns)
{
    platform::ScriptedModal modal;
    CTovel2View view;
    modal.AnswerDialog([](QDialog& d) {
        // Real key presses are sent, because setting the text would replace it with or without a
        // selection. Were 20 typed after the opening 15, the field would hold 1520, which is over
        // 64 and would be refused.
        QTest::keyClicks(platform::Control<QLineEdit>(d, tovel2::IDC_SIZE_COLS), QStringLiteral("20"));
        PressOk(d);
    });
    int cols = 0, rows = 0;
    view.InputSize(cols, rows);
    EXPECT_TRUE(modal.MessageTexts().isEmpty());
    EXPECT_EQ(cols, 20);
    // The rows field was not touched and gives its opening value.
    EXPECT_EQ(rows, 10);
}

}  // namespace
