#pragma once
// Answers for the three dialogs of the test command and pixel helpers.
#include "TestDialogs.h"
#include "Tovel2Geometry.h"
#include "Tovel2View.h"

#include "support/LabTestSupport.h"

#include "platform/Canvas.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <array>
#include <functional>
#include <set>
#include <vector>

namespace tovel2::test {

using Answer = platform::ScriptedModal::DialogAnswer;
using Settings = std::array<int, 4>;  // ||MX||, φ0, ξ0, y
inline constexpr Settings kCorrect{1, 0, 0, 0};
inline constexpr Settings kDefaults{1, 1, 1, 1};

inline const QString kLoopText =
    QStringLiteral("Из за неверных установок в настройках\nпрограмма зациклилась !\nНачните все заново.");
inline const QString kWrongText = QStringLiteral("Были введены неверные значения настроек!\nРезультаты неверные.");
inline const QString kColumnText = QStringLiteral("Каждый столбец должен содержать хотя бы одну единицу . ");
inline QString ReportText(int runs, int failures)
{
    return QStringLiteral("Было сделано запусков тестирования - %1.\nИз них неудачных попыток было - %2.")
        .arg(runs)
        .arg(failures);
}

using labshell::test::Check;
using labshell::test::PressOk;

inline Answer Size(int rows, int cols)
{
    return platform::ScriptedModal::FillAndOk(
        {{tovel2::IDC_SIZE_COLS, QString::number(cols)}, {tovel2::IDC_SIZE_ROWS, QString::number(rows)}});
}

inline Answer States(bool manual)
{
    return [manual](QDialog& d) {
        Check(d, manual ? tovel2::IDC_STATE_MANUAL : tovel2::IDC_STATE_RANDOM);
        PressOk(d);
    };
}

inline Answer Set(Settings s)
{
    return [s](QDialog& d) {
        const int ones[] = {tovel2::IDC_MX_1, tovel2::IDC_PHI0_1, tovel2::IDC_XI0_1, tovel2::IDC_Y_1};
        const int zeros[] = {tovel2::IDC_MX_0, tovel2::IDC_PHI0_0, tovel2::IDC_XI0_0, tovel2::IDC_Y_0};
        for (int k = 0; k < 4; ++k)
            Check(d, s[k] ? ones[k] : zeros[k]);
        PressOk(d);
    };
}

// One whole test through the dialogs; for a test by hand the keys are typed after.
inline void RunTest(platform::ScriptedModal& modal, tovel2::CTovel2View& view, int rows, int cols, bool manual,
                    Settings s, const QString& keys = {})
{
    modal.AnswerDialog(Size(rows, cols));
    modal.AnswerDialog(States(manual));
    modal.AnswerDialog(Set(s));
    view.OnTest();
    labshell::test::Type(view, keys);
}

inline platform::Font DigitFont()
{
    return platform::Font(
        platform::FontRequest{QStringLiteral("Arial Cyr"), tovel2::kDigitCellHeight, platform::kWeightBold});
}

// Pixels of the digit's cell at (x, y) that differ from the digit drawn alone;
// green pixels of a mark are left out, the marks are checked on their own.
inline int DigitMismatch(const platform::Canvas& screen, int x, int y, int digit)
{
    const QString text = QString::number(digit);
    const platform::Font font = DigitFont();
    platform::Canvas ref(32, 32, tovel2::kBackground);
    ref.SelectFont(font);
    ref.SetBkColor(tovel2::kBackground);
    ref.SetTextColor(tovel2::kBlack);
    ref.TextOut(0, 0, text);
    int bad = 0;
    for (int dy = 0; dy < font.CellHeight(); ++dy)
        for (int dx = 0; dx < ref.TextWidth(text); ++dx) {
            const platform::Color s = screen.GetPixel(x + dx, y + dy);
            if (s != tovel2::kGreen)
                bad += s != ref.GetPixel(dx, dy);
        }
    return bad;
}

// Pixels of the closed outline that are in the colour, and how many it has.
inline std::pair<int, int> OutlineCount(const platform::Canvas& screen, tovel2::Corners c, platform::Color color)
{
    int in = 0, total = 0;
    for (int y = c.y1; y <= c.y2; ++y)
        for (int x = c.x1; x <= c.x2; ++x)
            if (y == c.y1 || y == c.y2 || x == c.x1 || x == c.x2) {
                ++total;
                in += screen.GetPixel(x, y) == color;
            }
    return {in, total};
}

using labshell::test::CountColor;

// The view's matrix, rows counted from 0.
inline std::vector<std::vector<int>> Matrix(const tovel2::CTovel2View& view)
{
    const tovel2::CCoverMedium& m = view.m_medium;
    std::vector<std::vector<int>> d(m.GetRows(), std::vector<int>(m.GetCols()));
    for (int i = 0; i < m.GetRows(); ++i)
        for (int j = 0; j < m.GetCols(); ++j)
            d[i][j] = m.GetDigit(i + 1, j + 1);
    return d;
}

inline std::set<int> CoverRows(const tovel2::CTovel2View& view)
{
    std::set<int> s;
    for (int i = 0; i < view.m_medium.GetRows(); ++i)
        if (view.m_medium.m_bInCover[i + 1])
            s.insert(i);
    return s;
}

}  // namespace tovel2::test
