/*
 * Checks that LoadCatalogueEntry finds the file from the folder and name of entry k and reads it
 * as text or as a bitmap according to the catalogue's file type. One small object of each kind is
 * written to a temporary folder, and a table of cases gives the expected result, object and number
 * of messages.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BmpBuilder.h"
#include "EngineTestSupport.h"
#include "morvek2/io/CatalogueEntry.h"

using namespace morvek2;
namespace fs = std::filesystem;

namespace {

// The object as rows of '0'/'1'.
std::vector<std::string> ObjectRows(const ProcessorState& st)
{
    std::vector<std::string> rows;
    for (int r = 0; r < st.m_nObjRows; ++r) {
        std::string row;
        // Any value other than 1 shows as '0', so a wrong nonzero cell fails the comparison.
        for (int c = 0; c < st.m_nObjCols; ++c)
            row += st.m_object[r][c] == 1 ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

// The catalogue's file type picks the reader; an index outside the catalogue
// reads nothing.
TEST(CatalogueEntry, LoadsByTheCataloguesFileType)
{
    const fs::path dir =
        fs::temp_directory_path() /
        ("morvek2_entry_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
    std::ofstream(dir / "bar.obj") << "10\n11\n";
    morvek2::test::Bmp bmp{2, 2, 24, {}, {0x000000u, 0xFFFFFFu, 0xFFFFFFu, 0x000000u}};
    const std::vector<std::uint8_t> bytes = bmp.File();
    std::ofstream(dir / "diag.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    struct Case {
        Byte fileType;
        const char* file;
        int k;
        bool loaded;
        std::vector<std::string> object;  // when loaded
        int messages;
    };
    // A reader that fails leaves one message, while an index outside the catalogue is refused
    // silently. With nObjects at 1, only k = 0 is valid.
    const Case cases[] = {
        {kTextObjects, "bar.obj", 0, true, {"10", "11"}, 0}, {kBitmapObjects, "diag.bmp", 0, true, {"10", "01"}, 0},
        {kBitmapObjects, "bar.obj", 0, false, {}, 1},    // a text file is no bitmap
        {kTextObjects, "missing.obj", 0, false, {}, 1},  // the reader's message
        {kTextObjects, "bar.obj", 1, false, {}, 0},      // past the last object
        {kTextObjects, "bar.obj", -1, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " k=" + std::to_string(c.k));
        // A new state for each case starts without an object, so zero rows after a refusal show
        // that nothing was loaded.
        auto st = ProcessorState::Create();
        test::RecordingHost host;
        ObjectCatalogue cat;
        cat.nObjects = 1;
        cat.nFileType = c.fileType;
        cat.entries[0].strFolder = dir.string();
        cat.entries[0].strFile = c.file;
        EXPECT_EQ(LoadCatalogueEntry(*st, host, cat, c.k), c.loaded);
        EXPECT_EQ(static_cast<int>(host.messages.size()), c.messages);
        if (!c.loaded) {
            EXPECT_EQ(st->m_nObjRows, 0);
            continue;
        }
        EXPECT_EQ(ObjectRows(*st), c.object);
        // Only the object's ones are compared.
        EXPECT_EQ(st->m_mask[0][0], 0);
        EXPECT_EQ(st->m_mask[0][1], 1);
    }
    // The checks above are EXPECTs, which let the test run on after a failure and reach this
    // cleanup.
    fs::remove_all(dir);
}

}  // namespace
