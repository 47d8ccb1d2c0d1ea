// The three open commands and the catalogue object reader on one file: sizes
// within the buffer, the tokenizer's elements stored, every element of the
// storage it touches 0 or 1, and a catalogue object's mask its complement.
#include <cstdint>
#include <algorithm>
#include <memory>
#include <string_view>

#include "FuzzFile.h"
#include "morvek2/engine/StatusTexts.h"
#include "morvek2/io/MatrixFiles.h"
#include "morvek2/io/MatrixText.h"

using namespace morvek2;

namespace {

// Checks from the storage's corner; rows and cols must not exceed kObjectStore.
bool Binary(const Byte (&m)[kObjectStore][kObjectStore], int rows, int cols)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (m[r][c] > 1)
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static fuzz::ScratchFile file("input.bit");
    // The state outlives the call, so each input is loaded over what the previous one left behind.
    static std::unique_ptr<ProcessorState> st = ProcessorState::Create();
    static auto text = std::make_unique<MatrixText>();
    NullHost host;
    const auto& path = file.Write(data, size);
    ParseMatrixText(std::string_view(reinterpret_cast<const char*>(data), size), *text);
    // The tokenizer goes on counting past kMatrixFileLimit, so its counts are capped before they
    // serve as the expected sizes and as indexes into cells.
    const int rows = std::min(text->rows, kMatrixFileLimit), cols = std::min(text->cols, kMatrixFileLimit);

    FUZZ_CHECK(LoadFrameFile(*st, host, path, "input.bit"));
    FUZZ_CHECK(st->m_nFrameRows == rows && st->m_nFrameCols == cols && st->m_bFrameLoaded == 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            FUZZ_CHECK(st->m_frame[r][c] == text->cells[r][c]);
    FUZZ_CHECK(!g_strFrameStatus.empty());

    FUZZ_CHECK(LoadObjectFile(*st, host, path, "input.obj"));
    // The check reaches two rows and two columns past the matrix: for a 3 x 4 matrix it covers 5 x
    // 6 cells, so a stray value just outside is caught as well.
    FUZZ_CHECK(st->m_nObjRows == rows && st->m_nObjCols == cols && Binary(st->m_object, rows + 2, cols + 2));
    FUZZ_CHECK(LoadMaskFile(*st, host, path, "input.msk"));
    FUZZ_CHECK(st->m_nMaskRows == rows && st->m_nMaskCols == cols && Binary(st->m_mask, rows + 2, cols + 2));

    // This reader takes the folder and the file name separately; together they name the file just
    // written.
    FUZZ_CHECK(LoadCatalogueObject(*st, host, file.Dir(), path.filename()));
    FUZZ_CHECK(st->m_nObjRows == rows && st->m_nObjCols == cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            FUZZ_CHECK(st->m_object[r][c] == text->cells[r][c]);
            // Object and mask come from the one call: a cell of 1 needs mask 0, a cell of 0 needs
            // mask 1.
            FUZZ_CHECK(st->m_mask[r][c] == 1 - text->cells[r][c]);
        }

    return 0;
}
