#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ludra {

// A demonstration as an indexed sequence of steps: what the medium looks like after
// the step (a snapshot of the concrete demo's own type) and what a teacher would say
// about it (Russian, UTF-8). Qt-free: traces are built and checked without a window.
template <class State>
class Trace {
public:
    struct Step {
        State state;
        std::string explanation;
    };
    // Where a part of the algorithm begins: level 0 is a phase, level 1 a pass
    // within it. Marks are kept in the order of their first steps.
    struct Mark {
        int firstStep;
        std::string label;
        int level;
        std::string shortLabel;  // for a narrow timeline segment; empty: none
    };

    void Clear()
    {
        m_steps.clear();
        m_marks.clear();
        m_events.clear();
    }
    void Add(State state, std::string explanation)
    {
        m_steps.push_back(Step{std::move(state), std::move(explanation)});
    }
    // The next step added starts this phase or pass; `shortLabel` names it where the
    // label does not fit, keeping its number.
    void Begin(std::string label, int level = 0, std::string shortLabel = {})
    {
        m_marks.push_back(Mark{Count(), std::move(label), level, std::move(shortLabel)});
    }
    // The last step added is an event worth a jump (a row drops out, an occurrence).
    void MarkEvent()
    {
        if (!Empty() && (m_events.empty() || m_events.back() != Count() - 1))
            m_events.push_back(Count() - 1);
    }
    const std::vector<Mark>& Marks() const { return m_marks; }
    const std::vector<int>& Events() const { return m_events; }
    // The innermost mark whose part holds this step, or null before the first.
    const Mark* MarkAt(int index, int maxLevel = 1) const
    {
        const Mark* found = nullptr;
        for (const Mark& m : m_marks) {
            if (m.firstStep > index)
                break;
            if (m.level > maxLevel)
                continue;
            if (found == nullptr || m.firstStep > found->firstStep || m.level >= found->level)
                found = &m;
        }
        return found;
    }

    int Count() const { return static_cast<int>(m_steps.size()); }
    bool Empty() const { return m_steps.empty(); }
    // The caller keeps index within 0..Count()-1.
    const Step& At(int index) const { return m_steps.at(static_cast<std::size_t>(index)); }
    const State& StateAt(int index) const { return At(index).state; }
    const std::string& ExplanationAt(int index) const { return At(index).explanation; }
    const Step& Last() const { return m_steps.back(); }

private:
    std::vector<Step> m_steps;
    std::vector<Mark> m_marks;
    std::vector<int> m_events;
};

}  // namespace ludra
