#include "MorvekView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <ctime>

#include "CheckpointDlg.h"
#include "DisplayCommands.h"
#include "MorvekResources.h"
#include "platform/FileNames.h"
#include "MultiObjectCommands.h"
#include "OrganizerDlg.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/io/MatrixFiles.h"
#include "platform/CrtRand.h"
#include "platform/Ids.h"
#include "platform/Modal.h"
#include "platform/PictureExport.h"

namespace morvek2 {

namespace {

// Falls back to 1280 by 1024 when there is no primary screen or it reports an empty size, so the
// canvases are not asked for an empty surface.
QSize ScreenSize()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        if (!screen->size().isEmpty())
            return screen->size();
    return {1280, 1024};
}

// Wide names on Windows, the bytes the system has on POSIX: a name that is not
// UTF-8 still opens.
std::filesystem::path NativePath(const QString& path) { return platform::SystemPath(path); }

}  // namespace

// m_ctx refers to the view's own members and to the view as host, so command functions outside the
// class work on the live objects, not on copies.
CMorvekView::CMorvekView(QWidget* parent)
    : ScrollView(parent), m_processor(*this),
      m_canvases(ScreenSize()), m_ctx{m_processor, m_catalogue, m_canvases, *this, [this] { UpdateScrollRange(); },
                                      this}
{
    setObjectName(QStringLiteral("MorvekView"));
    // Frame generation and the organizer draw from the generator; every start differs.
    platform::CrtRand::Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    m_canvases.Create(m_processor.Controls());
    // The toolkit does not tell the Scroll Lock toggle state: it starts off and follows
    // the presses of the key.
    m_processor.Controls().m_nMultiVariant = 0;
    RegisterCommands();
    UpdateScrollRange();
}

CMorvekView::~CMorvekView()
{
    // A stepping run ends before the state it works on.
    m_processor.Stepping().Stop();
}

void CMorvekView::UpdateScrollRange() { SetScrollSizes(ViewCanvases::ScrollRange(m_processor.Controls())); }

bool CMorvekView::WorkerRunning() const
{
    // A paused run still has its worker but does not count as running. This lets the displays open
    // during a pause while commands that demand no worker stay closed.
    return m_processor.HasWorker() && m_processor.Stepping().State() != StepRunState::Paused;
}

QString CMorvekView::StepStatus() const
{
    const std::optional<StepPause> at = m_processor.Stepping().PausedAt();
    if (!at)
        return {};
    // u and s are counted from 1 here, as the checkpoint dialog's step texts count them
    // ("w=1; u=1", "s=1"); the run holds them from 0.
    const QString steps = at->lastStep > at->firstStep
                              ? QStringLiteral("шагами %1 и %2 «%3» и «%4»")
                                    .arg(at->firstStep)
                                    .arg(at->lastStep)
                                    .arg(StepText(at->firstStep), StepText(at->lastStep))
                              : QStringLiteral("шагом %1 «%2»").arg(at->firstStep).arg(StepText(at->firstStep));
    return QStringLiteral("Остановка перед %1, окно (u, s) = (%2, %3)").arg(steps).arg(at->u + 1).arg(at->s + 1);
}

bool CMorvekView::Read(MatrixReader reader, const QString& path, const QString& title)
{
    if (!reader(m_processor, *this, NativePath(path), title.toStdString()))
        return false;
    UpdateScrollRange();
    return true;
}

bool CMorvekView::LoadFrame(const QString& path, const QString& title)
{
    auto frame = [](FrameTarget& p, EngineHost& host, const std::filesystem::path& file, std::string_view name) {
        return LoadFrameFile(p, host, file, name);
    };
    if (!Read(frame, path, title))
        return false;
    m_canvases.ReCreate(m_processor.Controls());
    return true;
}

bool CMorvekView::LoadObject(const QString& path, const QString& title)
{
    auto object = [](FrameTarget& p, EngineHost& host, const std::filesystem::path& file, std::string_view name) {
        return LoadObjectFile(p.Controls(), host, file, name);
    };
    return Read(object, path, title);
}

bool CMorvekView::LoadMask(const QString& path, const QString& title)
{
    auto mask = [](FrameTarget& p, EngineHost& host, const std::filesystem::path& file, std::string_view name) {
        return LoadMaskFile(p.Controls(), host, file, name);
    };
    return Read(mask, path, title);
}

void CMorvekView::OnParallel()
{
    if (m_processor.HasWorker())
        return;
    morvek2::WaitCursor wait(*this);
    ProcessorControls st = m_processor.Controls();
    m_canvases.Clear(st);
    RequestRepaint();
    m_processor.InitMedia(*this);
    if (CheckSizes(st, *this) == 0) {
        RequestRepaint();
        m_processor.RunParallel(*this);
        st.m_bEnableShowResult = 1;
    }
}

void CMorvekView::OnSequential()
{
    if (m_processor.HasWorker())
        return;
    ProcessorControls st = m_processor.Controls();
    m_canvases.Clear(st);
    RequestRepaint();
    m_processor.InitMedia(*this);
    if (CheckSizes(st, *this) == 0) {
        m_processor.RunSequential(*this);
        st.m_bEnableShowResult = 1;
    }
}

void CMorvekView::OnReset()
{
    if (m_processor.HasWorker())
        return;
    ResetAll(m_processor.Change(), *this);
    // The engine follows the cleared media from here on.
    m_processor.ClearMedia(*this);
    // Cleared after the reset, so Clear works from the new state and not from the old one.
    m_canvases.Clear(m_processor.Controls());
    RequestRepaint();
}

void CMorvekView::OnStepMode()
{
    // WorkerRunning is asked here, not HasWorker, because a paused run must not block a new start.
    if (WorkerRunning())
        return;
    // A paused run of before is abandoned by the start.
    m_processor.Stepping().Start();
}

// Neither this nor OnStop looks for a worker itself; their gates open the commands only while
// there is one.
void CMorvekView::OnNextStep() { m_processor.Stepping().NextStep(); }

void CMorvekView::OnStop() { m_processor.Stepping().Stop(); }

void CMorvekView::OnCheckpoints()
{
    // The dialog starts from the current mask, and the state changes only on OK. The command has
    // no gate, so its flag alone decides whether it is open during a stepping run.
    CCheckpointDlg dlg(CheckpointMask(m_processor.Controls()), window());
    if (platform::Modal::Run(dlg) == platform::IDOK)
        SetCheckpointMask(m_processor.Controls(), dlg.Mask());
}

void CMorvekView::OnLoadObjects()
{
    COrganizerDlg dlg(*this, window());
    if (platform::Modal::Run(dlg) == platform::IDOK)
        ApplyOrganizerResult(m_ctx, dlg.Result());
}

void CMorvekView::Enabled(int id, const Byte& flag)
{
    // The flag is captured by reference, so each update sees its current value; a temporary must
    // not be passed. The gate is looked up at update time, which is why Gate may be called after
    // Enabled. An id without a gate depends on its flag alone.
    OnUpdateId(id, [this, id, &flag](platform::CommandUI& ui) {
        const auto gate = m_gates.find(id);
        ui.Enable(flag != 0 && (gate == m_gates.end() || gate->second()));
    });
}

void CMorvekView::EnabledChecked(int id, const Byte& flag, const Byte& check)
{
    OnUpdateId(id, [this, id, &flag, &check](platform::CommandUI& ui) {
        const auto gate = m_gates.find(id);
        ui.Enable(flag != 0 && (gate == m_gates.end() || gate->second()));
        // The check mark does not depend on the gate, so a grayed command can still show as
        // checked.
        ui.SetCheck(check != 0);
    });
}

// A second call for the same id replaces the earlier gate.
void CMorvekView::Gate(int id, std::function<bool()> allowed) { m_gates[id] = std::move(allowed); }

void CMorvekView::RegisterCommands()
{
    ProcessorControls st = m_processor.Controls();
    // Commands that rewrite the state wait while a worker exists; those that
    // only read it, while one runs; next step and stop need one.
    enum class When { Always, NoWorker, NotRunning, Worker };
    struct Command {
        int id;
        const Byte* enabled;  // null: the command's state is not the view's
        const Byte* checked;  // null: never shown checked
        When when;
        std::function<void()> run;  // null: the document handles it
    };
    const auto show = [this](int k) { return [this, k] { ShowMatrix(m_ctx, k); }; };
    const auto multi = [this](void (*command)(MorvekContext&)) { return [this, command] { command(m_ctx); }; };
    const Command commands[] = {
        // The open commands are the document's; their states are the view's.
        {ID_LOAD_FRAME, &st.m_bEnableLoadFrame, nullptr, When::Always, nullptr},
        {ID_LOAD_OBJECT, &st.m_bEnableLoadObject, nullptr, When::Always, nullptr},
        {ID_LOAD_MASK, &st.m_bEnableLoadMask, nullptr, When::Always, nullptr},
        {ID_SEQUENTIAL, &st.m_bEnableSequential, nullptr, When::NoWorker, [this] { OnSequential(); }},
        {ID_PARALLEL, &st.m_bEnableParallel, nullptr, When::NoWorker, [this] { OnParallel(); }},
        {ID_STEP_MODE, &st.m_bEnableStepMode, nullptr, When::NotRunning, [this] { OnStepMode(); }},
        {ID_CHECKPOINTS, &st.m_bEnableCheckpoints, nullptr, When::Always, [this] { OnCheckpoints(); }},
        {ID_NEXT_STEP, &st.m_bEnableNextStep, nullptr, When::Worker, [this] { OnNextStep(); }},
        {ID_STOP, &st.m_bEnableStop, nullptr, When::Worker, [this] { OnStop(); }},
        // The displays read the state: not while a worker is writing it.
        {ID_SHOW_A, &st.m_bEnableShow[kShowA], &st.m_bShown[kShowA], When::NotRunning, show(kShowA)},
        {ID_SHOW_B, &st.m_bEnableShow[kShowB], &st.m_bShown[kShowB], When::NotRunning, show(kShowB)},
        {ID_SHOW_C, &st.m_bEnableShow[kShowC], &st.m_bShown[kShowC], When::NotRunning, show(kShowC)},
        {ID_SHOW_BUFFER, &st.m_bEnableShow[kShowBuffer], &st.m_bShown[kShowBuffer], When::NotRunning,
         show(kShowBuffer)},
        {ID_SHOW_OBJECT, &st.m_bEnableShow[kShowObject], &st.m_bShown[kShowObject], When::NotRunning,
         show(kShowObject)},
        {ID_SHOW_MASK, &st.m_bEnableShow[kShowMask], &st.m_bShown[kShowMask], When::NotRunning, show(kShowMask)},
        {ID_SHOW_RESULT, &st.m_bEnableShowResult, nullptr, When::NotRunning, [this] { ShowResult(m_ctx); }},
        {ID_ELEMENT_VIEW, &st.m_bEnableElementView, &st.m_bElementView, When::NotRunning,
         [this] { ToggleElementView(m_ctx); }},
        // Multi-object work rewrites the frame and the media.
        {ID_SOURCE_TABLE, &st.m_bEnableSourceTable, nullptr, When::NoWorker, multi(&OnSourceTable)},
        {ID_GENERATE, &st.m_bEnableGenerate, nullptr, When::NoWorker, multi(&OnGenerateFrame)},
        {ID_MULTI_RUN, &st.m_bEnableMultiRun, nullptr, When::NoWorker, multi(&OnMultiRun)},
        {ID_RECOGNIZED_TABLE, &st.m_bEnableRecognizedTable, nullptr, When::NoWorker, multi(&OnRecognizedTable)},
        {ID_LOAD_OBJECTS, &st.m_bEnableLoadObjects, nullptr, When::NoWorker, [this] { OnLoadObjects(); }},
        // The canvas as the window shows it; only the UI thread draws on it.
        {platform::ID_FILE_SAVE_PICTURE, nullptr, nullptr, When::Always,
         [this] { platform::SavePicture(m_canvases.m_canvas.Image(), QStringLiteral("morvek2.png")); }},
        {ID_RESET, &st.m_bEnableReset, nullptr, When::NoWorker, [this] { OnReset(); }},
    };
    for (const Command& c : commands) {
        if (c.enabled != nullptr && c.checked != nullptr)
            EnabledChecked(c.id, *c.enabled, *c.checked);
        else if (c.enabled != nullptr)
            Enabled(c.id, *c.enabled);
        switch (c.when) {
        case When::Always: break;
        case When::NoWorker: Gate(c.id, [this] { return !m_processor.HasWorker(); }); break;
        case When::NotRunning: Gate(c.id, [this] { return !WorkerRunning(); }); break;
        case When::Worker: Gate(c.id, [this] { return m_processor.HasWorker(); }); break;
        }
        if (c.run)
            OnCommandId(c.id, c.run);
    }
}

void CMorvekView::ShowMessage(std::string_view text)
{
    // The box waits for the user: no wait cursor over it.
    int lifted = 0;
    // Qt keeps override cursors on a stack, so they are lifted one by one and counted; the limit
    // of 64 bounds the loop.
    for (; QApplication::overrideCursor() != nullptr && lifted < 64; ++lifted)
        QApplication::restoreOverrideCursor();
    platform::Modal::MessageBox(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
        QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size())));
    // As many are put back as were lifted, so code that set a cursor earlier still finds one to
    // restore. They return as wait cursors, whatever their shape was.
    for (int k = 0; k < lifted; ++k)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Only queues a paint: nothing appears until the event loop runs, so a request made before a
// synchronous run does not draw at once.
void CMorvekView::RequestRepaint() { update(); }

// Each call adds its own cursor object, so nested waits end one at a time, the latest first.
void CMorvekView::BeginWaitCursor() { m_waitCursors.push_back(std::make_unique<platform::WaitCursor>()); }

void CMorvekView::EndWaitCursor()
{
    // An end without a matching begin is ignored.
    if (!m_waitCursors.empty())
        m_waitCursors.pop_back();
}

// Runs the task in the view's own thread. The queued connection lets a worker call this, and even
// from the UI thread the task waits until control is back in the event loop.
void CMorvekView::PostToUi(std::function<void()> task)
{
    // Dropped with the view if it goes first.
    QMetaObject::invokeMethod(
        this, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

// The qualifier is needed: inside the class the plain name finds this member and hides the free
// function.
void CMorvekView::RedrawShownMatrix() { morvek2::RedrawShownMatrix(m_ctx); }

void CMorvekView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = ClientRect();
    // Outside the canvas the window shows the background colour.
    ConstProcessorControls st = m_processor.Controls();
    painter.fillRect(client, QColor(st.m_nBkRed, st.m_nBkGreen, st.m_nBkBlue));
    const QPoint at = ScrollPosition();
    const QRect source(at, client.size());
    // The canvas keeps just this part; what scrolls into view is drawn from its records.
    m_canvases.ShowArea(source);
    m_canvases.m_canvas.PaintTo(
        painter, QPoint(0, 0),
        source.intersected(QRect(0, 0, m_canvases.m_canvas.Width(), m_canvases.m_canvas.Height())));
}

void CMorvekView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_ScrollLock) {
        ProcessorControls st = m_processor.Controls();
        st.m_nMultiVariant = st.m_nMultiVariant != 0 ? 0 : 1;
        event->accept();
        return;
    }
    ScrollView::keyPressEvent(event);
}

}  // namespace morvek2
