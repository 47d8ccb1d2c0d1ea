#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The command line every program shares: --help and --version answer on standard
// output and end the program before any window exists; an unknown option prints the
// usage on standard error and ends it with status 2. Qt's own options (-platform,
// -style, ...) pass through to the application.
namespace platform {

struct ProgramIdentity {
    QString name;            // the executable's name, as --version and the usage line print it
    QString desktopId;       // the desktop entry's name without ".desktop"
    QString description;     // one line under the usage
    bool takesFile = false;  // a document named on the command line
};

struct CommandLineOutcome {
    std::optional<int> exitCode;  // set: the program ends at once with this status
    QString standardOutput;
    QString standardError;
    QStringList files;  // the positional arguments, when the program goes on
};

// The project's version, as CMake's project() gives it.
QString ProjectVersion();

// arguments[0] is the program itself, as in argv.
CommandLineOutcome ParseCommandLine(const QStringList& arguments, const ProgramIdentity& program);

// ParseCommandLine on argv (decoded as the locale does), printing what it says. Runs
// before the application object is made, so --help needs no display. A set value is
// the exit status to end with.
std::optional<int> HandleCommandLine(int argc, char** argv, const ProgramIdentity& program);

// The desktop entry's name, so a desktop (X11 or Wayland) matches the window with
// its entry and icon.
void ApplyProgramIdentity(const ProgramIdentity& program);

}  // namespace platform
