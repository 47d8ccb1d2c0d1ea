#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace platform {

// The classic up-down (spin) control: two arrow buttons that step the integer
// in a buddy edit within a range. The dialog builder makes the edit just before
// it in the template its buddy, so the edit keeps its own id and the field
// exchange validates it like any other edit. Up and Down keys in the buddy step
// it too. Not a QSpinBox, which would swallow the buddy edit and its template id.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);
    QLineEdit* Buddy() const { return m_buddy; }
    void SetRange(int minValue, int maxValue);
    int Minimum() const { return m_min; }
    int Maximum() const { return m_max; }

    // As the arrows do: the buddy's number plus steps, kept within the range;
    // text that is not a number gives the low end going up, the high end going down.
    void StepBy(int steps);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QLineEdit> m_buddy;
    int m_min = 0;
    int m_max = 100;
};

}  // namespace platform
