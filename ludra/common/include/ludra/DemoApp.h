#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace ludra {

class DemoContent;

// The whole main() of a demonstration program: SIGTERM ends it cleanly, fonts as the
// laboratory programs have them, the window maximised. With LABS_SMOKE_TEST set it
// reports its window on standard output and closes itself.
int RunDemo(int argc, char** argv, const QString& programName,
            const std::function<std::unique_ptr<DemoContent>()>& makeContent);

}  // namespace ludra
