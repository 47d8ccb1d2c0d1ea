#pragma once
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QPointer>

namespace platform {

// The text caret of a window: a solid blinking block. As the classic caret it is created
// hidden; Hide and Show nest (each Hide needs a Show before the caret is seen again).
// Hand-made because Qt has a caret only inside its own text widgets.
class Caret {
public:
    explicit Caret(QWidget& owner);
    ~Caret();
    Caret(const Caret&) = delete;
    Caret& operator=(const Caret&) = delete;

    void Create(int width, int height);  // a new caret, hidden, at (0, 0)
    void Destroy();
    bool Exists() const;
    void SetPos(QPoint pos);
    // A window that shows its drawing from this point on (a scrolled view): positions
    // stay in the drawing and the block follows what the window shows.
    void SetOrigin(QPoint origin);
    QPoint Pos() const { return m_pos; }
    QSize Size() const { return m_size; }
    void Show();
    void Hide();
    bool IsVisible() const;  // created and not hidden

    static constexpr int kBlinkMs = 530;

private:
    void Apply();

    QWidget& m_owner;
    QPointer<QWidget> m_block;  // a child of the owner, who may delete it first
    QTimer m_blink;
    QPoint m_pos;
    QPoint m_origin;
    QSize m_size;
    int m_hideCount = 0;
};

}  // namespace platform
