#pragma once
#include "platform/View.h"

// The view of laboratory work 2: the cover matrix between brackets, the cover rows
// outlined, the test reports. Until the testing side is built it is the plain grey
// panel of the program.
class CTovel2View : public platform::View {
    Q_OBJECT
public:
    explicit CTovel2View(QWidget* parent = nullptr);

    // The demonstration command is ignored while the student types the matrix.
    bool IsInKeyboardEntry() const { return m_bEntryMode == 1; }

    // The test command (32772), the caret and the keyboard entry belong here.
    int m_bEntryMode = 0;
};
