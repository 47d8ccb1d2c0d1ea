#pragma once
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "morvek2/engine/ProcessorState.h"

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

// The tokenizer shared by every reader.
void ParseMatrixText(std::string_view bytes, MatrixText& out);
// False on a read error (what was read stays in out).
bool ParseMatrixText(std::FILE* file, MatrixText& out);
// False when the file cannot be opened or read.
bool ReadMatrixFile(const std::filesystem::path& path, MatrixText& out);
// The size only; nothing when the file cannot be read.
std::optional<MatrixSize> MeasureMatrixFile(const std::filesystem::path& path);

}  // namespace morvek2
