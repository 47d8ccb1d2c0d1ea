/*
 * Takes UTF-8 names through std::filesystem paths and back, first in memory and then on disk. Both
 * tests draw on one table of names: the disk test nests the first two as folders, puts the third
 * inside as a file and compares a recursive listing with the expected relative paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "morvek2/engine/Utf8Path.h"

using namespace morvek2;
namespace fs = std::filesystem;

namespace {

const char* const kNames[] = {"объекты", "日本", "крест 十字.obj", "plain.bit"};

TEST(Utf8PathTest, TextComesBackAsItWent)
{
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Utf8FromPath(PathFromUtf8(name)), name);
        EXPECT_EQ(Utf8FromPath(PathFromUtf8(name).filename()), name);
    }
    EXPECT_EQ(Utf8FromPath(PathFromUtf8("")), "");
    // Not UTF-8 at all: a path all the same, never an exception.
    EXPECT_NO_THROW(Utf8FromPath(PathFromUtf8("\xCE\xE1\xFA\xE5\xEA\xF2\xFB")));
}

// The names reach the disk as written: another program listing the folder sees
// "объекты", not the bytes read in some code page.
TEST(Utf8PathTest, CyrillicAndCjkFoldersAndFilesAreCreatedAndFoundByTheirNames)
{
    // The clock count gives each run its own folder, so leftovers of a run that stopped early do
    // not enter the listing.
    const fs::path dir =
        fs::temp_directory_path() /
        ("morvek2_utf8_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    const fs::path folder = dir / PathFromUtf8(kNames[0]) / PathFromUtf8(kNames[1]);
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // listing.
    std::ofstream(folder / PathFromUtf8(kNames[2])) << "1\n";

    std::vector<std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        seen.push_back(Utf8FromPath(entry.path().lexically_relative(dir)));
    // Directory iteration has no promised order. Sorting puts a folder before its contents, since
    // a prefix sorts before the longer string.
    std::sort(seen.begin(), seen.end());
    const std::string separator = Utf8FromPath(fs::path("a") / "b").substr(1, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{kNames[0], std::string(kNames[0]) + separator + kNames[1],
                                              std::string(kNames[0]) + separator + kNames[1] + separator + kNames[2]}));
#ifdef _WIN32
    EXPECT_TRUE(fs::exists(dir / L"объекты" / L"日本" / L"крест 十字.obj"));
#endif
    fs::remove_all(dir);
}

}  // namespace
