#pragma once
#include "platform/Dialog.h"

namespace labshell {

// The introduction dialog (resource 130): static texts and OK.
class CIntroDialog : public platform::Dialog {
    Q_OBJECT
public:
    using Dialog::Dialog;
};

// The about box (resource 100): the program's icon, static texts and OK.
class CAboutBox : public platform::Dialog {
    Q_OBJECT
public:
    using Dialog::Dialog;
};

}  // namespace labshell
