#pragma once
#include "ludra/DemoProgram.h"
#include <functional>
#include <memory>

namespace ludra {

class DemoContent;

// The whole main() of a demonstration program: --help and --version answered before
// any window (so without a display), SIGTERM ends it cleanly, fonts as the laboratory
// programs have them, the window maximised. With LABS_SMOKE_TEST set it reports its
// window on standard output and closes itself.
int RunDemo(int argc, char** argv, const DemoProgram& program,
            const std::function<std::unique_ptr<DemoContent>()>& makeContent);

}  // namespace ludra
