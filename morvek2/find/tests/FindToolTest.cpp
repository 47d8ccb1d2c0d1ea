#include <gtest/gtest.h>

#include <sstream>

#include "FindTool.h"
#include "morvek2/engine/Recognition.h"

using namespace morvek2;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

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

TEST(FindToolTest, PrintsEveryOccurrenceInRowMajorOrder)
{
    for (const char* variant : {"", "--sequential"}) {
        std::vector<std::string> args = {"scene.bit", "diagonal.obj"};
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

TEST(FindToolTest, ReportsUnreadableFilesAndRefusedSizes)
{
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"missing.bit", "diagonal.obj"}, 1, "Файл матрицы ||A|| не найдет\n"},
        {{"scene.bit", "missing.obj"}, 1, "Файл матрицы ||X|| не найдет\n"},
        {{"scene.bit", "diagonal.obj", "missing.msk"}, 1, "Файл маски ||X|| не найдет\n"},
        {{"scene.bit", "odd.obj"}, 2, std::string(kOddSizeMessage) + "\n"},
        {{"scene.bit", "diagonal.obj", "wide.msk"}, 2, std::string(kMaskMismatchMessage) + "\n"},
        {{"scene.bit", "odd.obj", "wide.msk"}, 2,
         std::string(kMaskMismatchMessage) + "\n" + kOddSizeMessage + "\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = Find(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_EQ(r.err, c.err) << c.args[1];
        EXPECT_EQ(r.out, "");
    }
}

TEST(FindToolTest, ExplainsItselfAndRefusesAWrongCommandLine)
{
    const Outcome help = Find({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("morvek2-find [--sequential] FRAME OBJECT [MASK]"), std::string::npos);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"scene.bit"}, {"--fast", "scene.bit", "diagonal.obj"}, {"a.bit", "b.obj", "c.msk", "d"}}) {
        const Outcome r = Find(args);
        EXPECT_EQ(r.status, 3);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
    }
}

}  // namespace
