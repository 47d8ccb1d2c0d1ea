#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace ludra {

// One integer the size dialog asks for, e.g. rows or columns of the medium.
struct SizeParam {
    QString label;  // "Строк:", shown beside its spin box
    int value = 1;
    int minimum = 1;
    int maximum = 1;
};

// Where a part of the algorithm begins (level 0 a phase, 1 a pass within it), for the
// jumps, the timeline and the status line.
struct StepMark {
    int firstStep = 0;
    QString label;
    int level = 0;
    QString shortLabel;  // where the label does not fit; empty: none
};

// What a concrete demonstration gives the shared window: its steps, how to paint
// one, and the data commands. The window owns the position and the controls; the
// demo owns the medium and its trace, and rebuilds the trace whenever its data
// change.
class DemoContent {
public:
    virtual ~DemoContent() = default;

    // Window caption, e.g. DemoCaption(LabDemo(1)).
    virtual QString Title() const = 0;
    // Qt resource path of the demonstration's own help page (HTML).
    virtual QString HelpResource() const = 0;

    virtual int StepCount() const = 0;
    virtual QString Explanation(int step) const = 0;

    // The picture's size in its own units. The window scales the picture to fit its
    // drawing area (and zooms it), so a demo draws at one fixed size and never scales.
    virtual QSize CanvasSize() const = 0;
    // Paints step `step` over the whole picture (the painter starts at its top-left,
    // already scaled).
    virtual void Paint(QPainter& painter, int step) const = 0;

    // The part of the picture step `step` is about (the element that fires); the window
    // scrolls it into view when zoomed in. Empty: no move.
    virtual QRect FocusRect(int /*step*/) const { return {}; }

    // A click on the picture at `pos` (in the picture's units) while step `step` is
    // shown. True when it changed the data (a digit was edited) and the trace was rebuilt.
    virtual bool EditAt(QPoint pos, int step) = 0;

    // The phases and passes of the steps, in order, and the steps worth a jump (a row
    // drops out, a column is covered, an occurrence is found). Empty: no structure.
    virtual std::vector<StepMark> Marks() const { return {}; }
    virtual std::vector<int> Events() const { return {}; }

    // The settings the laboratory's test asks of the student, when the demo has them:
    // EditSettings opens the demo's dialog and is true when they changed (the trace
    // was rebuilt).
    virtual bool HasSettings() const { return false; }
    // The settings command's status tip: which settings the dialog sets.
    virtual QString SettingsTip() const { return {}; }
    virtual bool EditSettings() { return false; }

    virtual void NewRandomData() = 0;

    // Sizes the dialog offers, each with its bounds; SetSize takes the values in the
    // same order and rebuilds the trace.
    virtual std::vector<SizeParam> SizeParams() const = 0;
    virtual void SetSize(const std::vector<int>& values) = 0;

    // Variants of the demonstration (e.g. the two algorithms of a medium), shown as
    // a choice in the menu and the controls. Empty when there is only one.
    virtual QStringList Variants() const { return {}; }
    virtual int Variant() const { return 0; }
    virtual void SetVariant(int /*index*/) {}
};

}  // namespace ludra
