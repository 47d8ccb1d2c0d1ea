// The list-file reader, and a write/read round trip of what it read: the
// written list reads back as the same entries, relative ones relative again.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzFile.h"
#include "morvek2/io/ListFiles.h"

using namespace morvek2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // Relative lines resolve against the current folder, which stays as the
    // run started: writing relative again must give the same entries.
    static fuzz::ScratchFile scratch("input.lst");
    std::vector<KnownObject> read = {{"kept.obj", "/kept"}};
    bool cut = false;
    FUZZ_CHECK(ReadListFile(scratch.Write(data, size), read, &cut));
    FUZZ_CHECK(!read.empty() && read.front() == (KnownObject{"kept.obj", "/kept"}));
    read.erase(read.begin());
    FUZZ_CHECK(read.size() <= kMaxListEntries);
    for (const KnownObject& entry : read)
        FUZZ_CHECK(entry.strFile.find_first_of("\\/\n") == std::string::npos);

    const auto written = scratch.Dir() / "written.lst";
    FUZZ_CHECK(WriteListFile(written, read));
    std::vector<KnownObject> again;
    bool cutAgain = false;
    FUZZ_CHECK(ReadListFile(written, again, &cutAgain));
    FUZZ_CHECK(!cutAgain);
    for (size_t i = 0; i < std::min(read.size(), again.size()); ++i)
        if (!(read[i] == again[i]))
            std::fprintf(stderr, "entry %zu: [%s] [%s] %d became [%s] [%s] %d\n", i, read[i].strFolder.c_str(),
                         read[i].strFile.c_str(), read[i].bRelative, again[i].strFolder.c_str(),
                         again[i].strFile.c_str(), again[i].bRelative);
    FUZZ_CHECK(again == read);
    return 0;
}
