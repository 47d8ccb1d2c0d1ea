#pragma once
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

    void Clear() { m_steps.clear(); }
    void Add(State state, std::string explanation)
    {
        m_steps.push_back(Step{std::move(state), std::move(explanation)});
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
};

}  // namespace ludra
