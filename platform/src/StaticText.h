#pragma once
#include <QLabel>

namespace platform {

// A static text as the classic control draws it: words wrap, tabs expand to eight
// average characters, the text starts at the top.
class StaticText : public QLabel {
public:
    StaticText(const QString& text, Qt::Alignment alignment, QWidget* parent);

    static constexpr int kSmallestPixels = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
