/*
 * Drives the whole program by command id and checks what a user would see: enabled commands,
 * status panes, canvas pixels, messages and the processor state behind them. Dialog answers are
 * queued on the scripted modal before the command that opens the dialog, because Exec returns
 * after the dialog has closed. Recognition results are compared with LiteralRun, which loads the
 * same example files into a state of its own and calls the engine directly. Both sides share the
 * global status texts, so LiteralRun puts them back when it is done.
 */
#include <QKeyEvent>
#include <QScrollBar>

#include "MorvekAppFixture.h"
#include "MorvekDoc.h"
#include "MultiObjectCommands.h"
#include "MultiObjectTemplates.h"
#include "OrganizerTemplate.h"
#include <QListWidget>
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/StatusTexts.h"
#include "morvek2/io/MatrixFiles.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"

using namespace morvek2;
using namespace morvek2::test;
using namespace platform;

namespace {

// Switched on and off as a group: the load test walks this list after start, between the loads
// that follow a reset, and once the last file is in.
const int kAlgorithmCommands[] = {ID_PARALLEL, ID_SEQUENTIAL, ID_STEP_MODE, ID_ELEMENT_VIEW, ID_CHECKPOINTS};

// The same files through the literal engine.
struct LiteralRun {
    // A state of its own, so nothing this run writes reaches the processor of the program under
    // test. The tests read it after construction.
    std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    NullHost host;

    // The constructor does the whole run. File names go through ExampleFile, which puts the
    // examples folder in front of whatever it gets, so unlike MorvekAppFixture::Load this takes no
    // path with a folder.
    LiteralRun(const char* frame, const char* object, const char* mask, bool parallel)
    {
        // The readers set the status texts, which belong to the program under test.
        const std::string saved[] = {g_strFrameStatus, g_strObjectStatus, g_strMaskStatus};
        LoadFrameFile(*st, host, ExampleFile(frame).toStdString(), "f");
        LoadObjectFile(*st, host, ExampleFile(object).toStdString(), "o");
        LoadMaskFile(*st, host, ExampleFile(mask).toStdString(), "m");
        // A run command does its preparation behind one id. Called directly, the engine takes two
        // steps in this order: media first, then the chosen algorithm.
        InitMedia(*st, host);
        if (parallel)
            RunParallel(*st, host);
        else
            RunSequential(*st, host);
        // Restored after the run, not right after the loads, so a status text changed at any point
        // above is undone.
        g_strFrameStatus = saved[0];
        g_strObjectStatus = saved[1];
        g_strMaskStatus = saved[2];
    }
};

// Counts nonzero buffer elements within the frame's used size. It leaves out the extra rows and
// columns that SameBuffer compares.
int Marks(const ProcessorState& st)
{
    int n = 0;
    for (int i = 0; i < st.m_nFrameRows; ++i)
        for (int j = 0; j < st.m_nFrameCols; ++j)
            n += st.m_buffer[i][j] != 0;
    return n;
}

// Compares two rows and two columns beyond the frame size, so a 40 x 60 frame is checked over 42 x
// 62 elements. The bounds come from the first state alone: both must hold a frame of the same
// size.
bool SameBuffer(const ProcessorState& a, const ProcessorState& b)
{
    for (int i = 0; i < a.m_nFrameRows + 2; ++i)
        for (int j = 0; j < a.m_nFrameCols + 2; ++j)
            if (a.m_buffer[i][j] != b.m_buffer[i][j])
                return false;
    return true;
}

}  // namespace

TEST(MorvekView, LoadsThroughTheFileDialogsSetPanesAndEnableTheAlgorithm)
{
    MorvekAppFixture f;
    // Right after start the loaded flags are set, so the frame alone enables the runs.
    ASSERT_TRUE(f.Load(ID_LOAD_FRAME, "frame-40x60.bit"));
    EXPECT_EQ(f.St().m_nFrameRows, 40);
    EXPECT_EQ(f.St().m_nFrameCols, 60);
    EXPECT_EQ(f.St().m_nDisplayMode, 0);
    EXPECT_EQ(f.View().Canvases().m_canvas.GetPixel(0, 0), Rgb(192, 192, 192));
    // Sixteen pixels per element. QSize takes the width first, so the 60 columns give 960 and the
    // 40 rows give 640.
    EXPECT_EQ(f.View().TotalSize(), QSize(60 * 16, 40 * 16));
    for (int id : kAlgorithmCommands)
        EXPECT_TRUE(f.Enabled(id)) << id;
    // Pane texts are brought up to date by the idle pass. PaneText is asked of the frame directly,
    // past the fixture helpers that run that pass themselves.
    f.Idle();
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), QStringLiteral("FRAME-40X60.BIT (40X60)"));

    // After a reset all three files are needed again.
    ASSERT_TRUE(f.Exec(ID_RESET));
    // One row per file, with the frame last, so the runs have to stay disabled while the object
    // and the mask are already there.
    const struct {
        int command;
        const char* file;
        int pane;
        const char* text;
        int show;
        const char* filter;  // "All files" must offer names without an extension too
    } loads[] = {
        {ID_LOAD_OBJECT, "cross.obj", ID_PANE_OBJECT, "CROSS.OBJ (4X4)", ID_SHOW_OBJECT,
         "Файлы матриц-объектов (*.obj);;Все файлы (*)"},
        {ID_LOAD_MASK, "cross.msk", ID_PANE_MASK, "CROSS.MSK (4X4)", ID_SHOW_MASK,
         "Файлы масок матриц-объектов (*.msk);;Все файлы (*)"},
        {ID_LOAD_FRAME, "frame-40x60.bit", ID_PANE_FRAME, "FRAME-40X60.BIT (40X60)", ID_SHOW_A,
         "Файлы матриц (*.bit);;Все файлы (*)"},
    };
    for (const auto& l : loads) {
        // Checked ahead of each load, that is with none, one and two of the three files in place.
        for (int id : kAlgorithmCommands)
            EXPECT_FALSE(f.Enabled(id)) << id << " before " << l.file;
        EXPECT_FALSE(f.Enabled(l.show));
        ASSERT_TRUE(f.Load(l.command, l.file));
        // back() on an empty list is undefined, so the test has to stop here if no file dialog was
        // opened.
        ASSERT_FALSE(f.modal.FileRequests().empty());
        EXPECT_EQ(f.modal.FileRequests().back().filter, QString::fromUtf8(l.filter));
        f.Idle();
        EXPECT_EQ(f.Frame().PaneText(l.pane), QString::fromUtf8(l.text));
        // The flags are indexed by the distance of the command id from ID_SHOW_A, whose own flag
        // is element 0. Renumbering the show commands would break this.
        EXPECT_TRUE(f.St().m_bEnableShow[l.show - ID_SHOW_A]);
    }
    for (int id : kAlgorithmCommands)
        EXPECT_TRUE(f.Enabled(id)) << id;
    EXPECT_TRUE(f.modal.MessageBoxes().empty());
    EXPECT_TRUE(f.modal.AllAnswersUsed());
}

// The multi-object flags are raised by hand first, so that the load has something to switch off.
// Each command gets a fresh program, since the first successful load would already have done the
// work for the others.
TEST(MorvekView, ALoadPutsTheProgramInSingleObjectWork)
{
    const int multi[] = {ID_SOURCE_TABLE, ID_RECOGNIZED_TABLE, ID_LOAD_OBJECTS, ID_MULTI_RUN, ID_GENERATE};
    for (int command : {ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK}) {
        MorvekAppFixture f;
        ProcessorControls st = f.St();
        st.m_bEnableSourceTable = st.m_bEnableRecognizedTable = st.m_bEnableMultiRun = st.m_bEnableGenerate = 1;
        // The mask command is answered with cross.obj as well. A load that succeeds is enough
        // here; whether the mask fits is not looked at until a run.
        ASSERT_TRUE(f.Load(command, command == ID_LOAD_FRAME ? "frame-40x60.bit" : "cross.obj"));
        for (int id : multi)
            EXPECT_FALSE(f.Enabled(id)) << command << " " << id;
    }
}

TEST(MorvekView, CancelledOrUnreadableFileChangesNothing)
{
    MorvekAppFixture f;
    f.modal.AnswerOpenFile(std::nullopt);
    // True although the dialog was cancelled: Exec tells whether the command was enabled, not
    // whether a file was loaded.
    ASSERT_TRUE(f.Exec(ID_LOAD_FRAME));
    f.modal.AnswerOpenFile(QStringLiteral(LABS_SOURCE_DIR "/examples/no-such-frame.bit"));
    ASSERT_TRUE(f.Exec(ID_LOAD_FRAME));
    // Exactly one message for two attempts: the cancelled dialog is silent, the file that cannot
    // be read is reported.
    EXPECT_EQ(f.modal.MessageTexts(), QStringList{QStringLiteral("Файл матрицы ||A|| не найдет")});
    EXPECT_EQ(f.modal.MessageBoxes()[0].caption, QStringLiteral("Моделирование спец процессора - идентификатора"));
    // Still the size the program starts with.
    EXPECT_EQ(f.St().m_nFrameRows, 1000);
    EXPECT_EQ(f.St().m_bEnableLoadObjects, 1);
    // A frame that did load would have enabled this at once, as the first test shows, so a
    // disabled run means that neither attempt counted as a load.
    EXPECT_FALSE(f.Enabled(ID_PARALLEL));
    f.Idle();
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), QStringLiteral("Кадр"));
}

TEST(MorvekView, ParallelAndSequentialRunsMarkWhatTheLiteralEngineMarks)
{
    const struct {
        const char* object;
        const char* mask;
    } objects[] = {{"cross.obj", "cross.msk"}, {"ring.obj", "ring.msk"}};
    // Two objects by two algorithms, each in a fresh program, so no buffer is left over from the
    // run before.
    for (const auto& o : objects)
        for (bool parallel : {true, false}) {
            MorvekAppFixture f;
            f.Load(ID_LOAD_FRAME, "frame-40x60.bit");
            f.Load(ID_LOAD_OBJECT, o.object);
            f.Load(ID_LOAD_MASK, o.mask);
            EXPECT_FALSE(f.Enabled(ID_SHOW_RESULT));
            ASSERT_TRUE(f.Exec(parallel ? ID_PARALLEL : ID_SEQUENTIAL));
            EXPECT_TRUE(f.Enabled(ID_SHOW_RESULT)) << o.object;
            LiteralRun literal("frame-40x60.bit", o.object, o.mask, parallel);
            // Two empty buffers would also compare equal, so the engine must have marked something
            // before the comparison means anything.
            EXPECT_GT(Marks(*literal.st), 0) << o.object;
            EXPECT_TRUE(SameBuffer(f.Observed(), *literal.st)) << o.object << " parallel " << parallel;
            // The result outlines the occurrences in red.
            ASSERT_TRUE(f.Exec(ID_SHOW_RESULT));
            const QImage& image = f.View().Canvases().m_canvas.Image();
            bool red = false;
            for (int y = 0; y < image.height() && !red; ++y)
                for (int x = 0; x < image.width() && !red; ++x)
                    red = QColor(image.pixel(x, y)) == QColor(255, 0, 0);
            EXPECT_TRUE(red) << o.object;
            EXPECT_TRUE(f.modal.MessageBoxes().empty());
        }
}

TEST(MorvekView, RefusedSizesShowTheMessagesAndDisableTheRuns)
{
    // The first mask is 40 x 60: even, but not the object's 4 x 4, so only the mismatch is
    // reported. In the second case object and mask are the same odd file and agree in size. In the
    // third the mask is both different and odd, which gives two messages with the mismatch first.
    const struct {
        const char* object;
        const char* mask;
        QStringList messages;
    } cases[] = {
        {"cross.obj", "frame-40x60.bit", {QString::fromUtf8(kMaskMismatchMessage)}},
        {LABS_TESTDATA_DIR "/odd.obj", LABS_TESTDATA_DIR "/odd.obj", {QString::fromUtf8(kOddSizeMessage)}},
        {"cross.obj",
         LABS_TESTDATA_DIR "/odd.obj",
         {QString::fromUtf8(kMaskMismatchMessage), QString::fromUtf8(kOddSizeMessage)}},
    };
    for (const auto& c : cases)
        for (int run : {ID_PARALLEL, ID_SEQUENTIAL, ID_STEP_MODE}) {
            MorvekAppFixture f;
            f.Load(ID_LOAD_FRAME, "frame-40x60.bit");
            f.Load(ID_LOAD_OBJECT, c.object);
            f.Load(ID_LOAD_MASK, c.mask);
            // The command is still enabled with unsuitable sizes. They are refused when the run
            // starts, not when the files are loaded.
            ASSERT_TRUE(f.Exec(run));
            EXPECT_EQ(f.modal.MessageTexts(), c.messages);
            for (int id : {ID_PARALLEL, ID_SEQUENTIAL, ID_STEP_MODE, ID_SHOW_RESULT, ID_ELEMENT_VIEW})
                EXPECT_FALSE(f.Enabled(id)) << run << " " << id;
            // No worker: nothing for these two to act on.
            EXPECT_FALSE(f.Enabled(ID_NEXT_STEP));
            EXPECT_FALSE(f.Enabled(ID_STOP));
            EXPECT_FALSE(f.View().Stepping().HasWorker());
        }
}

TEST(MorvekView, ResetClearsFlagsAndMediaButKeepsTheMatrices)
{
    MorvekAppFixture f;
    f.LoadCross();
    ASSERT_TRUE(f.Exec(ID_PARALLEL));
    ASSERT_TRUE(f.Exec(ID_RESET));
    const ProcessorState& st = f.Observed();
    EXPECT_EQ(st.m_bFrameLoaded + st.m_bObjectLoaded + st.m_bMaskLoaded, 0);
    for (int id : {ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK, ID_RESET})
        EXPECT_TRUE(f.Enabled(id)) << id;
    EXPECT_EQ(st.m_bEnableLoadObjects, 1);
    for (int id : {ID_PARALLEL, ID_SEQUENTIAL, ID_STEP_MODE, ID_SHOW_RESULT, ID_ELEMENT_VIEW, ID_CHECKPOINTS, ID_SHOW_A,
                   ID_SHOW_B, ID_SHOW_C, ID_SHOW_BUFFER, ID_SHOW_OBJECT, ID_SHOW_MASK})
        EXPECT_FALSE(f.Enabled(id)) << id;
    f.Idle();
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_FRAME), QStringLiteral("Кадр"));
    EXPECT_EQ(f.Frame().PaneText(ID_PANE_MASK), QStringLiteral("Маска"));
    // Supplies a second copy of the frame matrix to compare with; the marks of this run are not
    // used.
    LiteralRun literal("frame-40x60.bit", "cross.obj", "cross.msk", true);
    int bits = 0;
    // Counts elements that differ from the freshly loaded frame, whatever the name says, so zero
    // means the matrix survived the reset.
    int frameOnes = 0;
    for (int i = 0; i < st.m_nFrameRows; ++i)
        for (int j = 0; j < st.m_nFrameCols; ++j) {
            bits += st.m_mediumA[i][j].bit + st.m_buffer[i][j];
            frameOnes += st.m_frame[i][j] != literal.st->m_frame[i][j];
        }
    EXPECT_EQ(bits, 0);
    EXPECT_EQ(frameOnes, 0);
    EXPECT_EQ(st.m_nFrameRows, 40);
    EXPECT_EQ(st.m_nObjRows, 4);
    EXPECT_EQ(st.m_nMaskCols, 4);
}

TEST(MorvekView, ScrollLockPressesSwitchTheMultiObjectVariant)
{
    MorvekAppFixture f;
    EXPECT_EQ(f.St().m_nMultiVariant, 0);
    for (int expected : {1, 0, 1}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_ScrollLock, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the variant can be read straight away.
        // From 0 the three presses give 1, 0 and 1.
        QCoreApplication::sendEvent(&f.View(), &press);
        EXPECT_EQ(f.St().m_nMultiVariant, expected);
    }
}

TEST(MorvekView, ScrollRangeFollowsTheDisplayModeAndPaintCopiesTheVisiblePart)
{
    MorvekAppFixture f;
    // At start one pixel per element of the 1000 x 1000 frame.
    EXPECT_EQ(f.View().TotalSize(), QSize(1000, 1000));
    f.Load(ID_LOAD_FRAME, "frame-40x60.bit");
    EXPECT_EQ(f.View().TotalSize(), QSize(960, 640));

    // The view has to be smaller than the 960 x 640 picture, otherwise there would be no range to
    // scroll to (450, 350).
    f.View().resize(300, 200);
    // Painted straight onto the canvas, so the pixel can appear in the grabbed view only if
    // painting copies from there.
    f.View().Canvases().m_canvas.SetPixel(500, 400, Rgb(255, 0, 0));
    f.View().ScrollToPosition({450, 350});
    const QPoint at = f.View().ScrollPosition();
    EXPECT_EQ(at, QPoint(450, 350));
    const QImage shot = f.View().grab().toImage();
    // Canvas point (500, 400) less the scroll position (450, 350) is (50, 50) in the view. The
    // grey neighbour checked next rules out a shift by one pixel.
    EXPECT_EQ(QColor(shot.pixel(50, 50)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(49, 50)), QColor(192, 192, 192));
}

TEST(MorvekView, MultiObjectWorkRunsThroughTheOrganizerAndTheCommandIds)
{
    for (int variant : {0, 1}) {
        MorvekAppFixture f;
        if (variant == 1) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_ScrollLock, Qt::NoModifier);
            QCoreApplication::sendEvent(&f.View(), &press);
        }
        for (int id : {ID_SOURCE_TABLE, ID_GENERATE, ID_MULTI_RUN, ID_RECOGNIZED_TABLE})
            EXPECT_FALSE(f.Enabled(id)) << id;

        // The organizer, run in the folder of the example catalogue as a user would:
        // every known text object taken into use.
        const std::filesystem::path before = std::filesystem::current_path();
        // The current folder belongs to the whole process. It is set back right after the command
        // and before the ASSERT, which would leave the test early.
        std::filesystem::current_path(LABS_SOURCE_DIR "/examples/catalogue");
        int known = 0;
        // Both answers are used up within the single ID_LOAD_OBJECTS command, in the order they
        // are queued: the organizer first, then the source table.
        f.modal.AnswerDialog([&known](QDialog& d) {
            auto& dlg = static_cast<Dialog&>(d);
            EXPECT_EQ(dlg.TemplateId(), IDD_ORGANIZER);
            dlg.PressButton(IDC_TYPE_TEXT);
            auto* list = dlg.Item<QListWidget>(IDC_KNOWN_LIST);
            known = list->count();
            for (int row = 0; row < known; ++row) {
                list->setCurrentRow(row);
                dlg.PressButton(IDC_ADD_USED);
            }
            dlg.PressButton(IDOK);
        });
        // The source table that follows: the coordinates checked (no point on the frame's
        // edge, none shared), then kept.
        f.modal.AnswerDialog([](QDialog& d) {
            static_cast<Dialog&>(d).PressButton(IDC_CONTROL_COORDINATES);
            static_cast<Dialog&>(d).PressButton(IDOK);
        });
        const bool organized = f.Exec(ID_LOAD_OBJECTS);
        std::filesystem::current_path(before);
        ASSERT_TRUE(organized);
        // With an empty catalogue the placement loops below would pass without checking anything.
        ASSERT_GT(known, 0);
        EXPECT_EQ(f.View().Catalogue().nObjects, known);

        for (int id : {ID_SOURCE_TABLE, ID_GENERATE, ID_MULTI_RUN, ID_RECOGNIZED_TABLE})
            EXPECT_TRUE(f.Enabled(id)) << id;
        EXPECT_FALSE(f.Enabled(ID_LOAD_FRAME));
        ASSERT_TRUE(f.Exec(ID_GENERATE));
        f.modal.AnswerDialog(ScriptedModal::PressOk());  // the recognised table at the end
        ASSERT_TRUE(f.Exec(ID_MULTI_RUN));
        const QStringList messages = f.modal.MessageTexts();
        // The name of the algorithm and the elapsed time. The second depends on the real clock, so
        // its text is not compared.
        ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(messages[0],
                  variant == 0 ? QStringLiteral("Параллельный алгоритм") : QStringLiteral("Последовательный алгоритм"));
        // Every placement is found where it was put.
        const ObjectCatalogue& cat = f.View().Catalogue();
        int placed = 0;
        for (int k = 0; k < known; ++k)
            for (int n = 0; n < cat.entries[k].nLocalizations; ++n, ++placed) {
                const Localization p = cat.entries[k].ptLocalization[n];
                const Localization* found = f.St().m_recognized[k];
                // The whole row is searched because hits are stored in the order they are met in
                // the frame, which need not be the order of the catalogue's points.
                EXPECT_TRUE(std::any_of(found, found + kMaxLocalizations,
                                        [&](Localization q) { return q.x == p.x && q.y == p.y; }))
                    << cat.entries[k].strName << " at " << p.x << "," << p.y;
            }
        EXPECT_GE(placed, known);
        f.modal.AnswerDialog(ScriptedModal::PressOk());
        ASSERT_TRUE(f.Exec(ID_RECOGNIZED_TABLE));
        // Once at the end of the run and once for the command.
        EXPECT_EQ(f.modal.Log().count(QStringLiteral("dialog 154")), 2);
        EXPECT_TRUE(f.modal.AllAnswersUsed());
    }
}

namespace {

// Notes whether the wait cursor was up while each message box was shown.
class CursorNotingModal : public ScriptedModal {
public:
    int MessageBox(const MessageBoxRequest& request) override
    {
        // Noted before the base class answers, while the cursor is still as the caller left it.
        // overrideCursor() returns null when no wait cursor is set.
        waitCursorOverBox.push_back(QApplication::overrideCursor() != nullptr);
        return ScriptedModal::MessageBox(request);
    }
    std::vector<bool> waitCursorOverBox;
};

}  // namespace

TEST(MorvekView, MessagesOfARunShowWithoutTheWaitCursorAndLeaveNoneBehind)
{
    MorvekAppFixture f;
    // Answers have to be queued here and not on the fixture's modal, which is why f.Load is not
    // used. Declared after the fixture, it is destroyed first.
    CursorNotingModal modal;  // installed over the fixture's for its lifetime
    modal.AnswerOpenFile(ExampleFile("frame-40x60.bit"));
    modal.AnswerOpenFile(ExampleFile("cross.obj"));
    modal.AnswerOpenFile(QStringLiteral(LABS_TESTDATA_DIR "/odd.obj"));
    for (int id : {ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK})
        ASSERT_TRUE(f.Exec(id));
    ASSERT_TRUE(f.Exec(ID_PARALLEL));
    // The odd mask beside the 4 x 4 object gives two messages, mismatch and odd size, hence two
    // entries.
    EXPECT_EQ(modal.waitCursorOverBox, (std::vector<bool>{false, false}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
