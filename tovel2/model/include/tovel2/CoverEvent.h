#pragma once

namespace tovel2 {

class CCoverMedium;

// One elementary action of the minimum-cover medium, in the order its rules run.
enum class CoverEventKind {
    RunStart,          // ||MX|| loaded into every mask element; no row chosen yet
    ColumnPhaseStart,  // every column-phase trigger T loaded with y
    ColumnElement,     // element (row, col): xi out = xi in OR (d AND NOT T); T reloaded
    ColumnEnd,         // xi left column col; firstRow = n + 1 when it stayed 0
    ColumnPassAgain,   // no column exhausted in this pass: another pass follows
    ColumnChosen,      // column col chosen; C(i) = d(i, col)
    RowPhaseStart,     // every row-phase trigger U loaded with y
    RowElement,        // element (row, col): phi out = phi in OR (NOT d AND NOT U); U reloaded
    RowEnd,            // phi left row row; firstCol = m + 1 when it stayed 0
    RowPassAgain,      // no row exhausted in this pass: another pass follows
    RowChosen,         // row row joins the cover; MX(j) = MX(j) AND NOT d(row, j)
    Covered,           // every mask element is 0: the run ends covered
    Looped,            // a pass or step count exceeded its limit
};

// The inputs and outputs of the rule that fired. in/out are the signal that
// enters and leaves the element, trigger the trigger the rule read and
// newTrigger the value it was reloaded with.
struct CoverEvent {
    CoverEventKind kind = CoverEventKind::RunStart;
    int row = 0;
    int col = 0;
    int in = 0;
    int digit = 0;
    int trigger = 0;
    int out = 0;
    int newTrigger = 0;
};

// Told of every elementary action of a run, with the medium as it is after it.
class CCoverObserver {
public:
    virtual ~CCoverObserver() = default;
    virtual void OnCoverEvent(const CoverEvent& event, const CCoverMedium& medium) = 0;
};

}  // namespace tovel2
