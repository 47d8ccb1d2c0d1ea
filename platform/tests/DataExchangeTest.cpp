/*
 * Checks that integers are parsed strictly and that dialog values move between member variables
 * and controls in both directions. The modal tests queue callbacks on a ScriptedModal before
 * calling Modal::Run, since the callbacks act on the dialog while it is up, and the results are
 * checked after Run returns. The radio button test calls UpdateData directly instead, with false
 * to load the controls and true to read them back. Message boxes raised on the way are collected
 * by the ScriptedModal, so a test can check their number and text.
 */
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include "platform/QtTranslations.h"
#include "platform/ScriptedModal.h"
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace platform;

TEST(ParseInt, AcceptsWhatTheFrameworkAccepts)
{
    // The rows sit on both sides of the int limits: 2147483647 and -2147483648 pass, while
    // 2147483648 is refused rather than wrapped. The value column is read only where ok is true,
    // so the zeros of the refused rows check nothing.
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {{"12", true, 12},
                 {"  -7 ", true, -7},
                 {"+3", true, 3},
                 {"", false, 0},
                 {"-", false, 0},
                 {"1 2", false, 0},
                 {"12a", false, 0},
                 {"0x10", false, 0},
                 {"2147483647", true, 2147483647},
                 {"2147483648", false, 0},
                 {"-2147483648", true, INT_MIN},
                 {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
        // No row expects -12345, so a parse that reports success without storing a number fails
        // the comparison below.
        int v = -12345;
        EXPECT_EQ(ParseInt(QString::fromUtf8(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

namespace {

constexpr int kSize = 1000, kName = 1001, kFlag = 1002;

class SizeDialog : public Dialog {
public:
    SizeDialog()
        : Dialog({300,
                  QStringLiteral("Размер"),
                  {150, 80},
                  QStringLiteral("MS Sans Serif"),
                  8,
                  {{ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), {90, 7, 50, 14}},
                   {ControlKind::Button, IDCANCEL, QStringLiteral("Cancel"), {90, 24, 50, 14}},
                   {ControlKind::Edit, kSize, {}, {7, 7, 60, 12}},
                   {ControlKind::Edit, kName, {}, {7, 24, 60, 12}},
                   {ControlKind::CheckBox, kFlag, QStringLiteral("Флаг"), {7, 40, 60, 10}}}})
    {
    }
    // The starting values satisfy the limits in DoDataExchange: 4 lies within 1 to 32 and "abc"
    // has no more than 5 characters.
    int m_nSize = 4;
    QString m_strName = QStringLiteral("abc");
    int m_bFlag = 1;

protected:
    void DoDataExchange(DataExchange& dx) override
    {
        // The order matters. MinMaxInt and MaxChars are given no control id, so each stands right
        // after the Text call for its field, and a refusal then puts the focus on that field. Size
        // comes before name, so a bad size is reported first.
        dx.Text(kSize, m_nSize);
        dx.MinMaxInt(m_nSize, 1, 32);
        dx.Text(kName, m_strName);
        dx.MaxChars(m_strName, 5);
        dx.Check(kFlag, m_bFlag);
    }
};

}  // namespace

TEST(DataExchange, LoadsTheVariablesIntoTheControls)
{
    ScriptedModal modal;
    SizeDialog dlg;
    modal.AnswerDialog([](QDialog& d) {
        EXPECT_EQ(Control<QLineEdit>(d, kSize)->text(), QStringLiteral("4"));
        EXPECT_EQ(Control<QLineEdit>(d, kName)->text(), QStringLiteral("abc"));
        EXPECT_EQ(Control<QLineEdit>(d, kName)->maxLength(), 5);
        EXPECT_TRUE(Control<QCheckBox>(d, kFlag)->isChecked());
        // The box starts checked from m_bFlag = 1, so this click clears it, and the 0 expected
        // after Run shows that OK carried the state back.
        Control<QCheckBox>(d, kFlag)->click();
        static_cast<Dialog&>(d).PressButton(IDOK);
    });
    EXPECT_EQ(Modal::Run(dlg), IDOK);
    EXPECT_EQ(dlg.m_bFlag, 0);
    EXPECT_TRUE(modal.MessageBoxes().empty());
}

TEST(DataExchange, RefusalsKeepTheDialogOpenAndFocusTheField)
{
    // The framework speaks the language the programs gave Qt: Russian, or English
    // for any other.
    const struct {
        const char* language;
        const char* size;
        const char* name;
        const char* message;
        int field;
    } cases[] = {
        {"en", "33", "ab", "Please enter an integer between 1 and 32.", kSize},
        {"en", "0", "ab", "Please enter an integer between 1 and 32.", kSize},
        {"en", "x", "ab", "Please enter an integer.", kSize},
        {"en", "5", "abcdef", "Please enter no more than 5 characters.", kName},
        {"de", "5", "abcdef", "Please enter no more than 5 characters.", kName},
        {"ru", "33", "ab", "Введите целое число от 1 до 32.", kSize},
        {"ru", "x", "ab", "Введите целое число.", kSize},
        {"ru", "5", "abcdef", "Введите не более 5 символов.", kName},
    };
    // Restores the language in its destructor, so the tests that follow get it back even when a
    // failed ASSERT leaves this one early.
    struct LanguageBack {
        QString was = FrameworkLanguage();
        ~LanguageBack() { SetFrameworkLanguage(was); }
    } back;
    for (const auto& c : cases) {
        SetFrameworkLanguage(QString::fromUtf8(c.language));
        // A new ScriptedModal and dialog for each row keep the message box count and the field
        // values from carrying over.
        ScriptedModal modal;
        SizeDialog dlg;
        dlg.m_nSize = 9;
        QWidget* focused = nullptr;
        bool stillOpen = false;
        modal.AnswerDialog([&](QDialog& d) {
            // With the limit of 5 in place, setText would cut "abcdef" to "abcde" and the length
            // check would have nothing to refuse.
            Control<QLineEdit>(d, kName)->setMaxLength(100);  // typed past the limit by a paste
            Control<QLineEdit>(d, kSize)->setText(QString::fromUtf8(c.size));
            Control<QLineEdit>(d, kName)->setText(QString::fromUtf8(c.name));
            static_cast<Dialog&>(d).PressButton(IDOK);
            // Read here, before the second answer closes the dialog, because afterwards neither
            // the focus nor the visibility would tell anything about the refusal.
            focused = d.focusWidget();
            stillOpen = d.isVisible();
        });
        // The refused dialog is still running, so a second answer with valid values is needed for
        // Run to return IDOK.
        modal.AnswerDialog(ScriptedModal::FillAndOk({{kSize, QStringLiteral("7")}, {kName, QStringLiteral("ok")}}));
        EXPECT_EQ(Modal::Run(dlg), IDOK) << c.size;
        // An ASSERT, since the next line takes the first element and the list must not be empty.
        ASSERT_EQ(modal.MessageBoxes().size(), 1u) << c.size;
        const MessageBoxRequest& box = modal.MessageBoxes()[0];
        EXPECT_EQ(box.text, QString::fromUtf8(c.message));
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.caption, ApplicationTitle());
        EXPECT_TRUE(stillOpen) << c.size;
        EXPECT_EQ(focused, dlg.Item(c.field)) << c.size;
        EXPECT_EQ(dlg.m_nSize, 7);
        EXPECT_EQ(dlg.m_strName, QStringLiteral("ok"));
    }
}

TEST(DataExchange, CancelSkipsValidationAndKeepsTheVariables)
{
    ScriptedModal modal;
    SizeDialog dlg;
    modal.AnswerDialog([](QDialog& d) {
        // 999 is outside 1 to 32 and would raise a message box if Cancel validated the fields.
        Control<QLineEdit>(d, kSize)->setText(QStringLiteral("999"));
        static_cast<Dialog&>(d).PressButton(IDCANCEL);
    });
    EXPECT_EQ(Modal::Run(dlg), IDCANCEL);
    EXPECT_EQ(dlg.m_nSize, 4);
    EXPECT_TRUE(modal.MessageBoxes().empty());
}

TEST(DataExchange, RadioGroupIndexStopsAtTheNextGroup)
{
    class Choice : public Dialog {
    public:
        Choice()
            : Dialog({310,
                      QStringLiteral("Выбор"),
                      {120, 80},
                      QStringLiteral("MS Sans Serif"),
                      8,
                      {{ControlKind::RadioButton, 1010, QStringLiteral("А"), {7, 7, 40, 10}, kGroup},
                       {ControlKind::RadioButton, 1011, QStringLiteral("Б"), {7, 20, 40, 10}},
                       {ControlKind::RadioButton, 1012, QStringLiteral("В"), {7, 33, 40, 10}, kGroup},
                       {ControlKind::RadioButton, 1013, QStringLiteral("Г"), {7, 46, 40, 10}}}})
        {
        }
        // Indexes count from 0 within a group: first = 1 selects 1011 and second = 0 selects 1012.
        int first = 1, second = 0;

    protected:
        void DoDataExchange(DataExchange& dx) override
        {
            // Each call names the first button of its group, the one marked kGroup; the group that
            // starts at 1010 ends before 1012.
            dx.Radio(1010, first);
            dx.Radio(1012, second);
        }
    };
    Choice dlg;
    ASSERT_TRUE(dlg.UpdateData(false));
    EXPECT_FALSE(dlg.Item<QAbstractButton>(1010)->isChecked());
    EXPECT_TRUE(dlg.Item<QAbstractButton>(1011)->isChecked());
    EXPECT_TRUE(dlg.Item<QAbstractButton>(1012)->isChecked());
    dlg.Item<QAbstractButton>(1013)->click();
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.first, 1);  // the other group's click left it alone
    EXPECT_EQ(dlg.second, 1);
}
