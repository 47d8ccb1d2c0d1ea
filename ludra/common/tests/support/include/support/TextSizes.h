#pragma once
// How large a demonstration's texts are drawn, read from the drawing calls themselves.
#include <QString>

namespace ludra {
class DemoContent;
}

namespace ludratest {

// The smallest text of step `step` as the demo paints it, in picture units (pixel
// size times the painter's own scale), and that text; 0 and empty when it draws none.
struct SmallestText {
    double pixels = 0;
    QString text;
};
SmallestText SmallestTextOf(const ludra::DemoContent& demo, int step);

}  // namespace ludratest
