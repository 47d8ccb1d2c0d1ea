#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

namespace platform {

// Window timers by id, as a window sets them: setting an id again restarts it with the
// new interval; every tick calls the handler with the id. Timers tick in modal loops too.
class WindowTimer {
public:
    explicit WindowTimer(std::function<void(int id)> onTimer);
    ~WindowTimer();
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    void SetTimer(int id, int intervalMs);
    bool KillTimer(int id);  // false when no such timer
    bool IsSet(int id) const;

private:
    std::function<void(int)> m_onTimer;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};

}  // namespace platform
