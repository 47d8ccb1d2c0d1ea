/*
 * Drives the object preview window on its own and through the organizer dialog, comparing real
 * pixels, sizes and positions. The tests lay out small object files in a temporary current folder,
 * open a preview and grab its contents; a recording host collects the messages that reading gives.
 * The standalone tests call Create directly, so a failed read shows as a null result. The
 * organizer test works inside a scripted modal run, where each step depends on the selection,
 * scale and open windows left by the one before.
 */
#include "ObjectPreviewWnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include "ContextFixture.h"
#include "OrganizerDlg.h"
#include "OrganizerFiles.h"
#include "OrganizerTemplate.h"
#include "morvek2/io/Dib.h"
#include "morvek2/io/ListFiles.h"
#include "morvek2/io/MatrixFiles.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

using namespace morvek2;
using morvek2::test::TemporaryCurrentFolder;
using morvek2::test::WriteBytes;
using platform::Color;
using platform::Rgb;

namespace {

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

// Every element (x, y) of the picture is a scale x scale square inside the border.
void ExpectSquares(CObjectPreviewWnd& wnd, const std::vector<std::vector<Color>>& rows, int scale)
{
    // Grabbing renders the widget into an image, so the checks read what it paints and not the
    // data it holds.
    const QImage image = wnd.grab().toImage();
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    // The leading 1 skips the border. At scale 3 the element x = 1 covers the
                    // image columns 4 to 6.
                    const int px = 1 + static_cast<int>(x) * scale + dx, py = 1 + static_cast<int>(y) * scale + dy;
                    // The mask drops the alpha byte of the image pixel, leaving the three colour
                    // bytes to compare. A mismatch leaves this helper at once, but the calling
                    // test goes on.
                    ASSERT_EQ(image.pixel(px, py) & 0xFFFFFFu, rows[y][x]) << px << "," << py;
                }
}

QWidget* PreviewWindow(const COrganizerDlg& d, PreviewSide side)
{
    // Preview hands out a const pointer, while the QPointer<QWidget> variables that watch the
    // windows need a mutable one.
    return const_cast<CObjectPreviewWnd*>(d.Preview(side));
}

}  // namespace

TEST(ObjectPreviewTest, TextObjectShowsSquaresOnItsSidesBackground)
{
    TemporaryCurrentFolder cwd;
    WriteBytes("short.obj", "10\n011\n");  // 2 rows, 3 columns; the first row lacks one
    const struct {
        // The side decides both where the window opens and which colour fills elements the file
        // lacks.
        PreviewSide side;
        QPoint at;
        Color background;
    } sides[] = {{PreviewSide::Known, {20, 20}, kWhite}, {PreviewSide::Used, {650, 20}, Rgb(192, 192, 192)}};
    QWidget owner;
    for (const auto& s : sides) {
        // A new host for each side keeps the messages of one pass out of the next.
        test::UiRecordingHost host;
        auto wnd = CObjectPreviewWnd::Create(&owner, s.side, cwd.Path() / "short.obj", 3, kTextObjects, host);
        ASSERT_NE(wnd, nullptr);
        EXPECT_TRUE(wnd->isVisible());
        EXPECT_TRUE(wnd->isWindow());
        EXPECT_EQ(wnd->parentWidget(), &owner);
        EXPECT_EQ(wnd->pos(), s.at);
        EXPECT_EQ(wnd->size(), QSize(3 * 3 + 2, 2 * 3 + 2));  // inside 9 x 6
        EXPECT_EQ(wnd->ObjectWidth(), 3);
        EXPECT_EQ(wnd->ObjectHeight(), 2);
        // A '1' is drawn black and a '0' white. The first row "10" has no third element, so that
        // square shows the side's background instead of either colour.
        ExpectSquares(*wnd, {{kBlack, kWhite, s.background}, {kWhite, kBlack, kBlack}}, 3);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST(ObjectPreviewTest, BitmapShowsItsPixelsStretched)
{
    TemporaryCurrentFolder cwd;
    // Indexed by row, then column, with the top row first, which is the order ExpectSquares
    // compares in.
    const Color colours[2][3] = {{kBlack, Rgb(255, 0, 0), kWhite}, {Rgb(0, 128, 255), kBlack, Rgb(64, 64, 64)}};
    WriteBytes("p.bmp", test::BitmapFile(3, 2, [&](int x, int y) { return colours[y][x]; }));
    QWidget owner;
    test::UiRecordingHost host;
    auto wnd = CObjectPreviewWnd::Create(&owner, PreviewSide::Used, cwd.Path() / "p.bmp", 4, kBitmapObjects, host);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->size(), QSize(3 * 4 + 2, 2 * 4 + 2));
    ExpectSquares(*wnd, {{colours[0][0], colours[0][1], colours[0][2]}, {colours[1][0], colours[1][1], colours[1][2]}},
                  4);
}

TEST(ObjectPreviewTest, ObjectsThatCannotBeReadOpenNoWindow)
{
    TemporaryCurrentFolder cwd;
    WriteBytes("bad.bmp", "XY no bitmap");
    const struct {
        const char* file;
        // The type passed to Create picks the reader, and with it the message a failed read gives.
        int type;
        std::string message;
    } cases[] = {
        {"gone.obj", kTextObjects, kMaskNotFoundMessage},
        {"bad.bmp", kBitmapObjects, kNotBitmapMessage},
    };
    QWidget owner;
    for (const auto& c : cases) {
        test::UiRecordingHost host;
        EXPECT_EQ(CObjectPreviewWnd::Create(&owner, PreviewSide::Known, cwd.Path() / c.file, 3, c.type, host), nullptr);
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.file;
    }
}

TEST(ObjectPreviewTest, OrganizerOpensReplacesAndClosesItsPreviews)
{
    TemporaryCurrentFolder cwd;
    WriteBytes("a.obj", "101\n010\n");  // 3 x 2
    WriteBytes("b.obj", "1\n");         // 1 x 1
    WriteBytes(ListFileName(kTextObjects), "a.obj\nb.obj\ngone.obj\n");
    // The organizer opens on the bitmap list, so that file must exist or its own message would
    // join those compared at the end.
    WriteBytes(ListFileName(kBitmapObjects), "");
    test::UiRecordingHost host;
    platform::ScriptedModal modal;
    COrganizerDlg dlg(host);
    // A QPointer turns null when its widget is destroyed, which lets the test tell a closed and
    // deleted window from a hidden one.
    QPointer<QWidget> first, replaced, used;
    modal.AnswerDialog([&](QDialog&) {
        dlg.PressButton(IDC_TYPE_TEXT);
        auto* knownList = dlg.Item<QListWidget>(IDC_KNOWN_LIST);
        knownList->setCurrentRow(0);
        dlg.Item(IDC_KNOWN_PREVIEW)->setFocus();  // as a click on the box does
        dlg.PressButton(IDC_KNOWN_PREVIEW);
        first = PreviewWindow(dlg, PreviewSide::Known);
        ASSERT_NE(first, nullptr);
        // At the starting scale of 3 the 3 x 2 object gives 3 * 3 + 2 = 11 by 2 * 3 + 2 = 8.
        EXPECT_EQ(first->size(), QSize(11, 8));
        EXPECT_EQ(first->pos(), QPoint(20, 20));
        EXPECT_TRUE(dlg.Item<QCheckBox>(IDC_KNOWN_PREVIEW)->isChecked());
        // Opening the preview gives the focus back to the list, although the box held it a moment
        // ago.
        EXPECT_EQ(dlg.focusWidget(), knownList);

        // A new scale replaces the window by one twice as large.
        dlg.Item<QLineEdit>(IDC_KNOWN_SCALE)->setText("6");
        replaced = PreviewWindow(dlg, PreviewSide::Known);
        EXPECT_TRUE(first.isNull());
        ASSERT_NE(replaced, nullptr);
        EXPECT_EQ(replaced->size(), QSize(20, 14));

        // Another object replaces it too.
        knownList->setCurrentRow(1);
        EXPECT_TRUE(replaced.isNull());
        ASSERT_NE(PreviewWindow(dlg, PreviewSide::Known), nullptr);
        // The scale of 6 stays in force for the next object: 1 * 6 + 2 = 8 each way.
        EXPECT_EQ(PreviewWindow(dlg, PreviewSide::Known)->size(), QSize(8, 8));
        replaced = PreviewWindow(dlg, PreviewSide::Known);

        // Both sides open at once, each at its place.
        dlg.PressButton(IDC_ADD_USED);
        dlg.PressButton(IDC_USED_PREVIEW);
        used = PreviewWindow(dlg, PreviewSide::Used);
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(used->pos(), QPoint(650, 20));
        EXPECT_TRUE(replaced->isVisible());

        // A file that is gone: its message, the box cleared, no window.
        knownList->setCurrentRow(2);
        EXPECT_EQ(PreviewWindow(dlg, PreviewSide::Known), nullptr);
        EXPECT_FALSE(dlg.Item<QCheckBox>(IDC_KNOWN_PREVIEW)->isChecked());
        replaced.clear();

        // Clearing a box closes its window.
        dlg.PressButton(IDC_USED_PREVIEW);
        EXPECT_TRUE(used.isNull());
        // Opened again so that cancelling the dialog has a live preview to close.
        dlg.PressButton(IDC_USED_PREVIEW);
        used = PreviewWindow(dlg, PreviewSide::Used);
        ASSERT_NE(used, nullptr);
        dlg.PressButton(platform::IDCANCEL);
    });
    EXPECT_EQ(platform::Modal::Run(dlg), platform::IDCANCEL);
    // The organizer closed its preview with it.
    EXPECT_TRUE(used.isNull());
    // The dialog object outlives its modal run, so its state can still be asked for here.
    EXPECT_EQ(dlg.Preview(PreviewSide::Used), nullptr);
    // The single selection of gone.obj with the preview box ticked accounts for both messages.
    EXPECT_EQ(host.messages, (std::vector<std::string>{kMaskNotFoundMessage, kMaskNotFoundMessage}));
}
