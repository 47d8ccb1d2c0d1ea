#include "Tovel3App.h"
#include "Tovel3Resources.h"
#include "Tovel3View.h"

labshell::LabProgram Tovel3Program()
{
    labshell::LabProgram p = tovel3::ShellProgram();
    p.makeView = [] { return new CTovel3View; };
    return p;
}
