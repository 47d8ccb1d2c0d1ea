/*
 * Names the laboratory program and hands control to the shared runner, whose result becomes the
 * exit code.
 */
#include "Tovel3App.h"
#include "labshell/LabApp.h"

int main(int argc, char** argv)
{
    const platform::ProgramIdentity identity{
        QStringLiteral("tovel3"), QStringLiteral("org.parallellabs.tovel3"),
        QStringLiteral("Лабораторная работа №3: распознающая структура поиска эталона в двоичном кадре.")};
    return labshell::RunLabProgram(argc, argv, identity, tovel3::Tovel3Program);
}
