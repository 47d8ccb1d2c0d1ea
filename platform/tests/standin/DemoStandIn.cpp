// A stand-in for a demonstration program, for the launcher tests. Started without
// arguments, it is steered by its environment:
//   LABS_STANDIN_LOG      file to which it appends its process id at start
//   LABS_STANDIN_SECONDS  how long it runs (default 30)
//   LABS_STANDIN_EXIT     its exit code (default 0)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

int main()
{
    if (const char* log = std::getenv("LABS_STANDIN_LOG")) {
        if (std::FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "%ld\n", static_cast<long>(getpid()));
            std::fclose(f);
        }
    }
    const char* seconds = std::getenv("LABS_STANDIN_SECONDS");
    const double s = seconds != nullptr ? std::atof(seconds) : 30.0;
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
    const char* code = std::getenv("LABS_STANDIN_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}
