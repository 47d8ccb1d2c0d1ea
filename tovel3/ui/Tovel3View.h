#pragma once
#include "platform/View.h"

// The view of laboratory work 3: the etalon and frame panels with their outlines.
// Until the testing side is built it is the plain grey panel of the program.
class CTovel3View : public platform::View {
    Q_OBJECT
public:
    explicit CTovel3View(QWidget* parent = nullptr);

    // The view's own commands (frame size 32773, start test 32771), the timer and the
    // keyboard entry belong here.
};
