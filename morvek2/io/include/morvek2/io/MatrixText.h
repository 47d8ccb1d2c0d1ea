#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "morvek2/engine/ProcessorState.h"
#include "morvek2/io/FileBytes.h"

namespace morvek2 {

// The reading buffer of a matrix text file: one line per row, one '0' or '1'
// per element, every other byte ignored, Ctrl+Z ends the file.
inline constexpr int kMatrixFileLimit = 128;

struct MatrixText {
    // Elements beyond row or column 127 are counted but not stored; cells
    // that no element reached read 0.
    Byte cells[kMatrixFileLimit][kMatrixFileLimit];
    // Rows = line feeds; columns = elements on the last line that has any.
    int rows;
    int cols;
};

struct MatrixSize {
    int rows;
    int cols;
};

// The format sets no size; files beyond this are refused unread. A 1000 x 1000
// frame written "0 1 0 ..." with CR LF takes 2 MB.
inline constexpr std::uint64_t kMaxMatrixFileBytes = 256ull * 1024 * 1024;

// The tokenizer shared by every reader.
void ParseMatrixText(std::string_view bytes, MatrixText& out);
// The same tokenizer into a buffer of limit x limit elements, row r at
// cells + r * stride; the cells no element reaches are left as they were.
// The size counts what lies past the buffer too.
MatrixSize ParseMatrixText(std::string_view bytes, Byte* cells, std::size_t stride, int limit);
// Anything but Ok leaves out as an empty 0 x 0 matrix. Returns at once for
// whatever is not a regular file (devices, FIFOs, folders).
FileStatus ReadMatrixFile(const std::filesystem::path& path, MatrixText& out);
// The size only; nothing when the file cannot be read (status says why).
std::optional<MatrixSize> MeasureMatrixFile(const std::filesystem::path& path);
std::optional<MatrixSize> MeasureMatrixFile(const std::filesystem::path& path, FileStatus& status);

}  // namespace morvek2
