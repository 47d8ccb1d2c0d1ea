#include "TovelApp.h"
#include "labshell/LabApp.h"

int main(int argc, char** argv) { return labshell::RunLabProgram(argc, argv, TovelProgram); }
