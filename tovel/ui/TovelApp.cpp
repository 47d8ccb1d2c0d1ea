/*
 * Takes the shell's resources and adds a factory that creates the view.
 */
#include "TovelApp.h"
#include "TovelResources.h"
#include "TovelView.h"

namespace tovel {

labshell::LabProgram TovelProgram()
{
    labshell::LabProgram p = tovel::ShellProgram();
    p.makeView = [] { return new CTovelView; };
    return p;
}

}  // namespace tovel
