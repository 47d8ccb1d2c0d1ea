#pragma once
#include "platform/Commands.h"
#include <QWidget>

namespace platform {

// The program's view: a window that answers commands and receives typed characters.
class View : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);

    // A typed character (the text of a key press), as the character message delivers it:
    // Enter gives '\r', Backspace '\b', Esc '\x1b', Tab '\t'.
    virtual void OnChar(QChar ch) { (void)ch; }

    // Translates a key press into the characters it types.
    static QString CharsOf(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is a character for the view, not a move to the next control.
    bool focusNextPrevChild(bool) override { return false; }
};

}  // namespace platform
