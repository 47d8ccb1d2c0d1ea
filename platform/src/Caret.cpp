/*
 * Draws a text caret as a small black child widget of the owner and blinks it with a timer. The
 * setters change one piece of state and then call Apply, which places the widget and starts or
 * stops the blinking. Before Create and after Destroy there is no widget, and Apply does nothing.
 */
#include "platform/Caret.h"
#include "platform/ScrollView.h"

namespace platform {

Caret::Caret(QWidget& owner) : m_owner(owner)
{
    m_blink.setInterval(kBlinkMs);
    QObject::connect(&m_blink, &QTimer::timeout, &m_blink, [this] {
        if (m_block && IsVisible())
            m_block->setVisible(!m_block->isVisible());
    });
}

Caret::~Caret() { Destroy(); }

void Caret::Create(int width, int height)
{
    Destroy();
    m_block = new QWidget(&m_owner);
    m_block->setObjectName(QStringLiteral("caret"));
    m_block->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_block->setAutoFillBackground(true);
    QPalette palette = m_block->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_block->setPalette(palette);
    m_size = QSize(width, height);
    m_pos = QPoint(0, 0);
    m_hideCount = 1;  // a new caret is hidden until shown
    Apply();
}

void Caret::Destroy()
{
    m_blink.stop();
    delete m_block.data();
    m_block = nullptr;
    m_hideCount = 0;
}

bool Caret::Exists() const { return !m_block.isNull(); }

void Caret::SetPos(QPoint pos)
{
    m_pos = pos;
    Apply();
}

void Caret::SetOrigin(QPoint origin)
{
    m_origin = origin;
    Apply();
}

void Caret::Show()
{
    // Hides nest: two Hide calls on a shown caret need two Show calls. A Show at zero is dropped,
    // so it cannot cancel a later Hide.
    if (m_hideCount > 0)
        --m_hideCount;
    Apply();
}

void Caret::Hide()
{
    if (Exists())
        ++m_hideCount;
    Apply();
}

// Reads the count, not the widget, so a caret in the dark half of its blink still counts as
// visible.
bool Caret::IsVisible() const { return Exists() && m_hideCount == 0; }

void Caret::Apply()
{
    if (!m_block)
        return;
    m_block->setGeometry(QRect(m_pos - m_origin, m_size));
    const bool visible = IsVisible();
    m_block->setVisible(visible);
    if (visible) {
        m_block->raise();
        if (auto* scrolled = qobject_cast<ScrollView*>(&m_owner))
            scrolled->KeepBarsOnTop();
        m_blink.start();  // a moved caret starts its blink anew, fully shown
    } else {
        m_blink.stop();
    }
}

}  // namespace platform
