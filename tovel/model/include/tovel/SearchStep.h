#pragma once

namespace tovel {

class CSearchMedium;

// One event of a run of the search medium, as a demonstration shows it: an element
// whose rule fired, with the signals that arrived at it and the ones it passed on, or
// the start or the end of a phase. A signal the event does not concern is -1.
struct CSearchStep {
    enum Phase { kCompare, kMinimum, kNearestGreater };
    enum Kind {
        kPhaseStart,      // the phase's signals were loaded from the boundary (or from φ1)
        kCompareElement,  // element (row, col) compared its digit with α: φ1, φ2
        kColumnSignal,    // element (row, col) passed ξ down its column
        kRowUpdate,       // element (row, col) passed φ3 along its row
        kPhaseEnd,        // the phase ended; a search has taken its result flags
    };

    Phase phase = kCompare;
    Kind kind = kPhaseStart;
    int row = -1;
    int col = -1;
    int phi1In = -1, phi2In = -1, phi3In = -1, xiIn = -1;
    int phi1Out = -1, phi2Out = -1, phi3Out = -1, xiOut = -1;
};

// Watches a run element by element. The medium is passed as it stands right after
// the event; the observer must not change it.
class CSearchObserver {
public:
    virtual ~CSearchObserver() = default;
    virtual void OnStep(const CSearchStep& step, const CSearchMedium& medium) = 0;
};

}  // namespace tovel
