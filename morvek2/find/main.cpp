#include <iostream>

#include "FindTool.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return morvek2::RunFind(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
