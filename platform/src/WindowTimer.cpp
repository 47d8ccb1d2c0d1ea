#include "platform/WindowTimer.h"

namespace platform {

WindowTimer::WindowTimer(std::function<void(int)> onTimer) : m_onTimer(std::move(onTimer)) {}

WindowTimer::~WindowTimer() = default;

void WindowTimer::SetTimer(int id, int intervalMs)
{
    auto& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] { m_onTimer(id); });
    }
    timer->start(intervalMs);
}

bool WindowTimer::KillTimer(int id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    // A handler may kill its own timer; the QTimer goes once the tick is over.
    it->second->stop();
    it->second.release()->deleteLater();
    m_timers.erase(it);
    return true;
}

bool WindowTimer::IsSet(int id) const { return m_timers.count(id) != 0; }

}  // namespace platform
