#pragma once
#include "platform/View.h"

// The view of laboratory work 1: the medium as a grid of digits between brackets.
// Until the testing side is built it is the plain grey panel of the program.
class CTovelView : public platform::View {
    Q_OBJECT
public:
    explicit CTovelView(QWidget* parent = nullptr);
};
