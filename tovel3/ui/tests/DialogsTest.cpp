// The testing dialogs as the student sees them: caption, size, the controls with
// their ids, texts and places in dialog units, and what they open with.
#include "KoorDialog.h"
#include "SetInputData.h"
#include "SizeBinMass.h"
#include "SizeEtalMass.h"
#include "TestDialogs.h"

#include "platform/DialogUnits.h"
#include "platform/Ids.h"
#include "support/DialogCheck.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

using namespace tovel3;

namespace {

// One expected control. For a static the text is the search key; for other controls it is the text
// to compare, and an empty string means that only the place is checked. The rectangle is left,
// top, width and height in dialog units.
struct Control {
    int id;  // IDC_STATIC: found by its text
    const char* text;
    QRect du;
};

using DialogCase = platform::test::Case<Control>;

// Statics share IDC_STATIC, so the id cannot tell them apart and the text has to. A changed
// caption on a static thus shows up as a control that is not found.
const QWidget* Find(const QDialog& d, const Control& c)
{
    if (c.id != platform::IDC_STATIC)
        return platform::FindControl(d, c.id);
    // Only widgets without an object name are accepted, so a named widget with the same text is
    // not mistaken for the static.
    return platform::test::FindStatic(d, QString::fromUtf8(c.text),
                                      [](const QWidget& w) { return w.objectName().isEmpty(); });
}

using platform::test::Make;

// The frame and etalon size dialogs share one layout and differ only in the group caption and the
// cancel button's text. The pointers are stored, not the characters, so the arguments must outlive
// the returned list; string literals do.
std::vector<Control> SizeControls(const char* group, const char* cancel)
{
    return {{platform::IDC_STATIC, group, {7, 7, 162, 44}},    {tovel3::IDC_SIZE_ROWS, "", {33, 21, 46, 15}},
            {platform::IDC_STATIC, "строки", {33, 38, 46, 8}}, {platform::IDC_STATIC, "x", {83, 24, 8, 8}},
            {tovel3::IDC_SIZE_COLS, "", {95, 21, 46, 15}},     {platform::IDC_STATIC, "столбцы", {95, 38, 46, 8}},
            {platform::IDOK, "Да", {32, 60, 50, 14}},          {platform::IDCANCEL, cancel, {93, 60, 50, 14}}};
}

class Tovel3Dialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(Tovel3Dialogs, ControlsAtTheirPlaces)
{
    const DialogCase& c = GetParam();
    // The case carries a maker instead of a dialog, so each run builds and destroys its own.
    const std::unique_ptr<platform::Dialog> d = c.make();
    platform::test::ExpectFrame(*d, c.id, c.caption, c.size);
    // Expected pixels are worked out from the dialog's own font, which lets the table hold plain
    // dialog units whatever the font's metrics are.
    const platform::DialogUnits units(d->font());
    for (const Control& ctl : c.controls) {
        const QWidget* w = Find(*d, ctl);
        // A missing control ends the test here, since the pointer is dereferenced next. Wrong
        // places or texts are only recorded, and the loop goes on to the other controls.
        ASSERT_NE(w, nullptr) << ctl.id << " " << ctl.text;
        EXPECT_EQ(w->geometry(), units.ToPixels(ctl.du)) << ctl.id << " " << ctl.text;
        // For example, IDC_SIZE_ROWS has an empty text and is checked for its place alone, while
        // IDOK with "Да" is checked for both.
        if (ctl.id != platform::IDC_STATIC && *ctl.text != '\0') {
            EXPECT_EQ(platform::ControlText(*w), QString::fromUtf8(ctl.text)) << ctl.id;
        }
    }
    auto* ok = d->Item<QPushButton>(platform::IDOK);
    ASSERT_NE(ok, nullptr);
    // The default button is the one Enter presses, and this must hold for the coordinates dialog
    // too, where IDOK reads "Закрыть".
    EXPECT_TRUE(ok->isDefault());
}

// The lambda at the end turns each case's name into the last part of the test name, as in
// Testing/Tovel3Dialogs.ControlsAtTheirPlaces/FrameSize. Names must therefore be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Testing, Tovel3Dialogs,
    ::testing::Values(
        DialogCase{"FrameSize",
                   Make<CSizeBinMass>(),
                   tovel3::IDD_FRAME_SIZE,
                   "Размер кадра",
                   {176, 81},
                   SizeControls("Введите размер кадра (N x M)", "Отменить")},
        DialogCase{"EtalonSize",
                   Make<CSizeEtalMass>(),
                   tovel3::IDD_ETALON_SIZE,
                   "Размер эталона",
                   {176, 81},
                   SizeControls("Введите размер эталона (N x M)", "Отмена")},
        DialogCase{"Settings",
                   Make<CSetInputData>(),
                   tovel3::IDD_SETTINGS,
                   "Настройки тестирования",
                   {246, 55},
                   {{platform::IDC_STATIC, "Состояние элементов среды", {7, 7, 169, 41}},
                    {tovel3::IDC_STATE_RANDOM, "Случайная установка состояний", {15, 16, 128, 13}},
                    {tovel3::IDC_STATE_MANUAL, "Установить вручную", {15, 28, 128, 13}},
                    {platform::IDOK, "Да", {189, 7, 50, 14}},
                    {platform::IDCANCEL, "Отменить", {189, 25, 50, 14}}}},
        DialogCase{"Coordinates",
                   Make<CKoorDialog>(),
                   tovel3::IDD_KOOR,
                   "Координаты вхождений",
                   {228, 95},
                   {{platform::IDOK, "Закрыть", {166, 7, 55, 14}},
                    {tovel3::IDC_OCCURRENCES, "", {7, 7, 49, 81}},
                    {tovel3::IDC_CURRENT, "Текущие", {166, 29, 55, 14}},
                    {tovel3::IDC_SELECT_ALL, "Выделить все", {166, 51, 55, 14}},
                    {tovel3::IDC_CLEAR_ALL, "Очистить все", {166, 74, 55, 14}},
                    {platform::IDC_STATIC, "Текущие координаты", {69, 7, 86, 22}},
                    {tovel3::IDC_CURRENT_TEXT, "", {77, 16, 65, 9}},
                    {platform::IDC_STATIC, "Всего вхождений", {69, 34, 86, 22}},
                    {tovel3::IDC_TOTAL_TEXT, "", {77, 43, 65, 9}},
                    {platform::IDC_STATIC, "Выберите строку\nи нажмите кнопку \n\"Текущее\"", {69, 64, 75, 24}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterized tests run under the Testing/ prefix, so this plain test forms a separate suite
// although it uses the fixture's name.
TEST(Tovel3Dialogs, WhatTheyOpenWith)
{
    CSizeBinMass frame;
    frame.InitDialog();
    EXPECT_EQ(frame.Item<QLineEdit>(tovel3::IDC_SIZE_ROWS)->text(), QStringLiteral("32"));
    EXPECT_EQ(frame.Item<QLineEdit>(tovel3::IDC_SIZE_COLS)->text(), QStringLiteral("32"));

    CSetInputData settings;
    // Checked before InitDialog to show that construction leaves the choice unset; the random
    // option is found selected only after InitDialog has run.
    EXPECT_EQ(settings.m_nStateRadio, -1);
    settings.InitDialog();
    EXPECT_TRUE(settings.Item<QRadioButton>(tovel3::IDC_STATE_RANDOM)->isChecked());
    EXPECT_FALSE(settings.Item<QRadioButton>(tovel3::IDC_STATE_MANUAL)->isChecked());

    // The list is read-only and only scrolls up and down.
    CKoorDialog koor;
    // InitDialog is not called for this dialog, so the read-only flag and both scroll bar policies
    // must already be in place after construction.
    auto* list = koor.Item<QPlainTextEdit>(tovel3::IDC_OCCURRENCES);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isReadOnly());
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace
