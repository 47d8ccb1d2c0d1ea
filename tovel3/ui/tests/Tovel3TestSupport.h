#pragma once
// Answers for the testing dialogs, a view built on a fresh generator, pixel helpers.
#include "TestDialogs.h"
#include "Tovel3App.h"
#include "Tovel3Geometry.h"
#include "Tovel3View.h"

#include "support/LabTestSupport.h"

#include "platform/Canvas.h"
#include "platform/CrtRand.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <memory>
#include <vector>

namespace tovel3::test {

using Answer = platform::ScriptedModal::DialogAnswer;
using Bits = std::vector<std::vector<int>>;  // [row - 1][col - 1]

using labshell::test::PressOk;

inline Answer Size(int rows, int cols)
{
    return platform::ScriptedModal::FillAndOk(
        {{tovel3::IDC_SIZE_ROWS, QString::number(rows)}, {tovel3::IDC_SIZE_COLS, QString::number(cols)}});
}

inline Answer States(bool manual)
{
    return [manual](QDialog& d) {
        auto* b = platform::Control<QRadioButton>(d, manual ? tovel3::IDC_STATE_MANUAL : tovel3::IDC_STATE_RANDOM);
        ASSERT_NE(b, nullptr);
        b->setChecked(true);
        PressOk(d);
    };
}

// The next rows x cols bits of the generator, drawn column by column as a fill does.
inline Bits DrawBits(int rows, int cols)
{
    Bits b(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(cols)));
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = platform::RandomBit();
    return b;
}

// A view as the program starts it: the generator not yet used.
inline std::unique_ptr<tovel3::CTovel3View> FreshView()
{
    platform::CrtRand::Seed(1);
    return std::make_unique<tovel3::CTovel3View>();
}

// Empties the mailbox that an earlier test may have left filled.
inline void DrainMailbox()
{
    int current = 0, index = 0, clear = 0, all = 0;
    tovel3::TakeRequests(current, index, clear, all);
}

// The text as the view draws it: a cell of the font at (0, 0) of a small canvas.
inline platform::Canvas Reference(const QString& text, const platform::Font& font)
{
    platform::Canvas c(128, 32, tovel3::kBackground);
    c.SelectFont(font);
    c.SetBkColor(tovel3::kBackground);
    c.SetTextColor(tovel3::kBlack);
    c.TextOut(0, 0, text);
    return c;
}

// Pixels of the text's box at (x, y) of the screen that differ from the reference,
// over its top rows only when rows is given.
inline int TextMismatch(const platform::Canvas& screen, int x, int y, const QString& text, const platform::Font& font,
                        int rows = -1)
{
    const platform::Canvas ref = Reference(text, font);
    const int w = ref.TextWidth(text);
    const int h = rows < 0 ? font.CellHeight() : rows;
    int bad = 0;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            bad += screen.GetPixel(x + dx, y + dy) != ref.GetPixel(dx, dy);
    return bad;
}

// Pixels of the closed outline that are not in the colour; dx shifts it on the screen.
inline int OutlineMismatch(const platform::Canvas& screen, tovel3::Corners c, platform::Color color, int dx = 0)
{
    int bad = 0;
    for (int x = c.x1; x <= c.x2; ++x)
        bad += (screen.GetPixel(x + dx, c.y1) != color) + (screen.GetPixel(x + dx, c.y2) != color);
    for (int y = c.y1; y <= c.y2; ++y)
        bad += (screen.GetPixel(c.x1 + dx, y) != color) + (screen.GetPixel(c.x2 + dx, y) != color);
    return bad;
}

// Whether the w x h block at (x, y) is all one colour.
inline bool Plain(const platform::Canvas& c, int x, int y, int w, int h, platform::Color color)
{
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            if (c.GetPixel(x + dx, y + dy) != color)
                return false;
    return true;
}

inline int CountColor(const platform::Canvas& c, platform::Color color, int x1 = 0, int x2 = -1)
{
    if (x2 < 0)
        x2 = c.Width();
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = x1; x < x2; ++x)
            n += c.GetPixel(x, y) == color;
    return n;
}

}  // namespace tovel3::test
