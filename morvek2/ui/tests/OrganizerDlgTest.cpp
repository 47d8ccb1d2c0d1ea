/*
 * Checks the organizer dialog, which moves object files from a list of known ones into a set of
 * used ones, each with a name and a count of localizations. The tests work in a temporary current
 * folder that holds the list and object files, because their names are relative; it has to be set
 * up before the dialog runs. Organizer runs the dialog modally and hands it to a callback, which
 * presses buttons, selects rows and types. Controls and the dialog's vectors are read while it is
 * live; Result(), the host's messages and the list files are read after the run.
 */
#include "OrganizerDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "ContextFixture.h"
#include "OrganizerFiles.h"
#include "OrganizerTemplate.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/Dib.h"
#include "morvek2/io/ListFiles.h"
#include "morvek2/io/MatrixFiles.h"
#include "platform/CrtRand.h"
#include "platform/DataExchange.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"
#include "platform/UpDown.h"

using namespace morvek2;
using morvek2::test::ReadBytes;
using morvek2::test::TemporaryCurrentFolder;
using morvek2::test::WriteBytes;
using platform::IDCANCEL;
using platform::IDOK;

namespace {

const QString kNotChosen = QStringLiteral("Не выбран");

// One organizer run: the actions work on the live dialog, which is cancelled
// afterwards unless they closed it.
struct Organizer {
    // dlg is constructed with a reference to host, and members are built in declaration order, so
    // host must stay above dlg.
    test::UiRecordingHost host;
    platform::ScriptedModal modal;
    COrganizerDlg dlg{host};

    // Queues the actions as the answer to the next modal dialog, then starts the dialog, so they
    // run inside Modal::Run(). The return value is the dialog's own: IDOK where the actions
    // pressed OK with success, IDCANCEL where they cancelled. Answers to file dialogs go through
    // modal, before the run or from within the actions.
    int Run(const std::function<void(COrganizerDlg&)>& actions)
    {
        modal.AnswerDialog([&](QDialog&) { actions(dlg); });
        return platform::Modal::Run(dlg);
    }
};

QString Text(const COrganizerDlg& d, int id) { return platform::ControlText(*d.Item(id)); }
bool Enabled(const COrganizerDlg& d, int id) { return d.Item(id)->isEnabled(); }
// setText() replaces the whole text and cuts it to the edit's maximum length. It emits textChanged
// but not textEdited.
void Type(COrganizerDlg& d, int id, const QString& text) { d.Item<QLineEdit>(id)->setText(text); }
QListWidget* List(const COrganizerDlg& d, int id) { return d.Item<QListWidget>(id); }
// Moves the current row without a mouse event, so it shows how the dialog reacts to the change of
// row alone. Selecting the row that is already current changes nothing.
void Select(COrganizerDlg& d, int listId, int row) { List(d, listId)->setCurrentRow(row); }

QStringList Items(const COrganizerDlg& d, int listId)
{
    QStringList items;
    for (int i = 0; i < List(d, listId)->count(); ++i)
        items << List(d, listId)->item(i)->text();
    return items;
}

// visualItemRect() gives viewport coordinates, and the viewport is what receives an item view's
// mouse events, so both calls aim there. The single click comes first, as it does when a user
// double clicks.
void DoubleClick(COrganizerDlg& d, int listId, int row)
{
    QListWidget* list = List(d, listId);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Text objects a.obj, b.obj, ... of one element each in the current folder,
// listed in the text list file; an empty bitmap list beside it.
void TextObjects(const QStringList& names)
{
    std::string list;
    for (const QString& n : names) {
        WriteBytes(n.toStdString(), "1\n");
        list += n.toStdString() + "\n";
    }
    // The entries are bare file names; the tests expect the current folder as strFolder for them.
    WriteBytes(ListFileName(kTextObjects), list);
    // The dialog opens on the bitmap type, so this file has to exist even for tests about text
    // objects. Without it each of them would start with a message about the list.
    WriteBytes(ListFileName(kBitmapObjects), "");
}

// Lets written list files be compared with "\n" texts whichever line ending the dialog writes.
std::string WithoutCarriageReturns(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
    return s;
}

}  // namespace

TEST(OrganizerDlgTest, OpensOnTheBitmapListAndRemembersItBack)
{
    TemporaryCurrentFolder cwd;
    // Each line is split at its last backslash: "C:\objects\cross.obj" is listed as "cross.obj"
    // and its strFolder is "C:\objects", without the closing backslash.
    const std::string list = "C:\\objects\\cross.obj\nC:\\objects\\ring.obj\n";
    WriteBytes(ListFileName(kBitmapObjects), list);
    Organizer o;
    o.Run([&](COrganizerDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Организатор"));
        EXPECT_EQ(d.FileType(), kBitmapObjects);
        EXPECT_TRUE(d.Item<QAbstractButton>(IDC_TYPE_BITMAP)->isChecked());
        EXPECT_FALSE(d.Item<QAbstractButton>(IDC_TYPE_TEXT)->isChecked());
        EXPECT_EQ(Items(d, IDC_KNOWN_LIST), (QStringList{"cross.obj", "ring.obj"}));
        ASSERT_EQ(d.KnownObjects().size(), 2u);
        for (const KnownObject& k : d.KnownObjects())
            EXPECT_EQ(k.strFolder, "C:\\objects");

        // Two entries are listed but none is chosen yet, so the known count is already 2 while the
        // size, file and folder say that nothing is chosen.
        const struct {
            int id;
            QString text;
        } texts[] = {{IDC_KNOWN_SIZE, kNotChosen}, {IDC_KNOWN_FILE, kNotChosen}, {IDC_KNOWN_FOLDER, kNotChosen},
                     {IDC_USED_SIZE, kNotChosen},  {IDC_OBJECT_NAME, ""},        {IDC_LOCALIZATIONS, "1"},
                     {IDC_KNOWN_SCALE, "3"},       {IDC_USED_SCALE, "3"},        {IDC_KNOWN_COUNT, "2"},
                     {IDC_USED_COUNT, "0"}};
        for (const auto& t : texts)
            EXPECT_EQ(Text(d, t.id), t.text) << t.id;
        const struct {
            int id;
            // What is enabled depends on whether a list has entries, not on a selection: the known
            // side has two and is usable, the used side is empty and grey.
            bool enabled;
        } states[] = {{IDC_ADD_USED, true},
                      {IDC_REMOVE_KNOWN, true},
                      {IDC_KNOWN_PREVIEW, true},
                      {IDC_REMOVE_USED, false},
                      {IDC_USED_PREVIEW, false},
                      {IDC_LOCALIZATIONS, false},
                      {IDC_LOCALIZATIONS_SPIN, false},
                      {IDC_OBJECT_NAME, false}};
        for (const auto& s : states)
            EXPECT_EQ(Enabled(d, s.id), s.enabled) << s.id;
        EXPECT_FALSE(d.Item<QCheckBox>(IDC_KNOWN_PREVIEW)->isChecked());
        EXPECT_FALSE(d.Item<QCheckBox>(IDC_USED_PREVIEW)->isChecked());
        // The same ranges come back in the refusal messages when OK is pressed with a value
        // outside them.
        const struct {
            int id, min, max;
        } spins[] = {{IDC_KNOWN_SCALE_SPIN, 1, 6}, {IDC_USED_SCALE_SPIN, 1, 6}, {IDC_LOCALIZATIONS_SPIN, 1, 5}};
        for (const auto& s : spins) {
            auto* spin = d.Item<platform::UpDown>(s.id);
            ASSERT_NE(spin, nullptr) << s.id;
            EXPECT_EQ(spin->Minimum(), s.min) << s.id;
            EXPECT_EQ(spin->Maximum(), s.max) << s.id;
        }
        // The buddy is the edit that the spin control steps, so a wrong one would change some
        // other field.
        EXPECT_EQ(d.Item<platform::UpDown>(IDC_LOCALIZATIONS_SPIN)->Buddy(), d.Item(IDC_LOCALIZATIONS));

        // With the old file gone, the comparison after the run can only succeed if the button
        // wrote a new one.
        std::filesystem::remove(ListFileName(kBitmapObjects));
        d.PressButton(IDC_REMEMBER_LIST);
    });
    // Folder and file name must be joined again exactly as they were read, in the same order.
    EXPECT_EQ(WithoutCarriageReturns(ReadBytes(ListFileName(kBitmapObjects))), list);
    EXPECT_TRUE(o.host.messages.empty());
}

TEST(OrganizerDlgTest, ListFilesThatCannotBeOpenedOrCreatedGiveTheirMessages)
{
    TemporaryCurrentFolder cwd;
    Organizer o;
    // No list file was written, so the dialog starts with both the known list and its buttons
    // empty or disabled, and the run goes on.
    o.Run([&](COrganizerDlg& d) {
        EXPECT_TRUE(d.KnownObjects().empty());
        EXPECT_EQ(Text(d, IDC_KNOWN_COUNT), "0");
        for (int id : {IDC_ADD_USED, IDC_REMOVE_KNOWN, IDC_KNOWN_PREVIEW})
            EXPECT_FALSE(Enabled(d, id)) << id;
        std::filesystem::create_directory(ListFileName(kBitmapObjects));  // no file can be made there
        // The save dialog offered instead: cancelled, a place it cannot write either, one it can.
        o.modal.AnswerSaveFile(std::nullopt);
        d.PressButton(IDC_REMEMBER_LIST);
        // Offers the very path that the folder now occupies, so this second attempt fails as well.
        o.modal.AnswerSaveFile(QString::fromStdString(Utf8FromPath(ListFileName(kBitmapObjects))));
        d.PressButton(IDC_REMEMBER_LIST);
        o.modal.AnswerSaveFile(QStringLiteral("elsewhere.lst"));
        d.PressButton(IDC_REMEMBER_LIST);
    });
    // The first message belongs to the missing list at the start, the second to the failed second
    // save. Neither the blocked usual name nor the cancelled save dialog adds one.
    EXPECT_EQ(o.host.messages, (std::vector<std::string>{kCannotOpenListMessage, kCannotCreateListMessage}));
    // Each of the three presses asks for a place once, the refused second one included.
    ASSERT_EQ(o.modal.FileRequests().size(), 3u);
    EXPECT_EQ(o.modal.FileRequests()[0].initialName,
              QString::fromStdString(Utf8FromPath(ListFileName(kBitmapObjects))));
    EXPECT_TRUE(std::filesystem::is_regular_file("elsewhere.lst"));
    EXPECT_TRUE(o.modal.AllAnswersUsed());
}

TEST(OrganizerDlgTest, AddingMakesOneUsedEntryPerFileNamedWithoutExtension)
{
    TemporaryCurrentFolder cwd;
    // Cut to its first 25 characters without ".obj", this name becomes
    // "a_very_long_object_file_n".
    const QString longFile = QStringLiteral("a_very_long_object_file_name_beyond_31_characters.obj");
    TextObjects({"cross.obj", "CROSS.OBJ", longFile, "x.o", "ring.obj"});
    // Seeds whose first number gives 1 and, at the top of the range, 6 that counts as 5.
    auto seedWhere = [](const std::function<bool(int)>& fits) {
        // Tries seeds 1, 2, 3 and so on until the first number drawn fits. The generator is left
        // advanced by one step, so each case has to seed it again.
        for (std::uint32_t s = 1;; ++s) {
            platform::CrtRand::Seed(s);
            if (fits(platform::CrtRand::Next()))
                return s;
        }
    };
    // 32767 / 5 is 6553 in integers, and 5 * 6553 is 32765. A first number from there on divided
    // by 6553 gives 5, and one more makes the 6 that is held at 5. Below 6553 the quotient is 0
    // and the count 1.
    const std::uint32_t seedTop = seedWhere([](int r) { return r >= 5 * (32767 / 5); });
    const std::uint32_t seedLow = seedWhere([](int r) { return r < 32767 / 5; });

    Organizer o;
    o.Run([&](COrganizerDlg& d) {
        d.PressButton(IDC_TYPE_TEXT);
        const struct {
            int known;     // entry chosen
            bool double_;  // by a double click instead of the button
            std::uint32_t seed;
            int count;  // localizations expected
            int usedAfter;
            std::string name;
        } cases[] = {
            {0, false, seedTop, 5, 1, "cross"},
            {0, true, seedLow, 0, 1, ""},   // the same file again
            {1, false, seedLow, 0, 1, ""},  // the same name in other letters
            {2, true, seedLow, 1, 2, longFile.chopped(4).left(25).toStdString()},
            {3, false, seedLow, 1, 3, "x.o"},
        };
        // The index refers to the order given to TextObjects(). Entry 1 differs from entry 0 in
        // case alone and is refused as the same file; "x.o" keeps its whole name, unlike the files
        // ending in ".obj".
        for (const auto& c : cases) {
            Select(d, IDC_KNOWN_LIST, c.known);
            // Seeded after the selection and right before the add, so that the add draws the first
            // number of the sequence.
            platform::CrtRand::Seed(c.seed);
            if (c.double_)
                DoubleClick(d, IDC_KNOWN_LIST, c.known);
            else
                d.PressButton(IDC_ADD_USED);
            // A failed ASSERT returns from this callback only; the dialog is then cancelled and
            // the checks after the run still take place.
            ASSERT_EQ(d.UsedObjects().size(), static_cast<size_t>(c.usedAfter)) << c.known;
            EXPECT_EQ(Text(d, IDC_USED_COUNT), QString::number(c.usedAfter));
            // A count of 0 marks a refused file. No entry was appended, so back() would be one
            // from an earlier case.
            if (c.count == 0)
                continue;
            const ObjectEntry& e = d.UsedObjects().back();
            EXPECT_EQ(e.strFile, d.KnownObjects()[static_cast<size_t>(c.known)].strFile);
            EXPECT_EQ(e.strFolder, cwd.Path().string());
            EXPECT_EQ(e.strName, c.name);
            EXPECT_EQ(e.nLocalizations, c.count);
            EXPECT_EQ(Text(d, IDC_LOCALIZATIONS), QString::number(c.count));
            EXPECT_EQ(Text(d, IDC_OBJECT_NAME), QString::fromStdString(c.name));
            EXPECT_EQ(Text(d, IDC_USED_SIZE), QStringLiteral("(1 X 1)"));
            EXPECT_EQ(Items(d, IDC_USED_LIST).back(), QString::fromStdString(e.strFile));
        }
        for (int id : {IDC_REMOVE_USED, IDC_USED_PREVIEW, IDC_LOCALIZATIONS, IDC_LOCALIZATIONS_SPIN, IDC_OBJECT_NAME})
            EXPECT_TRUE(Enabled(d, id)) << id;
        // Every count the generator can give lies within 1..5.
        for (int i = 0; i < 200; ++i) {
            // Row 2 is the last of the three used entries. Its file "x.o" is still selected on the
            // known side, so each round takes it out and adds it again with a fresh count.
            Select(d, IDC_USED_LIST, 2);
            d.PressButton(IDC_REMOVE_USED);
            d.PressButton(IDC_ADD_USED);
            const int n = d.UsedObjects().back().nLocalizations;
            EXPECT_TRUE(n >= 1 && n <= 5) << n;
        }
    });
    EXPECT_TRUE(o.host.messages.empty());
}

TEST(OrganizerDlgTest, TheTwentiethUsedEntryDisablesAdding)
{
    TemporaryCurrentFolder cwd;
    QStringList names;
    // One file more than the limit of 20, so that a file not yet used is left to try when the list
    // is full.
    for (int i = 1; i <= 21; ++i)
        names << QStringLiteral("o%1.obj").arg(i);
    TextObjects(names);
    Organizer o;
    o.Run([&](COrganizerDlg& d) {
        d.PressButton(IDC_TYPE_TEXT);
        for (int i = 0; i < 20; ++i) {
            // The button has to be enabled before each of the 20 adds, the last included, and is
            // greyed once the twentieth entry is in.
            EXPECT_TRUE(Enabled(d, IDC_ADD_USED)) << i;
            Select(d, IDC_KNOWN_LIST, i);
            d.PressButton(IDC_ADD_USED);
        }
        EXPECT_FALSE(Enabled(d, IDC_ADD_USED));
        Select(d, IDC_KNOWN_LIST, 20);
        // The double click reaches the dialog without the greyed button, so it needs the limit
        // check too. Neither this nor the press below may add a twenty-first entry.
        DoubleClick(d, IDC_KNOWN_LIST, 20);
        d.PressButton(IDC_ADD_USED);
        EXPECT_EQ(d.UsedObjects().size(), 20u);
        EXPECT_EQ(Text(d, IDC_USED_COUNT), "20");
        // Room again: the double click adds.
        d.PressButton(IDC_REMOVE_USED);
        // Row 20 is o21.obj, which has not been used so far, so it was the limit and not the
        // duplicate rule that kept it out before.
        DoubleClick(d, IDC_KNOWN_LIST, 20);
        ASSERT_EQ(d.UsedObjects().size(), 20u);
        EXPECT_EQ(d.UsedObjects().back().strFile, "o21.obj");
    });
}

TEST(OrganizerDlgTest, SwitchingTheTypeEmptiesBothListsAndLoadsTheOtherFile)
{
    TemporaryCurrentFolder cwd;
    TextObjects({"a.obj"});
    // Nothing is created under these paths. Listing them must not read them, which the empty
    // message list at the end confirms.
    WriteBytes(ListFileName(kBitmapObjects), "C:\\pics\\cross.bmp\nC:\\pics\\ring.bmp\n");
    Organizer o;
    o.Run([&](COrganizerDlg& d) {
        d.PressButton(IDC_TYPE_TEXT);
        EXPECT_EQ(d.FileType(), kTextObjects);
        EXPECT_EQ(Items(d, IDC_KNOWN_LIST), QStringList{"a.obj"});
        Select(d, IDC_KNOWN_LIST, 0);
        d.PressButton(IDC_ADD_USED);
        d.PressButton(IDC_TYPE_TEXT);  // the type in use: nothing is lost
        EXPECT_EQ(d.UsedObjects().size(), 1u);

        // A real change of type drops the used object at once, since the used entries all belong
        // to one file type.
        d.PressButton(IDC_TYPE_BITMAP);
        EXPECT_EQ(d.FileType(), kBitmapObjects);
        EXPECT_EQ(Items(d, IDC_KNOWN_LIST), (QStringList{"cross.bmp", "ring.bmp"}));
        EXPECT_TRUE(Items(d, IDC_USED_LIST).isEmpty());
        EXPECT_TRUE(d.UsedObjects().empty());
        EXPECT_EQ(Text(d, IDC_KNOWN_COUNT), "2");
        EXPECT_EQ(Text(d, IDC_USED_COUNT), "0");
        EXPECT_FALSE(Enabled(d, IDC_REMOVE_USED));
        // The texts of the last selection stay.
        EXPECT_EQ(Text(d, IDC_KNOWN_FILE), "a.obj");
        EXPECT_EQ(Text(d, IDC_KNOWN_SIZE), "(1 X 1)");

        d.PressButton(IDC_TYPE_TEXT);
        EXPECT_EQ(Items(d, IDC_KNOWN_LIST), QStringList{"a.obj"});
        d.PressButton(IDOK);
    });
    // The result carries the type in force when OK was pressed, here text after the change to
    // bitmap and back.
    EXPECT_EQ(o.dlg.Result().fileType, kTextObjects);
    EXPECT_TRUE(o.host.messages.empty());
}

TEST(OrganizerDlgTest, NewAddsChosenFilesNotKnownYet)
{
    TemporaryCurrentFolder cwd;
    const std::string list = "C:\\pics\\cross.bmp\n";
    WriteBytes(ListFileName(kBitmapObjects), list);
    WriteBytes(ListFileName(kTextObjects), "");
    Organizer o;
    // Four chosen names add two entries. "CROSS.BMP" equals the known "cross.bmp" when case is
    // ignored, although its folder differs, and the second "ring.bmp" equals the one just added.
    o.modal.AnswerOpenFiles(
        platform::OpenFilesAnswer{QStringLiteral("/pics/new"), {"ring.bmp", "CROSS.BMP", "ring.bmp", "звезда.bmp"}});
    o.Run([&](COrganizerDlg& d) {
        d.PressButton(IDC_NEW_KNOWN);
        EXPECT_EQ(Items(d, IDC_KNOWN_LIST), (QStringList{"cross.bmp", "ring.bmp", "звезда.bmp"}));
        ASSERT_EQ(d.KnownObjects().size(), 3u);
        EXPECT_EQ(d.KnownObjects()[1].strFolder, "/pics/new");
        EXPECT_EQ(d.KnownObjects()[2].strFolder, "/pics/new");
        EXPECT_EQ(Text(d, IDC_KNOWN_COUNT), "3");

        d.PressButton(IDC_TYPE_TEXT);
        // No second answer was queued, and the script treats that as a cancel.
        d.PressButton(IDC_NEW_KNOWN);  // cancelled
        EXPECT_TRUE(d.KnownObjects().empty());
    });
    ASSERT_EQ(o.modal.FileRequests().size(), 2u);
    // Both the filter and the suggested name follow the type chosen at the time of the press:
    // "*.bmp" first, "*.obj" after the change.
    EXPECT_EQ(o.modal.FileRequests()[0].filter, QStringLiteral("Файлы матриц-объектов (*.bmp);;Все файлы (*)"));
    EXPECT_EQ(o.modal.FileRequests()[1].filter, QStringLiteral("Файлы матриц-объектов (*.obj);;Все файлы (*)"));
    EXPECT_EQ(o.modal.FileRequests()[0].initialName, QStringLiteral("*.bmp"));
    EXPECT_EQ(o.modal.FileRequests()[1].initialName, QStringLiteral("*.obj"));
    EXPECT_EQ(ReadBytes(ListFileName(kBitmapObjects)), list);  // only "Запомнить список" writes it
    // List files are opened by relative names, so picking files in another folder must not move
    // the current folder.
    EXPECT_EQ(std::filesystem::current_path(), cwd.Path());
}

TEST(OrganizerDlgTest, RemovingShowsTheNextEntryOrNothing)
{
    TemporaryCurrentFolder cwd;
    TextObjects({"a.obj", "b.obj", "c.obj"});
    Organizer o;
    o.Run([&](COrganizerDlg& d) {
        d.PressButton(IDC_TYPE_TEXT);
        for (int i = 0; i < 3; ++i) {
            Select(d, IDC_KNOWN_LIST, i);
            d.PressButton(IDC_ADD_USED);
        }
        Type(d, IDC_OBJECT_NAME, "Кольцо");  // c, the entry just added

        // Used side: the entry that takes the removed one's place is shown.
        Select(d, IDC_USED_LIST, 1);
        // Removing b from a, b, c moves c up to row 1. Its typed name and its count must move with
        // it and be shown.
        d.PressButton(IDC_REMOVE_USED);
        EXPECT_EQ(Items(d, IDC_USED_LIST), (QStringList{"a.obj", "c.obj"}));
        EXPECT_EQ(Text(d, IDC_OBJECT_NAME), QStringLiteral("Кольцо"));
        EXPECT_EQ(Text(d, IDC_LOCALIZATIONS), QString::number(d.UsedObjects()[1].nLocalizations));
        // c is now in the last row, so no entry takes its place and the one before it, a, is
        // shown.
        d.PressButton(IDC_REMOVE_USED);
        EXPECT_EQ(Text(d, IDC_OBJECT_NAME), "a");
        // Removing the last entry brings back the texts of the empty state and greys the name
        // edit.
        d.PressButton(IDC_REMOVE_USED);
        EXPECT_TRUE(d.UsedObjects().empty());
        EXPECT_EQ(Text(d, IDC_USED_SIZE), kNotChosen);
        EXPECT_EQ(Text(d, IDC_OBJECT_NAME), "");
        EXPECT_EQ(Text(d, IDC_USED_COUNT), "0");
        EXPECT_FALSE(Enabled(d, IDC_OBJECT_NAME));

        // Known side the same way.
        Select(d, IDC_KNOWN_LIST, 1);
        d.PressButton(IDC_REMOVE_KNOWN);
        EXPECT_EQ(Items(d, IDC_KNOWN_LIST), (QStringList{"a.obj", "c.obj"}));
        EXPECT_EQ(Text(d, IDC_KNOWN_FILE), "c.obj");
        EXPECT_EQ(Text(d, IDC_KNOWN_FOLDER), QString::fromStdString(cwd.Path().string()));
        // Here too the removed entry was in the last row, so the display falls back to a.obj.
        d.PressButton(IDC_REMOVE_KNOWN);
        EXPECT_EQ(Text(d, IDC_KNOWN_FILE), "a.obj");
        d.PressButton(IDC_REMOVE_KNOWN);
        for (int id : {IDC_KNOWN_FILE, IDC_KNOWN_FOLDER, IDC_KNOWN_SIZE})
            EXPECT_EQ(Text(d, id), kNotChosen) << id;
        for (int id : {IDC_ADD_USED, IDC_REMOVE_KNOWN, IDC_KNOWN_PREVIEW})
            EXPECT_FALSE(Enabled(d, id)) << id;
        EXPECT_EQ(Text(d, IDC_KNOWN_COUNT), "0");
    });
    EXPECT_TRUE(o.host.messages.empty());
}

TEST(OrganizerDlgTest, SizeTextsAndObjectsThatCannotBeRead)
{
    // Sizes are shown with the columns first: two rows of three digits give "(3 X 2)". Content
    // that is left empty leaves the file out altogether.
    const struct {
        int type;
        const char* file;
        std::string content;  // empty: no such file
        QString size;
        std::string message;        // "" for none; "%1" stands for the path
        std::uintmax_t sparse = 0;  // the file made this large without writing it
    } cases[] = {
        {kTextObjects, "t.obj", "101\n010\n", "(3 X 2)", ""},
        {kTextObjects, "gone.obj", "", QStringLiteral("Не прочитан"), kMaskNotFoundMessage},
        {kTextObjects, "huge.obj", "1", QStringLiteral("Не прочитан"), kMatrixFileTooLargeMessage, 2ull << 30},
        {kBitmapObjects, "p.bmp", test::BitmapFile(5, 3, [](int, int) { return platform::Rgb(255, 255, 255); }),
         "(5 X 3)", ""},
        {kBitmapObjects, "bad.bmp", "XY this is no bitmap", QStringLiteral("Не прочитан"), kNotBitmapMessage},
        {kBitmapObjects, "none.bmp", "", QStringLiteral("Не прочитан"), kFileNotFoundFormat},
    };
    for (const auto& c : cases) {
        TemporaryCurrentFolder cwd;
        if (!c.content.empty())
            WriteBytes(c.file, c.content);
        // resize_file() needs an existing file, so this case writes one character first. It then
        // grows to 2 << 30 = 2147483648 bytes.
        if (c.sparse != 0)
            std::filesystem::resize_file(c.file, c.sparse);
        WriteBytes(ListFileName(c.type), std::string(c.file) + "\n");
        // 1 - type names the other of the two types, which holds as long as the constants are 0
        // and 1. The other list has to exist so that its absence gives no message of its own.
        WriteBytes(ListFileName(1 - c.type), "");
        std::string message = c.message;
        // Where the expected message has a "%1", the object's full path is put in, since that is
        // what the user is shown.
        if (const size_t at = message.find("%1"); at != std::string::npos)
            message.replace(at, 2, (cwd.Path() / c.file).string());
        Organizer o;
        o.Run([&](COrganizerDlg& d) {
            if (c.type == kTextObjects)
                d.PressButton(IDC_TYPE_TEXT);
            // Selecting reads the file once for the known side, and adding reads it again for the
            // used side. Each attempt reports its failure.
            Select(d, IDC_KNOWN_LIST, 0);
            EXPECT_EQ(Text(d, IDC_KNOWN_SIZE), c.size) << c.file;
            d.PressButton(IDC_ADD_USED);
            EXPECT_EQ(Text(d, IDC_USED_SIZE), c.size) << c.file;
            EXPECT_TRUE(d.isVisible()) << c.file;  // the program goes on
        });
        // Hence two equal messages for an unreadable file and none for a readable one. Being
        // unreadable does not keep an object from being added.
        const std::vector<std::string> expected =
            message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message, message};
        EXPECT_EQ(o.host.messages, expected) << c.file;
    }
}

TEST(OrganizerDlgTest, AClickOnAnUnreadableEntryKeepsItsMessageUntilItCannotBecomeADoubleClick)
{
    const struct {
        int type;
        const char* file;
        const char* message;
    } kinds[] = {{kTextObjects, "gone.obj", kMaskNotFoundMessage}, {kBitmapObjects, "bad.bmp", kNotBitmapMessage}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.file);
        TemporaryCurrentFolder cwd;
        WriteBytes(ListFileName(kind.type), std::string(kind.file) + "\n");
        WriteBytes(ListFileName(1 - kind.type), "");
        WriteBytes("bad.bmp", "XY this is no bitmap");
        // Each variant gets a new Organizer, so its messages are counted from zero.
        for (const bool twice : {true, false}) {
            Organizer o;
            o.Run([&](COrganizerDlg& d) {
                if (kind.type == kTextObjects)
                    d.PressButton(IDC_TYPE_TEXT);
                QListWidget* list = List(d, IDC_KNOWN_LIST);
                const QPoint at = list->visualItemRect(list->item(0)).center();
                // Pressing and releasing are sent apart, so that the moment between them can be
                // checked: the row is already chosen but nothing has been reported.
                QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
                // A message box now would take the second click of a double click.
                EXPECT_TRUE(o.host.messages.empty());
                QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                if (twice) {
                    // Comes straight after the release, while the message of the first click is
                    // still held back.
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                    // Added as "Добавить >>" adds it, and the file that has just said it
                    // cannot be read does not say it twice for one double click.
                    ASSERT_EQ(d.UsedObjects().size(), 1u);
                    EXPECT_EQ(d.UsedObjects().front().strFile, kind.file);
                    EXPECT_EQ(o.host.messages.size(), 1u);
                    EXPECT_EQ(Text(d, IDC_USED_SIZE), QStringLiteral("Не прочитан"));
                    // A later gesture on it tells again.
                    Select(d, IDC_USED_LIST, 0);
                    d.PressButton(IDC_USED_PREVIEW);
                    EXPECT_EQ(o.host.messages.size(), 2u);
                } else {
                    // With no second click the message arrives by itself after a delay. qWaitFor()
                    // keeps the event loop running meanwhile and gives up after 3000 ms.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !o.host.messages.empty(); }, 3000));
                    EXPECT_TRUE(d.UsedObjects().empty());
                }
                EXPECT_EQ(Text(d, IDC_KNOWN_SIZE), QStringLiteral("Не прочитан"));
            });
            // Whichever gesture brought it out, the text must be that of the file's own fault.
            for (const std::string& m : o.host.messages)
                EXPECT_EQ(m, kind.message);
        }
    }
}

TEST(OrganizerDlgTest, EditsTakeEffectAtOnceAndOkHandsBackTheUsedObjects)
{
    TemporaryCurrentFolder cwd;
    TextObjects({"a.obj", "b.obj"});
    Organizer o;
    EXPECT_EQ(o.Run([&](COrganizerDlg& d) {
        d.PressButton(IDC_TYPE_TEXT);
        for (int i = 0; i < 2; ++i) {
            Select(d, IDC_KNOWN_LIST, i);
            d.PressButton(IDC_ADD_USED);
        }
        Type(d, IDC_OBJECT_NAME, "Крест");  // b, the entry just added
        Select(d, IDC_USED_LIST, 0);
        // Typing writes through to the selected entry at once, without OK or a change of focus.
        Type(d, IDC_LOCALIZATIONS, "4");
        EXPECT_EQ(d.UsedObjects()[0].nLocalizations, 4);
        Select(d, IDC_USED_LIST, 1);
        EXPECT_EQ(Text(d, IDC_OBJECT_NAME), QStringLiteral("Крест"));
        Type(d, IDC_LOCALIZATIONS, "9");  // left behind out of range
        // The entry gets 9 held to the upper limit 5. Selecting the other row then replaces the
        // "9" in the edit, so OK later finds nothing out of range.
        EXPECT_EQ(d.UsedObjects()[1].nLocalizations, 5);
        Select(d, IDC_USED_LIST, 0);
        EXPECT_EQ(Text(d, IDC_LOCALIZATIONS), "4");
        // A step of the spin control has to reach the entry just as typing does: 4 becomes 3.
        d.Item<platform::UpDown>(IDC_LOCALIZATIONS_SPIN)->StepBy(-1);
        EXPECT_EQ(d.UsedObjects()[0].nLocalizations, 3);
        // A double click on a used entry goes to its count, all of it selected.
        d.Item(IDC_OBJECT_NAME)->setFocus();
        DoubleClick(d, IDC_USED_LIST, 0);
        // focusWidget() of the dialog tells which child has its focus even when the window is not
        // the active one.
        EXPECT_EQ(d.focusWidget(), d.Item(IDC_LOCALIZATIONS));
        EXPECT_EQ(d.Item<QLineEdit>(IDC_LOCALIZATIONS)->selectedText(), "3");
        d.PressButton(IDOK);
    }),
              IDOK);
    const OrganizerResult& r = o.dlg.Result();
    EXPECT_EQ(r.fileType, kTextObjects);
    ASSERT_EQ(r.used.size(), 2u);
    // The first count is 4 stepped down to 3, the second is the 9 held at 5. The file names stay
    // as they were, though the second object was renamed.
    const struct {
        const char* file;
        const char* name;
        int count;
    } expected[] = {{"a.obj", "a", 3}, {"b.obj", "Крест", 5}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.used[i].strFile, expected[i].file);
        EXPECT_EQ(r.used[i].strFolder, cwd.Path().string());
        EXPECT_EQ(r.used[i].strName, expected[i].name);
        EXPECT_EQ(r.used[i].nLocalizations, expected[i].count);
    }
    EXPECT_TRUE(o.modal.MessageBoxes().empty());
}

TEST(OrganizerDlgTest, OkWithNothingUsedAndCancel)
{
    TemporaryCurrentFolder cwd;
    WriteBytes(ListFileName(kBitmapObjects), "C:\\pics\\cross.bmp\n");
    {
        Organizer o;
        // An empty used list is a valid answer: OK closes the dialog and the result still carries
        // the file type.
        EXPECT_EQ(o.Run([](COrganizerDlg& d) { d.PressButton(IDOK); }), IDOK);
        EXPECT_TRUE(o.dlg.Result().used.empty());
        EXPECT_EQ(o.dlg.Result().fileType, kBitmapObjects);
    }
    {
        // Also replaces the bitmap list from above with an empty one.
        TextObjects({"a.obj"});
        Organizer o;
        EXPECT_EQ(o.Run([](COrganizerDlg& d) {
            d.PressButton(IDC_TYPE_TEXT);
            d.PressButton(IDC_ADD_USED);
            d.PressButton(IDCANCEL);
        }),
                  IDCANCEL);
        // The object was added before Cancel, yet the result stays empty, because used objects are
        // handed over by OK alone.
        EXPECT_TRUE(o.dlg.Result().used.empty());
        EXPECT_EQ(o.modal.UnansweredDialogs(), 0);
    }
}

TEST(OrganizerDlgTest, OkRefusesOutOfRangeEditsWithTheFrameworkMessages)
{
    const struct {
        int id;
        QString typed;
        QString message;
    } cases[] = {
        {IDC_LOCALIZATIONS, "0", "Please enter an integer between 1 and 5."},
        {IDC_LOCALIZATIONS, "6", "Please enter an integer between 1 and 5."},
        {IDC_KNOWN_SCALE, "7", "Please enter an integer between 1 and 6."},
        {IDC_USED_SCALE, "0", "Please enter an integer between 1 and 6."},
        {IDC_OBJECT_NAME, QString(26, QLatin1Char('n')), "Please enter no more than 25 characters."},
    };
    for (const auto& c : cases) {
        TemporaryCurrentFolder cwd;
        TextObjects({"a.obj"});
        Organizer o;
        bool stillOpen = false;
        QWidget* focused = nullptr;
        // Queued by hand because Run() queues one answer and starts the dialog at once, while this
        // test needs a second answer waiting.
        o.modal.AnswerDialog([&](QDialog&) {
            COrganizerDlg& d = o.dlg;
            d.PressButton(IDC_TYPE_TEXT);
            // No row was selected beforehand; the add still takes the one listed file, as the
            // result's size of 1 shows.
            d.PressButton(IDC_ADD_USED);
            // setText() would otherwise cut the 26 characters to the edit's limit, and the length
            // check on OK would have nothing to refuse.
            d.Item<QLineEdit>(c.id)->setMaxLength(100);  // pasted past the limit
            Type(d, c.id, c.typed);
            d.PressButton(IDOK);
            stillOpen = d.isVisible();
            focused = d.focusWidget();
        });
        // The refused OK leaves the dialog open, so the same run goes on to this answer. "2" is
        // acceptable in each of the fields, as a count, a scale or a name.
        o.modal.AnswerDialog(platform::ScriptedModal::FillAndOk({{c.id, "2"}}));
        EXPECT_EQ(platform::Modal::Run(o.dlg), IDOK) << c.id;
        EXPECT_TRUE(stillOpen) << c.id;
        // After a refusal the focus must be in the field that caused it.
        EXPECT_EQ(focused, o.dlg.Item(c.id)) << c.id;
        EXPECT_EQ(o.modal.MessageTexts(), QStringList{c.message}) << c.id;
        ASSERT_EQ(o.dlg.Result().used.size(), 1u);
        // Unless the count itself was the field filled in, it was drawn at random when the object
        // was added, so just its range is known.
        EXPECT_GE(o.dlg.Result().used[0].nLocalizations, 1);
        EXPECT_LE(o.dlg.Result().used[0].nLocalizations, 5);
    }
}

TEST(OrganizerDlgTest, FocusOnAListChoosesNothingButAClickOnItsCaretEntryDoes)
{
    TemporaryCurrentFolder cwd;
    TextObjects({"a.obj", "gone.obj"});
    std::filesystem::remove("a.obj");  // its size would give a message at once
    Organizer o;
    o.Run([&](COrganizerDlg& d) {
        d.PressButton(IDC_TYPE_TEXT);
        // QApplication::focusWidget() is null unless one of the program's windows is active, and
        // processEvents() below lets the activation and focus events arrive.
        QApplication::setActiveWindow(&d);
        List(d, IDC_KNOWN_LIST)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), List(d, IDC_KNOWN_LIST));
        for (int id : {IDC_KNOWN_FILE, IDC_KNOWN_FOLDER, IDC_KNOWN_SIZE})
            EXPECT_EQ(Text(d, id), kNotChosen) << id;
        EXPECT_TRUE(o.host.messages.empty());

        // A click on the entry the caret already stands on shows it.
        QListWidget* list = List(d, IDC_KNOWN_LIST);
        // currentRow() is -1 when the list has no current entry; the click then goes to row 0.
        const int caret = std::max(list->currentRow(), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(caret)).center());
        // The row may not change with this click, so the dialog cannot rely on a change of row
        // alone to show an entry.
        EXPECT_EQ(Text(d, IDC_KNOWN_FILE), Items(d, IDC_KNOWN_LIST)[caret]);
    });
}

TEST(OrganizerDlgTest, OkIsNotRefusedForACountLeftInTheGreyedEditOfAnEmptyUsedList)
{
    // The two ways in which the used list becomes empty again: removing its one entry, and
    // changing the file type.
    const std::function<void(COrganizerDlg&)> emptyings[] = {
        [](COrganizerDlg& d) { d.PressButton(IDC_REMOVE_USED); },
        [](COrganizerDlg& d) { d.PressButton(IDC_TYPE_BITMAP); },
    };
    for (const auto& emptyUsed : emptyings) {
        TemporaryCurrentFolder cwd;
        TextObjects({"a.obj"});
        Organizer o;
        EXPECT_EQ(o.Run([&](COrganizerDlg& d) {
            d.PressButton(IDC_TYPE_TEXT);
            d.PressButton(IDC_ADD_USED);
            // 9 lies outside 1..5 and would be refused by OK if the edit were still enabled.
            Type(d, IDC_LOCALIZATIONS, "9");
            emptyUsed(d);
            // Confirms the condition under test: the edit is grey, so its leftover text belongs to
            // no entry.
            ASSERT_FALSE(Enabled(d, IDC_LOCALIZATIONS));
            d.PressButton(IDOK);
        }),
                  IDOK);
        EXPECT_TRUE(o.modal.MessageTexts().isEmpty()) << o.modal.MessageTexts().join('|').toStdString();
        EXPECT_TRUE(o.dlg.Result().used.empty());
    }
}
