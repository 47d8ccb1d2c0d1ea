/*
 * Runs the command-line search in process through RunFind, on text files of 0 and 1, and compares
 * its exit status, standard output and error output with exact expectations. The Find helper
 * points bare file names at the test data and captures both streams, and Message builds the
 * expected error line. Tests whose files lie elsewhere call RunFind directly with full paths.
 * Expected hits come from hand counts, from planted objects, or from running the same arguments
 * with and without --literal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <utility>

#include "FindTool.h"
#include "SpecialFiles.h"
#include "morvek2/engine/Recognition.h"

using namespace morvek2;

namespace {

// What one run leaves behind. Both streams are kept apart so that a test can also require that the
// other one stayed empty.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The line the tool writes for a message about a test data file.
std::string Message(const std::string& file, std::string text)
{
    // The tool reports each problem on one line, so a line feed inside a message constant is
    // expected as a blank.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "morvek2-find: " + std::string(LABS_TESTDATA_DIR) + "/" + file + ": " + text + "\n";
}

// Takes the arguments by value because it rewrites them. Arguments starting with a dash stay as
// they are, and so do those of one or two characters: the count in "--objects 2" must not become a
// path. Everything longer gets the test data folder in front, so a full path must not be passed
// here.
Outcome Find(std::vector<std::string> args)
{
    for (std::string& arg : args)
        if (arg.size() > 2 && arg[0] != '-')
            arg = std::string(LABS_TESTDATA_DIR) + "/" + arg;
    std::ostringstream out, err;
    const int status = RunFind(args, out, err);
    return {status, out.str(), err.str()};
}

// scene.bit, 5 rows of 8 (the blank in each line is ignored):
//   0110 1001
//   1001 0110
//   0000 0110
//   0110 1001
//   1001 0000
// The diagonal 01 over 10 occurs, counted by hand, with its last element at
// rows 2 and 5 below the pairs 01 of rows 1 and 4, and once at row 4.
constexpr const char* kDiagonalHits = "2 2\n5 2\n8 2\n6 4\n2 5\n5 5\n";

// Each output line is the column and then the row of the occurrence's last element, both counted
// from 1. For example, 01 in columns 4 and 5 of row 1 above 10 in row 2 gives "5 2". Rows ascend
// first and columns within a row, so "8 2" comes before "6 4".
TEST(FindToolTest, PrintsEveryOccurrenceInRowMajorOrder)
{
    for (const char* variant : {"", "--sequential"}) {
        std::vector<std::string> args = {"scene.bit", "diagonal.obj"};
        // An empty variant stands for the default run. It must add no argument, since an empty
        // string would be passed on as one more argument.
        if (*variant)
            args.insert(args.begin(), variant);
        const Outcome r = Find(args);
        EXPECT_EQ(r.status, 0) << variant;
        EXPECT_EQ(r.out, kDiagonalHits) << variant;
        EXPECT_EQ(r.err, "") << variant;
    }
}

TEST(FindToolTest, AMaskLetsItsElementsMatchAnything)
{
    // The bottom-left element is not compared: two more occurrences.
    const Outcome r = Find({"scene.bit", "diagonal.obj", "corner.msk"});
    EXPECT_EQ(r.status, 0);
    // The additions are "4 3" and "8 5". At "4 3" row 2 has 01 in columns 3 and 4 and row 3 has 00
    // below: the 0 at bottom left would have to be 1, but it is not compared, and the bottom right
    // 0 fits.
    EXPECT_EQ(r.out, "2 2\n5 2\n8 2\n4 3\n6 4\n2 5\n5 5\n8 5\n");
}

TEST(FindToolTest, NothingFoundIsStillASuccessfulRun)
{
    // Also an object without elements, or a frame without them.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"scene.bit", "tall.obj"}, {"scene.bit", "empty.txt"}, {"empty.txt", "diagonal.obj"}}) {
        const Outcome r = Find(args);
        EXPECT_EQ(r.status, 0) << args[0] << " " << args[1];
        EXPECT_EQ(r.out, "") << args[0] << " " << args[1];
        EXPECT_EQ(r.err, "") << args[0] << " " << args[1];
    }
}

// Status 1 goes with a file that cannot be read, status 2 with sizes that are refused. A message
// about the object and mask together names both paths, separated by a comma. The last case breaks
// both size rules and expects both lines, the mismatch first, so the order of the checks is part
// of the expectation.
TEST(FindToolTest, ReportsUnreadableFilesAndRefusedSizes)
{
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"missing.bit", "diagonal.obj"}, 1, Message("missing.bit", "Файл матрицы ||A|| не найдет")},
        {{"scene.bit", "missing.obj"}, 1, Message("missing.obj", "Файл матрицы ||X|| не найдет")},
        {{"scene.bit", "diagonal.obj", "missing.msk"}, 1, Message("missing.msk", "Файл маски ||X|| не найдет")},
        {{"scene.bit", "odd.obj"}, 2, Message("odd.obj", kOddSizeMessage)},
        {{"scene.bit", "diagonal.obj", "wide.msk"},
         2,
         Message("diagonal.obj, " + std::string(LABS_TESTDATA_DIR) + "/wide.msk", kMaskMismatchMessage)},
        {{"scene.bit", "odd.obj", "wide.msk"},
         2,
         Message("odd.obj, " + std::string(LABS_TESTDATA_DIR) + "/wide.msk", kMaskMismatchMessage) +
             Message("odd.obj, " + std::string(LABS_TESTDATA_DIR) + "/wide.msk", kOddSizeMessage)},
    };
    for (const auto& c : cases) {
        const Outcome r = Find(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_EQ(r.err, c.err) << c.args[1];
        // A refused run must print no hits, not even partial ones.
        EXPECT_EQ(r.out, "");
    }
}

// Paths that are not files: each file argument gets its reader's message at
// once; nothing waits for a writer or reads an endless device.
TEST(FindToolTest, RefusesDevicesFifosAndFoldersAtOnce)
{
    const test::SpecialFiles special;
    const std::string data = LABS_TESTDATA_DIR;
    for (const auto& f : special.All()) {
        SCOPED_TRACE(f.what);
        // These paths are complete already, so the cases use RunFind and not Find, which would put
        // the test data folder in front of them.
        const std::string path = f.path.string();
        const struct {
            std::vector<std::string> args;
            std::string err;
        } cases[] = {
            {{path, data + "/diagonal.obj"}, "morvek2-find: " + path + ": Файл матрицы ||A|| не найдет\n"},
            {{data + "/scene.bit", path}, "morvek2-find: " + path + ": Файл матрицы ||X|| не найдет\n"},
            {{data + "/scene.bit", data + "/diagonal.obj", path},
             "morvek2-find: " + path + ": Файл маски ||X|| не найдет\n"},
        };
        for (const auto& c : cases) {
            std::ostringstream out, err;
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(RunFind(c.args, out, err), 1);
            EXPECT_LT(std::chrono::steady_clock::now() - start, test::kRefusalTime);
            EXPECT_EQ(err.str(), c.err);
            EXPECT_EQ(out.str(), "");
        }
    }
}

// The default engine is the fast one; --literal runs the reference and must
// say exactly the same.
TEST(FindToolTest, LiteralEnginePrintsTheSameLines)
{
    const std::vector<std::vector<std::string>> runs = {{"scene.bit", "diagonal.obj"},
                                                        {"scene.bit", "diagonal.obj", "corner.msk"},
                                                        {"scene.bit", "tall.obj"},
                                                        {"scene.bit", "odd.obj", "wide.msk"},
                                                        {"scene.bit", "missing.obj"}};
    for (const auto& files : runs) {
        for (const char* variant : {"", "--sequential"}) {
            std::vector<std::string> args = files;
            if (*variant)
                args.insert(args.begin(), variant);
            const Outcome fast = Find(args);
            // The same argument list is extended after the fast run, so the two runs differ in
            // this option alone. Failing runs are compared too: statuses and messages have to
            // agree as well as hits.
            args.insert(args.begin(), "--literal");
            const Outcome literal = Find(args);
            EXPECT_EQ(fast.status, literal.status) << files[1] << variant;
            EXPECT_EQ(fast.out, literal.out) << files[1] << variant;
            EXPECT_EQ(fast.err, literal.err) << files[1] << variant;
        }
    }

    // A larger random frame with a masked object planted in it.
    std::mt19937 rng(5);
    // The generator has a fixed seed, so its number is the same in every run; the clock value is
    // what sets the folders of different runs apart. This draw also advances the generator, so
    // removing it would change the frame, object and mask made below.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("morvek2-find-" + std::to_string(rng()) + "-" +
                      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    // Gives rows of text in which each character is 1 with a chance of onePct in 100: 50 makes
    // about half of them ones, 25 about a quarter.
    auto random = [&](int rows, int cols, int onePct) {
        std::vector<std::string> lines(rows, std::string(cols, '0'));
        for (auto& line : lines)
            for (char& ch : line)
                ch = static_cast<int>(rng() % 100) < onePct ? '1' : '0';
        return lines;
    };
    auto frame = random(100, 120, 50);
    const auto object = random(6, 8, 50);
    const auto mask = random(6, 8, 25);
    // The offset serves as both row and column, so the copies lie on the diagonal without
    // overlapping. With 94 the object fills rows 94 to 99, the last of the 100, and columns 94 to
    // 101 of 120; its hit is printed as "102 100". All elements are copied, so each copy matches
    // whatever the mask leaves out.
    for (int top : {0, 40, 94})
        for (int r = 0; r < 6; ++r)
            frame[top + r].replace(top, 8, object[r]);
    for (const auto& [name, lines] :
         {std::pair{"f.bit", frame}, std::pair{"o.obj", object}, std::pair{"m.msk", mask}}) {
        // The stream is closed at the end of each pass, so the files are complete on disk before
        // the first run reads them.
        std::ofstream file(dir / name);
        for (const auto& line : lines)
            file << line << '\n';
    }
    for (const char* variant : {"--parallel-default", "--sequential"}) {
        std::vector<std::string> args = {(dir / "f.bit").string(), (dir / "o.obj").string(), (dir / "m.msk").string()};
        // The other variant is only a label for failure output and is never passed to the tool.
        if (std::string(variant) == "--sequential")
            args.insert(args.begin(), variant);
        std::ostringstream fastOut, fastErr, literalOut, literalErr;
        EXPECT_EQ(RunFind(args, fastOut, fastErr), 0);
        args.insert(args.begin(), "--literal");
        EXPECT_EQ(RunFind(args, literalOut, literalErr), 0);
        const std::string lines = fastOut.str();
        EXPECT_EQ(lines, literalOut.str()) << variant;
        // At least three, not exactly three: random elements may match by chance in addition to
        // the planted copies.
        EXPECT_GE(std::count(lines.begin(), lines.end(), '\n'), 3) << variant;
    }
    std::filesystem::remove_all(dir);
}

TEST(FindToolTest, ExplainsItselfAndRefusesAWrongCommandLine)
{
    const Outcome help = Find({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("morvek2-find [--sequential] [--literal] [--json] FRAME OBJECT [MASK]"), std::string::npos);
    EXPECT_NE(help.out.find("morvek2-find --catalogue LIST [--objects N] [--sequential] [--json] FRAME"),
              std::string::npos);
    // Every exit status has its line.
    const std::pair<int, const char*> statuses[] = {
        {kFindDone, "after a run"},
        {kFindUnreadable, "the frame, the object or the mask cannot be read"},
        {kFindRefused, "the object and mask sizes are refused"},
        {kFindUsage, "a wrong command line"}};
    // The line feed and the two blanks on each side of the number tie the match to a line of the
    // status table, not to a digit elsewhere in the text.
    for (const auto& s : statuses)
        EXPECT_NE(help.out.find("\n  " + std::to_string(s.first) + "  " + s.second), std::string::npos) << s.second;
    for (const char* option :
         {"--sequential", "--literal", "--catalogue LIST", "--objects N", "--json", "--help", "--version"})
        EXPECT_NE(help.out.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    // One file alone is a usage error below, yet with --version the run succeeds, even though the
    // option comes last.
    const Outcome version = Find({"scene.bit", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("morvek2-find [0-9]+\\.[0-9]+(\\.[0-9]+)*\n"))) << version.out;
    // Too few or too many files, an unknown option, --catalogue without its list, without a frame,
    // with an object file or with --literal, and --objects without --catalogue.
    for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                  {"scene.bit"},
                                                                  {"--fast", "scene.bit", "diagonal.obj"},
                                                                  {"a.bit", "b.obj", "c.msk", "d"},
                                                                  {"--catalogue"},
                                                                  {"--catalogue", "l.lst"},
                                                                  {"--catalogue", "l.lst", "a.bit", "b.obj"},
                                                                  {"--catalogue", "l.lst", "--literal", "a.bit"},
                                                                  {"--objects", "2", "a.bit", "b.obj"}}) {
        const Outcome r = Find(args);
        EXPECT_EQ(r.status, 3);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
    }
}

}  // namespace

namespace {

// The shipped examples: the cross (corners not compared) and the ring were
// planted in examples/frame-40x60.bit; the lines were worked out by a plain
// position-by-position comparison when the examples were made.
TEST(FindToolTest, FindsTheObjectsPlantedInTheExamples)
{
    const std::string dir = std::string(LABS_SOURCE_DIR) + "/examples/";
    // The hits of the cross show the order again: column 45 comes before column 4 because row 24
    // comes before row 40. The ring gives the same two lines with and without its mask.
    const struct {
        std::vector<std::string> files;
        const char* lines;
    } cases[] = {
        {{"frame-40x60.bit", "cross.obj", "cross.msk"}, "9 7\n45 24\n4 40\n"},
        {{"frame-40x60.bit", "ring.obj", "ring.msk"}, "26 16\n58 36\n"},
        {{"frame-40x60.bit", "ring.obj"}, "26 16\n58 36\n"},
    };
    for (const auto& c : cases) {
        for (const char* variant : {"", "--sequential", "--literal"}) {
            std::vector<std::string> args;
            if (*variant)
                args.push_back(variant);
            for (const std::string& f : c.files)
                args.push_back(dir + f);
            std::ostringstream out, err;
            EXPECT_EQ(RunFind(args, out, err), 0) << c.files[1] << variant;
            EXPECT_EQ(out.str(), c.lines) << c.files[1] << variant;
            EXPECT_EQ(err.str(), "") << c.files[1] << variant;
        }
    }
}

}  // namespace
