#include <iostream>

#include "FindTool.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#include "morvek2/engine/Utf8Path.h"

// The narrow argv holds the arguments in the local code page, which loses any
// name outside it: take the wide command line and carry it on as UTF-8.
static std::vector<std::string> Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> args;
    for (int k = 1; k < count; ++k)
        args.push_back(morvek2::Utf8FromPath(std::filesystem::path(wide[k])));
    ::LocalFree(wide);
    return args;
}
#else
static std::vector<std::string> Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Our lines are UTF-8; a console shows them so.
    ::SetConsoleOutputCP(CP_UTF8);
#endif
    std::ios::sync_with_stdio(false);
    return morvek2::RunFind(Arguments(argc, argv), std::cout, std::cerr);
}
