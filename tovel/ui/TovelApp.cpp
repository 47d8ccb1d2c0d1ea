#include "TovelApp.h"
#include "TovelResources.h"
#include "TovelView.h"

labshell::LabProgram TovelProgram()
{
    labshell::LabProgram p = tovel::ShellProgram();
    p.makeView = [] { return new CTovelView; };
    return p;
}
