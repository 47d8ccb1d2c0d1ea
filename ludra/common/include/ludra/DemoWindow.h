#pragma once
#include "ludra/DemoContent.h"
#include "ludra/StepCursor.h"
#include <QImage>
#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QTextBrowser;
class QTimer;

namespace platform {
class HelpWindow;
}

namespace ludra {

class DemoCanvas;
class DemoTimeline;

// The window every demonstration shares: the picture of the shown step (fitted to its
// area, zoomable), the teacher's explanation beside it, the timeline of the phases and
// the step controls under them, the menus "Демонстрация" (variants, data, size,
// settings, picture export, exit), "Вид" (zoom, jumps) and "Справка" (F1), and
// "Шаг i из n · <phase>" in the status bar. Every key is an action of the window:
// Right, Left, Space, Home, End step; PageDown, PageUp jump by phase or pass;
// Ctrl+Right, Ctrl+Left by event; Up, Down change the speed.
class DemoWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DemoWindow(std::unique_ptr<DemoContent> content, QWidget* parent = nullptr);
    ~DemoWindow() override;

    DemoContent& Content() { return *m_content; }

    int Step() const { return m_cursor.Index(); }
    int StepCount() const { return m_cursor.Count(); }
    void GoToStep(int step);
    void StepForward();
    void StepBack();
    void GoToStart();
    void GoToEnd();
    // To the start of the next or previous phase or pass, and to the next or
    // previous event; nowhere when there is none.
    void NextMark();
    void PreviousMark();
    void NextEvent();
    void PreviousEvent();

    bool Playing() const;
    void SetPlaying(bool on);
    // Steps per second of the playback, 1..kMaxSpeed.
    static constexpr int kMaxSpeed = 20;
    int Speed() const;
    void SetSpeed(int stepsPerSecond);

    // 1 is the fit; Ctrl++ and Ctrl+- multiply by kZoomStep.
    static constexpr double kZoomStep = 1.25;
    double Zoom() const;
    void SetZoom(double zoom);
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();

    // After the content's data changed: takes up the new trace, keeping the step
    // where it still exists.
    void Refresh();
    void NewRandomData();
    void ApplySize(const std::vector<int>& values);
    void SelectVariant(int index);

    QString ExplanationShown() const;
    QString StatusShown() const;
    // The step in the picture's own units, at scale 1.
    QImage RenderStep(int step) const;
    // The shown step as the window draws it now (zoom and screen scale).
    QImage Picture() const;
    void CopyPicture();
    bool SavePicture();
    DemoCanvas* Canvas() const { return m_canvas; }
    QScrollArea* CanvasScroll() const { return m_scroll; }
    DemoTimeline* Timeline() const { return m_timeline; }
    QTextBrowser* ExplanationPane() const { return m_explanation; }
    // The demonstration's own help, in the platform's help window.
    platform::HelpWindow* ShowHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildKeys();
    void BuildMenus();
    QWidget* BuildControls();
    QAction* Key(const QString& text, const QString& tip, const QKeySequence& key, void (DemoWindow::*slot)());
    void OnCanvasClicked(QPoint pos);
    void OnSizeCommand();
    void OnSettingsCommand();
    void OnTimer();
    void ShowCurrent();
    void KeepFocusInView();
    QString PhaseOf(int step) const;

    std::unique_ptr<DemoContent> m_content;
    StepCursor m_cursor;
    std::vector<StepMark> m_marks;
    std::vector<int> m_events;
    DemoCanvas* m_canvas = nullptr;
    QScrollArea* m_scroll = nullptr;
    DemoTimeline* m_timeline = nullptr;
    QTextBrowser* m_explanation = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_play = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_end = nullptr;
    QSlider* m_speed = nullptr;
    QLabel* m_speedLabel = nullptr;
    QComboBox* m_variantBox = nullptr;
    QActionGroup* m_variantGroup = nullptr;
    QTimer* m_timer = nullptr;
    std::vector<QAction*> m_keys;  // the window's key actions, in no menu
};

}  // namespace ludra
