/*
 * Hands the program's identity and TovelProgram to the shared lab runner and returns its result as
 * the exit code.
 */
#include "TovelApp.h"
#include "labshell/LabApp.h"

int main(int argc, char** argv)
{
    const platform::ProgramIdentity identity{
        QStringLiteral("tovel"), QStringLiteral("org.parallellabs.tovel"),
        QStringLiteral("Лабораторная работа №1: реконфигурируемая среда поиска минимума и ближайшего большего числа.")};
    return labshell::RunLabProgram(argc, argv, identity, tovel::TovelProgram);
}
