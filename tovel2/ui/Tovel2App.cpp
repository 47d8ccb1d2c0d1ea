/*
 * Completes the record from ShellProgram with the view factory and the query that tells whether
 * the matrix is being typed.
 */
#include "Tovel2App.h"
#include "Tovel2Resources.h"
#include "Tovel2View.h"

namespace tovel2 {

labshell::LabProgram Tovel2Program()
{
    labshell::LabProgram p = tovel2::ShellProgram();
    p.makeView = [] { return new CTovel2View; };
    // The cast holds because makeView creates nothing but CTovel2View.
    p.inKeyboardEntry = [](platform::View& v) { return static_cast<CTovel2View&>(v).IsInKeyboardEntry(); };
    return p;
}

}  // namespace tovel2
