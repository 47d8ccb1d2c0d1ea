// Every reader the user can reach, named a path that is not a file to read:
// /dev/zero, a FIFO nobody writes to, a link to /dev/zero and a folder. Each
// returns at once with its reader's message and changes nothing it had.
#include <QCheckBox>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>

#include "ContextFixture.h"
#include "MorvekAppFixture.h"
#include "MultiObjectCommands.h"
#include "OrganizerDlg.h"
#include "OrganizerFiles.h"
#include "OrganizerTemplate.h"
#include "SpecialFiles.h"
#include "morvek2/engine/StateCompare.h"
#include "morvek2/engine/StatusTexts.h"
#include "morvek2/io/Dib.h"
#include "morvek2/io/ListFiles.h"
#include "morvek2/io/MatrixFiles.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

using namespace morvek2;

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<ProcessorState> Copy(const ProcessorState& st)
{
    std::unique_ptr<ProcessorState> copy = ProcessorState::Create();
    std::memcpy(static_cast<void*>(copy.get()), static_cast<const void*>(&st), sizeof st);
    return copy;
}

std::string NotFound(const std::filesystem::path& path)
{
    std::string text = kFileNotFoundFormat;
    return text.replace(text.find("%1"), 2, path.string());
}

class SpecialFilesTest : public ::testing::Test {
protected:
    test::SpecialFiles special;
};

TEST_F(SpecialFilesTest, TheThreeOpenCommandsRefuseWithTheirMessageAndChangeNothing)
{
    test::MorvekAppFixture app;
    ASSERT_TRUE(app.started);
    app.LoadCross();
    const struct {
        int id;
        const char* message;
    } commands[] = {{ID_LOAD_FRAME, kFrameNotFoundMessage},
                    {ID_LOAD_OBJECT, kObjectNotFoundMessage},
                    {ID_LOAD_MASK, kMaskNotFoundMessage}};
    for (const auto& f : special.All()) {
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(f.what) + ", command " + std::to_string(c.id));
            const auto before = Copy(app.Observed());
            const std::string statuses = g_strFrameStatus + g_strObjectStatus + g_strMaskStatus;
            const qsizetype messages = app.modal.MessageTexts().size();
            const auto start = Clock::now();
            app.Load(c.id, f.path.c_str());
            EXPECT_LT(Clock::now() - start, test::kRefusalTime);
            ASSERT_EQ(app.modal.MessageTexts().size(), messages + 1);
            EXPECT_EQ(app.modal.MessageTexts().back(), QString::fromUtf8(c.message));
            EXPECT_EQ(FirstDifference(*before, app.Observed()), std::nullopt);
            EXPECT_EQ(g_strFrameStatus + g_strObjectStatus + g_strMaskStatus, statuses);
        }
    }
}

// Ctrl+O and the command line name such a path: the document step waits for
// nothing, the frame reader gives its message, the window stays and keeps what
// it had.
TEST_F(SpecialFilesTest, OpeningAsTheDocumentRefusesWithTheFrameReadersMessage)
{
    for (const auto& f : special.All()) {
        SCOPED_TRACE(f.what);
        const QString path = QString::fromStdString(f.path.string());
        {
            test::MorvekAppFixture app;
            ASSERT_TRUE(app.started);
            app.LoadCross();
            const auto before = Copy(app.Observed());
            const std::string statuses = g_strFrameStatus + g_strObjectStatus + g_strMaskStatus;
            const qsizetype messages = app.modal.MessageTexts().size();
            app.modal.AnswerOpenFile(path);
            const auto start = Clock::now();
            EXPECT_TRUE(app.Exec(platform::ID_FILE_OPEN));
            EXPECT_LT(Clock::now() - start, test::kRefusalTime);
            EXPECT_EQ(app.modal.MessageTexts().mid(messages), QStringList{QString::fromUtf8(kFrameNotFoundMessage)});
            EXPECT_EQ(FirstDifference(*before, app.Observed()), std::nullopt);
            EXPECT_EQ(g_strFrameStatus + g_strObjectStatus + g_strMaskStatus, statuses);
            EXPECT_TRUE(app.Frame().isVisible());
        }
        platform::ScriptedModal modal;
        CMorvekApp app;
        const auto start = Clock::now();
        EXPECT_TRUE(app.InitInstance({path}));
        EXPECT_LT(Clock::now() - start, test::kRefusalTime);
        EXPECT_EQ(modal.MessageTexts(), QStringList{QString::fromUtf8(kFrameNotFoundMessage)});
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_EQ(g_strFrameStatus, kFrameStatusInitial);
    }
}

// The organizer's size text and preview of a known entry naming such a path,
// for both kinds of catalogue.
TEST_F(SpecialFilesTest, TheOrganizerShowsTheReadersMessageForSizeAndPreview)
{
    for (const int type : {kTextObjects, kBitmapObjects}) {
        for (const auto& f : special.All()) {
            SCOPED_TRACE(std::string(f.what) + (type == kTextObjects ? ", text" : ", bitmap"));
            test::TemporaryCurrentFolder cwd;
            test::WriteBytes(ListFileName(type), f.path.string() + "\n");
            test::WriteBytes(ListFileName(1 - type), "");
            const std::string message = type == kTextObjects ? kMaskNotFoundMessage : NotFound(f.path);
            test::UiRecordingHost host;
            platform::ScriptedModal modal;
            COrganizerDlg dlg(host);
            modal.AnswerDialog([&](QDialog&) {
                if (type == kTextObjects)
                    dlg.PressButton(IDC_TYPE_TEXT);
                const auto start = Clock::now();
                dlg.Item<QListWidget>(IDC_KNOWN_LIST)->setCurrentRow(0);
                EXPECT_EQ(platform::ControlText(*dlg.Item(IDC_KNOWN_SIZE)), QStringLiteral("Не прочитан"));
                dlg.Item<QCheckBox>(IDC_KNOWN_PREVIEW)->click();
                EXPECT_LT(Clock::now() - start, 2 * test::kRefusalTime);
                EXPECT_TRUE(dlg.isVisible());
            });
            platform::Modal::Run(dlg);
            EXPECT_EQ(host.messages, (std::vector<std::string>{message, message}));
        }
    }
}

// The organizer opens on the bitmap list file: named by a link to such a path
// it is a list that cannot be opened, and the known list stays empty.
TEST_F(SpecialFilesTest, TheOrganizerOpensOnAListFileThatIsNoFile)
{
    for (const auto& f : special.All()) {
        SCOPED_TRACE(f.what);
        test::TemporaryCurrentFolder cwd;
        std::filesystem::create_symlink(f.path, ListFileName(kBitmapObjects));
        test::UiRecordingHost host;
        platform::ScriptedModal modal;
        COrganizerDlg dlg(host);
        const auto start = Clock::now();
        modal.AnswerDialog([&](QDialog&) {
            EXPECT_LT(Clock::now() - start, test::kRefusalTime);
            EXPECT_EQ(dlg.Item<QListWidget>(IDC_KNOWN_LIST)->count(), 0);
        });
        platform::Modal::Run(dlg);
        EXPECT_EQ(host.messages, std::vector<std::string>{kCannotOpenListMessage});
    }
}

// Generation and the multi-object run skip such an object with its reader's
// message and place and find the others as ever.
TEST_F(SpecialFilesTest, GenerationAndTheMultiObjectRunSkipTheObjectWithItsMessage)
{
    for (const int type : {kTextObjects, kBitmapObjects}) {
        for (const auto& f : special.All()) {
            SCOPED_TRACE(std::string(f.what) + (type == kTextObjects ? ", text" : ", bitmap"));
            test::ContextFixture fx;
            platform::ScriptedModal modal;
            fx.catalogue.nObjects = 1;
            fx.catalogue.nFileType = static_cast<Byte>(type);
            fx.catalogue.bPlacementsSet = true;
            ObjectEntry& e = fx.catalogue.entries[0];
            e.strFile = f.path.filename().string();
            e.strFolder = f.path.parent_path().string();
            e.strName = "x";
            e.nLocalizations = 1;
            e.ptLocalization[0] = {40, 40};
            // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "..." + string.
            std::string message = NotFound(f.path);
            if (type == kTextObjects) {
                message = "Файл матрицы ";
                message += f.path.string();
                message += " не найдет";
            }
            const auto start = Clock::now();
            OnGenerateFrame(fx.ctx);
            EXPECT_EQ(fx.host.messages, std::vector<std::string>{message});
            modal.AnswerDialog(platform::ScriptedModal::PressOk());
            int second = 0;
            OnMultiRun(fx.ctx, [&] { return second++; });
            EXPECT_LT(Clock::now() - start, 2 * test::kRefusalTime);
            // The run's own messages, and the reader's once for the object.
            EXPECT_EQ(std::count(fx.host.messages.begin() + 1, fx.host.messages.end(), message), 1);
            EXPECT_LT(fx.state->m_recognized[0][0].x, 1);  // nothing found for it
            EXPECT_EQ(fx.host.waitDepth, 0);
        }
    }
}

}  // namespace
