/*
 * Drives the whole tool through RunFind, with real files in temporary folders and string streams
 * in place of the console. The tests compare the exact output, messages and exit status for
 * catalogue runs, JSON, lists that are cut, large frames, unusable input and names in other
 * scripts. One also runs the processor directly on the same frame, to check the tool against the
 * engine as well as against known places. List entries are relative, so tests that use lists
 * change the current folder of the process for their duration.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FindTool.h"
#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/ObjectCatalogue.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/processor/Processor.h"
#include "morvek2/io/CatalogueEntry.h"
#include "morvek2/io/ListFiles.h"

using namespace morvek2;

namespace {

// "\tx y", appended piece by piece (g++ 12 at -O3 warns falsely on literal + string).
void AppendPlace(std::string& line, const Localization& p)
{
    line += '\t';
    line += std::to_string(p.x);
    line += ' ';
    line += std::to_string(p.y);
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process, so no program has to be started and each stream can be
// compared on its own.
Outcome Find(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunFind(args, out, err);
    return {status, out.str(), err.str()};
}

// A folder of the test's own, removed with it.
struct TempDir {
    // The clock's ticks in the name keep the folders of different tests and runs apart.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("morvek2-find-cat-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    TempDir() { std::filesystem::create_directories(path); }
    // An InFolder that enters this folder has to be declared after the TempDir: it is then
    // destroyed first and the process has left the folder before it is removed.
    ~TempDir() { std::filesystem::remove_all(path); }
};

// Runs in the folder: list entries are relative to the current folder.
struct InFolder {
    // Set before the constructor's body changes the folder, so it holds the one to return to.
    // Nested objects unwind in reverse order, each going back to the folder before its own.
    std::filesystem::path old = std::filesystem::current_path();
    explicit InFolder(const std::filesystem::path& dir) { std::filesystem::current_path(dir); }
    ~InFolder() { std::filesystem::current_path(old); }
};

// Rows without a line in lines become cols zeros, so a call without lines writes an empty frame.
// Lines that are given go out as they are, neither cut nor filled to cols. Binary mode keeps each
// row's end a single byte on Windows too.
void WriteMatrix(const std::filesystem::path& file, int rows, int cols, const std::vector<std::string>& lines = {})
{
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < rows; ++i)
        out << (static_cast<std::size_t>(i) < lines.size() ? lines[static_cast<std::size_t>(i)]
                                                           : std::string(static_cast<std::size_t>(cols), '0'))
            << '\n';
}

// The example catalogues (text and bitmap), their objects placed on grid
// nodes of a 1000 x 1000 frame as frame generation puts them: the
// placement is the last element's column and row, from 1.
TEST(FindCatalogueTest, FindsEveryPlacementTheMultiObjectRunFinds)
{
    // The lists and their objects come from the source tree, and their entries are found only from
    // inside that folder.
    const std::filesystem::path examples = std::filesystem::path(LABS_SOURCE_DIR) / "examples" / "catalogue";
    const InFolder here(examples);
    for (const char* listName : {"morvek_obj_t.lst", "morvek_obj_b.lst"}) {
        SCOPED_TRACE(listName);
        std::vector<KnownObject> known;
        ASSERT_TRUE(ReadListFile(listName, known));
        ASSERT_EQ(known.size(), 4U);
        ObjectCatalogue catalogue;
        catalogue.nFileType = std::string(listName) == "morvek_obj_b.lst" ? kBitmapObjects : kTextObjects;
        catalogue.nObjects = static_cast<int>(known.size());

        // The frame and the placements; the objects as the run loads them.
        auto scratch = ProcessorState::CreateWithoutMedia();
        // The frame is kept as text, so that the same rows can be written to the file and copied
        // into the processor.
        std::vector<std::string> frame(1000, std::string(1000, '0'));
        std::vector<std::vector<Localization>> placed(known.size());
        NullHost host;
        for (int k = 0; k < catalogue.nObjects; ++k) {
            catalogue.entries[k].strFile = known[static_cast<std::size_t>(k)].strFile;
            catalogue.entries[k].strFolder = known[static_cast<std::size_t>(k)].strFolder;
            // Loading into a state of its own gives the object's size and elements as the engine
            // sees them, for text and bitmap objects alike, without touching the processor under
            // test.
            ASSERT_TRUE(LoadCatalogueEntry(*scratch, host, catalogue, k));
            // For k = 1 the places are 240 80, 960 320 and 1000 960. The first object ends at
            // column 40, so it may have at most 40 columns before the index below would fall under
            // 0.
            for (const Localization& p : {Localization{40 + 200 * k, 80}, Localization{960, 120 + 200 * k},
                                          Localization{1000, 1000 - 40 * k}}) {
                // A place is the object's last element counted from 1, so its first row has the
                // index p.y - rows: 20 rows ending at 80 fill the indexes 60 to 79. Only ones are
                // drawn, as a catalogue run compares nothing else.
                for (int r = 0; r < scratch->m_nObjRows; ++r)
                    for (int c = 0; c < scratch->m_nObjCols; ++c)
                        if (scratch->m_object[r][c] == 1)
                            frame[static_cast<std::size_t>(p.y - scratch->m_nObjRows + r)]
                                 [static_cast<std::size_t>(p.x - scratch->m_nObjCols + c)] = '1';
                placed[static_cast<std::size_t>(k)].push_back(p);
            }
        }
        TempDir dir;
        WriteMatrix(dir.path / "frame.bit", 1000, 1000, frame);

        // The program's chain on the same frame, in memory.
        NullStepHost noStepping;
        Processor processor(noStepping);
        ProcessorControls st = processor.Controls();
        processor.SetFrameSize(1000, 1000);
        for (int i = 0; i < 1000; ++i)
            for (int j = 0; j < 1000; ++j)
                st.m_frame[i][j] = frame[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == '1' ? 1 : 0;
        // The places start out empty, as in the tool, so the loop below can tell unused ones by an
        // x of -1.
        for (auto& slot : st.m_recognized)
            for (Localization& p : slot)
                p = {-1, -1};
        processor.RecognizeCatalogue(host, catalogue.nObjects,
                                     [&](int k) { return LoadCatalogueEntry(st, host, catalogue, k); });

        // The empty variant is the parallel run. Both variants must give the lines of the one
        // direct run above.
        for (const char* variant : {"", "--sequential"}) {
            SCOPED_TRACE(variant);
            std::vector<std::string> args = {"--catalogue", listName, (dir.path / "frame.bit").string()};
            // An empty argument must not be passed on: it would count as a second file, and the
            // command line would be refused.
            if (*variant)
                args.insert(args.begin(), variant);
            const Outcome r = Find(args);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err, "");
            std::istringstream lines(r.out);
            for (int k = 0; k < catalogue.nObjects; ++k) {
                std::string line, chain, expected;
                ASSERT_TRUE(std::getline(lines, line));
                const std::string& file = catalogue.entries[k].strFile;
                chain = expected = file.substr(0, file.size() - 4);
                for (const Localization& p : st.m_recognized[k])
                    if (p.x != -1)
                        AppendPlace(chain, p);
                // Row-major order, as the tool prints it: by row, then by column. For k = 0 that
                // is 40 80, 960 120, 1000 1000.
                auto sorted = placed[static_cast<std::size_t>(k)];
                std::sort(sorted.begin(), sorted.end(),
                          [](Localization a, Localization b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
                for (const Localization& p : sorted)
                    AppendPlace(expected, p);
                // The line must hold exactly the three places, so a place too many fails as well
                // as one missing. The comparison with the direct run is separate, and shows
                // whether the tool or the engine departs.
                EXPECT_EQ(line, expected);
                EXPECT_EQ(line, chain);
            }
            // No line may follow the last object's. getline needs a string to write to, and the
            // temporary one serves only for that.
            EXPECT_FALSE(std::getline(lines, *std::make_unique<std::string>()));
        }
    }
}

TEST(FindCatalogueTest, JsonCarriesTheSameResults)
{
    TempDir dir;
#ifdef _WIN32
    // No quotes in Windows file names: there the folder's backslashes need the escapes.
    const std::string pair = "pair 'a'";
#else
    // Quotes in the name make the JSON output depend on escaping.
    const std::string pair = "pair \"a\"";
#endif
    // Covers the two characters the names here need, and is written apart from JsonString so that
    // the test does not check that function against itself.
    auto escaped = [](const std::string& text) {
        std::string s;
        for (const char c : text) {
            if (c == '"' || c == '\\')
                s += '\\';
            s += c;
        }
        return s;
    };
    WriteMatrix(dir.path / "f.bit", 4, 6, {"000000", "011000", "000011", "000000"});
    // Catalogue objects compare their ones only.
    WriteMatrix(dir.path / (pair + ".obj"), 2, 2, {"11", "00"});
    WriteMatrix(dir.path / "one.obj", 2, 2, {"10", "00"});
    {
        std::ofstream list(dir.path / "objects.lst", std::ios::binary);
        list << pair << ".obj\n"
             << "one.obj\n";
    }
    const InFolder here(dir.path);
    const Outcome text = Find({"--catalogue", "objects.lst", "f.bit"});
    EXPECT_EQ(text.status, 0) << text.err;
    // The row 11 stands at columns 2 and 3 of row 2 and at 5 and 6 of row 3, so the pair ends at 3
    // 3 and 6 4. The single one also matches at column 3 of row 2, giving 4 3; the one at column 6
    // of row 3 would end in column 7, outside the frame.
    EXPECT_EQ(text.out, pair + "\t3 3\t6 4\none\t3 3\t4 3\t6 4\n");
    // Options may stand before and after one another and the file. With --objects 1 only the first
    // entry, the pair, is left.
    const Outcome json = Find({"--json", "--catalogue", "objects.lst", "--objects", "1", "f.bit"});
    EXPECT_EQ(json.status, 0) << json.err;
    std::string expected = "{\"objects\": [\n  {\"name\": \"" + escaped(pair) + "\", \"file\": \"";
    // The path is built from current_path(), which may differ in form from dir.path when the
    // temporary folder is reached through a link.
    expected += escaped((std::filesystem::current_path() / (pair + ".obj")).string());
    expected += "\", \"localizations\": [{\"x\": 3, \"y\": 3}, {\"x\": 6, \"y\": 4}]}\n]}\n";
    EXPECT_EQ(json.out, expected);
    // Of the places for one.obj above only 4 3 is left: at the others the element to the right of
    // the one is also 1, while the object has 0 there.
    const Outcome single = Find({"f.bit", "one.obj", "--json"});
    EXPECT_EQ(single.status, 0);
    // Alone, every element of the object is compared.
    EXPECT_EQ(single.out, "{\"occurrences\": [{\"x\": 4, \"y\": 3}]}\n");
}

// A folder name that is not UTF-8 still gives valid UTF-8 JSON: U+FFFD for
// the bytes that are not, and the bytes themselves in hex.
TEST(FindCatalogueTest, JsonOfAPathThatIsNotUtf8IsValidUtf8WithItsBytes)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16: every one has a UTF-8 form";
#else
    TempDir dir;
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that the following slash
    // does not continue, so each is replaced on its own.
    const std::filesystem::path folder = dir.path / "d\xff\xc3";
    std::filesystem::create_directories(folder);
    WriteMatrix(folder / "f.bit", 2, 2, {"11", "00"});
    WriteMatrix(folder / "o.obj", 2, 2, {"11", "00"});
    std::ofstream(folder / "objects.lst", std::ios::binary) << "o.obj\n";
    const InFolder here(folder);
    const Outcome json = Find({"--json", "--catalogue", "objects.lst", "f.bit"});
    EXPECT_EQ(json.status, 0) << json.err;
    const std::string path = (std::filesystem::current_path() / "o.obj").string();
    std::string hex;
    // The digits are made with snprintf, independently of the tool's own function. Without the
    // cast a negative char would be widened and print as ffffff and more.
    for (const char c : path) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
        hex += two;
    }
    const std::string shown = dir.path.string() + "/d\\ufffd\\ufffd/o.obj";
    EXPECT_EQ(json.out, "{\"objects\": [\n  {\"name\": \"o\", \"file\": \"" + shown +
                            "\", \"name_hex\": \"6f\", \"file_hex\": \"" + hex +
                            "\", \"localizations\": [{\"x\": 2, \"y\": 2}]}\n]}\n");
#endif
}

// A list of more than 10000 entries is cut there with the program's message,
// naming the list, and the run goes on.
TEST(FindCatalogueTest, AListCutAt10000SaysSoAndRuns)
{
    TempDir dir;
    WriteMatrix(dir.path / "f.bit", 2, 2, {"11", "00"});
    WriteMatrix(dir.path / "o.obj", 2, 2, {"11", "00"});
    {
        std::ofstream list(dir.path / "long.lst", std::ios::binary);
        // Counting up to and including the limit writes 10001 entries, one too many. The block
        // closes the file before the tool reads it.
        for (std::size_t k = 0; k <= kMaxListEntries; ++k)
            list << "o.obj\n";
    }
    const InFolder here(dir.path);
    // One object is enough to show that the run goes on after the message, and it keeps the test
    // short.
    const Outcome r = Find({"--catalogue", "long.lst", "--objects", "1", "f.bit"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "o\t2 2\n");
    EXPECT_EQ(r.err,
              "morvek2-find: long.lst: Количество объектов в списке превысило предел равный 10000 Программа "
              "обрежет список на этом пределе\n");
    // 10000 entries are not cut.
    {
        std::ofstream list(dir.path / "full.lst", std::ios::binary);
        // Exactly at the limit nothing is reported, which fixes the border between the two cases.
        for (std::size_t k = 0; k < kMaxListEntries; ++k)
            list << "o.obj\n";
    }
    EXPECT_EQ(Find({"--catalogue", "full.lst", "--objects", "1", "f.bit"}).err, "");
}

// Frames beyond the program's 128 are searched whole, up to the processor's
// 1000; the fast and the literal engine agree on them.
TEST(FindCatalogueTest, FramesUpToTheProcessorsSize)
{
    TempDir dir;
    std::vector<std::string> frame(200, std::string(1000, '0'));
    // Indexes 996 and 997 in the last two rows make the object end at column 998, row 200, past
    // 128 both ways. The other copy, at 150 and 151, ends at 152 5 and is printed first, being
    // higher up.
    frame[198].replace(996, 2, "11");
    frame[199].replace(996, 2, "01");
    frame[3].replace(150, 2, "11");
    frame[4].replace(150, 2, "01");
    WriteMatrix(dir.path / "wide.bit", 200, 1000, frame);
    WriteMatrix(dir.path / "o.obj", 2, 2, {"11", "01"});
    // Full paths are passed, so this test has no need to change the current folder.
    const std::vector<std::string> args = {(dir.path / "wide.bit").string(), (dir.path / "o.obj").string()};
    const Outcome fast = Find(args);
    EXPECT_EQ(fast.status, 0) << fast.err;
    EXPECT_EQ(fast.out, "152 5\n998 200\n");
    EXPECT_EQ(fast.err, "");
    std::vector<std::string> literal = args;
    literal.insert(literal.begin(), "--literal");
    // Equality with the checked output suffices, as it is known not to be empty.
    EXPECT_EQ(Find(literal).out, fast.out);
}

// Input the new options cannot use: a message on stderr, exit status 2, and
// nothing on stdout.
TEST(FindCatalogueTest, RefusesWhatItCannotUse)
{
    TempDir dir;
    WriteMatrix(dir.path / "f.bit", 4, 4);
    // One row or one column over 1000 is enough for a refusal, so each direction has a frame of
    // its own.
    WriteMatrix(dir.path / "tall.bit", 1001, 4);
    WriteMatrix(dir.path / "wide.bit", 3, 1001);
    WriteMatrix(dir.path / "o.obj", 2, 2, {"10", "01"});
    // A folder under a list's name exists but is no regular file, and must give the same message
    // as an absent one.
    std::filesystem::create_directories(dir.path / "folder.lst");
    {
        std::ofstream(dir.path / "good.lst", std::ios::binary) << "o.obj\no.obj\n";
        std::ofstream(dir.path / "missing.lst", std::ios::binary) << "o.obj\nnone.obj\n";
        // The file's name alone makes its objects bitmaps, so the text object in it is refused as
        // not being a BMP.
        std::ofstream(dir.path / "morvek_obj_b.lst", std::ios::binary) << "o.obj\n";
    }
    const InFolder here(dir.path);
    // Only a part is compared, as some messages also hold the temporary folder's path. The counts
    // cover 0, a sign, a trailing letter, an empty value, one more than the list holds, and eleven
    // digits, which the length limit stops before conversion.
    const struct {
        std::vector<std::string> args;
        const char* err;  // part of the message
    } cases[] = {
        {{"--catalogue", "absent.lst", "f.bit"}, "morvek2-find: absent.lst: Невозможно открыть файл\n"},
        {{"--catalogue", "folder.lst", "f.bit"}, "morvek2-find: folder.lst: Невозможно открыть файл\n"},
        {{"--catalogue", "missing.lst", "f.bit"}, "none.obj"},
        {{"--catalogue", "morvek_obj_b.lst", "f.bit"}, "o.obj: файл не является рисунком BMP"},
        {{"--catalogue", "good.lst", "tall.bit"}, "1000 x 1000"},
        {{"--catalogue", "good.lst", "wide.bit"}, "1000 x 1000"},
        {{"tall.bit", "o.obj"}, "1000 x 1000"},
        {{"--catalogue", "good.lst", "--objects", "3", "f.bit"}, "good.lst: объектов в списке: 2, а не 3"},
        {{"--catalogue", "good.lst", "--objects", "0", "f.bit"}, "--objects"},
        {{"--catalogue", "good.lst", "--objects", "-1", "f.bit"}, "--objects"},
        {{"--catalogue", "good.lst", "--objects", "2x", "f.bit"}, "--objects"},
        {{"--catalogue", "good.lst", "--objects", "", "f.bit"}, "--objects"},
        {{"--catalogue", "good.lst", "--objects", "99999999999", "f.bit"}, "--objects"},
    };
    for (const auto& c : cases) {
        const Outcome r = Find(c.args);
        EXPECT_EQ(r.status, 2) << c.args[1] << " " << c.args.back();
        EXPECT_EQ(r.out, "") << c.args[1];
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // The good list runs.
    const Outcome r = Find({"--catalogue", "good.lst", "--objects", "2", "f.bit"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The frame is all zeros, so neither entry has a place, yet both are printed by name and the
    // run counts as done.
    EXPECT_EQ(r.out, "o\no\n");
}

// Folders and files named in Cyrillic and Japanese: the frame, the object, the
// list and its entries all found, the results as for plain names, the paths
// printed back in UTF-8.
TEST(FindCatalogueTest, NamesInAnyLanguageFindWhatPlainNamesFind)
{
    TempDir dir;
    const std::vector<std::string> frame = {"000000", "011000", "000011", "000000"};
    // Both folders get the same files, whose names are not plain either, so a difference between
    // the results can come only from the folder's name.
    for (const std::string& folder : {std::string("plain"), std::string("объекты 日本")}) {
        std::filesystem::create_directories(dir.path / PathFromUtf8(folder));
        WriteMatrix(dir.path / PathFromUtf8(folder + "/кадр.bit"), 4, 6, frame);
        WriteMatrix(dir.path / PathFromUtf8(folder + "/крест.obj"), 2, 2, {"11", "00"});
        WriteMatrix(dir.path / PathFromUtf8(folder + "/十字.obj"), 2, 2, {"10", "00"});
        std::ofstream(dir.path / PathFromUtf8(folder + "/morvek_obj_t.lst"), std::ios::binary)
            << "крест.obj\n十字.obj\n";
    }
    const InFolder here(dir.path);
    const Outcome plain = Find({"plain/кадр.bit", "plain/крест.obj"});
    const Outcome named = Find({"объекты 日本/кадр.bit", "объекты 日本/крест.obj"});
    EXPECT_EQ(named.status, 0) << named.err;
    // Two failed runs would also have equal outputs; this rules that out.
    EXPECT_FALSE(named.out.empty());
    EXPECT_EQ(named.out, plain.out);

    // Relative to the folder entered above. It is left first, then the outer one, and only then is
    // the temporary folder removed.
    const InFolder inside(dir.path / PathFromUtf8("объекты 日本"));
    const Outcome catalogue = Find({"--catalogue", "morvek_obj_t.lst", "кадр.bit"});
    EXPECT_EQ(catalogue.status, 0) << catalogue.err;
    // The frame and objects are those of the JSON test, and so are the places.
    EXPECT_EQ(catalogue.out, "крест\t3 3\t6 4\n十字\t3 3\t4 3\t6 4\n");
    const Outcome json = Find({"--json", "--catalogue", "morvek_obj_t.lst", "--objects", "1", "кадр.bit"});
    EXPECT_NE(json.out.find("\"name\": \"крест\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("объекты 日本"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("крест.obj"), std::string::npos) << json.out;
    // An object file that does not exist is status 1, unlike an unreadable object of a list, which
    // gives 2.
    EXPECT_EQ(Find({"кадр.bit", "нет.obj"}).status, 1);
}

}  // namespace
