/*
 * Hands the program's identity and the Tovel2Program factory to RunLabProgram and returns its
 * result as the exit code.
 */
#include "Tovel2App.h"
#include "labshell/LabApp.h"

int main(int argc, char** argv)
{
    const platform::ProgramIdentity identity{
        QStringLiteral("tovel2"), QStringLiteral("org.parallellabs.tovel2"),
        QStringLiteral("Лабораторная работа №2: среда поиска минимального покрытия столбцов матрицы.")};
    return labshell::RunLabProgram(argc, argv, identity, tovel2::Tovel2Program);
}
