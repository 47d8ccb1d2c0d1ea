#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morvek2/engine/EngineHost.h"

namespace morvek2 {

// The exit statuses of morvek2-find, as its --help lists them.
inline constexpr int kFindDone = 0;        // a run, also one that finds nothing
inline constexpr int kFindUnreadable = 1;  // the frame, the object or the mask cannot be read
inline constexpr int kFindRefused = 2;     // refused sizes, an unusable list, list object or count
inline constexpr int kFindUsage = 3;       // a wrong command line

// morvek2-find [--sequential] [--literal] [--json] FRAME OBJECT [MASK]: one
// "x y" line per occurrence (column and row of the object's last element,
// from 1). morvek2-find --catalogue LIST [--objects N] [--sequential] [--json]
// FRAME: each list object's name and localizations from the multi-object run.
// After an error nothing goes to out.
int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The program's message boxes become lines on err, each naming the program
// and the file it is about.
class FindHost final : public EngineHost {
public:
    explicit FindHost(std::ostream& err) : m_err(err) {}
    void About(std::string file) { m_file = std::move(file); }
    void ShowMessage(std::string_view text) override;
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    std::ostream& m_err;
    std::string m_file;
};

// One line on err: "morvek2-find: file: text", the lines of a message box
// joined by spaces.
void FindMessage(std::ostream& err, std::string_view file, std::string_view text);

}  // namespace morvek2
