#include "FindTool.h"

#include <filesystem>
#include <memory>

#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/fastengine/FastEngine.h"
#include "morvek2/io/MatrixFiles.h"

namespace morvek2 {

namespace {

constexpr const char* kUsage =
    "Usage: morvek2-find [--sequential] [--literal] FRAME OBJECT [MASK]\n"
    "\n"
    "Finds the object in the frame as morvek2 does and prints one line \"x y\" per\n"
    "occurrence: the column and the row of the object's last (bottom-right) element,\n"
    "both counted from 1, in row-major order.\n"
    "\n"
    "FRAME, OBJECT and MASK are matrix text files (.bit, .obj, .msk): one line per row,\n"
    "one character 0 or 1 per element, other characters ignored; read exactly as the\n"
    "program reads them, so a frame is cut to 128 x 128. A mask element 1 matches\n"
    "anything; without MASK every element of the object is compared.\n"
    "\n"
    "  --sequential  compare position by position instead of the parallel algorithm\n"
    "  --literal     run the element-by-element reference engine instead of the fast\n"
    "                one (same lines, much slower)\n"
    "  --help        show this text\n"
    "  --version     show the program's version\n"
    "\n"
    "Exit status: 0 after a run (also when nothing is found), 1 when a file cannot be\n"
    "read, 2 when the object and mask sizes are refused (odd or not equal), 3 for a\n"
    "wrong command line. Messages go to standard error.\n";

// The program's message boxes become lines on standard error.
class StreamHost final : public EngineHost {
public:
    explicit StreamHost(std::ostream& err) : m_err(err) {}
    void ShowMessage(std::string_view text) override { m_err << text << '\n'; }
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    std::ostream& m_err;
};

std::string Title(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

}  // namespace

int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    bool sequential = false;
    bool literal = false;
    bool badOption = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--version") {
            out << "morvek2-find " << LABS_VERSION << '\n';
            return 0;
        }
        if (arg == "--sequential")
            sequential = true;
        else if (arg == "--literal")
            literal = true;
        else if (arg.size() > 1 && arg[0] == '-')
            badOption = true;
        else
            files.push_back(arg);
    }
    if (badOption || files.size() < 2 || files.size() > 3) {
        err << kUsage;
        return 3;
    }

    auto st = ProcessorState::Create();
    StreamHost host(err);
    if (!LoadFrameFile(*st, host, files[0], Title(files[0])) ||
        !LoadObjectFile(*st, host, files[1], Title(files[1])))
        return 1;
    if (files.size() == 3) {
        if (!LoadMaskFile(*st, host, files[2], Title(files[2])))
            return 1;
    } else {
        for (auto& row : st->m_mask)
            for (Byte& m : row)
                m = 0;
        st->m_nMaskRows = st->m_nObjRows;
        st->m_nMaskCols = st->m_nObjCols;
    }

    if (literal) {
        InitMedia(*st, host);
        if (CheckSizes(*st, host) != 0)
            return 2;
        if (sequential)
            RunSequential(*st, host);
        else
            RunParallel(*st, host);
    } else {
        FastEngine engine(*st);
        engine.InitMedia(host);
        if (CheckSizes(*st, host) != 0)
            return 2;
        if (sequential)
            engine.RunSequential(host);
        else
            engine.RunParallel(host);
        // Only the buffer is printed.
        engine.WriteBack(StateArrays::Buffer);
    }

    for (int i = 0; i < st->m_nFrameRows; ++i)
        for (int j = 0; j < st->m_nFrameCols; ++j)
            if (st->m_buffer[i][j] == 1)
                out << j + 1 << ' ' << i + 1 << '\n';
    return 0;
}

}  // namespace morvek2
