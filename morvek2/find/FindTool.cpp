/*
 * Turns a command line into one run: it parses the options, loads the frame, then either hands
 * over to the catalogue run or loads an object and mask and searches for them. One table of
 * options serves both the parser and the help. The frame goes through a FrameTarget into a
 * Processor or, for the literal engine, into a bare state, and the later steps use whichever was
 * made. Messages name the file last given to FindHost::About, so that call has to precede each
 * step that may report. Results are printed only when the run has succeeded.
 */
#include "FindTool.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "FindCatalogue.h"
#include "FindFrame.h"
#include "FindOutput.h"
#include "morvek2/engine/Media.h"
#include "morvek2/engine/Recognition.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/processor/Processor.h"
#include "morvek2/io/Dib.h"
#include "morvek2/io/MatrixFiles.h"

namespace morvek2 {

namespace {

// What the program does, before the options.
constexpr const char* kSynopsis =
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
    "entries belong to the current folder, and a list of more than 10000 entries\n"
    "is cut there, with the program's message. Its objects are bitmaps when it is\n"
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
    "\n";

// The exit statuses, as --help lists them.
struct ExitStatusText {
    int status;
    const char* when;
};
constexpr ExitStatusText kExitStatuses[] = {
    {kFindDone, "after a run, also when nothing is found"},
    {kFindUnreadable, "the frame, the object or the mask cannot be read"},
    {kFindRefused,
     "the object and mask sizes are refused (odd or not equal), the frame has more than 1000 rows or columns, the "
     "list file or one of its objects cannot be read, or N is not a number from 1 to the list's count"},
    {kFindUsage, "a wrong command line"},
};

std::string Title(const std::string& path) { return Utf8FromPath(PathFromUtf8(path).filename()); }

// A whole positive decimal number, or 0.
int PositiveNumber(const std::string& text)
{
    // Nine digits keep the value at or below 999999999, so stoi cannot overflow a 32-bit int. An
    // empty text, "-1", "2x" and "0" itself all give 0, which the caller takes as unusable.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(text);
}

// Every mark of the buffer, in row-major order.
std::vector<Localization> EngineMarks(const Processor& processor)
{
    std::vector<Localization> marks(4096);
    int n = processor.CollectMarks(marks.data(), static_cast<int>(marks.size()));
    // A full buffer may have been cut, so the marks are collected again with room for one at every
    // frame element, up to 1000000 for the largest frame. Exactly 4096 marks take this way too,
    // with the same result.
    if (n == static_cast<int>(marks.size())) {
        const ConstProcessorControls st = processor.Controls();
        marks.resize(static_cast<std::size_t>(st.m_nFrameRows) * static_cast<std::size_t>(st.m_nFrameCols));
        n = processor.CollectMarks(marks.data(), static_cast<int>(marks.size()));
    }
    marks.resize(static_cast<std::size_t>(n));
    return marks;
}

// Reads the marks of a bare state directly from its buffer, where 1 is a mark. Indexes from 0
// become places counted from 1, column first: m_buffer[4][151] gives 152 5.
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

namespace {

struct FindOptions {
    bool sequential = false;
    bool literal = false;
    bool json = false;
    bool catalogue = false;
    // Kept apart from the text, so that --objects with an empty value is refused and not taken for
    // an absent option.
    bool objectsGiven = false;
    std::string list;
    std::string objects;
};

// One option: its name, the name of its value (empty: none), its help and
// what it sets. --help and --version answer at once and set nothing.
struct Option {
    const char* name;
    const char* value;
    const char* help;
    // Null for --help and --version. RunFind calls set without testing it, so it must answer those
    // two before it searches the table.
    void (*set)(FindOptions& options, const std::string& value);
};

// The help lists the options in this order, and the parser finds a new entry without further code.
// The lambdas capture nothing, which is what lets them become plain function pointers.
constexpr Option kOptions[] = {
    {"--sequential", "", "compare position by position instead of the parallel algorithm",
     [](FindOptions& o, const std::string&) { o.sequential = true; }},
    {"--literal", "",
     "run the element-by-element reference engine instead of the fast one (same lines, much slower; not with "
     "--catalogue)",
     [](FindOptions& o, const std::string&) { o.literal = true; }},
    {"--catalogue", "LIST", "recognize the objects of the list file LIST",
     [](FindOptions& o, const std::string& v) {
         o.catalogue = true;
         o.list = v;
     }},
    {"--objects", "N", "only the first N objects of the list",
     [](FindOptions& o, const std::string& v) {
         o.objectsGiven = true;
         o.objects = v;
     }},
    {"--json", "",
     "print the same as JSON: {\"occurrences\": [{\"x\": 2, \"y\": 5}, ...]} or {\"objects\": [{\"name\": ..., "
     "\"file\": ..., \"localizations\": [...]}]}; a name that is not UTF-8 has U+FFFD for the bytes that are not, "
     "and \"name_hex\" and \"file_hex\" give its bytes",
     [](FindOptions& o, const std::string&) { o.json = true; }},
    {"--help", "", "show this text", nullptr},
    {"--version", "", "show the program's version", nullptr},
};

// text from column `indent` on, broken into lines of at most 80 columns.
void Wrapped(std::ostream& out, const std::string& text, std::size_t indent, std::size_t column)
{
    // column is where the first line already stands, while later lines start at indent. It must
    // not pass 80, as 80 - column is unsigned.
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.size();
        if (column + (end - at) > 80) {
            // The space broken at may lie just past the last column, since it is not printed: from
            // column 19 the search starts at offset 61, leaving up to 61 characters. When no space
            // fits, the word is not split but runs on to the next space or the end.
            end = text.rfind(' ', at + (80 - column));
            if (end == std::string::npos || end <= at)
                end = text.find(' ', at) == std::string::npos ? text.size() : text.find(' ', at);
        }
        out << text.substr(at, end - at) << '\n';
        // Steps over the space the line was broken at, so the next line does not begin with it.
        at = end < text.size() ? end + 1 : end;
        if (at < text.size())
            out << std::string(indent, ' ');
        column = indent;
    }
}

void PrintUsage(std::ostream& out)
{
    out << kSynopsis;
    constexpr std::size_t kHelpColumn = 19;
    for (const Option& option : kOptions) {
        std::string head = std::string("  ") + option.name;
        if (*option.value != '\0')
            head += std::string(" ") + option.value;
        // At least one space always follows the head. "  --catalogue LIST" has 18 characters and
        // is filled to 19; a longer head would push its help to the right, which is why Wrapped is
        // given the real width.
        head.resize(std::max(head.size() + 1, kHelpColumn), ' ');
        out << head;
        Wrapped(out, option.help, kHelpColumn, head.size());
    }
    out << "\nExit status:\n";
    for (const ExitStatusText& e : kExitStatuses) {
        out << "  " << e.status << "  ";
        // Two spaces, a one-digit status and two more spaces make the 5 columns.
        Wrapped(out, e.when, 5, 5);
    }
    out << "Messages go to standard error, each naming the program and the file; after an\n"
           "error nothing is printed on standard output.\n";
}

// Only a whole name matches, so "--objects=3" is not found and RunFind then counts it as a wrong
// option. The pointer is into the static table and stays valid.
const Option* FindOption(const std::string& name)
{
    for (const Option& option : kOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

}  // namespace

void FindHost::ShowMessage(std::string_view text)
{
    // The one English text of the program's readers.
    FindMessage(m_err, m_file, text == kNotBitmapMessage ? "файл не является рисунком BMP" : text);
}

void FindMessage(std::ostream& err, std::string_view file, std::string_view text)
{
    // The text is only a view, so the line breaks are replaced in a copy.
    std::string line(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    err << "morvek2-find: " << file << ": " << line << '\n';
}

// The first check that fails decides the status: the command line, the object count, the frame,
// and then either the list and its objects or the object, the mask and their sizes.
int RunFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    FindOptions o;
    bool badOption = false;
    std::vector<std::string> files;
    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string& arg = args[a];
        // Answered during the scan, even after a wrong option. Where a value is expected it is not
        // seen: in "--catalogue --help" it is the list's name.
        if (arg == "--help" || arg == "-h") {
            PrintUsage(out);
            return kFindDone;
        }
        if (arg == "--version") {
            out << "morvek2-find " << LABS_VERSION << '\n';
            return kFindDone;
        }
        const Option* option = FindOption(arg);
        // Stepping over the value here keeps one that starts with a dash, such as the -1 of
        // "--objects -1", from being read as an option; it is refused later as a count.
        if (option != nullptr && *option->value != '\0') {
            if (a + 1 >= args.size())
                badOption = true;
            else
                option->set(o, args[++a]);
        } else if (option != nullptr) {
            option->set(o, {});
        } else if (arg.size() > 1 && arg[0] == '-') {
            // The scan goes on, so that a later --help still answers. A lone "-" has size 1 and
            // counts as a file name.
            badOption = true;
        } else {
            files.push_back(arg);
        }
    }
    // The two forms exclude each other through o.catalogue. --objects without a list and --literal
    // with one fit neither, so both end in the usage text.
    const bool singleOk = !o.catalogue && !o.objectsGiven && files.size() >= 2 && files.size() <= 3;
    const bool catalogueOk = o.catalogue && !o.literal && files.size() == 1;
    if (badOption || (!singleOk && !catalogueOk)) {
        PrintUsage(err);
        return kFindUsage;
    }
    const int count = o.objectsGiven ? PositiveNumber(o.objects) : 0;
    // The flag separates an unusable number from no number at all: without --objects, count stays
    // 0 and means the whole list.
    if (o.objectsGiven && count == 0) {
        FindMessage(err, o.list, "--objects ждет число объектов от 1, а не \"" + o.objects + "\"");
        return kFindRefused;
    }

    // Nothing reads the arrays before the run and the marks are read from
    // the engine, so the processor writes nothing back.
    // The reference engine works on a bare state of its own: through the
    // processor it would first be given the start-up triggers of all
    // 1000 x 1000 positions, which no mark depends on.
    NullStepHost noStepping;
    // Just one of processor and bare is filled, and the tests of bare below tell which. They are
    // declared ahead of target and st, which refer into them, and noStepping ahead of the
    // processor built on it, so each outlives its user.
    std::optional<Processor> processor;
    std::unique_ptr<ProcessorState> bare;
    std::optional<StateFrameTarget> bareTarget;
    if (o.literal) {
        bare = ProcessorState::CreateWithoutMedia();
        bareTarget.emplace(*bare);
    } else {
        processor.emplace(noStepping);
    }
    // The cast gives both branches one type, so that the result is a reference and not a copy.
    FrameTarget& target = bareTarget ? static_cast<FrameTarget&>(*bareTarget) : *processor;
    FindHost host(err);
    switch (ReadFindFrame(target, PathFromUtf8(files[0]), err)) {
    case FrameRead::Ok: break;
    case FrameRead::NotReadable: return kFindUnreadable;
    case FrameRead::TooBig: return kFindRefused;
    }

    // The processor is certain to exist here, because --literal together with --catalogue was
    // refused above.
    if (o.catalogue) {
        std::vector<ObjectFound> found;
        const int status = FindCatalogue(*processor, {PathFromUtf8(o.list), count, o.sequential}, host, err, found);
        // After a refusal found may hold the objects of earlier batches, and these are not
        // printed.
        if (status == kFindDone)
            PrintCatalogue(out, found, o.json);
        return status;
    }

    ProcessorControls st = target.Controls();
    host.About(files[1]);
    if (!LoadObjectFile(st, host, PathFromUtf8(files[1]), Title(files[1])))
        return kFindUnreadable;
    if (files.size() == 3) {
        host.About(files[2]);
        if (!LoadMaskFile(st, host, PathFromUtf8(files[2]), Title(files[2])))
            return kFindUnreadable;
        // A size refusal is about the object and its mask.
        host.About(files[1] + ", " + files[2]);
    } else {
        // A mask element 1 matches anything, so zeros make every object element count. The mask
        // also takes the object's sizes, because unequal ones would be refused by CheckSizes.
        for (auto& row : st.m_mask)
            for (Byte& m : row)
                m = 0;
        st.m_nMaskRows = st.m_nObjRows;
        st.m_nMaskCols = st.m_nObjCols;
    }

    std::vector<Localization> found;
    if (bare) {
        // The state was created without its media, so they are set up here before the run.
        InitMedia(*bare, host);
        if (CheckSizes(*bare, host) != 0)
            return kFindRefused;
        if (o.sequential)
            RunSequential(*bare, host);
        else
            RunParallel(*bare, host);
        found = BufferMarks(*bare);
    } else {
        processor->InitMedia(host);
        if (CheckSizes(st, host) != 0)
            return kFindRefused;
        if (o.sequential)
            processor->RunSequential(host);
        else
            processor->RunParallel(host);
        // The marks are asked of the processor itself, as its buffer is not written back; the bare
        // state's buffer is filled by its run and read directly.
        found = EngineMarks(*processor);
    }
    PrintOccurrences(out, found, o.json);
    return kFindDone;
}

}  // namespace morvek2
