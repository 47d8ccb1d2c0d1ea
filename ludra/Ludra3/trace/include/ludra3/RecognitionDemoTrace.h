#pragma once
#include <vector>

#include "ludra/Trace.h"
#include "ludra3/RecognitionDemoData.h"
#include "tovel3/RecognitionTrace.h"

namespace ludra3 {

// The search of the structure step by step, each action with its explanation, each
// position of the etalon marked (the frame column the window has reached, and each
// frame row within it) and each occurrence found an event.
class RecognitionDemoTrace : public ludra::Trace<tovel3::RecognitionTraceStep> {
public:
    // The occurrences found, in list order.
    const std::vector<tovel3::OccurrencePos>& Occurrences() const { return m_occurrences; }

private:
    friend RecognitionDemoTrace BuildTrace(const RecognitionDemoData& data);
    std::vector<tovel3::OccurrencePos> m_occurrences;
};

// Runs the laboratory program's model on the frame and the etalon, watching it action by action.
RecognitionDemoTrace BuildTrace(const RecognitionDemoData& data);

}  // namespace ludra3
