// Saving a picture as PNG and copying a table as tab-separated text.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "platform/FileNames.h"
#include "platform/PictureExport.h"
#include "platform/ScriptedModal.h"

using namespace platform;

namespace {

// Makes every pixel different, so a shifted, mirrored or channel-swapped copy cannot compare
// equal. No channel leaves the byte range: the last pixel, x 6 and y 4, is red 180, green 160,
// blue 24.
QImage Sample()
{
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(30 * x, 40 * y, (x * y) % 256));
    return picture;
}

}  // namespace

TEST(PictureExport, SavesThePictureAsPngOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QImage picture = Sample();
    // Separates the two ways of not saving: cancelling is silent, while a failed write must show a
    // message. A chosen name without a suffix gets ".png", so b is written as b.png.
    const struct {
        const char* name;
        std::optional<QString> answer;
        bool saved;
        QString file;  // what is on disk after it
        bool message;
    } cases[] = {
        {"chosen", dir.filePath(QStringLiteral("a.png")), true, dir.filePath(QStringLiteral("a.png")), false},
        {"no suffix", dir.filePath(QStringLiteral("b")), true, dir.filePath(QStringLiteral("b.png")), false},
        {"cancelled", std::nullopt, false, {}, false},
        {"no such folder", dir.filePath(QStringLiteral("gone/c.png")), false, {}, true},
    };
    for (const auto& c : cases) {
        // A new one for each case, so the request and message counts start from zero.
        ScriptedModal modal;
        modal.AnswerSaveFile(c.answer);
        EXPECT_EQ(SavePicture(picture, QStringLiteral("tovel.png")), c.saved) << c.name;
        ASSERT_EQ(modal.FileRequests().size(), 1u);
        EXPECT_EQ(modal.FileRequests()[0].caption, QStringLiteral("Сохранить изображение")) << c.name;
        EXPECT_EQ(modal.FileRequests()[0].initialName, QStringLiteral("tovel.png")) << c.name;
        EXPECT_EQ(modal.MessageBoxes().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_TRUE(modal.MessageTexts().front().startsWith(QStringLiteral("Не удается сохранить файл ")))
                << c.name;
        }
        if (c.file.isEmpty())
            continue;
        QImage back(c.file, "PNG");
        ASSERT_FALSE(back.isNull()) << c.name;
        // QImage treats different pixel formats as unequal, and the PNG reader picks its own, so
        // the loaded image is converted to the sample's format first.
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture) << c.name;
    }
}

#ifndef _WIN32
// A name that is not UTF-8, as the save dialog lists and gives it, is the file written.
TEST(PictureExport, SavesUnderANameThatIsNoUtf8)
{
    const QTemporaryDir dir;
    // The byte 0xEA opens a three-byte UTF-8 sequence, but 0xE0 cannot continue one, so the name
    // does not decode as UTF-8.
    const QByteArray bytes = SystemFileName(dir.path()) + "/\xea\xe0\xe4\xf0.png";
    // Declared after dir and so destroyed before it: the file is removed by its raw bytes while
    // the folder still exists, even when an assertion ends the test early.
    const struct Removed {
        std::string path;
        ~Removed() { std::remove(path.c_str()); }
    } removed{bytes.toStdString()};
    ScriptedModal modal;
    modal.AnswerSaveFile(FileNameFromSystem(bytes));
    EXPECT_TRUE(SavePicture(Sample(), QStringLiteral("tovel.png")));
    EXPECT_TRUE(modal.MessageTexts().isEmpty());
    // Opened by the raw bytes and not through Qt's file classes, so the check does not rest on
    // Qt's own conversion of file names.
    std::ifstream in(bytes.toStdString(), std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const QImage back = QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), Sample());
}
#endif

TEST(PictureExport, CtrlCAndTheContextCommandCopyTheTableCellByCell)
{
    QTreeWidget table;
    table.setHeaderLabels({QStringLiteral("№"), QStringLiteral("Имя"), QStringLiteral("1")});
    // Row 2 has a tab inside a cell and row 3 an empty cell, the two contents that could shift the
    // columns of tab-separated text.
    const std::vector<QStringList> rows = {{"1", "крест", "(40 x 80)"}, {"2", "a\tb", "нет"}, {"3", "", "(0 x 0)"}};
    for (const QStringList& r : rows)
        table.addTopLevelItem(new QTreeWidgetItem(r));
    QAction* copy = AddTableCopy(table);
    // A repeated call must give back the same action, not add a second one with the same shortcut.
    EXPECT_EQ(AddTableCopy(table), copy);
    EXPECT_EQ(copy->text(), QStringLiteral("Копировать"));
    EXPECT_EQ(table.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(table.actions().contains(copy));

    // Empty lines are dropped, which absorbs a final newline, but empty cells are kept: "3", tab,
    // tab, "(0 x 0)" still gives three cells.
    const auto parsed = [] {
        std::vector<QStringList> lines;
        for (const QString& line : QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines.push_back(line.split(QLatin1Char('\t')));
        return lines;
    };
    // The key, on the table that has the focus.
    table.show();
    // A key shortcut is matched against the active window and the focus widget, so both are set
    // before the key is sent.
    QApplication::setActiveWindow(&table);
    table.setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    // The header labels come first, and the tab inside "a\tb" has become a space, which keeps that
    // row at three cells.
    std::vector<QStringList> expected = {
        {"№", "Имя", "1"}, {"1", "крест", "(40 x 80)"}, {"2", "a b", "нет"}, {"3", "", "(0 x 0)"}};
    EXPECT_EQ(parsed(), expected);

    // Cleared again, or the text left by the key press would satisfy the check of the menu
    // command.
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(parsed(), expected);
}
