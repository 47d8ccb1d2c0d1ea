/*
 * Runs one search from a command line. The arguments are sorted into options and files, the frame
 * is read into a fresh ProcessorState, and then either a catalogue or a single object with its
 * mask is searched. A single search uses FastEngine, or the element-by-element functions with
 * --literal; both ways end in the same row-major list of marks. Results are printed only after the
 * search has succeeded, which keeps out empty after an error.
 */
#include "FindTool.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "FindCatalogue.h"
#include "FindFrame.h"
#include "FindOutput.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/fastengine/FastEngine.h"
#include "morvek2/io/MatrixFiles.h"

namespace morvek2 {

namespace {

constexpr const char* kUsage =
    "Usage: morvek2-find [--sequential] [--literal] [--json] FRAME OBJECT [MASK]\n"
    "       morvek2-find --catalogue LIST [--objects N] [--sequential] [--json] FRAME\n"
    "\n"
    "Finds the object in the frame as morvek2 does and prints one line \"x y\" per\n"
    "occurrence: the column and the row of the object's last (bottom-right) element,\n"
    "both counted from 1, in row-major order.\n"
    "\n"
    "With --catalogue it runs morvek2's multi-object recognition of the objects a\n"
    "list file names (morvek_obj_t.lst, morvek_obj_b.lst or any list written the\n"
    "same way) and prints one line per object: its name (the file name without\n"
    "its extension), then up to five localizations \"x y\", separated by tabs, the\n"
    "first marks in row-major order as the program's table of recognized\n"
    "coordinates shows them. The list is read as the organizer reads it: relative\n"
    "entries belong to the current folder. Its objects are bitmaps when it is\n"
    "morvek_obj_b.lst or names only .bmp files, text objects otherwise; like the\n"
    "program, only an object's ones (a bitmap's black pixels) are compared. Lists\n"
    "of more than 20 objects run twenty at a time.\n"
    "\n"
    "FRAME, OBJECT and MASK are matrix text files (.bit, .obj, .msk): one line per row,\n"
    "one character 0 or 1 per element, other characters ignored, as the program reads\n"
    "them. A frame may have up to 1000 x 1000 elements (the processor's size; the\n"
    "program's own reader stops at 128); objects and masks are cut to 128 x 128. A\n"
    "mask element 1 matches anything; without MASK every element of the object is\n"
    "compared.\n"
    "\n"
    "  --sequential     compare position by position instead of the parallel algorithm\n"
    "  --literal        run the element-by-element reference engine instead of the fast\n"
    "                   one (same lines, much slower; not with --catalogue)\n"
    "  --catalogue LIST recognize the objects of the list file LIST\n"
    "  --objects N      only the first N objects of the list\n"
    "  --json           print the same as JSON: {\"occurrences\": [{\"x\": 2, \"y\": 5}, ...]}\n"
    "                   or {\"objects\": [{\"name\": ..., \"file\": ..., \"localizations\": [...]}]}\n"
    "  --help           show this text\n"
    "  --version        show the program's version\n"
    "\n"
    "Exit status: 0 after a run (also when nothing is found); 1 when the frame, the\n"
    "object or the mask cannot be read; 2 when the object and mask sizes are refused\n"
    "(odd or not equal), the frame has more than 1000 rows or columns, the list file\n"
    "or one of its objects cannot be read, or N is not a number from 1 to the\n"
    "list's count; 3 for a wrong command line. Messages go to standard error; after\n"
    "an error nothing is printed on standard output.\n";

// The program's message boxes become lines on standard error.
class StreamHost final : public EngineHost {
public:
    explicit StreamHost(std::ostream& err) : m_err(err) {}
    void ShowMessage(std::string_view text) override { m_err << text << '\n'; }
    // There is no window to repaint and no cursor to change here, so these three do nothing.
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    // Held by reference: the stream must outlive the host.
    std::ostream& m_err;
};

// The text becomes a path first so that filename() splits it by the platform's rules; the title is
// UTF-8 again.
std::string Title(const std::string& path) { return Utf8FromPath(PathFromUtf8(path).filename()); }

// A whole positive decimal number, or 0.
int PositiveNumber(const std::string& text)
{
    // Nine digits at most keep std::stoi inside a 32-bit int: 999999999 is accepted, 99999999999
    // gives 0. A sign or a letter, as in -1 or 2x, gives 0 as well.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(text);
}

// Every mark of the buffer, in row-major order.
std::vector<Localization> EngineMarks(const FastEngine& engine, const ProcessorState& st)
{
    std::vector<Localization> marks(4096);
    int n = engine.CollectMarks(marks.data(), static_cast<int>(marks.size()));
    // A full buffer may mean that marks were left out. It then grows to one slot per frame
    // element, which is the most there can be (1,000,000 for 1000 x 1000), and the marks are
    // collected again from the start.
    if (n == static_cast<int>(marks.size())) {
        marks.resize(static_cast<std::size_t>(st.m_nFrameRows) * static_cast<std::size_t>(st.m_nFrameCols));
        n = engine.CollectMarks(marks.data(), static_cast<int>(marks.size()));
    }
    marks.resize(static_cast<std::size_t>(n));
    return marks;
}

// The literal engine leaves its marks as ones in m_buffer. Rows in the outer loop give the same
// order as EngineMarks, and the indices move from 0-based to 1-based: m_buffer[4][1] becomes x 2,
// y 5.
std::vector<Localization> BufferMarks(const ProcessorState& st)
{
    std::vector<Localization> marks;
    for (int i = 0; i < st.m_nFrameRows; ++i)
        for (int j = 0; j < st.m_nFrameCols; ++j)
            if (st.m_buffer[i][j] == 1)
                marks.push_back({j + 1, i + 1});
    return marks;
}

}  // namespace

int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    bool sequential = false;
    bool literal = false;
    bool json = false;
    bool badOption = false;
    std::string list;
    std::string objects;
    bool catalogue = false;
    bool objectsGiven = false;
    std::vector<std::string> files;
    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string& arg = args[a];
        // Help and version end the run as soon as they are met, even after an unknown option,
        // which is only remembered in badOption until the loop is over.
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--version") {
            out << "morvek2-find " << LABS_VERSION << '\n';
            return 0;
        }
        const bool valued = arg == "--catalogue" || arg == "--objects";
        // A valued option in last place has nothing to take. Elsewhere it takes the next argument
        // whatever that looks like, so --objects -1 gets as far as PositiveNumber and ends with
        // status 2, not 3.
        if (valued && a + 1 >= args.size()) {
            badOption = true;
        } else if (arg == "--catalogue") {
            catalogue = true;
            list = args[++a];
        } else if (arg == "--objects") {
            objectsGiven = true;
            objects = args[++a];
        } else if (arg == "--sequential") {
            sequential = true;
        } else if (arg == "--literal") {
            literal = true;
        } else if (arg == "--json") {
            json = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not come here; it counts as a file name.
            badOption = true;
        } else {
            files.push_back(arg);
        }
    }
    // --objects without --catalogue fits neither form, and --literal rules out the catalogue form.
    const bool singleOk = !catalogue && !objectsGiven && files.size() >= 2 && files.size() <= 3;
    const bool catalogueOk = catalogue && !literal && files.size() == 1;
    if (badOption || (!singleOk && !catalogueOk)) {
        err << kUsage;
        return 3;
    }
    // In the request 0 means all objects, so a count that was given must not pass as 0.
    const int count = objectsGiven ? PositiveNumber(objects) : 0;
    if (objectsGiven && count == 0) {
        err << "morvek2-find: --objects takes a number of objects from 1 on, not \"" << objects << "\"\n";
        return 2;
    }

    // The engine stands in for the start-up InitMedia: nothing reads the
    // arrays before its run, so the untouched ones cost no memory.
    auto st = ProcessorState::CreateWithoutMedia();
    StreamHost host(err);
    switch (ReadFindFrame(*st, PathFromUtf8(files[0]), err)) {
    case FrameRead::Ok: break;
    case FrameRead::NotReadable: return 1;
    case FrameRead::TooBig: return 2;
    }

    if (catalogue) {
        std::vector<ObjectFound> found;
        // The status is handed on as the exit status; the message for a nonzero one is already on
        // err.
        const int status = FindCatalogue(*st, {PathFromUtf8(list), count, sequential}, host, err, found);
        if (status == 0)
            PrintCatalogue(out, found, json);
        return status;
    }

    // The object comes before the mask because, without a mask file, the mask takes its sizes from
    // the object.
    if (!LoadObjectFile(*st, host, PathFromUtf8(files[1]), Title(files[1])))
        return 1;
    if (files.size() == 3) {
        if (!LoadMaskFile(*st, host, PathFromUtf8(files[2]), Title(files[2])))
            return 1;
    } else {
        // A zero mask of the object's own size makes every element count and gives the size check
        // equal sizes: a 6 x 8 object gets a 6 x 8 mask.
        for (auto& row : st->m_mask)
            for (Byte& m : row)
                m = 0;
        st->m_nMaskRows = st->m_nObjRows;
        st->m_nMaskCols = st->m_nObjCols;
    }

    std::vector<Localization> found;
    if (literal) {
        // CreateWithoutMedia left this step out, so the literal engine has to do it before it
        // runs.
        InitMedia(*st, host);
        if (CheckSizes(*st, host) != 0)
            return 2;
        if (sequential)
            RunSequential(*st, host);
        else
            RunParallel(*st, host);
        found = BufferMarks(*st);
    } else {
        FastEngine engine(*st);
        engine.InitMedia(host);
        // The host has received the reasons by now, possibly two of them: an odd object with a
        // mask of another size gives both messages.
        if (CheckSizes(*st, host) != 0)
            return 2;
        if (sequential)
            engine.RunSequential(host);
        else
            engine.RunParallel(host);
        // The marks come from the engine's buffer plane: nothing is written back.
        found = EngineMarks(engine, *st);
    }
    PrintOccurrences(out, found, json);
    return 0;
}

}  // namespace morvek2
