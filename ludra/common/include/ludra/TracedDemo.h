#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

#include "ludra/DemoContent.h"
#include "ludra/DemoProgram.h"
#include "ludra/Trace.h"
#include <vector>

namespace ludra {

// Seeds for "new random data": a program passes fresh ones, a test a fixed sequence.
using SeedSource = std::function<std::uint32_t()>;

// Seeds from the steady clock, a new one at every call.
SeedSource ClockSeeds();

// A ludra::Trace's marks and events as the window takes them.
template <class State>
std::vector<StepMark> StepMarks(const ludra::Trace<State>& trace)
{
    std::vector<StepMark> out;
    for (const auto& m : trace.Marks())
        out.push_back({m.firstStep, QString::fromStdString(m.label), m.level, QString::fromStdString(m.shortLabel)});
    return out;
}

// What every demonstration shares: its caption and help page, its data, and the trace
// recorded from them, recorded anew whenever the data change. The concrete demo says
// how the trace is recorded and what it draws and explains; its constructor records
// the first trace (Rebuild), since no virtual call reaches it before. TraceT is a
// ludra::Trace of the demo's states.
template <class DataT, class TraceT>
class TracedDemo : public DemoContent {
public:
    QString Title() const final { return m_title; }
    QString HelpResource() const final { return m_helpResource; }
    int StepCount() const final { return m_trace.Count(); }
    // The trace's phases, passes and events, for the jumps and the timeline.
    std::vector<StepMark> Marks() const override { return StepMarks(m_trace); }
    std::vector<int> Events() const override { return m_trace.Events(); }

    const DataT& Data() const { return m_data; }
    const TraceT& Trace() const { return m_trace; }

protected:
    TracedDemo(QString title, QString helpResource, SeedSource seeds, DataT data)
        : m_title(std::move(title)), m_helpResource(std::move(helpResource)), m_seeds(std::move(seeds)),
          m_data(std::move(data))
    {
    }

    // The trace of the current data (and of whatever else the run depends on).
    virtual TraceT Record() const = 0;
    void Rebuild() { m_trace = Record(); }

    void ReplaceData(DataT data)
    {
        m_data = std::move(data);
        Rebuild();
    }
    // For an edit in place; the caller rebuilds when it changed something.
    DataT& EditableData() { return m_data; }

    bool HasStep(int step) const { return step >= 0 && step < StepCount(); }
    std::uint32_t NextSeed() const { return m_seeds(); }

private:
    QString m_title;
    QString m_helpResource;
    SeedSource m_seeds;
    DataT m_data;
    TraceT m_trace;
};

}  // namespace ludra
