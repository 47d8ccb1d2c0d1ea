#pragma once
#include <string_view>

namespace morvek2 {

// What the engine needs of its view: it shows nothing itself. The view
// implements this; tests record the calls.
class EngineHost {
public:
    virtual ~EngineHost() = default;
    // Modal message box: OK button, no icon, the application title as caption.
    virtual void ShowMessage(std::string_view text) = 0;
    // Invalidate the view without erasing it.
    virtual void RequestRepaint() = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// For callers that show nothing (command-line tools, benchmarks).
class NullHost final : public EngineHost {
public:
    void ShowMessage(std::string_view) override {}
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

class WaitCursor {
public:
    explicit WaitCursor(EngineHost& host) : m_host(host) { m_host.BeginWaitCursor(); }
    ~WaitCursor() { m_host.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    EngineHost& m_host;
};

// The caption of every message box of the program.
inline constexpr std::string_view kApplicationTitle = "Моделирование спец процессора - идентификатора";

}  // namespace morvek2
