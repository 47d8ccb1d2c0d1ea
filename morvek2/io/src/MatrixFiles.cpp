/*
 * Loads frame, object and mask matrices from text files into the processor's state. The frame,
 * object and mask loaders all end in Load, which reads the file, cuts its size to the limit,
 * copies the elements and marks that kind as loaded; whichever of the three arrives last enables
 * the algorithm commands. No state is touched until the file has been read successfully. A
 * catalogue object takes its own path: one file fills both object and mask, and the loaded flags
 * and status texts stay as they were.
 */
#include "morvek2/io/MatrixFiles.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "morvek2/engine/Media.h"
#include "morvek2/engine/StatusTexts.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/MatrixText.h"

namespace morvek2 {

namespace {

enum class Kind { Frame, Object, Mask };

// Cuts the size to the reading buffer, one message per direction.
void CutToLimit(MatrixText& text, EngineHost& host)
{
    // The parser also counts rows and columns that did not fit its buffer, so an uncut size would
    // make the copying loops index past text.cells.
    if (text.rows > kMatrixFileLimit) {
        host.ShowMessage(kSizeLimitMessage);
        text.rows = kMatrixFileLimit;
    }
    if (text.cols > kMatrixFileLimit) {
        host.ShowMessage(kSizeLimitMessage);
        text.cols = kMatrixFileLimit;
    }
}

std::string StatusText(std::string_view title, const MatrixText& text)
{
    // Two ints of up to 11 characters, the punctuation and the terminator need 27 bytes at most.
    char size[40];
    std::snprintf(size, sizeof size, " (%dx%d)", text.rows, text.cols);
    return std::string(title) + size;
}

// Object and mask storage: the used rectangle and its two-wide margin are
// cleared, then the file's elements copied.
void StoreSmall(Byte (&target)[kObjectStore][kObjectStore], const MatrixText& text)
{
    // A 5x7 matrix clears 7x9 cells; the minimum keeps the margin inside the store. Cells farther
    // out keep what an earlier, larger matrix left there.
    const int clearRows = std::min(text.rows + 2, kObjectStore);
    const int clearCols = std::min(text.cols + 2, kObjectStore);
    for (int r = 0; r < clearRows; ++r)
        for (int c = 0; c < clearCols; ++c)
            target[r][c] = 0;
    for (int r = 0; r < text.rows; ++r)
        for (int c = 0; c < text.cols; ++c)
            target[r][c] = text.cells[r][c];
}

// frame: where a frame goes (only for Kind::Frame).
bool Load(Kind kind, ProcessorControls st, FrameTarget* frame, EngineHost& host, const std::filesystem::path& path,
          std::string_view title)
{
    // Holds the wait cursor until Load returns, on the failing path too.
    WaitCursor wait(host);
    MatrixText text;
    const FileStatus read = ReadMatrixFile(path, text);
    if (read != FileStatus::Ok) {
        // Too large has one message for all kinds; every other failure is reported as that kind
        // not being found.
        host.ShowMessage(read == FileStatus::TooLarge ? kMatrixFileTooLargeMessage
                         : kind == Kind::Frame        ? kFrameNotFoundMessage
                         : kind == Kind::Object       ? kObjectNotFoundMessage
                                                      : kMaskNotFoundMessage);
        return false;
    }

    // The flags change only after a good read, so a failed load leaves the display choices alone.
    st.m_bEnableShowResult = 0;
    if (kind == Kind::Frame) {
        st.m_bEnableShow[kShowA] = st.m_bEnableShow[kShowB] = 1;
        st.m_bEnableShow[kShowC] = st.m_bEnableShow[kShowBuffer] = 1;
    } else {
        st.m_bEnableShow[kind == Kind::Object ? kShowObject : kShowMask] = 1;
    }

    // Must come before the copying and before the status text, which therefore shows the cut size.
    CutToLimit(text, host);

    bool othersLoaded = false;
    switch (kind) {
    case Kind::Frame:
        // The column count comes from the last line with elements. Shorter rows are filled up with
        // 0, because the parser clears the buffer first; longer ones lose their tail.
        for (int r = 0; r < text.rows; ++r)
            for (int c = 0; c < text.cols; ++c)
                st.m_frame[r][c] = text.cells[r][c];
        frame->SetFrameSize(text.rows, text.cols);
        st.m_bFrameLoaded = 1;
        // Each case asks only for the other two, having just set its own flag, so the files may be
        // loaded in any order.
        othersLoaded = st.m_bObjectLoaded && st.m_bMaskLoaded;
        break;
    case Kind::Object:
        StoreSmall(st.m_object, text);
        st.m_nObjRows = text.rows;
        st.m_nObjCols = text.cols;
        st.m_bObjectLoaded = 1;
        othersLoaded = st.m_bMaskLoaded && st.m_bFrameLoaded;
        break;
    case Kind::Mask:
        StoreSmall(st.m_mask, text);
        st.m_nMaskRows = text.rows;
        st.m_nMaskCols = text.cols;
        st.m_bMaskLoaded = 1;
        othersLoaded = st.m_bObjectLoaded && st.m_bFrameLoaded;
        break;
    }
    if (othersLoaded) {
        EnableAlgorithmCommands(st);
        host.RequestRepaint();
    }

    const std::string status = StatusText(title, text);
    // frame is used only for Kind::Frame; the object and mask loaders pass nullptr. The frame's
    // size is already set when InitMedia runs.
    if (kind == Kind::Frame) {
        g_strFrameStatus = status;
        st.m_nDisplayMode = 0;
        frame->InitMedia(host);
        st.m_nBkRed = st.m_nBkGreen = st.m_nBkBlue = 192;
    } else if (kind == Kind::Object) {
        g_strObjectStatus = status;
    } else {
        g_strMaskStatus = status;
    }
    return true;
}

}  // namespace

bool LoadFrameFile(FrameTarget& target, EngineHost& host, const std::filesystem::path& path, std::string_view title)
{
    return Load(Kind::Frame, target.Controls(), &target, host, path, title);
}

bool LoadFrameFile(ProcessorState& st, EngineHost& host, const std::filesystem::path& path, std::string_view title)
{
    // Wraps the plain state as a frame target for the length of this call.
    StateFrameTarget target(st);
    return LoadFrameFile(target, host, path, title);
}

bool LoadObjectFile(ProcessorControls st, EngineHost& host, const std::filesystem::path& path, std::string_view title)
{
    return Load(Kind::Object, st, nullptr, host, path, title);
}

bool LoadMaskFile(ProcessorControls st, EngineHost& host, const std::filesystem::path& path, std::string_view title)
{
    return Load(Kind::Mask, st, nullptr, host, path, title);
}

// Returns false with object and mask unchanged when the file cannot be read.
bool LoadCatalogueObject(ProcessorControls st, EngineHost& host, const std::filesystem::path& directory,
                         const std::filesystem::path& file)
{
    const std::filesystem::path path = directory / file;
    MatrixText text;
    const FileStatus status = ReadMatrixFile(path, text);
    if (status == FileStatus::TooLarge) {
        host.ShowMessage(kMatrixFileTooLargeMessage);
        return false;
    }
    if (status != FileStatus::Ok) {
        const std::string format = kCatalogueNotFoundFormat;
        const size_t at = format.find("%s");
        // The path is spliced in place of the two characters "%s" instead of being formatted, so a
        // percent sign in a file name stays as it is.
        host.ShowMessage(format.substr(0, at) + Utf8FromPath(path) + format.substr(at + 2));
        return false;
    }
    CutToLimit(text, host);
    StoreSmall(st.m_object, text);
    // Called for its cleared margin: the loop below overwrites the used rectangle with the
    // complement (element 1 gives mask 0, element 0 gives 1), while the margin has to stay 0.
    StoreSmall(st.m_mask, text);
    for (int r = 0; r < text.rows; ++r)
        for (int c = 0; c < text.cols; ++c)
            st.m_mask[r][c] = static_cast<Byte>(1 - text.cells[r][c]);
    st.m_nObjRows = st.m_nMaskRows = text.rows;
    st.m_nObjCols = st.m_nMaskCols = text.cols;
    return true;
}

void EnterSingleObjectWork(ProcessorControls st)
{
    // Only switches these five off; nothing here remembers their earlier values.
    st.m_bEnableSourceTable = 0;
    st.m_bEnableRecognizedTable = 0;
    st.m_bEnableLoadObjects = 0;
    st.m_bEnableMultiRun = 0;
    st.m_bEnableGenerate = 0;
}

}  // namespace morvek2
