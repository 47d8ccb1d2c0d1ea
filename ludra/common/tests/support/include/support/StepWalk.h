#pragma once
// A demonstration walked as a student walks it: forward with the right arrow to the end,
// then back with the left arrow to the start.
#include "ludra/DemoWindow.h"
#include "support/DemoTestDriver.h"

#include <QImage>
#include <QString>
#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

namespace ludra::test {

// Walks every step forward and back: each step must show on the way back the explanation
// it showed on the way forward, and the picture too at every `pictureEvery`-th step and at
// the last. `forward` gets the pictures of the way forward. Call it in ASSERT_NO_FATAL_FAILURE.
inline void WalkForwardAndBack(DemoWindow& window, DemoTestDriver& drive, int pictureEvery,
                               std::vector<QImage>& forward)
{
    const int count = drive.Count();
    std::vector<QString> texts;
    forward.clear();
    for (int k = 0; k < count; ++k) {
        ASSERT_EQ(drive.Step(), k);
        forward.push_back(window.Picture());
        texts.push_back(drive.Explanation());
        drive.Press(Qt::Key_Right);
    }
    for (int k = count - 1; k >= 0; --k) {
        ASSERT_EQ(drive.Step(), k);
        ASSERT_EQ(drive.Explanation(), texts[static_cast<std::size_t>(k)]) << "step " << k;
        if (k % pictureEvery == 0 || k == count - 1) {
            ASSERT_EQ(window.Picture().convertToFormat(QImage::Format_RGB32),
                      forward[static_cast<std::size_t>(k)].convertToFormat(QImage::Format_RGB32))
                << "step " << k;
        }
        drive.Press(Qt::Key_Left);
    }
}

}  // namespace ludra::test
