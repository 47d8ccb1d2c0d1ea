#include "MultiObjectCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "ObjectPitfalls.h"
#include "RecognizedTableDlg.h"
#include "SourceTableDlg.h"
#include "morvek2/io/CatalogueEntry.h"
#include "morvek2/io/Dib.h"
#include "morvek2/io/MatrixFiles.h"
#include "platform/Ids.h"
#include "platform/Modal.h"

namespace morvek2 {

namespace {

constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
constexpr int kSecondsPerDay = 86400;

int UsedLocalizations(const ObjectEntry& entry) { return std::clamp(entry.nLocalizations, 0, kMaxLocalizations); }

int CatalogueObjects(const ObjectCatalogue& catalogue) { return std::clamp(catalogue.nObjects, 0, kMaxObjects); }

// Whether any pixel of a w x h object placed at p can fall on the canvas.
// Typed positions are taken as they are, up to the ends of int; those that
// show nothing are left out before any coordinate is computed from them.
bool Visible(const Localization& p, int w, int h, const platform::Canvas& canvas)
{
    // The object covers columns p.x - w to p.x - 1, and rows likewise. On a canvas 1000 wide, a
    // 16-wide object at p.x = 1015 still shows its first column at 999 (15 < 16), while at 1016
    // nothing is left. The tests for positive values come first, so a typed position near the
    // lowest int never reaches the subtraction, where it would overflow.
    return p.x > 0 && p.y > 0 && p.x - canvas.Width() < w && p.y - canvas.Height() < h;
}

// ||X|| pixel by pixel with its lower-right corner at (x, y): black for 1,
// white for 0, every pixel of the rectangle.
void DrawTextObject(platform::Canvas& canvas, ConstProcessorControls st, const Localization& at)
{
    const int rows = std::clamp(st.m_nObjRows, 0, kMaxObject);
    const int cols = std::clamp(st.m_nObjCols, 0, kMaxObject);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            canvas.SetPixel(at.x - cols + c, at.y - rows + r, st.m_object[r][c] == 1 ? kBlack : kWhite);
}

void DrawObjects(MorvekContext& ctx)
{
    ProcessorControls st = ctx.processor.Controls();
    ObjectCatalogue& cat = ctx.catalogue;
    for (int i = 0; i < CatalogueObjects(cat); ++i) {
        const ObjectEntry& entry = cat.entries[i];
        if (cat.nFileType == kBitmapObjects) {
            // A placement puts the picture's lower-right corner inside the
            // frame, so no more than a frame's size of that corner can show.
            const PictureKeep keep{std::max(ctx.canvases.m_canvas.Width(), ctx.canvases.m_genCanvas.Width()),
                                   std::max(ctx.canvases.m_canvas.Height(), ctx.canvases.m_genCanvas.Height()), true};
            const CDib dib(CataloguePath(entry), ctx.host, keep);
            if (dib.IsEmpty())
                continue;
            const DecodedPicture& pic = dib.Picture();
            const platform::PixelView view{pic.width, pic.height, pic.pixels.data()};
            for (int k = 0; k < UsedLocalizations(entry); ++k) {
                const Localization& p = entry.ptLocalization[k];
                if (!Visible(p, dib.Width(), dib.Height(), ctx.canvases.m_canvas) &&
                    !Visible(p, dib.Width(), dib.Height(), ctx.canvases.m_genCanvas))
                    continue;
                const int x = p.x - dib.Width() + pic.left, y = p.y - dib.Height() + pic.top;
                ctx.canvases.m_canvas.Copy(x, y, view);
                ctx.canvases.m_genCanvas.Copy(x, y, view);
            }
            continue;
        }
        if (!LoadCatalogueObject(st, ctx.host, entry.strFolder, entry.strFile))
            continue;
        for (int k = 0; k < UsedLocalizations(entry); ++k) {
            const Localization& p = entry.ptLocalization[k];
            if (!Visible(p, st.m_nObjCols, st.m_nObjRows, ctx.canvases.m_canvas) &&
                !Visible(p, st.m_nObjCols, st.m_nObjRows, ctx.canvases.m_genCanvas))
                continue;
            DrawTextObject(ctx.canvases.m_canvas, st, p);
            DrawTextObject(ctx.canvases.m_genCanvas, st, p);
        }
    }
}

// ||A|| read back from the generation surface: 1 where a pixel is black. The
// frame is not held by the engine, and InitMedia takes the new one in.
void FrameFromSurface(MorvekContext& ctx)
{
    ProcessorControls st = ctx.processor.Controls();
    const platform::Canvas& surface = ctx.canvases.m_genCanvas;
    const int rows = std::clamp(st.m_nFrameRows, 0, kMaxFrame);
    const int cols = std::clamp(st.m_nFrameCols, 0, kMaxFrame);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            st.m_frame[i][j] = (surface.GetPixel(j, i) & 0xFFFFFFu) == 0 ? 1 : 0;
    st.m_bFrameLoaded = 1;
    ctx.processor.InitMedia(ctx.host);
}

}  // namespace

void ApplyOrganizerResult(MorvekContext& ctx, const OrganizerResult& result)
{
    ProcessorControls st = ctx.processor.Controls();
    ObjectCatalogue& cat = ctx.catalogue;
    const int count = std::min(static_cast<int>(result.used.size()), kMaxObjects);
    for (int i = 0; i < count; ++i) {
        const ObjectEntry& used = result.used[static_cast<std::size_t>(i)];
        ObjectEntry& entry = cat.entries[i];
        entry.strFile = used.strFile;
        entry.strFolder = used.strFolder;
        entry.strName = used.strName;
        // A count typed for an entry that was no longer current was never
        // validated; the catalogue has five placement slots.
        entry.nLocalizations = std::clamp(used.nLocalizations, 1, kMaxLocalizations);
    }
    cat.nObjects = count;
    cat.nFileType = result.fileType == kTextObjects ? kTextObjects : kBitmapObjects;
    cat.bPlacementsSet = false;
    st.m_nDisplayMode = 1;

    st.m_bEnableLoadFrame = 0;
    st.m_bEnableLoadObject = 0;
    st.m_bEnableLoadMask = 0;
    st.m_bEnableSourceTable = 1;
    st.m_bEnableRecognizedTable = 1;
    st.m_bEnableMultiRun = 1;
    st.m_bEnableGenerate = 1;

    ctx.processor.SetFrameSize(st.m_nGenHeight, st.m_nGenWidth);

    // Said once, while the student can still place the objects otherwise.
    if (const std::string warning = ObjectPitfallsWarning(cat); !warning.empty())
        ctx.host.ShowMessage(warning);
    OnSourceTable(ctx);

    st.m_nBkRed = st.m_nBkGreen = st.m_nBkBlue = 255;
    ctx.canvases.ReCreate(st, st.m_nFrameCols, st.m_nFrameRows);
    if (ctx.updateScrollRange)
        ctx.updateScrollRange();
    ctx.host.RequestRepaint();
}

// The dialog works on a copy, so cancelling leaves the catalogue as it was. On OK the coordinates
// of all kMaxObjects entries are copied back, not just those in use, and bPlacementsSet makes the
// next opening start from them.
void OnSourceTable(MorvekContext& ctx)
{
    const ObjectCatalogue& cat = ctx.catalogue;
    CSourceTableDlg dlg(ctx.dialogParent);
    PlacementTable& t = dlg.m_table;
    t.nObjects = CatalogueObjects(cat);
    for (int i = 0; i < t.nObjects; ++i) {
        t.nLocalizations[i] = cat.entries[i].nLocalizations;
        dlg.m_strNames[i] = QString::fromStdString(cat.entries[i].strName);
    }
    t.bPlacementsSet = cat.bPlacementsSet;
    if (cat.bPlacementsSet)
        for (int i = 0; i < kMaxObjects; ++i)
            std::copy(std::begin(cat.entries[i].ptLocalization), std::end(cat.entries[i].ptLocalization), t.points[i]);
    t.nLargestX = ctx.processor.Controls().m_nFrameCols;
    t.nLargestY = ctx.processor.Controls().m_nFrameRows;
    t.nStepX = kGridStep;
    t.nStepY = kGridStep;

    if (platform::Modal::Run(dlg) != platform::IDOK)
        return;
    for (int i = 0; i < kMaxObjects; ++i)
        std::copy(std::begin(t.points[i]), std::end(t.points[i]), ctx.catalogue.entries[i].ptLocalization);
    ctx.catalogue.bPlacementsSet = true;
}

void OnGenerateFrame(MorvekContext& ctx)
{
    // Points never confirmed are no placement: the source table is offered first,
    // and a frame is generated only from a table the student has confirmed.
    if (!ctx.catalogue.bPlacementsSet && CatalogueObjects(ctx.catalogue) > 0) {
        OnSourceTable(ctx);
        if (!ctx.catalogue.bPlacementsSet) {
            ctx.host.ShowMessage(kNoPlacementsMessage);
            return;
        }
    }
    WaitCursor wait(ctx.host);
    ctx.canvases.Clear(ctx.processor.Controls());
    ctx.host.RequestRepaint();
    DrawObjects(ctx);
    FrameFromSurface(ctx);
    ctx.host.RequestRepaint();
}

int SystemSecondsOfDay()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now).count() % kSecondsPerDay);
}

std::string ElapsedTimeText(int startSecondOfDay, int endSecondOfDay)
{
    // A negative difference means the run passed midnight: from 86390 to 50 it is -86340, and
    // adding a day gives 60, shown as 0 hours, 1 minute, 0 seconds. Whole days are not counted.
    int elapsed = (endSecondOfDay % kSecondsPerDay) - (startSecondOfDay % kSecondsPerDay);
    if (elapsed < 0)
        elapsed += kSecondsPerDay;
    char text[96];
    std::snprintf(text, sizeof text, "%d часов %d минут %d секунд", elapsed / 3600, (elapsed % 3600) / 60,
                  elapsed % 60);
    return text;
}

void OnMultiRun(MorvekContext& ctx) { OnMultiRun(ctx, SystemSecondsOfDay); }

void OnMultiRun(MorvekContext& ctx, const SecondsOfDayClock& clock)
{
    ProcessorControls st = ctx.processor.Controls();
    for (auto& slot : st.m_recognized)
        for (Localization& p : slot)
            p = {-1, -1};
    const int start = clock();
    {
        WaitCursor wait(ctx.host);
        ctx.processor.ClearMedia(ctx.host);
        FrameFromSurface(ctx);
        if (st.m_nMultiVariant == 0)
            ctx.host.ShowMessage("Параллельный алгоритм");
        else if (st.m_nMultiVariant == 1)
            ctx.host.ShowMessage("Последовательный алгоритм");
        ctx.processor.RecognizeCatalogue(ctx.host, CatalogueObjects(ctx.catalogue), [&ctx, &st](int k) {
            return LoadCatalogueEntry(st, ctx.host, ctx.catalogue, k);
        });
        // Only the display: the generation surface keeps the generated frame,
        // so a second run searches the same frame.
        ctx.canvases.ClearDisplay(st);
        ctx.host.RequestRepaint();
    }
    ctx.host.ShowMessage(ElapsedTimeText(start, clock()));
    OnRecognizedTable(ctx);
}

void OnRecognizedTable(MorvekContext& ctx)
{
    CRecognizedTableDlg dlg(ctx.dialogParent);
    dlg.m_nObjects = CatalogueObjects(ctx.catalogue);
    for (int k = 0; k < dlg.m_nObjects; ++k) {
        dlg.m_strNames[k] = QString::fromStdString(ctx.catalogue.entries[k].strName);
        const Localization(&found)[kMaxLocalizations] = ctx.processor.Controls().m_recognized[k];
        std::copy(std::begin(found), std::end(found), dlg.m_recognized[k]);
    }
    platform::Modal::Run(dlg);
}

}  // namespace morvek2
