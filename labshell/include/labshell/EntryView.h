#pragma once
#include "platform/Canvas.h"
#include "platform/Caret.h"
#include "platform/ScrollView.h"

#include <QChar>
#include <QSize>
#include <QString>

namespace labshell {

// What the keyboard entry of a digit grid asks of the view that runs it.
class GridEntryHooks {
public:
    virtual void StoreDigit(int row, int col, int digit) = 0;
    virtual void DrawDigit(int x, int y, const QString& text) = 0;
    // Called once the last cell is typed.
    virtual void ShowResults() = 0;
    // A digit the view refuses (after telling the student why) is not typed.
    virtual bool RefusesDigit(QChar) { return false; }

protected:
    ~GridEntryHooks() = default;
};

// What the three laboratory views have in common: a caret that marks the cell
// being typed, which lives only while the view has the focus, a repaint that
// copies the composed screen, and bars while the window is smaller than the
// largest drawing.
class CEntryView : public platform::ScrollView {
    Q_OBJECT
public:
    // paintSize: the part of the composed screen a repaint copies; drawingExtent:
    // the part the largest drawing reaches, which the window scrolls to when smaller.
    CEntryView(QSize paintSize, QSize drawingExtent, QWidget* parent = nullptr);
    ~CEntryView() override;

    // What a repaint puts on the window.
    virtual platform::Canvas ComposeScreen() const = 0;
    // The part of it a repaint copies: what "Сохранить изображение..." saves.
    QImage Picture() const;
    QSize DrawingExtent() const { return m_drawingExtent; }

    int m_nCaretX = 20;
    int m_nCaretY = 15;
    int m_nCaretWidth = 2;
    int m_nCaretHeight = 13;
    int m_bEntryMode = 0;

    platform::Caret m_caret;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void OnScrolled() override;

    // A new hidden caret of the current size at the current place.
    void CreateCaret();
    // Moves the caret to the current place and shows it.
    void ShowCaretAt();
    // One key of the entry of a rows x cols grid, row by row from cell (0, 0): '0' or
    // '1' types the cell at row, col and moves on, backspace steps back and wipes the
    // cell; typing the last cell ends the entry.
    void EnterGridKey(QChar ch, int rows, int cols, int& row, int& col, GridEntryHooks& hooks);

private:
    QSize m_paintSize;
    QSize m_drawingExtent;
};

}  // namespace labshell
