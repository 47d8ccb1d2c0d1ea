// The matrix tokenizer against its rules taken one byte at a time.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "FuzzFile.h"
#include "morvek2/io/MatrixText.h"

using namespace morvek2;

namespace {

// Rows count newlines and cols is the length of the last line holding a digit, not of the widest.
// So "011\n1" gives rows 1 and cols 1, though cells[1][0] is set to 1.
void ReferenceParse(std::string_view bytes, MatrixText& out)
{
    std::memset(out.cells, 0, sizeof out.cells);
    out.rows = out.cols = 0;
    int row = 0, col = 0;
    for (const char c : bytes) {
        if (c == '\x1a')
            break;
        if (c == '0' || c == '1') {
            // Only the store is bounded; the counts go on, so rows and cols can exceed
            // kMatrixFileLimit.
            if (row < kMatrixFileLimit && col < kMatrixFileLimit)
                out.cells[row][col] = c == '1' ? 1 : 0;
            out.cols = ++col;
        } else if (c == '\n') {
            ++out.rows;
            ++row;
            col = 0;
        }
    }
}

// The tokenizer into a wider buffer, as morvek2-find reads a frame: the
// rule above with a limit of 200, and the cells no element reaches kept.
constexpr int kWide = 200;
// Three bytes more than kWide, so a write just past a row's end lands in a gap instead of the next
// row.
constexpr std::size_t kWideStride = 203;
// Neither 0 nor 1, so a stored 0 differs from a cell left alone.
constexpr Byte kUntouched = 0xA5;

MatrixSize ReferenceWide(std::string_view bytes, Byte* cells)
{
    MatrixSize size{0, 0};
    int col = 0;
    for (const char c : bytes) {
        if (c == '\x1a')
            break;
        if (c == '0' || c == '1') {
            if (size.rows < kWide && col < kWide)
                cells[static_cast<std::size_t>(size.rows) * kWideStride + col] = c == '1' ? 1 : 0;
            size.cols = ++col;
        } else if (c == '\n') {
            ++size.rows;
            col = 0;
        }
    }
    return size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // Both outlive the call, so cells left from an earlier input would show in the comparison
    // unless the tokenizer clears them as ReferenceParse does.
    static auto fast = std::make_unique<MatrixText>();
    static auto slow = std::make_unique<MatrixText>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParseMatrixText(bytes, *fast);
    ReferenceParse(bytes, *slow);
    FUZZ_CHECK(fast->rows == slow->rows);
    FUZZ_CHECK(fast->cols == slow->cols);
    FUZZ_CHECK(std::memcmp(fast->cells, slow->cells, sizeof fast->cells) == 0);

    static auto wideFast = std::make_unique<Byte[]>(kWide * kWideStride);
    static auto wideSlow = std::make_unique<Byte[]>(kWide * kWideStride);
    // Refilled for each input, because ReferenceWide clears nothing.
    std::memset(wideFast.get(), kUntouched, kWide * kWideStride);
    std::memset(wideSlow.get(), kUntouched, kWide * kWideStride);
    const MatrixSize got = ParseMatrixText(bytes, wideFast.get(), kWideStride, kWide);
    const MatrixSize want = ReferenceWide(bytes, wideSlow.get());
    FUZZ_CHECK(got.rows == want.rows);
    FUZZ_CHECK(got.cols == want.cols);
    // Covers the gap columns 200 to 202 too, which must still hold kUntouched.
    FUZZ_CHECK(std::memcmp(wideFast.get(), wideSlow.get(), kWide * kWideStride) == 0);
    return 0;
}
