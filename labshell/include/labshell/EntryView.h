#pragma once
#include "platform/Canvas.h"
#include "platform/Caret.h"
#include "platform/View.h"

#include <QSize>

namespace labshell {

// What the three laboratory views have in common: a caret that marks the cell
// being typed, which lives only while the view has the focus, and a repaint
// that copies the composed screen.
class CEntryView : public platform::View {
    Q_OBJECT
public:
    // paintSize: the part of the composed screen a repaint copies.
    CEntryView(QSize paintSize, QWidget* parent = nullptr);
    ~CEntryView() override;

    // What a repaint puts on the window.
    virtual platform::Canvas ComposeScreen() const = 0;
    // The part of it a repaint copies: what "Сохранить изображение..." saves.
    QImage Picture() const;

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

    // A new hidden caret of the current size at the current place.
    void CreateCaret();
    // Moves the caret to the current place and shows it.
    void ShowCaretAt();

private:
    QSize m_paintSize;
};

}  // namespace labshell
