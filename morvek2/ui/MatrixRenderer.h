#pragma once
#include <functional>

#include "ViewCanvases.h"
#include "morvek2/engine/ProcessorState.h"
#include "platform/Canvas.h"

namespace morvek2 {

// The pictures of the processor's matrices. Each routine only draws: the
// caller sets the cell size, the scroll range and clears the canvas first.
// They set only the font, pen and text colour they name and otherwise draw
// with whatever the canvas was left with, as the views always have.

// Values views: the digit of element (i, j) at (10 + 15 j, 10 + 15 i), the row
// label i + 1 at (15 cols + 50, 10 + 15 i).
inline constexpr int ValuesDigitX(int col) { return 10 + 15 * col; }
inline constexpr int ValuesDigitY(int row) { return 10 + 15 * row; }
inline constexpr int ValuesLabelX(int cols) { return 15 * cols + 50; }

// Element views: element (i, j) has its origin at (55 j, 55 i).
inline constexpr int kElementPitch = 55;

enum class LinkMedium { B, C };

// Medium A's frame bits over the frame size, in the canvas's font and colour.
void DrawMediumAValues(platform::Canvas& canvas, const ProcessorState& st);
// The result of every link of medium B or C: ones red and bold, the rest black.
void DrawLinkValues(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st, LinkMedium medium);
// The buffer БФq: ones red and bold, the rest and the row labels black.
void DrawBufferValues(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st);
// The object and the mask over their own sizes, in the canvas's font and colour.
void DrawObjectValues(platform::Canvas& canvas, const ProcessorState& st);
void DrawMaskValues(platform::Canvas& canvas, const ProcessorState& st);

// The frame's bits with a red outline around every occurrence the buffer
// marks (its lower-right corner at the occurrence's last element).
void DrawResult(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st);

// Every element with its inputs and outputs: red where a field is 1, blue
// where it is 0.
void DrawMediumAElements(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st);
void DrawLinkElements(platform::Canvas& canvas, const DrawingResources& res, const ProcessorState& st,
                      LinkMedium medium);

// The same pictures, each as a routine that keeps a copy of just what it
// draws (sizes, values, resources), for platform::Canvas::Record: the view's
// canvas holds only what its window shows and draws the rest again on
// scrolling, when the state may have moved on (a stepping run between pauses).
using MatrixPicture = std::function<void(platform::Canvas&)>;
MatrixPicture MediumAValuesPicture(const ProcessorState& st);
MatrixPicture LinkValuesPicture(const DrawingResources& res, const ProcessorState& st, LinkMedium medium);
MatrixPicture BufferValuesPicture(const DrawingResources& res, const ProcessorState& st);
MatrixPicture ObjectValuesPicture(const ProcessorState& st);
MatrixPicture MaskValuesPicture(const ProcessorState& st);
MatrixPicture ResultPicture(const DrawingResources& res, const ProcessorState& st);
MatrixPicture MediumAElementsPicture(const DrawingResources& res, const ProcessorState& st);
MatrixPicture LinkElementsPicture(const DrawingResources& res, const ProcessorState& st, LinkMedium medium);

}  // namespace morvek2
