#pragma once
#include <algorithm>

namespace ludra {

// Where a demonstration stands in its sequence of steps. Qt-free, so the rules of
// stepping are tested without a window. Every move is clamped to 0..count-1; an empty
// sequence has the single position 0.
class StepCursor {
public:
    // A new sequence keeps the position when it still exists there.
    void Reset(int count)
    {
        m_count = std::max(count, 0);
        m_index = std::clamp(m_index, 0, Last());
    }

    int Count() const { return m_count; }
    int Index() const { return m_index; }
    bool AtStart() const { return m_index == 0; }
    bool AtEnd() const { return m_index == Last(); }

    // Each returns whether the position changed.
    bool GoTo(int index)
    {
        const int old = m_index;
        m_index = std::clamp(index, 0, Last());
        return m_index != old;
    }
    bool Next() { return GoTo(m_index + 1); }
    bool Prev() { return GoTo(m_index - 1); }
    bool ToStart() { return GoTo(0); }
    bool ToEnd() { return GoTo(Last()); }

private:
    int Last() const { return std::max(m_count - 1, 0); }

    int m_count = 0;
    int m_index = 0;
};

}  // namespace ludra
