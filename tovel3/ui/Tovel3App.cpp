/*
 * Joins the shell's resources to the view and holds the request mailbox, one flag per kind, which
 * PostRequests sets and TakeRequests reads and resets.
 */
#include "Tovel3App.h"
#include "Tovel3Resources.h"
#include "Tovel3View.h"

namespace tovel3 {

int g_nCurrentIndex = 0;
int g_bCurrentPending = 0;
int g_bClearPending = 0;
int g_bSelectAllPending = 0;

labshell::LabProgram Tovel3Program()
{
    labshell::LabProgram p = tovel3::ShellProgram();
    p.makeView = [] { return new CTovel3View; };
    return p;
}

void PostRequests(int index, int clear, int selectAll)
{
    if (index >= 0) {
        g_nCurrentIndex = index;
        g_bCurrentPending = 1;
    }
    if (clear == 1)
        g_bClearPending = 1;
    if (selectAll == 1)
        g_bSelectAllPending = 1;
}

void TakeRequests(int& currentTaken, int& index, int& clearTaken, int& selectAllTaken)
{
    currentTaken = 0;
    clearTaken = 0;
    selectAllTaken = 0;
    if (g_bCurrentPending == 1) {
        currentTaken = 1;
        // Written only when a request was pending, so the caller must check currentTaken before
        // relying on index.
        index = g_nCurrentIndex;
        g_bCurrentPending = 0;
    }
    if (g_bClearPending == 1) {
        clearTaken = 1;
        g_bClearPending = 0;
    }
    if (g_bSelectAllPending == 1) {
        selectAllTaken = 1;
        g_bSelectAllPending = 0;
    }
}

}  // namespace tovel3
