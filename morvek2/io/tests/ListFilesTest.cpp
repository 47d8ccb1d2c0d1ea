#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SpecialFiles.h"
#include "morvek2/io/ListFiles.h"

using namespace morvek2;
namespace fs = std::filesystem;

namespace morvek2 {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of KnownObject. In the unnamed namespace below it would not be found, and a failed comparison
// would not show the entries in this form.
void PrintTo(const KnownObject& e, std::ostream* os)
{
    *os << "{" << e.strFolder << " | " << e.strFile << (e.bRelative ? " | relative" : "") << "}";
}
}  // namespace morvek2

namespace {

// Runs in a folder of its own, which is also the current folder.
class ListFilesTest : public ::testing::Test {
protected:
    // The test's name and a clock reading make up the folder name, so repeated or parallel runs do
    // not share files.
    void SetUp() override
    {
        previous = fs::current_path();
        dir = fs::temp_directory_path() /
              ("morvek2_lst_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir / "work");
        // canonical needs an existing folder, so it comes after the creation. It resolves symbolic
        // links in the temporary path; without it, paths built from dir could differ in spelling
        // from those the reader derives from the current folder.
        dir = fs::canonical(dir);
        fs::current_path(dir / "work");
    }
    void TearDown() override
    {
        // The folder must be left before it is removed: Windows does not delete the current folder
        // of a process, and elsewhere the process would stay in a folder that is gone.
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
#ifndef _WIN32
    // A list long enough that a write stopped by a small size limit is cut half way.
    static std::vector<KnownObject> ManyEntries()
    {
        std::vector<KnownObject> entries;
        for (int i = 0; i < 220; ++i)
            entries.push_back({"object" + std::to_string(i) + ".obj", "/srv/a/long/folder/of/objects"});
        return entries;
    }
    // Saves under a file size limit of `limit` bytes, as a full disk stops a write;
    // the limit and the signal are restored before it returns.
    static bool WriteUnderSizeLimit(const fs::path& list, const std::vector<KnownObject>& entries, size_t limit)
    {
        struct rlimit old {};
        if (getrlimit(RLIMIT_FSIZE, &old) != 0) {
            ADD_FAILURE() << "getrlimit";
            return true;
        }
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(limit);
        bool written = true;
        if (setrlimit(RLIMIT_FSIZE, &small) == 0)
            written = WriteListFile(list, entries);
        else
            ADD_FAILURE() << "setrlimit";
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        return written;
    }
#endif
    std::string Here(const std::string& below = {}) const
    {
        return below.empty() ? (dir / "work").string() : (dir / "work" / below).string();
    }

    // The current folder from before the test, which TearDown returns to.
    fs::path previous;
    // Root of the test's files. Its subfolder work is the current folder while the test runs.
    fs::path dir;
};

TEST_F(ListFilesTest, EachEndedLineIsOneKnownObject)
{
    // expected lists just the entries that the bytes add, without the one already in the vector.
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<KnownObject> expected;
    };
    const std::vector<KnownObject> windows = {{"cross.obj", "C:\\objects"}, {"ring.obj", "C:\\objects"}};
    // For example, sub\deep\x.bmp splits at both kinds of separator on any system and gives x.bmp
    // in work/sub/deep, marked relative. ../up.obj is folded to dir itself, so no dots remain in
    // the folder.
    const std::vector<Case> cases = {
        {"Windows lines ended by line feeds", "C:\\objects\\cross.obj\nC:\\objects\\ring.obj\n", windows},
        {"carriage return and line feed", "C:\\objects\\cross.obj\r\nC:\\objects\\ring.obj\r\n", windows},
        {"a last line without a line feed is ignored",
         "/srv/obj/cross.obj\n/srv/obj/ring.obj",
         {{"cross.obj", "/srv/obj"}}},
        {"relative lines against the current folder",
         "cross.obj\nsub/ring.obj\nsub\\deep\\x.bmp\n../up.obj\n",
         {{"cross.obj", Here(), true},
          {"ring.obj", Here("sub"), true},
          {"x.bmp", (dir / "work" / "sub" / "deep").string(), true},
          {"up.obj", dir.string(), true}}},
        {"Windows-1251 text",
         "C:\\\xCE\xE1\xFA\xE5\xEA\xF2\xFB\\\xEA\xF0\xE5\xF1\xF2.obj\n",
         {{"крест.obj", "C:\\Объекты"}}},
        {"UTF-8 text", "/home/студент/крест.bmp\n", {{"крест.bmp", "/home/студент"}}},
        {"a colon, the drive or the root as folder",
         "D:cross.obj\n/ring.obj\n",
         {{"cross.obj", "D:"}, {"ring.obj", "/"}}},
        {"blank lines and a line too long to be a path",
         "\n\r\n" + std::string(kMaxListLine + 10, 'a') + "\nx.obj\n",
         {{"x.obj", Here(), true}}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector starts with an entry because the reader appends: what the caller already has
        // must stay in front.
        std::vector<KnownObject> read = {{"kept.obj", "/kept"}};
        ASSERT_TRUE(ReadListFile(Write(c.bytes), read));
        std::vector<KnownObject> expected = {{"kept.obj", "/kept"}};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(read, expected);
    }
}

TEST_F(ListFilesTest, AFileThatCannotBeOpenedLeavesTheListAsItWas)
{
    // The second path exists but is a folder, which must fail just like a missing name.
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

#ifndef _WIN32
// A name that is not UTF-8 is written as its bytes and read back as them while they
// name a file (or a folder that is not UTF-8 either); where they name none the line
// is an older build's Windows-1251 text.
TEST_F(ListFilesTest, NamesThatAreNotUtf8ReadBackAsTheirBytesWhereTheyNameAFile)
{
    const std::string folder = (dir / "\xEE\xE1\xFA\xE5\xEA\xF2\xFB").string();  // "объекты" in Windows-1251
    const std::string cross = "\xEA\xF0\xE5\xF1\xF2.obj";                        // "крест.obj"
    fs::create_directory(folder);
    std::ofstream(folder + "/" + cross) << "1\n";
    const std::vector<KnownObject> entries = {{cross, folder}, {"ring.obj", folder}, {cross, "/srv"}};
    const fs::path path = dir / ListFileName(0);
    ASSERT_TRUE(WriteListFile(path, entries));
    EXPECT_EQ(ReadBytes(path), folder + "/" + cross + "\n" + folder + "/ring.obj\n/srv/" + cross + "\n");
    std::vector<KnownObject> read;
    ASSERT_TRUE(ReadListFile(path, read));
    EXPECT_EQ(read, (std::vector<KnownObject>{entries[0], entries[1], {"крест.obj", "/srv"}}));

    // An older build's relative line into a folder that is here: its text, not its bytes.
    fs::create_directory(dir / "work" / "sub");
    read.clear();
    ASSERT_TRUE(ReadListFile(Write("sub\\" + cross + "\n"), read));
    EXPECT_EQ(read, (std::vector<KnownObject>{{"крест.obj", Here("sub"), true}}));
}
#endif

TEST_F(ListFilesTest, AListThatCannotBeCreatedIsReported)
{
    // One path lacks its parent folder, which the writer must not create; the other is taken by a
    // folder.
    for (const fs::path& path : {dir / "no such folder" / "morvek_obj_t.lst", dir / "work"}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(WriteListFile(path, {{"cross.obj", "/srv"}}));
    }
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

TEST_F(ListFilesTest, RelativeEntriesAreWrittenBackRelativeSoTheFolderCanMove)
{
    std::vector<KnownObject> read;
    // The relative lines take work as their base: catalogue\cross.obj gets the folder
    // work/catalogue, and ../up/top.obj gets dir/up.
    ASSERT_TRUE(ReadListFile(Write("catalogue\\cross.obj\n/srv/objects/ring.obj\nplain.obj\n../up/top.obj\n"), read));
    // An entry added in the organizer has an absolute folder and stays so.
    read.push_back({"added.obj", Here("new")});
    const fs::path list = dir / "work" / ListFileName(0);
    ASSERT_TRUE(WriteListFile(list, read));
    // Relative lines in the backslash form of the shipped lists, absolute ones
    // with the system's separator before the name.
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    EXPECT_EQ(ReadBytes(list), "catalogue\\cross.obj\n/srv/objects" + separator +
                                   "ring.obj\nplain.obj\n..\\up\\top.obj\n" + Here("new") + separator + "added.obj\n");

    // Moved with its list, the catalogue is found in its new place.
    fs::current_path(dir);
    // The current folder was changed to dir first, because Windows does not rename a folder that a
    // process has as its current one.
    fs::rename(dir / "work", dir / "moved");
    fs::current_path(dir / "moved");
    std::vector<KnownObject> again;
    ASSERT_TRUE(ReadListFile(ListFileName(0), again));
    // Entries 0, 2 and 3 are the relative ones and must follow the move; 1 and 4 have absolute
    // folders.
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again[0], (KnownObject{"cross.obj", (dir / "moved" / "catalogue").string(), true}));
    EXPECT_EQ(again[2], (KnownObject{"plain.obj", (dir / "moved").string(), true}));
    // One step up from moved is still dir, so this entry has the same folder as before the move.
    EXPECT_EQ(again[3], (KnownObject{"top.obj", (dir / "up").string(), true}));
    // Gives the fixture its layout back, with work as the current folder.
    fs::current_path(dir);
    fs::rename(dir / "moved", dir / "work");
    fs::current_path(dir / "work");
}

// "Запомнить список" over the shipped catalogue lists gives them back byte
// for byte, so the examples folder can still be moved afterwards.
TEST_F(ListFilesTest, TheShippedListsAreRememberedAsTheyAre)
{
    const fs::path examples = fs::path(LABS_SOURCE_DIR) / "examples";
    for (const fs::path& shipped :
         {examples / "morvek_obj_t.lst", examples / "morvek_obj_b.lst", examples / "catalogue" / "morvek_obj_t.lst",
          examples / "catalogue" / "morvek_obj_b.lst"}) {
        SCOPED_TRACE(shipped.string());
        const std::string bytes = ReadBytes(shipped);
        // ReadBytes gives an empty string for a missing file, so a wrong source path stops here
        // with a clear failure.
        ASSERT_FALSE(bytes.empty());
        // The round trip runs on a copy, so the shipped list is never written to. Both folders use
        // the same two file names, so later copies meet earlier ones.
        const fs::path list = dir / "work" / shipped.filename();
        // Removed first: mingw's copy_file does not overwrite.
        fs::remove(list);
        fs::copy_file(shipped, list);
        std::vector<KnownObject> read;
        ASSERT_TRUE(ReadListFile(list, read));
        ASSERT_TRUE(WriteListFile(list, read));
        EXPECT_EQ(ReadBytes(list), bytes);
    }
}

// Lines the fuzzer found that once read back otherwise after a save.
TEST_F(ListFilesTest, OddLinesReadBackAsTheSameEntriesAfterASave)
{
    const char* lines[] = {
        "C:\\objects\\\\doubled.obj\n",  // a doubled separator keeps its folder
        "folder/\n",                     // a line that names no file
#ifndef _WIN32
        "./b:/drive-like.obj\n",  // a relative folder that looks like a drive: no folder name on Windows
#endif
        "cr.obj\r\r\n",  // carriage returns before the line feed
        "//srv/share.obj\n",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::vector<KnownObject> read;
        ASSERT_TRUE(ReadListFile(Write(line), read));
        ASSERT_EQ(read.size(), 1u);
        const fs::path saved = dir / "saved.lst";
        ASSERT_TRUE(WriteListFile(saved, read));
        std::vector<KnownObject> again;
        ASSERT_TRUE(ReadListFile(saved, again));
        EXPECT_EQ(again, read);
    }
}

#ifndef _WIN32
// Under a file size limit (as under a full disk) the write fails half way:
// the old list must survive byte for byte and no stray file stay behind.
TEST_F(ListFilesTest, AFailedSaveLeavesTheOldListAsItWas)
{
    const std::vector<KnownObject> entries = ManyEntries();
    const fs::path list = dir / "work" / ListFileName(0);
    ASSERT_TRUE(WriteListFile(list, std::vector<KnownObject>(entries.begin(), entries.begin() + 20)));
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string before = ReadBytes(list);

    EXPECT_FALSE(WriteUnderSizeLimit(list, entries, before.size() + 100));
    EXPECT_EQ(ReadBytes(list), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "work"), fs::directory_iterator()), 1);

    // Without the limit the same save goes through and keeps the permissions.
    ASSERT_TRUE(WriteListFile(list, entries));
    std::vector<KnownObject> read;
    ASSERT_TRUE(ReadListFile(list, read));
    EXPECT_EQ(read, entries);
    EXPECT_EQ(fs::status(list).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#else
// A list another program holds open cannot be replaced: the save fails, the
// old list stays byte for byte and the new file written beside it is removed.
TEST_F(ListFilesTest, AFailedSaveLeavesTheOldListAsItWas)
{
    const std::vector<KnownObject> entries = {{"a.obj", "C:\\objects"}, {"b.obj", "C:\\objects"}};
    const fs::path list = dir / "work" / ListFileName(0);
    ASSERT_TRUE(WriteListFile(list, {entries[0]}));
    const std::string before = ReadBytes(list);
    {
        const std::ifstream held(list, std::ios::binary);
        EXPECT_FALSE(WriteListFile(list, entries));
    }
    EXPECT_EQ(ReadBytes(list), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "work"), fs::directory_iterator()), 1);

    ASSERT_TRUE(WriteListFile(list, entries));
    std::vector<KnownObject> read;
    ASSERT_TRUE(ReadListFile(list, read));
    EXPECT_EQ(read, entries);
}
#endif

// A list named through a symbolic link (relative, or a chain of two) or as one
// of several hard links: the save reaches the file every name shows, and each
// name stays what it was. No copy or new file is left behind. (Windows: the hard
// link only; its symbolic links need a privilege a student does not have.)
TEST_F(ListFilesTest, ASaveWritesThroughLinksAndKeepsThem)
{
    const std::vector<KnownObject> old = {{"old.obj", "/srv/old"}};
    const std::vector<KnownObject> saved = {{"a.obj", "/srv/new"}, {"b.obj", "/srv/new"}};
    const fs::path lists = dir / "lists";
    const fs::path real = lists / "real.lst";
    const struct {
        const char* what;
        fs::path saveAs;
    } cases[] = {
#ifndef _WIN32
        {"a relative symbolic link", dir / "work" / "link.lst"},
        {"a chain of two links", dir / "work" / "chain.lst"},
#endif
        {"a second hard link", dir / "work" / "hard.lst"},
    };
#ifdef _WIN32
    const bool symlinks = false;
#else
    const bool symlinks = true;
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(lists);
        for (const auto& other : cases)
            fs::remove(other.saveAs);
        fs::create_directories(lists);
        ASSERT_TRUE(WriteListFile(real, old));
        if (symlinks) {
            fs::create_symlink("../lists/real.lst", dir / "work" / "link.lst");
            fs::create_symlink(dir / "work" / "link.lst", dir / "work" / "chain.lst");
        }
        fs::create_hard_link(real, dir / "work" / "hard.lst");
        if (symlinks)
            fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        const fs::perms permissions = fs::status(real).permissions();

        ASSERT_TRUE(WriteListFile(c.saveAs, saved));
        std::vector<fs::path> names = {real, c.saveAs, dir / "work" / "hard.lst"};
        if (symlinks)
            names.push_back(dir / "work" / "link.lst");
        for (const fs::path& name : names) {
            std::vector<KnownObject> read;
            ASSERT_TRUE(ReadListFile(name, read)) << name;
            EXPECT_EQ(read, saved) << name;
        }
        if (symlinks) {
            EXPECT_TRUE(fs::is_symlink(dir / "work" / "link.lst"));
            EXPECT_TRUE(fs::is_symlink(dir / "work" / "chain.lst"));
        }
#ifndef _WIN32
        EXPECT_EQ(fs::hard_link_count(real), 2u);  // mingw's library counts 1 for every file
#endif
        EXPECT_EQ(fs::status(real).permissions(), permissions);
        EXPECT_EQ(std::distance(fs::directory_iterator(lists), fs::directory_iterator()), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "work"), fs::directory_iterator()), symlinks ? 3 : 1);
    }
}

#ifndef _WIN32
// A file of two names written in place fails half way (a file size limit, as a
// full disk): both names show the old list again and no copy stays behind. A
// link to what is no regular file is refused, and nothing is put in its place.
TEST_F(ListFilesTest, AFailedWriteInPlaceAndALinkToNoFileLeaveEverythingAsItWas)
{
    const std::vector<KnownObject> entries = ManyEntries();
    const fs::path list = dir / "work" / "list.lst";
    ASSERT_TRUE(WriteListFile(list, std::vector<KnownObject>(entries.begin(), entries.begin() + 20)));
    fs::create_hard_link(list, dir / "second.lst");
    const std::string before = ReadBytes(list);

    EXPECT_FALSE(WriteUnderSizeLimit(list, entries, before.size() + 100));
    EXPECT_EQ(ReadBytes(list), before);
    EXPECT_EQ(ReadBytes(dir / "second.lst"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "work"), fs::directory_iterator()), 1);

    const morvek2::test::SpecialFiles special;
    for (const auto& f : special.All()) {
        SCOPED_TRACE(f.what);
        const fs::path link = dir / "work" / "special.lst";
        fs::remove(link);
        fs::create_symlink(f.path, link);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(WriteListFile(link, entries));
        EXPECT_LT(std::chrono::steady_clock::now() - start, morvek2::test::kRefusalTime);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), f.path);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
    EXPECT_EQ(std::distance(fs::directory_iterator(special.Dir()), fs::directory_iterator()), 3);
}
#endif

TEST_F(ListFilesTest, RefusesAtOnceWhatIsNotARegularFile)
{
    const morvek2::test::SpecialFiles special;
    for (const auto& f : special.All()) {
        SCOPED_TRACE(f.what);
        std::vector<KnownObject> read = {{"kept.obj", "/kept"}};
        // The time is checked besides the result, since a reader that waits for data and then
        // gives up would also return false.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ReadListFile(f.path, read));
        EXPECT_LT(std::chrono::steady_clock::now() - start, morvek2::test::kRefusalTime);
        EXPECT_EQ(read, (std::vector<KnownObject>{{"kept.obj", "/kept"}}));
    }
}

TEST_F(ListFilesTest, EntriesPastTheLimitAreLeftOutAndSaid)
{
    // The files are numbered from 0, so the name of an entry tells its place in the list.
    auto lines = [](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += "/o/" + std::to_string(i) + ".obj\n";
        return text;
    };
    // The first count fills the limit exactly and must not be reported as cut; the second goes
    // three entries over it.
    for (const size_t count : {kMaxListEntries, kMaxListEntries + 3}) {
        SCOPED_TRACE(count);
        std::vector<KnownObject> read;
        // Starts as true so that the reader has to clear it for a complete list, not just set it
        // for a cut one.
        bool cut = true;
        ASSERT_TRUE(ReadListFile(Write(lines(count)), read, &cut));
        EXPECT_EQ(cut, count > kMaxListEntries);
        ASSERT_EQ(read.size(), kMaxListEntries);
        // The entries at the front are kept: the last one has the number kMaxListEntries - 1.
        EXPECT_EQ(read.back().strFile, std::to_string(kMaxListEntries - 1) + ".obj");
    }
}

// These are also the names of the lists in the examples folder, so a changed name would no longer
// find them.
TEST(ListFileNames, OneListFilePerObjectType)
{
    EXPECT_EQ(ListFileName(0), fs::path("morvek_obj_t.lst"));
    EXPECT_EQ(ListFileName(1), fs::path("morvek_obj_b.lst"));
}

}  // namespace
