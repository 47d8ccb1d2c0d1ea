// The matrix tokenizer against its rules taken one byte at a time.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "FuzzFile.h"
#include "morvek2/io/MatrixText.h"

using namespace morvek2;

namespace {

// Rows are counted by newlines, and cols is the digit count of the last line that has digits, not
// of the widest: "101\n0\n" gives 2 rows and 1 column, while "101" alone gives 0 rows and 3
// columns.
void ReferenceParse(std::string_view bytes, MatrixText& out)
{
    std::memset(out.cells, 0, sizeof out.cells);
    out.rows = out.cols = 0;
    int row = 0, col = 0;
    for (const char c : bytes) {
        if (c == '\x1a')
            break;
        if (c == '0' || c == '1') {
            // Only the storing is limited; the counts below keep growing past the limit.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static auto fast = std::make_unique<MatrixText>();
    static auto slow = std::make_unique<MatrixText>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParseMatrixText(bytes, *fast);
    ReferenceParse(bytes, *slow);
    FUZZ_CHECK(fast->rows == slow->rows);
    FUZZ_CHECK(fast->cols == slow->cols);
    // Compares the whole array, so a cell left over from the previous input shows up too.
    FUZZ_CHECK(std::memcmp(fast->cells, slow->cells, sizeof fast->cells) == 0);
    return 0;
}
