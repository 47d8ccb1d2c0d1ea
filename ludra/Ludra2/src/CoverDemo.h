#pragma once

#include "ludra/TracedDemo.h"
#include "ludra2/CoverDemoTrace.h"

namespace ludra2 {

// Laboratory work 2 shown element by element: the minimum-cover medium runs on the
// demo's matrix with the chosen settings (the correct ones at first), and every
// action of the run is one step of the demonstration.
class CoverDemo : public ludra::TracedDemo<CoverDemoData, CoverDemoTrace> {
public:
    explicit CoverDemo(ludra::SeedSource seeds);

    QString Explanation(int step) const override;
    QSize CanvasSize() const override;
    void Paint(QPainter& painter, int step) const override;
    QRect FocusRect(int step) const override;
    bool EditAt(QPoint pos, int step) override;
    void NewRandomData() override;
    std::vector<ludra::SizeParam> SizeParams() const override;
    void SetSize(const std::vector<int>& values) override;

    const CoverSettings& Settings() const { return m_settings; }
    void SetSettings(const CoverSettings& settings);
    // The settings dialog; true when the settings changed and the trace was rebuilt.
    bool HasSettings() const override { return true; }
    QString SettingsTip() const override
    {
        return QStringLiteral(
            "Задать начальные состояния ||MX|| и y и граничные сигналы ||φ₀|| и ||ξ₀||, как в "
            "тесте лабораторной работы, и показать, что делает среда при неверных");
    }
    bool EditSettings() override;

private:
    CoverDemoTrace Record() const override;

    CoverSettings m_settings;
};

}  // namespace ludra2
