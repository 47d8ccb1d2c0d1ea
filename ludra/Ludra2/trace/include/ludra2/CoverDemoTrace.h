#pragma once
#include <vector>

#include "ludra/Trace.h"
#include "ludra2/CoverDemoData.h"
#include "tovel2/CoverTrace.h"

namespace ludra2 {

// The run of the medium step by step, each action with its explanation, the cover
// steps' phases ("шаг покрытия 2: выбор строки") and the passes within them
// ("проход 3") marked for the jumps, and what the run came to.
class CoverDemoTrace : public ludra::Trace<tovel2::CoverTraceStep> {
public:
    int Rows() const { return m_data.Rows(); }
    int Cols() const { return m_data.Cols(); }
    int Digit(int row, int col) const { return m_data.Digit(row, col); }
    const CoverSettings& Settings() const { return m_settings; }

    // Whether the run ended with every mask element at 0 (else it looped).
    bool Covered() const { return m_bCovered; }
    // The rows the run chose, and the columns none of them holds a 1 in.
    const std::vector<int>& Cover() const { return m_cover; }
    const std::vector<int>& Uncovered() const { return m_uncovered; }
    // The cover the correct settings give on the same matrix.
    const std::vector<int>& CorrectCover() const { return m_correctCover; }
    // What the laboratory program's test would count as a failure: a run that
    // looped, or one that ended with wrong settings.
    bool Failed() const { return !m_bCovered || !m_settings.Correct(); }
    // The limit of passes of each kind and of cover steps the model ran under.
    int PassLimit() const { return m_nPassLimit; }

private:
    friend CoverDemoTrace BuildTrace(const CoverDemoData& data, const CoverSettings& settings);

    CoverDemoData m_data = CoverDemoData::StartExample();
    CoverSettings m_settings;
    bool m_bCovered = false;
    std::vector<int> m_cover;
    std::vector<int> m_uncovered;
    std::vector<int> m_correctCover;
    int m_nPassLimit = 0;
};

// Runs the laboratory program's model on the matrix with the settings, watching it
// action by action.
CoverDemoTrace BuildTrace(const CoverDemoData& data, const CoverSettings& settings);

}  // namespace ludra2
