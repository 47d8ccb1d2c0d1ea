#include "DisplayCommands.h"

#include <algorithm>

#include "MatrixRenderer.h"

namespace morvek2 {
namespace {

void ShowOnly(ProcessorControls st, int showIndex)
{
    std::fill(std::begin(st.m_bShown), std::end(st.m_bShown), Byte{0});
    if (showIndex >= 0 && showIndex < kShowCount)
        st.m_bShown[showIndex] = 1;
}

void SetCellSize(ProcessorControls st, int size)
{
    st.m_nCellWidth = size;
    st.m_nCellHeight = size;
}

// Cell size, scroll range and a cleared canvas: what every medium view and
// the buffer view start from.
void PrepareCanvas(MorvekContext& ctx, int cellSize)
{
    SetCellSize(ctx.processor.Controls(), cellSize);
    ctx.updateScrollRange();
    ctx.canvases.Clear(ctx.processor.Controls());
}

// Whatever is neither A nor B counts as C, so callers must have established that the index names a
// medium.
StateArrays MediumArrays(int showIndex)
{
    return showIndex == kShowA   ? StateArrays::MediumA
           : showIndex == kShowB ? StateArrays::MediumB
                                 : StateArrays::MediumC;
}

// Only the medium drawn is brought up to date. Each picture is recorded with a
// copy of what it shows, so the canvas can hold just the window's part of it.
void DrawMedium(MorvekContext& ctx, int showIndex)
{
    platform::Canvas& canvas = ctx.canvases.m_canvas;
    const DrawingResources& res = ctx.canvases.Resources();
    const ProcessorState& st = ctx.processor.Observe(MediumArrays(showIndex));
    const LinkMedium link = showIndex == kShowB ? LinkMedium::B : LinkMedium::C;
    if (st.m_bElementView != 0) {
        PrepareCanvas(ctx, 60);
        canvas.Record(showIndex == kShowA ? MediumAElementsPicture(res, st) : LinkElementsPicture(res, st, link));
    } else {
        PrepareCanvas(ctx, 16);
        canvas.Record(showIndex == kShowA ? MediumAValuesPicture(st) : LinkValuesPicture(res, st, link));
    }
}

bool IsMedium(int showIndex) { return showIndex == kShowA || showIndex == kShowB || showIndex == kShowC; }

// The medium m_bShown names, or -1.
int ShownMedium(ConstProcessorControls st)
{
    for (const int k : {kShowA, kShowB, kShowC})
        if (st.m_bShown[k] != 0)
            return k;
    return -1;
}

void ShowBuffer(MorvekContext& ctx)
{
    ProcessorControls st = ctx.processor.Controls();
    SetCellSize(st, 16);
    ShowOnly(st, kShowBuffer);
    st.m_bElementView = 0;
    st.m_bEnableElementView = 0;
    ctx.updateScrollRange();
    ctx.canvases.Clear(st);
    ctx.canvases.m_canvas.Record(
        BufferValuesPicture(ctx.canvases.Resources(), ctx.processor.Observe(StateArrays::Buffer)));
}

// The object and the mask are never held back by the engine.
void ShowObjectOrMask(MorvekContext& ctx, int showIndex)
{
    ProcessorControls st = ctx.processor.Controls();
    ShowOnly(st, showIndex);
    ctx.canvases.Clear(st);
    const ProcessorState& inputs = ctx.processor.Observe(StateArrays::None);
    ctx.canvases.m_canvas.Record(showIndex == kShowObject ? ObjectValuesPicture(inputs) : MaskValuesPicture(inputs));
}

}  // namespace

void ShowMatrix(MorvekContext& ctx, int showIndex)
{
    if (showIndex < 0 || showIndex >= kShowCount)
        return;
    WaitCursor wait(ctx.host);
    ProcessorControls st = ctx.processor.Controls();
    if (IsMedium(showIndex)) {
        st.m_bEnableElementView = 1;
        // Drawn even when it is the shown one: after a run the canvas is blank and
        // the checked toggle is the student's way to see the medium again.
        DrawMedium(ctx, showIndex);
        ShowOnly(st, showIndex);
    } else if (showIndex == kShowBuffer) {
        ShowBuffer(ctx);
    } else {
        ShowObjectOrMask(ctx, showIndex);
    }
    ctx.host.RequestRepaint();
}

void ShowResult(MorvekContext& ctx)
{
    WaitCursor wait(ctx.host);
    ProcessorControls st = ctx.processor.Controls();
    SetCellSize(st, 16);
    ctx.updateScrollRange();
    ShowOnly(st, -1);
    st.m_bElementView = 0;
    ctx.canvases.Clear(st);
    // The frame and the buffer: the media may stay in the engine.
    ctx.canvases.m_canvas.Record(ResultPicture(ctx.canvases.Resources(), ctx.processor.Observe(StateArrays::Buffer)));
    ctx.host.RequestRepaint();
}

void ToggleElementView(MorvekContext& ctx)
{
    WaitCursor wait(ctx.host);
    ProcessorControls st = ctx.processor.Controls();
    if (st.m_nFrameRows > kElementViewMaxSize || st.m_nFrameCols > kElementViewMaxSize) {
        ctx.host.ShowMessage(kElementViewRefusal);
        return;
    }
    st.m_bElementView = st.m_bElementView != 0 ? 0 : 1;
    SetCellSize(st, st.m_bElementView != 0 ? 60 : 16);
    st.m_nBkRed = st.m_nBkGreen = st.m_nBkBlue = 192;
    ctx.canvases.ReCreate(st);
    const int shown = ShownMedium(st);
    if (shown >= 0)
        DrawMedium(ctx, shown);
    ctx.host.RequestRepaint();
}

void RedrawShownMatrix(MorvekContext& ctx)
{
    ConstProcessorControls st = ctx.processor.Controls();
    const int medium = ShownMedium(st);
    if (medium >= 0) {
        WaitCursor wait(ctx.host);
        DrawMedium(ctx, medium);
        ctx.host.RequestRepaint();
        return;
    }
    for (const int k : {kShowBuffer, kShowObject, kShowMask})
        if (st.m_bShown[k] != 0) {
            ShowMatrix(ctx, k);
            return;
        }
}

}  // namespace morvek2
