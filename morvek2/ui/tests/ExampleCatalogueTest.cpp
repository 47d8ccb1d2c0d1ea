// The example catalogues run through the whole multi-object chain: organizer
// result, source table, frame generation, multi-object run.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ContextFixture.h"
#include "MultiObjectCommands.h"
#include "MultiObjectTemplates.h"
#include "morvek2/io/ListFiles.h"
#include "platform/Dialog.h"
#include "platform/DialogBuilder.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

using namespace morvek2;
using platform::ScriptedModal;

namespace {

namespace fs = std::filesystem;

// Runs from the catalogue's folder, as a user would, and comes back.
class InFolder {
public:
    // The old folder is captured before the change. The destructor restores it even when a failed
    // ASSERT leaves the test early.
    explicit InFolder(const fs::path& folder) : m_previous(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(m_previous); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path m_previous;
};

struct Case {
    const char* name;
    const char* folder;  // where the program starts, under the project root
    int fileType;
    int variant;
};

TEST(ExampleCatalogueTest, EveryPlacementOfEveryObjectIsRecognised)
{
    const Case cases[] = {
        {"text objects, parallel", "examples/catalogue", kTextObjects, 0},
        {"bitmap objects, parallel", "examples/catalogue", kBitmapObjects, 0},
        {"text objects, sequential", "examples/catalogue", kTextObjects, 1},
        {"text objects from the examples folder", "examples", kTextObjects, 0},
        {"bitmap objects from the examples folder", "examples", kBitmapObjects, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::path(LABS_SOURCE_DIR) / c.folder;
        test::ContextFixture f;
        ScriptedModal modal;
        f.state->m_nMultiVariant = c.variant;

        OrganizerResult result;
        result.fileType = c.fileType;
        {
            // Only the list is read from the catalogue's folder. Frame generation and the run
            // below happen after the previous folder is back.
            InFolder in(folder);
            std::vector<KnownObject> known;
            ASSERT_TRUE(ReadListFile(ListFileName(c.fileType), known));
            ASSERT_EQ(known.size(), 4u);
            int count = 2;
            for (const KnownObject& k : known) {
                ObjectEntry e;
                e.strFile = k.strFile;
                e.strFolder = k.strFolder;
                // Drops a four-character extension such as ".obj". A name shorter than four
                // characters would make the length wrap around and be kept whole.
                e.strName = k.strFile.substr(0, k.strFile.size() - 4);
                e.nLocalizations = count++;  // 2 .. 5
                result.used.push_back(e);
            }
        }
        // The source table: check the coordinates, then keep them.
        modal.AnswerDialog([](QDialog& d) {
            static_cast<platform::Dialog&>(d).PressButton(IDC_CONTROL_COORDINATES);
            static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
        });
        // The dialog opens inside this call, so its answer has to be queued beforehand.
        ApplyOrganizerResult(f.ctx, result);
        ASSERT_TRUE(f.catalogue.bPlacementsSet);

        OnGenerateFrame(f.ctx);
        std::vector<std::vector<QString>> table;
        modal.AnswerDialog([&table](QDialog& d) {
            auto* list = platform::Control<QTreeWidget>(d, IDC_RECOGNIZED_LIST);
            // A missing list leaves the table empty, so the row count check below fails instead of
            // the loop crashing.
            for (int r = 0; list != nullptr && r < list->topLevelItemCount(); ++r) {
                std::vector<QString> cells;
                // Columns 2 to 6 hold the placements, five at most, which matches the largest
                // object set up above.
                for (int col = 2; col < 7; ++col)
                    cells.push_back(list->topLevelItem(r)->text(col));
                table.push_back(cells);
            }
            static_cast<platform::Dialog&>(d).PressButton(platform::IDOK);
        });
        OnMultiRun(f.ctx);
        // Shows that both dialogs, the source table and the recognised table, really opened.
        EXPECT_TRUE(modal.AllAnswersUsed());
        ASSERT_EQ(f.host.messages.size(), 2u);  // the variant and the time: no reader complained

        // Each row lists exactly its object's placements, by row, then column.
        ASSERT_EQ(table.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // Row i is compared with entry i, so the table has to keep the catalogue's order.
            const ObjectEntry& e = f.catalogue.entries[i];
            std::vector<Localization> placed(e.ptLocalization, e.ptLocalization + e.nLocalizations);
            // Placements were drawn in random order, while the table is expected sorted: (7,2),
            // (3,5), (1,2) becomes (1,2), (7,2), (3,5).
            std::sort(placed.begin(), placed.end(),
                      [](const Localization& a, const Localization& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
            std::vector<QString> expected;
            for (const Localization& p : placed)
                expected.push_back(QStringLiteral("(%1 x %2)").arg(p.x).arg(p.y));
            // Unused columns read "нет": the first object has 2 placements and so 3 of these, the
            // last has 5 and none.
            expected.resize(5, QStringLiteral("нет"));
            EXPECT_EQ(table[i], expected) << e.strName;
        }
    }
}

}  // namespace
