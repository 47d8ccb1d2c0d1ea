#pragma once
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "MorvekContext.h"
#include "ViewCanvases.h"
#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/processor/Processor.h"
#include "platform/ScrollView.h"
#include "platform/WaitCursor.h"

namespace morvek2 {

// The view of morvek2: it owns the processor (state, fast engine, stepping run), the
// object catalogue and the canvases, for the life of the program. Commands run on
// the spot, draw into the canvas and ask for a repaint; painting only copies the
// canvas. It is the host of the engine and of the stepping run.
class CMorvekView : public platform::ScrollView, public morvek2::StepHost {
    Q_OBJECT
public:
    explicit CMorvekView(QWidget* parent = nullptr);
    ~CMorvekView() override;

    morvek2::Processor& Processor() { return m_processor; }
    morvek2::ObjectCatalogue& Catalogue() { return m_catalogue; }
    morvek2::ViewCanvases& Canvases() { return m_canvases; }
    morvek2::MorvekContext& Context() { return m_ctx; }
    morvek2::StepRun& Stepping() { return m_processor.Stepping(); }

    // The initial-update step: the scrolling size from the display mode and sizes.
    void UpdateScrollRange();

    // The three readers behind the open commands: the state side, then what the view
    // itself changes (scroll range, canvas). False when the file could not be read.
    bool LoadFrame(const QString& path, const QString& title);
    bool LoadObject(const QString& path, const QString& title);
    bool LoadMask(const QString& path, const QString& title);

    void OnParallel();
    void OnSequential();
    void OnReset();
    void OnStepMode();
    void OnNextStep();
    void OnStop();
    void OnCheckpoints();
    void OnLoadObjects();

    // A stepping worker exists and is not waiting at a checkpoint.
    bool WorkerRunning() const;
    // While a stepping run is paused: the step it waits before and its window (u, s),
    // for the status bar. Empty otherwise.
    QString StepStatus() const;

    // EngineHost and StepHost.
    void ShowMessage(std::string_view text) override;
    void RequestRepaint() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void PostToUi(std::function<void()> task) override;
    void RedrawShownMatrix() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using MatrixReader = bool (*)(morvek2::FrameTarget&, morvek2::EngineHost&, const std::filesystem::path&,
                                  std::string_view);
    // A reader on the processor, then the scroll range for the new sizes.
    bool Read(MatrixReader reader, const QString& path, const QString& title);
    void RegisterCommands();
    void Enabled(int id, const morvek2::Byte& flag);
    void EnabledChecked(int id, const morvek2::Byte& flag, const morvek2::Byte& check);
    // Commands that read or rewrite the state wait while a worker runs; those that
    // rewrite it wait while one exists at all.
    void Gate(int id, std::function<bool()> allowed);

    // First: the destructor stops its stepping worker before anything else goes.
    morvek2::Processor m_processor;
    morvek2::ObjectCatalogue m_catalogue;
    morvek2::ViewCanvases m_canvases;
    morvek2::MorvekContext m_ctx;
    std::vector<std::unique_ptr<platform::WaitCursor>> m_waitCursors;
    std::map<int, std::function<bool()>> m_gates;
};

}  // namespace morvek2
