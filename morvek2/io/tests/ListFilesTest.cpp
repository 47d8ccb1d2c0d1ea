#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "morvek2/io/ListFiles.h"

using namespace morvek2;
namespace fs = std::filesystem;

namespace morvek2 {
void PrintTo(const KnownObject& e, std::ostream* os) { *os << "{" << e.strFolder << " | " << e.strFile << "}"; }
}  // namespace morvek2

namespace {

// Runs in a folder of its own, which is also the current folder.
class ListFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = fs::current_path();
        dir = fs::temp_directory_path() /
              ("morvek2_lst_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir / "work");
        dir = fs::canonical(dir);
        fs::current_path(dir / "work");
    }
    void TearDown() override
    {
        fs::current_path(previous);
        fs::remove_all(dir);
    }

    fs::path Write(const std::string& bytes)
    {
        const fs::path path = dir / "list.lst";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string ReadBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Here(const std::string& below = {}) const
    {
        return below.empty() ? (dir / "work").string() : (dir / "work" / below).string();
    }

    fs::path previous;
    fs::path dir;
};

TEST_F(ListFilesTest, EachEndedLineIsOneKnownObject)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<KnownObject> expected;
    };
    const std::vector<KnownObject> windows = {{"cross.obj", "C:\\objects"}, {"ring.obj", "C:\\objects"}};
    const std::vector<Case> cases = {
        {"Windows lines ended by line feeds", "C:\\objects\\cross.obj\nC:\\objects\\ring.obj\n", windows},
        {"carriage return and line feed", "C:\\objects\\cross.obj\r\nC:\\objects\\ring.obj\r\n", windows},
        {"a last line without a line feed is ignored", "/srv/obj/cross.obj\n/srv/obj/ring.obj",
         {{"cross.obj", "/srv/obj"}}},
        {"relative lines against the current folder", "cross.obj\nsub/ring.obj\nsub\\deep\\x.bmp\n../up.obj\n",
         {{"cross.obj", Here()}, {"ring.obj", Here("sub")}, {"x.bmp", Here("sub/deep")}, {"up.obj", dir.string()}}},
        {"Windows-1251 text", "C:\\\xCE\xE1\xFA\xE5\xEA\xF2\xFB\\\xEA\xF0\xE5\xF1\xF2.obj\n",
         {{"крест.obj", "C:\\Объекты"}}},
        {"UTF-8 text", "/home/студент/крест.bmp\n", {{"крест.bmp", "/home/студент"}}},
        {"a colon, the drive or the root as folder", "D:cross.obj\n/ring.obj\n",
         {{"cross.obj", "D:"}, {"ring.obj", "/"}}},
        {"blank lines and a line too long to be a path", "\n\r\n" + std::string(kMaxListLine + 10, 'a') + "\nx.obj\n",
         {{"x.obj", Here()}}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<KnownObject> read = {{"kept.obj", "/kept"}};
        ASSERT_TRUE(ReadListFile(Write(c.bytes), read));
        std::vector<KnownObject> expected = {{"kept.obj", "/kept"}};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(read, expected);
    }
}

TEST_F(ListFilesTest, AFileThatCannotBeOpenedLeavesTheListAsItWas)
{
    for (const fs::path& path : {dir / "missing.lst", dir / "work"}) {
        SCOPED_TRACE(path.string());
        std::vector<KnownObject> read = {{"kept.obj", "/kept"}};
        EXPECT_FALSE(ReadListFile(path, read));
        EXPECT_EQ(read, (std::vector<KnownObject>{{"kept.obj", "/kept"}}));
    }
}

TEST_F(ListFilesTest, WrittenListsReadBackAsTheyWere)
{
    const std::vector<KnownObject> entries = {
        {"cross.obj", "C:\\objects"},
        {"ring.obj", "C:\\objects"},
        {"крест.bmp", (dir / "объекты").string()},
        {"top.obj", "/"},
    };
    const fs::path path = dir / ListFileName(1);
    ASSERT_TRUE(WriteListFile(path, entries));
    const std::string windowsLines = "C:\\objects\\cross.obj\nC:\\objects\\ring.obj\n";
    EXPECT_EQ(ReadBytes(path).substr(0, windowsLines.size()), windowsLines);
    std::vector<KnownObject> read;
    ASSERT_TRUE(ReadListFile(path, read));
    EXPECT_EQ(read, entries);

    // Writing again replaces the list.
    ASSERT_TRUE(WriteListFile(path, {entries[1]}));
    read.clear();
    ASSERT_TRUE(ReadListFile(path, read));
    EXPECT_EQ(read, (std::vector<KnownObject>{entries[1]}));
}

TEST_F(ListFilesTest, AListThatCannotBeCreatedIsReported)
{
    for (const fs::path& path : {dir / "no such folder" / "morvek_obj_t.lst", dir / "work"}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(WriteListFile(path, {{"cross.obj", "/srv"}}));
    }
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

TEST(ListFileNames, OneListFilePerObjectType)
{
    EXPECT_EQ(ListFileName(0), fs::path("morvek_obj_t.lst"));
    EXPECT_EQ(ListFileName(1), fs::path("morvek_obj_b.lst"));
}

}  // namespace
