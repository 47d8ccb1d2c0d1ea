#pragma once
#include <QString>
#include <memory>
#include <optional>

namespace platform {

// What the operating system does for one started program. Process keeps the rules on
// top (the exit code of a running program, programs lost track of, ask before killing);
// this is all a port to another system writes anew (POSIX: ProcessPosix.cpp).
class ProcessBackend {
public:
    virtual ~ProcessBackend() = default;

    // Starts the program at this absolute path with no arguments, this program's
    // environment and current folder, and no inherited descriptors or handles.
    virtual bool Start(const QString& path) = 0;
    // The system's id of the started program, 0 before a start.
    virtual long long Id() const = 0;
    // Empty while it runs; its exit code once it has ended (128 + signal when killed).
    // Does not wait.
    virtual std::optional<int> Poll() = 0;
    // Asks the program to end, as the desktop does when its window is closed.
    virtual void AskToEnd() = 0;
    // Ends it at once and waits until it has; its exit code.
    virtual int Kill() = 0;
};

std::unique_ptr<ProcessBackend> MakeProcessBackend();

}  // namespace platform
