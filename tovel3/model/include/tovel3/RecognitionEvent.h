#pragma once

namespace tovel3 {

class CRecognitionMedium;

// One elementary action of the recognition structure, in the order the search runs.
enum class RecognitionEventKind {
    SearchStart,  // marks cleared; every window register loaded for frame column 1
    ColumnStart,  // frame column col: chain reset (c[0] = 1); windows shifted by one (col > 1)
    Element,      // element (row, etalonRow): c[t] = previous c[t - 1] AND match
    Listed,       // the marks listed row by row into the occurrence list and text
    NotFound,     // no mark was set: the list stays empty
};

// The rule's inputs and output. mismatch is the first etalon column whose cell
// differs from the window (0 when the row matches); marked is 1 when the chain
// reached the last etalon row at a column where the whole etalon fits.
struct RecognitionEvent {
    RecognitionEventKind kind = RecognitionEventKind::SearchStart;
    int row = 0;
    int col = 0;
    int etalonRow = 0;
    int chainIn = 0;
    int match = 0;
    int mismatch = 0;
    int chainOut = 0;
    int marked = 0;
};

// Told of every elementary action of a search, with the medium as it is after it.
class CRecognitionObserver {
public:
    virtual ~CRecognitionObserver() = default;
    virtual void OnRecognitionEvent(const RecognitionEvent& event, const CRecognitionMedium& medium) = 0;
};

}  // namespace tovel3
