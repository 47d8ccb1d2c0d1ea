#pragma once
// Test support shared by the three laboratory programs: pressing dialog buttons,
// typing into a view, counting pixels.
#include "platform/Canvas.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include "platform/View.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QString>

namespace labshell::test {

inline void PressOk(QDialog& d) { static_cast<platform::Dialog&>(d).PressButton(platform::IDOK); }

inline void Check(QDialog& d, int id)
{
    auto* button = platform::Control<QRadioButton>(d, id);
    ASSERT_NE(button, nullptr) << id;
    button->setChecked(true);
}

// Types the keys into the view one character at a time.
inline void Type(platform::View& view, const QString& keys)
{
    for (const QChar c : keys)
        view.OnChar(c);
}

inline int CountColor(const platform::Canvas& screen, platform::Color color)
{
    int n = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x)
            n += screen.GetPixel(x, y) == color;
    return n;
}

}  // namespace labshell::test
