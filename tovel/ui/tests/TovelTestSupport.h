#pragma once
// Answers for the four dialogs of the test command and pixel helpers.
#include "TestDialogs.h"
#include "TovelGeometry.h"
#include "TovelView.h"

#include "support/LabTestSupport.h"

#include "platform/Canvas.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <optional>
#include <set>

namespace tovel::test {

using Answer = platform::ScriptedModal::DialogAnswer;
using Boundary = std::array<int, 4>;  // φ(1), φ(2), φ(3), ξ
inline constexpr Boundary kCorrect{0, 0, 1, 1};

using labshell::test::Check;
using labshell::test::PressOk;

inline Answer Size(int rows, int cols)
{
    return platform::ScriptedModal::FillAndOk(
        {{tovel::IDC_SIZE_ROWS, QString::number(rows)}, {tovel::IDC_SIZE_COLS, QString::number(cols)}});
}

inline Answer States(bool manual)
{
    return [manual](QDialog& d) {
        Check(d, manual ? tovel::IDC_STATE_MANUAL : tovel::IDC_STATE_RANDOM);
        PressOk(d);
    };
}

// Notes what the feature field shows, then types the text (or keeps it) and presses OK.
inline Answer Feature(std::optional<QString> text, QString* shown = nullptr)
{
    return [text, shown](QDialog& d) {
        auto* edit = platform::Control<QLineEdit>(d, tovel::IDC_FEATURE);
        ASSERT_NE(edit, nullptr);
        if (shown)
            *shown = edit->text();
        if (text)
            edit->setText(*text);
        PressOk(d);
    };
}

inline Answer Bounds(Boundary b)
{
    return [b](QDialog& d) {
        for (int s = 0; s < 4; ++s)
            Check(d, tovel::BoundaryButtonId(s, b[s]));
        PressOk(d);
    };
}

// One whole test through the dialogs; for a manual test the keys are typed after.
inline void RunTest(platform::ScriptedModal& modal, tovel::CTovelView& view, int rows, int cols, bool manual,
                    std::optional<QString> feature, Boundary boundary, const QString& keys = {})
{
    modal.AnswerDialog(Size(rows, cols));
    modal.AnswerDialog(States(manual));
    modal.AnswerDialog(Feature(std::move(feature)));
    modal.AnswerDialog(Bounds(boundary));
    view.OnTest();
    labshell::test::Type(view, keys);
}

// The text as the view draws it: a cell of the given font at (0, 0) of a small canvas.
inline platform::Canvas Reference(const QString& text, const platform::Font& font)
{
    platform::Canvas c(64, 32, tovel::kBackground);
    c.SelectFont(font);
    c.SetBkColor(tovel::kBackground);
    c.SetTextColor(tovel::kBlack);
    c.TextOut(0, 0, text);
    return c;
}

inline platform::Font DigitFont()
{
    return platform::Font(
        platform::FontRequest{QStringLiteral("Arial Cyr"), tovel::kDigitCellHeight, platform::kWeightBold});
}
inline platform::Font LabelFont()
{
    return platform::Font(
        platform::FontRequest{QStringLiteral("Times New Roman Cyr"), tovel::kLabelCellHeight, platform::kWeightNormal});
}

// Number of pixels of the text's cell at (x, y) that differ from the reference;
// pixels of a red or green mark are left out, the marks are checked on their own.
inline int TextMismatch(const platform::Canvas& screen, int x, int y, const QString& text, const platform::Font& font,
                        int rowsToCompare = -1)
{
    const platform::Canvas ref = Reference(text, font);
    const int w = ref.TextWidth(text);
    const int h = rowsToCompare < 0 ? font.CellHeight() : rowsToCompare;
    int bad = 0;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            const platform::Color s = screen.GetPixel(x + dx, y + dy);
            if (s == tovel::kRed || s == tovel::kGreen)
                continue;
            bad += s != ref.GetPixel(dx, dy);
        }
    return bad;
}

// Pixels of the closed outline x1..x2, y1..y2 that are not in the colour.
inline int OutlineMismatch(const platform::Canvas& screen, tovel::Corners c, platform::Color color)
{
    int bad = 0;
    for (int x = c.x1; x <= c.x2; ++x)
        bad += (screen.GetPixel(x, c.y1) != color) + (screen.GetPixel(x, c.y2) != color);
    for (int y = c.y1; y <= c.y2; ++y)
        bad += (screen.GetPixel(c.x1, y) != color) + (screen.GetPixel(c.x2, y) != color);
    return bad;
}

// Pixels of the outline that are in the colour, and how many the outline has.
inline std::pair<int, int> OutlineCount(const platform::Canvas& screen, tovel::Corners c, platform::Color color)
{
    const int total = 2 * (c.x2 - c.x1 + 1) + 2 * (c.y2 - c.y1 + 1);
    return {total - OutlineMismatch(screen, c, color), total};
}

inline std::set<int> Flagged(const bool (&flags)[tovel::CSearchMedium::kMaxRows], int rows)
{
    std::set<int> s;
    for (int i = 0; i < rows; ++i)
        if (flags[i])
            s.insert(i);
    return s;
}

using labshell::test::CountColor;

}  // namespace tovel::test
