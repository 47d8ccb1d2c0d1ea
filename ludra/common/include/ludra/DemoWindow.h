#pragma once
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
class DemoContent;

// The window every demonstration shares: the drawing of the shown step (scrollable),
// the teacher's explanation beside it, the step controls under them, the menu
// "Демонстрация" (variants, new random data, size, exit) and "Справка" (F1), and
// "Шаг i из n" in the status bar. Right, Left, Space, Home and End step the
// demonstration whatever widget of the window has the focus.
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

    bool Playing() const;
    void SetPlaying(bool on);
    // Steps per second of the playback, 1..kMaxSpeed.
    static constexpr int kMaxSpeed = 20;
    int Speed() const;
    void SetSpeed(int stepsPerSecond);

    // After the content's data changed: takes up the new trace, keeping the step
    // where it still exists.
    void Refresh();
    void NewRandomData();
    void ApplySize(const std::vector<int>& values);
    void SelectVariant(int index);

    QString ExplanationShown() const;
    QString StatusShown() const;
    QImage RenderStep(int step) const;
    DemoCanvas* Canvas() const { return m_canvas; }
    QScrollArea* CanvasScroll() const { return m_scroll; }
    // The demonstration's own help, in the platform's help window.
    platform::HelpWindow* ShowHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildControls();
    void OnCanvasClicked(QPoint pos);
    void OnSizeCommand();
    void OnTimer();
    void ShowCurrent();

    std::unique_ptr<DemoContent> m_content;
    StepCursor m_cursor;
    DemoCanvas* m_canvas = nullptr;
    QScrollArea* m_scroll = nullptr;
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
};

}  // namespace ludra
