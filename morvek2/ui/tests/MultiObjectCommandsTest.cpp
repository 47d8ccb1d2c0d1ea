/*
 * Tests the multi-object commands on a bare context, without the main window: taking over the
 * organizer's result, editing the source table, generating the frame, running the recognition and
 * showing its table. Most tests follow the same path: SetCatalogue stands for the organizer and a
 * confirmed table, OnGenerateFrame draws the objects, and RunAndReadTable searches that frame.
 * Dialog answers are queued before the call that opens the dialog, and messages collect in the
 * context's host. A point is (x, y), that is column and row, just past the object's lower right
 * corner, while FrameOnes gives (row, column).
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <limits>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ContextFixture.h"
#include "OrganizerFiles.h"
#include "TestBitmapFile.h"
#include "MultiObjectCommands.h"
#include "MultiObjectTemplates.h"
#include "platform/CloseRequests.h"
#include "platform/Dialog.h"
#include "platform/DialogBuilder.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

using namespace morvek2;
using platform::ScriptedModal;

// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the global namespace
// beside QString. Inside the unnamed namespace below it would not be found, and failures would not
// show the plain text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const std::string kDataFolder = LABS_TESTDATA_DIR "/multi";
constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
// Stand for coordinates typed at the ends of the range. Taking an object's width of 3 from kIntMin
// no longer fits an int.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// An object file with its points. SetCatalogue takes the number of points as the number of
// placements, so there must be no more than kMaxLocalizations.
struct Placed {
    std::string file;
    std::vector<Localization> points;
};

using Rows = std::vector<std::vector<QString>>;

// The texts of a localization table, row by row, column by column.
Rows ListTexts(QDialog& d, int listId)
{
    Rows rows;
    auto* list = platform::Control<QTreeWidget>(d, listId);
    if (list == nullptr) {
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty table goes back.
        ADD_FAILURE() << "no list " << listId;
        return rows;
    }
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        std::vector<QString> cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells.push_back(list->topLevelItem(r)->text(c));
        rows.push_back(cells);
    }
    return rows;
}

// Reads the table the dialog shows, then presses the button.
ScriptedModal::DialogAnswer ReadTable(Rows& into, int listId, int button = platform::IDOK)
{
    // Keeps a reference to the caller's rows, which must therefore outlive the dialog. The texts
    // are read before the button is pressed, since the button ends the dialog.
    return [&into, listId, button](QDialog& d) {
        into = ListTexts(d, listId);
        static_cast<platform::Dialog&>(d).PressButton(button);
    };
}

class MultiObjectCommandsTest : public ::testing::Test {
protected:
    test::ContextFixture f;
    ScriptedModal modal;
    // Empty until TempDir() is first called; TearDown takes that as the sign that there is nothing
    // to remove.
    std::filesystem::path tempDir;

    void TearDown() override
    {
        if (!tempDir.empty())
            std::filesystem::remove_all(tempDir);
    }

    // A folder of this test's own for the files it writes.
    const std::filesystem::path& TempDir()
    {
        if (tempDir.empty()) {
            // The test's name and a clock reading go into the folder name, so repeated or
            // simultaneous runs do not write into each other's files.
            tempDir = std::filesystem::temp_directory_path() /
                      ("morvek2_multi_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                       "_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
            std::filesystem::create_directories(tempDir);
        }
        return tempDir;
    }

    // A confirmed catalogue of the given objects and points.
    void SetCatalogue(int fileType, const std::vector<Placed>& objects, std::string folder = kDataFolder)
    {
        f.catalogue.nObjects = static_cast<int>(objects.size());
        f.catalogue.nFileType = static_cast<Byte>(fileType);
        // Counts as a confirmed source table, so OnGenerateFrame draws at once instead of opening
        // the table first.
        f.catalogue.bPlacementsSet = true;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            ObjectEntry& e = f.catalogue.entries[i];
            e.strFile = objects[i].file;
            e.strFolder = folder;
            // Cuts off the last four characters, "plus.obj" becoming "plus", so file names here
            // need an extension of three letters.
            e.strName = objects[i].file.substr(0, objects[i].file.size() - 4);
            e.nLocalizations = static_cast<int>(objects[i].points.size());
            // Fills the unused places as well, so points from an earlier call in the same test do
            // not linger.
            for (int l = 0; l < kMaxLocalizations; ++l)
                e.ptLocalization[l] = l < e.nLocalizations ? objects[i].points[l] : Localization{-1, -1};
        }
    }

    // The ones of ||A|| over the used frame as (row, column).
    std::set<std::pair<int, int>> FrameOnes() const
    {
        // A set, so expected elements may be listed in any order. An element too many fails the
        // comparison just like a missing one.
        std::set<std::pair<int, int>> ones;
        for (int i = 0; i < f.state->m_nFrameRows; ++i)
            for (int j = 0; j < f.state->m_nFrameCols; ++j)
                if (f.state->m_frame[i][j] != 0)
                    ones.insert({i, j});
        return ones;
    }

    Rows RunAndReadTable(int startSecond = 100, int endSecond = 100)
    {
        Rows table;
        modal.AnswerDialog(ReadTable(table, IDC_RECOGNIZED_LIST));
        std::vector<int> readings{startSecond, endSecond};
        std::size_t next = 0;
        // The clock is replaced by two prepared readings, one for the start and one for the end. A
        // third reading would throw from at(), and the check below catches a run that takes fewer
        // than two.
        OnMultiRun(f.ctx, [&] { return readings.at(next++); });
        EXPECT_EQ(next, 2u);
        return table;
    }
};

// Builds an expected table row: number, name, then the five position cells as the dialog prints
// them.
std::vector<QString> Row(int number, const char* name, std::vector<const char*> cells)
{
    std::vector<QString> row{QString::number(number), QString::fromUtf8(name)};
    for (const char* c : cells)
        row.push_back(QString::fromUtf8(c));
    return row;
}

TEST_F(MultiObjectCommandsTest, OrganizerResultSwitchesToMultiObjectWorkAndOpensTheSourceTable)
{
    struct Case {
        const char* name;
        ScriptedModal::DialogAnswer answer;
        bool confirmed;
    };
    const Case cases[] = {
        {"OK", ScriptedModal::PressOk(), true},
        {"Cancel", ScriptedModal::PressCancel(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ContextFixture g;
        ProcessorState& st = *g.state;
        // Starts from the look of single-object work, a small frame in mode 0 on grey, so that
        // every value checked after the switch must have been changed by it.
        st.m_nFrameRows = 12;
        st.m_nFrameCols = 9;
        st.m_nDisplayMode = 0;
        st.m_nBkRed = st.m_nBkGreen = st.m_nBkBlue = 192;
        // An older confirmation with a point of its own. The new organizer result has to withdraw
        // the confirmation, and the point shows below whether Cancel kept the catalogue as it was.
        g.catalogue.bPlacementsSet = true;
        g.catalogue.entries[0].ptLocalization[0] = {7, 7};

        OrganizerResult result;
        result.fileType = kTextObjects;
        result.used.push_back({"plus.obj", kDataFolder, "plus", 2, {}});
        result.used.push_back({"full.obj", kDataFolder, "full", 9, {}});  // kept within 1..5
        result.used.push_back({"diagonal4.obj", kDataFolder, "diagonal4", 0, {}});
        Rows shown;
        // The table is read before the case's answer is given, because that answer closes the
        // dialog.
        modal.AnswerDialog([&](QDialog& d) {
            EXPECT_EQ(static_cast<platform::Dialog&>(d).TemplateId(), IDD_SOURCE_TABLE);
            shown = ListTexts(d, IDC_SOURCE_LIST);
            c.answer(d);
        });
        ApplyOrganizerResult(g.ctx, result);
        EXPECT_TRUE(modal.AllAnswersUsed());

        EXPECT_EQ(g.catalogue.nObjects, 3);
        EXPECT_EQ(g.catalogue.nFileType, kTextObjects);
        EXPECT_EQ(g.catalogue.entries[1].strName, "full");
        // The wanted counts 2, 9 and 0 become 2, 5 and 1.
        EXPECT_EQ(g.catalogue.entries[0].nLocalizations, 2);
        EXPECT_EQ(g.catalogue.entries[1].nLocalizations, 5);
        EXPECT_EQ(g.catalogue.entries[2].nLocalizations, 1);
        EXPECT_EQ(g.catalogue.bPlacementsSet, c.confirmed);
        EXPECT_EQ(st.m_nDisplayMode, 1);
        EXPECT_EQ(st.m_nFrameCols, 1000);
        EXPECT_EQ(st.m_nFrameRows, 1000);
        // The three single-object loads go off and the five multi-object commands are on. The
        // order must match the expected values below.
        const Byte flags[] = {st.m_bEnableLoadFrame,   st.m_bEnableLoadObject,      st.m_bEnableLoadMask,
                              st.m_bEnableSourceTable, st.m_bEnableRecognizedTable, st.m_bEnableMultiRun,
                              st.m_bEnableGenerate,    st.m_bEnableLoadObjects};
        const Byte expected[] = {0, 0, 0, 1, 1, 1, 1, 1};
        for (std::size_t n = 0; n < std::size(flags); ++n)
            EXPECT_EQ(flags[n], expected[n]) << "flag " << n;
        EXPECT_EQ(g.canvases.m_canvas.Width(), 1000);
        EXPECT_EQ(g.canvases.m_canvas.Height(), 1000);
        // The far corner, so the canvas must have been enlarged to the full 1000 x 1000 and
        // cleared to white, not just recoloured where it was.
        EXPECT_EQ(g.canvases.m_canvas.GetPixel(999, 999), kWhite);
        EXPECT_EQ(g.canvases.m_canvas.BkColor(), kWhite);
        EXPECT_GE(g.scrollUpdates, 1);

        // The table opened with every used point on a node of the 40 grid.
        ASSERT_EQ(shown.size(), 3u);
        const int used[] = {2, 5, 1};
        for (int i = 0; i < 3; ++i) {
            // Number, name and five positions, so position l stands in column 2 + l.
            ASSERT_EQ(shown[i].size(), 7u);
            EXPECT_EQ(shown[i][0], QString::number(i + 1));
            for (int l = 0; l < 5; ++l) {
                const QString cell = shown[i][2 + l];
                if (l >= used[i]) {
                    EXPECT_EQ(cell, QStringLiteral("нет")) << i << "/" << l;
                    continue;
                }
                int x = -1, y = -1;
                // sscanf returns how many numbers it read; 2 means the cell has the form "(x x
                // y)".
                ASSERT_EQ(std::sscanf(cell.toUtf8().constData(), "(%d x %d)", &x, &y), 2) << cell.toStdString();
                EXPECT_EQ(x % 40, 0);
                EXPECT_EQ(y % 40, 0);
                EXPECT_TRUE(x >= 0 && x <= 1000 && y >= 0 && y <= 1000);
                if (c.confirmed) {
                    EXPECT_EQ(g.catalogue.entries[i].ptLocalization[l].x, x);
                    EXPECT_EQ(g.catalogue.entries[i].ptLocalization[l].y, y);
                }
            }
        }
        if (!c.confirmed) {
            // The table showed fresh positions, yet the catalogue keeps its old point: positions
            // are written back on OK, not while the table is open.
            EXPECT_EQ(g.catalogue.entries[0].ptLocalization[0].x, 7);
        }
    }
}

TEST_F(MultiObjectCommandsTest, TheOrganizerResultWarnsOnceOfOddAndBlankObjectsBeforeTheSourceTable)
{
    const std::string dir = TempDir().string();
    const auto write = [&](const char* name, const std::string& bytes) { test::WriteBytes(TempDir() / name, bytes); };
    write("blank.obj", "00\n00\n");
    // Three lines of two characters, named as "2 X 3" in the warning: columns come first, as with
    // the 3 x 2 bitmap.
    write("odd.obj", "11\n11\n11\n");
    write("even.obj", "10\n01\n");
    // White pixels count as empty and black ones as elements, so this bitmap is blank while its
    // size is even.
    write("blank.bmp", test::BitmapFile(4, 4, [](int, int) { return kWhite; }));
    write("odd.bmp", test::BitmapFile(3, 2, [](int, int) { return kBlack; }));
    write("even.bmp", test::BitmapFile(2, 2, [](int x, int) { return x == 0 ? kBlack : kWhite; }));
    const struct {
        int type;
        std::vector<const char*> files;  // "gone" files do not exist: their loaders speak for them
        std::vector<std::string> named;  // in the warning, in catalogue order
    } cases[] = {
        {kTextObjects,
         {"even.obj", "odd.obj", "gone.obj", "blank.obj"},
         {"\"odd\" (odd.obj, 2 X 3): нечетный", "\"blank\" (blank.obj, 2 X 2): нет"}},
        {kBitmapObjects,
         {"odd.bmp", "even.bmp", "blank.bmp"},
         {"\"odd\" (odd.bmp, 3 X 2): нечетный", "\"blank\" (blank.bmp, 4 X 4): нет"}},
        {kTextObjects, {"even.obj"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.front());
        test::ContextFixture g;
        OrganizerResult result;
        result.fileType = c.type;
        for (const char* file : c.files)
            result.used.push_back({file, dir, std::string(file).substr(0, std::string(file).find('.')), 1, {}});
        // A count that cannot occur, so the comparison after the call fails if the table was never
        // opened.
        std::size_t messagesAtTable = 99;
        modal.AnswerDialog([&](QDialog& d) {
            messagesAtTable = g.host.messages.size();
            static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
        });
        ApplyOrganizerResult(g.ctx, result);
        EXPECT_TRUE(modal.AllAnswersUsed());
        // One message names the unsuitable objects together, and none appears when there is
        // nothing to name.
        ASSERT_EQ(g.host.messages.size(), c.named.empty() ? 0u : 1u);
        // The number of messages was the same when the table opened, so the warning came before
        // it.
        EXPECT_EQ(messagesAtTable, g.host.messages.size());
        if (c.named.empty())
            continue;
        const std::string& text = g.host.messages.front();
        std::size_t at = 0;
        for (const std::string& part : c.named) {
            // Each search begins where the previous part was found, which checks the order as
            // well. After a miss the position is npos, and the following searches miss too.
            at = text.find(part, at);
            EXPECT_NE(at, std::string::npos) << part << " in " << text;
        }
        EXPECT_EQ(text.find("even"), std::string::npos) << text;
        EXPECT_EQ(text.find("gone"), std::string::npos) << text;
    }
}

TEST_F(MultiObjectCommandsTest, ReopenedSourceTableShowsTheStoredPointsAndPlacingChangesNothing)
{
    // The points are already on nodes of the 40 grid, including the far edge: 1000 is 25 x 40.
    SetCatalogue(kTextObjects, {{"plus.obj", {{40, 80}, {120, 80}}}, {"full.obj", {{1000, 960}}}});
    Rows before, after;
    modal.AnswerDialog([&](QDialog& d) {
        before = ListTexts(d, IDC_SOURCE_LIST);
        // Pressed between two readings of the same open dialog, so a point moved by it would show
        // as a difference.
        static_cast<platform::Dialog&>(d).PressButton(IDC_PLACE_AT_NODES);
        after = ListTexts(d, IDC_SOURCE_LIST);
        static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
    });
    OnSourceTable(f.ctx);
    const Rows expected = {
        Row(1, "plus", {"(40 x 80)", "(120 x 80)", "нет", "нет", "нет"}),
        Row(2, "full", {"(1000 x 960)", "нет", "нет", "нет", "нет"}),
    };
    EXPECT_EQ(before, expected);
    EXPECT_EQ(after, expected);
    EXPECT_EQ(f.catalogue.entries[0].ptLocalization[1].x, 120);
}

TEST_F(MultiObjectCommandsTest, CoordinateControlSeparatesCoincidingAndZeroPoints)
{
    // Three of the five points coincide at (40, 80), across both objects, and the other two have a
    // zero x or a zero y.
    SetCatalogue(kTextObjects, {{"plus.obj", {{40, 80}, {40, 80}, {0, 120}}}, {"full.obj", {{40, 80}, {80, 0}}}});
    Rows shown;
    modal.AnswerDialog([&](QDialog& d) {
        static_cast<platform::Dialog&>(d).PressButton(IDC_CONTROL_COORDINATES);
        shown = ListTexts(d, IDC_SOURCE_LIST);
        static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
    });
    OnSourceTable(f.ctx);
    std::set<QString> distinct;
    int used = 0;
    for (int i = 0; i < 2; ++i)
        for (int l = 0; l < f.catalogue.entries[i].nLocalizations; ++l) {
            const Localization p = f.catalogue.entries[i].ptLocalization[l];
            // An object lies to the left of and above its point, so with a zero in either
            // coordinate it would fall outside the frame.
            EXPECT_NE(p.x, 0);
            EXPECT_NE(p.y, 0);
            // Collects the table's texts. The next check ties each text to the stored point, so
            // five different texts mean five different points.
            distinct.insert(shown[i][2 + l]);
            EXPECT_EQ(shown[i][2 + l], QStringLiteral("(%1 x %2)").arg(p.x).arg(p.y));
            ++used;
        }
    EXPECT_EQ(static_cast<int>(distinct.size()), used);
}

TEST_F(MultiObjectCommandsTest, DoubleClickEditsTheSelectedRowsPositions)
{
    SetCatalogue(kTextObjects, {{"plus.obj", {{40, 80}, {120, 80}}}, {"full.obj", {{200, 200}}}});
    // The dialog acts on the selected row, so the row is selected before the signal is sent, as a
    // real double click would do.
    const auto doubleClick = [](QDialog& d, int row) {
        auto* list = platform::Control<QTreeWidget>(d, IDC_SOURCE_LIST);
        QTreeWidgetItem* item = list->topLevelItem(row);
        if (row >= 0) {
            list->setCurrentItem(item);
            item->setSelected(true);
        }
        emit list->itemDoubleClicked(item, 0);
    };
    std::vector<bool> enabled;
    Rows shown;
    // Two answers for nested dialogs. The double click in the first opens the second and returns
    // when that one has closed, so the table read afterwards already shows the edited positions.
    modal.AnswerDialog([&](QDialog& d) {
        doubleClick(d, 0);
        shown = ListTexts(d, IDC_SOURCE_LIST);
        static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
    });
    modal.AnswerDialog([&](QDialog& d) {
        EXPECT_EQ(static_cast<platform::Dialog&>(d).TemplateId(), IDD_POSITIONS);
        for (int n = 0; n < 5; ++n) {
            enabled.push_back(platform::FindControl(d, PositionXId(n))->isEnabled());
            // Holds for the unused places too: their disabled fields show the stored -1.
            EXPECT_EQ(platform::ControlText(*platform::FindControl(d, PositionYId(n))),
                      QString::number(f.catalogue.entries[0].ptLocalization[n].y));
        }
        // Typed values are kept as they are: off the grid, outside the frame.
        ScriptedModal::FillAndOk({{PositionXId(0), "55"}, {PositionYId(0), "1066"}, {PositionXId(1), "0"}})(d);
    });
    OnSourceTable(f.ctx);
    EXPECT_TRUE(modal.AllAnswersUsed());
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false, false}));
    // The second point had only its x typed over, so its y is still 80.
    EXPECT_EQ(shown[0], Row(1, "plus", {"(55 x 1066)", "(0 x 80)", "нет", "нет", "нет"}));
    EXPECT_EQ(f.catalogue.entries[0].ptLocalization[0].x, 55);
    EXPECT_EQ(f.catalogue.entries[0].ptLocalization[0].y, 1066);

    // Without a selected row a double click opens nothing.
    modal.AnswerDialog([&](QDialog& d) {
        auto* list = platform::Control<QTreeWidget>(d, IDC_SOURCE_LIST);
        list->clearSelection();
        // The signal names an existing row while nothing is selected, which shows that the
        // selection decides and not the row clicked.
        emit list->itemDoubleClicked(list->topLevelItem(1), 0);
        static_cast<platform::Dialog&>(d).PressButton(platform::IDCANCEL);
    });
    OnSourceTable(f.ctx);
    // A positions dialog opened here would have found no queued answer and been counted.
    EXPECT_EQ(modal.UnansweredDialogs(), 0);
    EXPECT_TRUE(modal.AllAnswersUsed());
}

TEST_F(MultiObjectCommandsTest, GenerationPlacesEachObjectAboveAndLeftOfItsPoint)
{
    struct Case {
        const char* name;
        std::vector<Placed> objects;
        // The exact result over the used frame, not a selection of elements to look for.
        std::set<std::pair<int, int>> ones;  // (row, column)
    };
    // In the second case the plus covers rows 78 to 80 and columns 38 to 40. Its zeros count too:
    // they clear (78, 38), which the full block had set. In the third, the block at (1, 2) spans
    // rows -1 to 1 and columns -2 to 0, leaving (0, 0) and (1, 0). The one at (1001, 1000) loses
    // column 1000 and keeps six elements.
    const std::vector<Case> cases = {
        {"a 3 x 3 object at (40, 80)", {{"plus.obj", {{40, 80}}}}, {{77, 38}, {78, 37}, {78, 38}, {78, 39}, {79, 38}}},
        {"the later object wins inside its rectangle",
         {{"full.obj", {{40, 80}}}, {"plus.obj", {{41, 81}}}},
         {{77, 37},
          {77, 38},
          {77, 39},
          {78, 37},
          {79, 37},  // what is left of the full block
          {78, 39},
          {79, 38},
          {79, 39},
          {79, 40},
          {80, 39}}},
        {"points outside the frame clip, typed ones at the ends of int draw nothing",
         {{"full.obj", {{1, 2}, {1001, 1000}, {0, 0}, {kIntMin, 500}, {500, kIntMax}}}},
         {{0, 0}, {1, 0}, {997, 998}, {997, 999}, {998, 998}, {998, 999}, {999, 998}, {999, 999}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one context, so the exact comparison also shows that generating clears
        // the previous frame.
        SetCatalogue(kTextObjects, c.objects);
        f.host.waitShown = 0;
        OnGenerateFrame(f.ctx);
        EXPECT_EQ(FrameOnes(), c.ones);
        EXPECT_EQ(f.state->m_bFrameLoaded, 1);
        // Depth zero means that each wait cursor put up was taken down again; the next check makes
        // sure there was one.
        EXPECT_EQ(f.host.waitDepth, 0);
        EXPECT_GE(f.host.waitShown, 1);
        for (const auto& [row, col] : c.ones) {
            // GetPixel takes x first, so column and row change places. The drawing must be on both
            // the display canvas and the generated one.
            EXPECT_EQ(f.canvases.m_canvas.GetPixel(col, row), kBlack);
            EXPECT_EQ(f.canvases.m_genCanvas.GetPixel(col, row), kBlack);
        }
    }
    EXPECT_TRUE(f.host.messages.empty());
}

// Before a source table was ever confirmed, generation offers it first: placed and
// confirmed, the frame shows the objects; cancelled, the program says why and the
// frame stays as it was.
TEST_F(MultiObjectCommandsTest, GenerationWithoutAConfirmedTableOpensTheTableFirst)
{
    // The confirmed case has to stay last: the call after the loop relies on the confirmation it
    // leaves behind.
    const struct {
        const char* name;
        ScriptedModal::DialogAnswer answer;
        bool generated;
    } cases[] = {
        {"cancelled", ScriptedModal::PressCancel(), false},
        {"placed and confirmed",
         [](QDialog& d) {
             static_cast<platform::Dialog&>(d).PressButton(IDC_PLACE_AT_NODES);
             static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // At (0, 0) both objects would lie outside the frame and draw nothing, so ones in the
        // frame prove that the table has placed them.
        SetCatalogue(kTextObjects, {{"plus4.obj", {{0, 0}}}, {"diagonal4.obj", {{0, 0}}}});
        f.catalogue.bPlacementsSet = false;  // as the organizer leaves it
        f.state->m_nFrameRows = f.state->m_nFrameCols = 1000;
        // Clears the frame by hand, so that after Cancel an empty frame means nothing was drawn.
        for (int i = 0; i < 1000; ++i)
            std::fill_n(f.state->m_frame[i], 1000, Byte{0});
        f.host.messages.clear();
        int tables = 0;
        modal.AnswerDialog([&](QDialog& d) {
            tables += static_cast<platform::Dialog&>(d).TemplateId() == IDD_SOURCE_TABLE ? 1 : 0;
            c.answer(d);
        });
        OnGenerateFrame(f.ctx);
        EXPECT_TRUE(modal.AllAnswersUsed());
        EXPECT_EQ(tables, 1);
        EXPECT_EQ(f.catalogue.bPlacementsSet, c.generated);
        EXPECT_EQ(FrameOnes().empty(), !c.generated);
        EXPECT_EQ(f.host.messages,
                  c.generated ? std::vector<std::string>{} : std::vector<std::string>{kNoPlacementsMessage});
    }
    // Confirmed once, generation asks no more.
    OnGenerateFrame(f.ctx);
    // No dialog answer is queued for this call, which would be needed if the table opened again.
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_FALSE(FrameOnes().empty());
}

TEST_F(MultiObjectCommandsTest, MultiRunFindsEachObjectWhereItWasPlacedWithEitherVariant)
{
    struct Case {
        int variant;
        const char* message;
    };
    const Case cases[] = {{0, "Параллельный алгоритм"}, {1, "Последовательный алгоритм"}};
    SetCatalogue(kTextObjects, {{"plus4.obj", {{40, 80}}}, {"diagonal4.obj", {{120, 80}}}});
    // Generated once: both variants search the same frame, so neither run may spoil it for the
    // next.
    OnGenerateFrame(f.ctx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        f.host.messages.clear();
        f.state->m_nMultiVariant = c.variant;
        // From 10:59:50 to 11:00:05, or 39590 to 39605 seconds, across a change of the hour: 15
        // seconds.
        const Rows table = RunAndReadTable(10 * 3600 + 59 * 60 + 50, 11 * 3600 + 5);
        const Rows expected = {
            Row(1, "plus4", {"(40 x 80)", "нет", "нет", "нет", "нет"}),
            Row(2, "diagonal4", {"(120 x 80)", "нет", "нет", "нет", "нет"}),
        };
        EXPECT_EQ(table, expected);
        EXPECT_EQ(f.host.messages, (std::vector<std::string>{c.message, "0 часов 0 минут 15 секунд"}));
        EXPECT_EQ(f.host.waitDepth, 0);
        EXPECT_EQ(f.state->m_bFrameLoaded, 1);
        // The 4 x 4 object at (40, 80) covers columns 36 to 39 and rows 76 to 79, so this pixel
        // was black after generating. The run clears it on the display and keeps it on the
        // generated canvas.
        EXPECT_EQ(f.canvases.m_canvas.GetPixel(38, 78), kWhite);
        EXPECT_EQ(f.canvases.m_genCanvas.GetPixel(38, 78), kBlack);  // the display is cleared
    }
}

// The window is asked to close while the run's last dialog is up: it stays until
// the run has ended, then closes.
TEST_F(MultiObjectCommandsTest, ACloseRequestDuringTheRunIsCarriedOutWhenItEnds)
{
    SetCatalogue(kTextObjects, {{"plus4.obj", {{40, 80}}}});
    OnGenerateFrame(f.ctx);
    QWidget window;
    window.show();
    bool openDuringRun = false;
    modal.AnswerDialog([&](QDialog& d) {
        platform::CloseRequests::Request(window);
        // Gives a pending close its chance while the run is still going on, so the window staying
        // visible means the request was held back.
        QCoreApplication::processEvents();
        openDuringRun = window.isVisible();
        static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
    });
    int second = 0;
    OnMultiRun(f.ctx, [&] { return second++; });
    EXPECT_TRUE(modal.AllAnswersUsed());
    EXPECT_TRUE(openDuringRun);
    // The close is not carried out inside OnMultiRun. It comes with the next round of events, run
    // just below.
    EXPECT_TRUE(window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MultiObjectCommandsTest, BothLocalizationTablesCopyAsTabSeparatedText)
{
    SetCatalogue(kTextObjects, {{"plus4.obj", {{40, 80}}}, {"diagonal4.obj", {{120, 80}, {200, 240}}}});
    OnGenerateFrame(f.ctx);
    // Fills the recognized table, which is the first of the two opened below.
    RunAndReadTable();
    const std::pair<int, void (*)(MorvekContext&)> tables[] = {{IDC_RECOGNIZED_LIST, &OnRecognizedTable},
                                                               {IDC_SOURCE_LIST, &OnSourceTable}};
    for (const auto& [listId, open] : tables) {
        SCOPED_TRACE(listId);
        Rows shown;
        Rows copied;
        // C++17 does not let a lambda capture a structured binding, so the id is copied under the
        // same name.
        modal.AnswerDialog([&, listId = listId](QDialog& d) {
            shown = ListTexts(d, listId);
            auto* list = platform::Control<QTreeWidget>(d, listId);
            // The shortcut is meant for the list that has the focus, so the dialog is made active
            // and the list focused before the key is sent.
            QApplication::setActiveWindow(&d);
            list->setFocus();
            // Without this, text left from the first table could pass for a copy of the second.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
            for (const QString& line : QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts)) {
                const QStringList cells = line.split(u'\t');
                copied.emplace_back(cells.begin(), cells.end());
            }
            static_cast<platform::Dialog&>(d).PressButton(platform::IDCANCEL);
        });
        open(f.ctx);
        // The copied text has a heading line on top of the rows.
        ASSERT_EQ(copied.size(), shown.size() + 1);
        EXPECT_EQ(copied.front(), (std::vector<QString>{"№", "Имя", "1", "2", "3", "4", "5"}));
        EXPECT_EQ(Rows(copied.begin() + 1, copied.end()), shown);
        EXPECT_EQ(shown.at(1).at(3), QStringLiteral("(200 x 240)"));
    }
}

TEST_F(MultiObjectCommandsTest, MoreThanFiveOccurrencesKeepTheFirstFiveInRowMajorOrder)
{
    // One file under two names: six placements, each row lists the same five.
    SetCatalogue(kTextObjects, {{"plus4.obj", {{200, 200}, {100, 300}, {300, 100}}},
                                {"plus4.obj", {{100, 100}, {50, 400}, {400, 50}}}});
    OnGenerateFrame(f.ctx);
    const Rows table = RunAndReadTable();
    ASSERT_EQ(table.size(), 2u);
    // The order goes by y, then by x: 50, then 100 with x 100 before 300, then 200 and 300. The
    // sixth placement, (50 x 400), comes last and is dropped.
    const std::vector<QString> five = {"(400 x 50)", "(100 x 100)", "(300 x 100)", "(200 x 200)", "(100 x 300)"};
    for (const auto& row : table)
        EXPECT_EQ(std::vector<QString>(row.begin() + 2, row.end()), five);
}

TEST_F(MultiObjectCommandsTest, AnUnreadableObjectLeavesItsRowUnsetAndTheRunGoesOn)
{
    SetCatalogue(kTextObjects,
                 {{"plus4.obj", {{40, 80}}}, {"missing.obj", {{120, 80}}}, {"diagonal4.obj", {{200, 80}}}});
    OnGenerateFrame(f.ctx);
    ASSERT_EQ(f.host.messages.size(), 1u);  // the reader's message while drawing
    const Rows table = RunAndReadTable();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0][2], QStringLiteral("(40 x 80)"));
    EXPECT_EQ(table[1], Row(2, "missing", {"нет", "нет", "нет", "нет", "нет"}));
    EXPECT_EQ(table[2][2], QStringLiteral("(200 x 80)"));
    // One message from drawing, then three from the run: the algorithm's name, the reader's
    // complaint and the elapsed time. The complaint is therefore at index 2.
    EXPECT_EQ(f.host.messages.size(), 4u);
    EXPECT_NE(f.host.messages[2].find("missing.obj"), std::string::npos);
}

TEST_F(MultiObjectCommandsTest, RecognizedTableBeforeAnyRunAndAfterASecondRun)
{
    SetCatalogue(kTextObjects, {{"plus4.obj", {{40, 80}, {80, 80}}}, {"full4.obj", {{400, 400}}}});
    Rows table;
    modal.AnswerDialog(ReadTable(table, IDC_RECOGNIZED_LIST, platform::IDCANCEL));
    OnRecognizedTable(f.ctx);
    EXPECT_EQ(table, (Rows{Row(1, "plus4", {"нет", "нет", "нет", "нет", "нет"}),
                           Row(2, "full4", {"нет", "нет", "нет", "нет", "нет"})}));

    OnGenerateFrame(f.ctx);
    const Rows first = RunAndReadTable();
    const Rows second = RunAndReadTable();  // the generated frame is searched again
    // The third hit comes from the full4 block at (400, 400): the plus is found inside it, as
    // further ones around its shape do not rule out a match.
    EXPECT_EQ(first[0], Row(1, "plus4", {"(40 x 80)", "(80 x 80)", "(400 x 400)", "нет", "нет"}));
    EXPECT_EQ(second, first);
    modal.AnswerDialog(ReadTable(table, IDC_RECOGNIZED_LIST));
    OnRecognizedTable(f.ctx);
    // Opened by its command, the table shows the stored result of the last run without searching
    // again.
    EXPECT_EQ(table, first);
}

TEST_F(MultiObjectCommandsTest, EmptyCatalogueRunsToTheTimeAndAnEmptyTable)
{
    SetCatalogue(kTextObjects, {});
    // 3723 seconds are 3600 + 2 * 60 + 3. The table still opens with no objects, since the
    // helper's queued answer has to read it.
    const Rows table = RunAndReadTable(0, 3723);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(f.host.messages, (std::vector<std::string>{"Параллельный алгоритм", "1 часов 2 минут 3 секунд"}));
}

TEST_F(MultiObjectCommandsTest, BitmapObjectsAreCopiedUnchangedAndFoundWhereTheyWerePlaced)
{
    // One character per pixel: 1 is black, 0 white and r red. The red one is in the third row,
    // second column.
    test::WriteFile(TempDir() / "ring.bmp", test::Bitmap24({"1111", "1001", "1r01", "1111"}));
    test::WriteFile(TempDir() / "dot.bmp", test::Bitmap24({"11", "11"}));
    // The second ring at (1001, 1000) sticks out of the frame by one column, on purpose.
    SetCatalogue(kBitmapObjects, {{"ring.bmp", {{40, 80}, {1001, 1000}}}, {"dot.bmp", {{120, 80}}}},
                 TempDir().string());
    OnGenerateFrame(f.ctx);
    EXPECT_TRUE(f.host.messages.empty());

    // The ring covers rows 76..79 and columns 36..39; its red pixel stays red
    // and is no element of the frame.
    std::set<std::pair<int, int>> ones;
    for (int c = 0; c < 4; ++c) {
        ones.insert({76, 36 + c});
        ones.insert({79, 36 + c});
    }
    ones.insert({77, 36});
    ones.insert({78, 36});
    ones.insert({77, 39});
    ones.insert({78, 39});
    for (int r = 996; r < 1000; ++r)  // clipped at the right edge: three columns left
        for (int c = 997; c < 1000; ++c)
            if (r == 996 || r == 999 || c == 997)
                ones.insert({r, c});
    // The 2 x 2 dot at (120, 80).
    for (int r = 78; r < 80; ++r)
        for (int c = 118; c < 120; ++c)
            ones.insert({r, c});
    EXPECT_EQ(FrameOnes(), ones);
    for (const platform::Canvas* canvas : {&f.canvases.m_canvas, &f.canvases.m_genCanvas}) {
        // Row 76 + 2 and column 36 + 1 of the ring at (40, 80). The colour reaches both canvases
        // although the element counts as zero in the frame.
        EXPECT_EQ(canvas->GetPixel(37, 78), platform::Rgb(255, 0, 0));
        EXPECT_EQ(canvas->GetPixel(37, 77), kWhite);
        EXPECT_EQ(canvas->GetPixel(36, 76), kBlack);
    }

    const Rows table = RunAndReadTable();
    // The ring cut off at the right edge is not reported: its last column is missing from the
    // frame.
    EXPECT_EQ(table, (Rows{Row(1, "ring", {"(40 x 80)", "нет", "нет", "нет", "нет"}),
                           Row(2, "dot", {"(120 x 80)", "нет", "нет", "нет", "нет"})}));
}

TEST(ElapsedTimeTest, HoursMinutesAndSecondsOfTheRun)
{
    struct Case {
        int start, end;
        const char* text;
    };
    // The last case starts 10 seconds before midnight and ends 5 after it. The plain difference
    // would be negative, so the day of 86400 seconds has to be added.
    const Case cases[] = {
        {10 * 3600 + 59 * 60 + 50, 11 * 3600 + 5, "0 часов 0 минут 15 секунд"},
        {500, 500, "0 часов 0 минут 0 секунд"},
        {0, 3600 + 2 * 60 + 3, "1 часов 2 минут 3 секунд"},
        {86390, 5, "0 часов 0 минут 15 секунд"},  // past midnight
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElapsedTimeText(c.start, c.end), c.text) << c.start << " -> " << c.end;
    const int now = SystemSecondsOfDay();
    // The real clock can be checked only for its range, 0 to 86399.
    EXPECT_TRUE(now >= 0 && now < 86400);
}

}  // namespace
