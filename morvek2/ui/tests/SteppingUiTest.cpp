/*
 * Drives a stepping run through the program's own commands and checks what the user meets on the
 * way: enabled commands, status text, messages and redrawn canvas. A checkpoint mask, set by a
 * scripted dialog answer or written straight into the state, decides where the run halts.
 * ID_STEP_MODE then starts a worker, ID_NEXT_STEP sends it on from a pause and ID_STOP abandons
 * it. Pauses are entered on the UI thread, so a test has to process events, through WaitFor,
 * before it can see one.
 */
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include "CheckpointDlg.h"
#include "MorvekAppFixture.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/StepRun.h"
#include "platform/Ids.h"

using namespace morvek2;
using namespace morvek2::test;
using namespace platform;

namespace {

// Answers the checkpoint dialog: checks the given steps (after pressing a button, if
// any), then presses the closing button.
ScriptedModal::DialogAnswer Checkpoints(std::vector<int> steps, int first = 0, int close = IDOK)
{
    // Captured by value: the answer runs later, when the dialog opens, and the parameters are gone
    // by then.
    return [steps, first, close](QDialog& d) {
        auto& dlg = static_cast<Dialog&>(d);
        // The button goes first so that the steps are applied on top of it: 0x7FFF, cleared, then
        // step 2 checked gives 1u << 1.
        if (first != 0)
            dlg.PressButton(first);
        // Steps count from 1 and control ids from IDC_STEP_FIRST, hence the - 1. Boxes are only
        // checked here, so steps already set stay set.
        for (int k : steps)
            dlg.Item<QCheckBox>(IDC_STEP_FIRST + k - 1)->setChecked(true);
        dlg.PressButton(close);
    };
}

// Processes events for up to five seconds until the run is in the given state. A negative count
// accepts any number of pauses; a given one tells a new pause from the one before, which the state
// alone cannot do.
bool WaitFor(StepRun& run, StepRunState state, int pauses = -1)
{
    return QTest::qWaitFor([&] { return run.State() == state && (pauses < 0 || run.PauseCount() == pauses); }, 5000);
}

}  // namespace

TEST(SteppingUi, CheckpointDialogExchangesTheMask)
{
    // Step k is bit k - 1 of the mask: step 4 is 1u << 3, and all fifteen steps together are
    // 0x7FFF.
    const struct {
        unsigned before;
        ScriptedModal::DialogAnswer answer;
        unsigned after;
    } cases[] = {
        {0, Checkpoints({4}), 1u << 3},
        {1u << 3, Checkpoints({1, 15}), (1u << 0) | (1u << 3) | (1u << 14)},
        {0, Checkpoints({}, IDC_SELECT_ALL), 0x7FFFu},
        {0x7FFFu, Checkpoints({2}, IDC_CLEAR_ALL), 1u << 1},
        // "Выделить все" then "Отмена": nothing changes.
        {1u << 6, Checkpoints({}, IDC_SELECT_ALL, IDCANCEL), 1u << 6},
    };
    for (const auto& c : cases) {
        // Each case gets its own program, so the dialog count checked below starts from an empty
        // log.
        MorvekAppFixture f;
        f.LoadCross();
        SetCheckpointMask(f.St(), c.before);
        f.modal.AnswerDialog(c.answer);
        ASSERT_TRUE(f.Exec(ID_CHECKPOINTS));
        EXPECT_EQ(CheckpointMask(f.St()), c.after) << c.before;
        EXPECT_EQ(f.modal.Log().count(QStringLiteral("dialog 136")), 1);
    }

    // This dialog is never run modally, so the test calls InitDialog itself before it looks at the
    // controls.
    CCheckpointDlg dlg(0);
    dlg.InitDialog();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Расстановка контрольных точек"));
    for (int k = 1; k <= 15; ++k) {
        auto* box = dlg.Item<QCheckBox>(IDC_STEP_FIRST + k - 1);
        ASSERT_NE(box, nullptr) << k;
        EXPECT_EQ(box->text(), QStringLiteral("Шаг %1").arg(k));
        EXPECT_FALSE(box->isChecked());
    }
}

// Every step text fits its box in the dialog's own font, so none is drawn smaller
// than the others; only a text that needs it reaches past its box, and never beside
// a button.
TEST(SteppingUi, EveryStepTextFitsItsBoxInTheDialogsFont)
{
    CCheckpointDlg dlg(0);
    dlg.InitDialog();
    // The united rectangle also takes in the gap between the two buttons, so a text reaching into
    // that gap fails as well.
    const QRect buttons = dlg.Item(IDOK)->geometry() | dlg.Item(IDCANCEL)->geometry();
    int texts = 0;
    for (const QLabel* text : dlg.findChildren<QLabel*>()) {
        SCOPED_TRACE(text->text().toStdString());
        ++texts;
        EXPECT_EQ(text->font(), dlg.font());
        // With word wrap the text is broken at the label's own width, so a text that needs more
        // lines than the label has room for shows up as a greater height.
        const int flags = static_cast<int>(text->alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs;
        EXPECT_LE(QFontMetrics(dlg.font()).boundingRect(text->rect(), flags, text->text()).height(), text->height());
        EXPECT_FALSE(text->geometry().intersects(buttons));
        EXPECT_LE(text->geometry().right(), buttons.right());
    }
    // Keeps the loop from passing on no labels at all, and shows that the labels measured are just
    // the fifteen step texts.
    EXPECT_EQ(texts, 15);
}

// The object is walked two rows and two columns at a time, so 4 x 4 gives 2 x 2 = 4 windows, and a
// checkpoint on step 4 stops once in each.
TEST(SteppingUi, StepFourOnAFourByFourObjectPausesFourTimesThenFinishes)
{
    MorvekAppFixture f;
    f.LoadCross();
    f.modal.AnswerDialog(Checkpoints({4}));
    ASSERT_TRUE(f.Exec(ID_CHECKPOINTS));
    StepRun& run = f.View().Stepping();

    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    // Multi-object work never runs beside a worker, whatever its flags say.
    f.St().m_bEnableMultiRun = f.St().m_bEnableGenerate = 1;
    // The status bar says where each pause stands: (u, s) walks the row and column pairs,
    // counted from 1 as the step texts count them.
    const QString where[] = {QStringLiteral("(1, 1)"), QStringLiteral("(1, 2)"), QStringLiteral("(2, 1)"),
                             QStringLiteral("(2, 2)")};
    for (int pause = 1; pause <= 4; ++pause) {
        ASSERT_TRUE(WaitFor(run, StepRunState::Paused, pause)) << pause;
        // The status text is read after an idle pass; the other tests here do the same before each
        // reading.
        f.Idle();
        EXPECT_EQ(f.Frame().statusBar()->currentMessage(),
                  QStringLiteral("Остановка перед шагом 4 «По результатам опроса сформировать X'», окно (u, s) = ") +
                      where[pause - 1]);
        // Paused: the run commands stay off, the stepping ones on.
        EXPECT_TRUE(f.Enabled(ID_NEXT_STEP));
        EXPECT_TRUE(f.Enabled(ID_STOP));
        EXPECT_TRUE(f.Enabled(ID_CHECKPOINTS));
        // The state is observable at a pause: the displays may look at it.
        EXPECT_TRUE(f.Enabled(ID_SHOW_B));
        // ID_MULTI_RUN and ID_GENERATE belong in this list because their own flags were set above:
        // only the live run can be what turns them off.
        for (int id : {ID_PARALLEL, ID_SEQUENTIAL, ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK, ID_RESET, ID_MULTI_RUN,
                       ID_GENERATE})
            EXPECT_FALSE(f.Enabled(id)) << id;
        EXPECT_TRUE(f.modal.MessageBoxes().empty());
        // After the fourth pause this lets the run go to its end, which the wait for the worker
        // below relies on.
        ASSERT_TRUE(f.Exec(ID_NEXT_STEP));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.HasWorker(); }, 5000));
    // The count outlives the worker, so it can still be read once the run is over.
    EXPECT_EQ(run.PauseCount(), 4);
    EXPECT_EQ(f.modal.MessageTexts(), QStringList{QStringLiteral("Алгоритм закончен")});
    f.Idle();
    EXPECT_EQ(f.Frame().statusBar()->currentMessage(), QStringLiteral("Готово"));
    for (int id : {ID_PARALLEL, ID_SEQUENTIAL, ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK, ID_RESET})
        EXPECT_TRUE(f.Enabled(id)) << id;
    EXPECT_FALSE(f.Enabled(ID_NEXT_STEP));
    EXPECT_FALSE(f.Enabled(ID_STOP));
    EXPECT_TRUE(f.Enabled(ID_SHOW_RESULT));
    EXPECT_FALSE(f.St().m_bStepping);
}

TEST(SteppingUi, WithoutCheckpointsTheRunGoesStraightToItsEndWithTheParallelResult)
{
    MorvekAppFixture f;
    f.LoadCross();
    ASSERT_TRUE(f.Exec(ID_PARALLEL));
    const ProcessorState& st = f.Observed();
    // Copied out because the stepping run leaves its result in the same m_buffer. Indices 0 to
    // rows + 1 and 0 to columns + 1 are taken, so the margin beyond the frame's own size is
    // compared too.
    std::vector<Byte> parallel;
    for (int i = 0; i < st.m_nFrameRows + 2; ++i)
        parallel.insert(parallel.end(), st.m_buffer[i], st.m_buffer[i] + st.m_nFrameCols + 2);

    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.View().Stepping().HasWorker(); }, 5000));
    EXPECT_EQ(f.View().Stepping().PauseCount(), 0);
    // The list covers the whole test, so a single text also shows that the parallel run before it
    // gave no message.
    EXPECT_EQ(f.modal.MessageTexts(), QStringList{QStringLiteral("Алгоритм закончен")});
    std::vector<Byte> stepped;
    for (int i = 0; i < f.Observed().m_nFrameRows + 2; ++i)
        stepped.insert(stepped.end(), f.Observed().m_buffer[i],
                       f.Observed().m_buffer[i] + f.Observed().m_nFrameCols + 2);
    EXPECT_EQ(stepped, parallel);
    // Two blank buffers would be equal as well; at least one element must be 1 for the comparison
    // to mean something.
    EXPECT_NE(std::count(stepped.begin(), stepped.end(), Byte{1}), 0);
}

TEST(SteppingUi, APauseRedrawsTheShownMatrix)
{
    MorvekAppFixture f;
    f.LoadCross();
    ASSERT_TRUE(f.Exec(ID_SHOW_A));
    platform::Canvas& canvas = f.View().Canvases().m_canvas;
    // A pixel of this colour stands for the old picture: once it has gone, the canvas was drawn
    // over.
    const Color marker = Rgb(1, 2, 3);
    SetCheckpointMask(f.St(), 1u << 3);
    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    // The start itself draws nothing; the pause does.
    canvas.SetPixel(5, 5, marker);
    ASSERT_TRUE(WaitFor(f.View().Stepping(), StepRunState::Paused, 1));
    EXPECT_NE(canvas.GetPixel(5, 5), marker);
    EXPECT_TRUE(f.Checked(ID_SHOW_A));
    ASSERT_TRUE(f.Exec(ID_STOP));
}

TEST(SteppingUi, WhileTheWorkerRunsNothingReadsOrRewritesTheStateAndAPausedRunMayBeRestarted)
{
    MorvekAppFixture f;
    f.LoadCross();
    ASSERT_TRUE(f.Exec(ID_PARALLEL));  // a result to show, so that flag alone would allow it
    SetCheckpointMask(f.St(), 1u << 0);
    StepRun& run = f.View().Stepping();
    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    // The pause is entered on the UI thread: until events are processed the worker counts
    // as running.
    ASSERT_EQ(run.State(), StepRunState::Running);
    // No events are processed between the start and these checks, so the run cannot slip into its
    // pause halfway through the list.
    for (int id : {ID_SHOW_A, ID_SHOW_B, ID_SHOW_C, ID_SHOW_BUFFER, ID_SHOW_OBJECT, ID_SHOW_MASK, ID_SHOW_RESULT,
                   ID_ELEMENT_VIEW, ID_RESET, ID_STEP_MODE, ID_PARALLEL, ID_SEQUENTIAL})
        EXPECT_FALSE(f.Enabled(id)) << id;
    EXPECT_TRUE(f.Enabled(ID_CHECKPOINTS));

    ASSERT_TRUE(WaitFor(run, StepRunState::Paused, 1));
    for (int id : {ID_SHOW_A, ID_SHOW_RESULT, ID_ELEMENT_VIEW, ID_STEP_MODE})
        EXPECT_TRUE(f.Enabled(id)) << id;
    // A second start abandons the paused run and begins again.
    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    ASSERT_TRUE(WaitFor(run, StepRunState::Paused, 1));
    ASSERT_TRUE(f.Exec(ID_STOP));
    EXPECT_FALSE(run.HasWorker());
}

TEST(SteppingUi, StopWhilePausedAbandonsTheRun)
{
    MorvekAppFixture f;
    f.LoadCross();
    SetCheckpointMask(f.St(), 1u << 2);  // step 3
    StepRun& run = f.View().Stepping();
    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    ASSERT_TRUE(WaitFor(run, StepRunState::Paused, 1));
    f.Idle();
    EXPECT_EQ(f.Frame().statusBar()->currentMessage(),
              QStringLiteral("Остановка перед шагом 3 «Опрос кадра на Asu», окно (u, s) = (1, 1)"));
    ASSERT_TRUE(f.Exec(ID_STOP));
    f.Idle();
    EXPECT_EQ(f.Frame().statusBar()->currentMessage(), QStringLiteral("Готово"));
    EXPECT_FALSE(run.HasWorker());
    EXPECT_FALSE(f.Enabled(ID_NEXT_STEP));
    EXPECT_FALSE(f.Enabled(ID_STOP));
    for (int id : {ID_PARALLEL, ID_SEQUENTIAL, ID_LOAD_FRAME, ID_LOAD_OBJECT, ID_LOAD_MASK, ID_RESET})
        EXPECT_TRUE(f.Enabled(id)) << id;
    // Unlike a run that finishes, an abandoned one leaves no result to show; no earlier run in
    // this test supplied one either.
    EXPECT_FALSE(f.Enabled(ID_SHOW_RESULT));
    // Nothing more happens: no further pause, no end message.
    QTest::qWait(50);
    EXPECT_EQ(run.PauseCount(), 1);
    EXPECT_TRUE(f.modal.MessageBoxes().empty());
}

// Steps 8 and 9 share one stopping place, so with both bits set the first pause names the two
// together. It comes in window (1, 2), not in the first one.
TEST(SteppingUi, APauseOnAStepPairNamesBothSteps)
{
    MorvekAppFixture f;
    f.LoadCross();
    SetCheckpointMask(f.St(), (1u << 7) | (1u << 8));  // steps 8 and 9
    StepRun& run = f.View().Stepping();
    ASSERT_TRUE(f.Exec(ID_STEP_MODE));
    ASSERT_TRUE(WaitFor(run, StepRunState::Paused, 1));
    f.Idle();
    EXPECT_EQ(f.Frame().statusBar()->currentMessage(),
              QStringLiteral("Остановка перед шагами 8 и 9 «По результатам опроса сформировать X'' и образовать "
                             "(X' V X'')» и «Опросить (X' V X'') на признак строку Г. Переход на Шаг 4.», "
                             "окно (u, s) = (1, 2)"));
    f.Exec(ID_STOP);
}

TEST(SteppingUi, ClosingTheProgramDuringAPausedRunEndsTheWorker)
{
    // Held by pointer so that the program can be destroyed in the middle of the test, with the run
    // still paused.
    auto f = std::make_unique<MorvekAppFixture>();
    f->LoadCross();
    SetCheckpointMask(f->St(), 1u << 3);
    ASSERT_TRUE(f->Exec(ID_STEP_MODE));
    ASSERT_TRUE(WaitFor(f->View().Stepping(), StepRunState::Paused, 1));
    ASSERT_TRUE(f->Exec(ID_APP_EXIT));
    f.reset();  // frame, view and worker go; nothing is left to crash
    // Events still queued for the destroyed objects would be delivered during this wait.
    QTest::qWait(20);
    SUCCEED();
}
