#pragma once
// How large a demonstration's texts are drawn, read from the drawing calls themselves.
#include <QString>
#include <QStringList>

namespace ludra {
class DemoContent;
}

namespace ludra::test {

// The texts of step `step` as the demo paints them, and the smallest of them in picture
// units (pixel size times the painter's own scale); 0 and empty when it draws none.
struct DrawnTexts {
    double smallestPixels = 0;
    QString smallest;
    QStringList all;
};
DrawnTexts TextsOf(const ludra::DemoContent& demo, int step);

}  // namespace ludra::test
