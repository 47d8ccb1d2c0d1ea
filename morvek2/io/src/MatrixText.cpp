#include "morvek2/io/MatrixText.h"

#include <climits>
#include <cstring>

namespace morvek2 {

namespace {

constexpr unsigned char kEndOfText = 0x1A;

class Tokenizer {
public:
    explicit Tokenizer(MatrixText& out) : m_out(out)
    {
        std::memset(m_out.cells, 0, sizeof m_out.cells);
        m_out.rows = 0;
        m_out.cols = 0;
    }

    // False once the end-of-text byte is met.
    bool Feed(std::string_view chunk)
    {
        for (char c : chunk) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == kEndOfText)
                return false;
            if (byte == '0' || byte == '1') {
                if (m_row < kMatrixFileLimit && m_col < kMatrixFileLimit)
                    m_out.cells[m_row][m_col] = byte == '1' ? 1 : 0;
                m_col = Next(m_col);
                m_out.cols = m_col;
            } else if (byte == '\n') {
                m_out.rows = Next(m_out.rows);
                m_row = Next(m_row);
                m_col = 0;
            }
        }
        return true;
    }

private:
    // Counts saturate rather than wrap on absurdly large files.
    static int Next(int n) { return n == INT_MAX ? n : n + 1; }

    MatrixText& m_out;
    int m_row = 0;
    int m_col = 0;
};

}  // namespace

void ParseMatrixText(std::string_view bytes, MatrixText& out)
{
    Tokenizer tokens(out);
    tokens.Feed(bytes);
}

bool ParseMatrixText(std::FILE* file, MatrixText& out)
{
    Tokenizer tokens(out);
    char chunk[4096];
    for (;;) {
        const size_t n = std::fread(chunk, 1, sizeof chunk, file);
        if (n > 0 && !tokens.Feed(std::string_view(chunk, n)))
            return true;
        if (n < sizeof chunk)
            return std::ferror(file) == 0;
    }
}

bool ReadMatrixFile(const std::filesystem::path& path, MatrixText& out)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    const bool ok = ParseMatrixText(file, out);
    std::fclose(file);
    return ok;
}

std::optional<MatrixSize> MeasureMatrixFile(const std::filesystem::path& path)
{
    MatrixText text;
    if (!ReadMatrixFile(path, text))
        return std::nullopt;
    return MatrixSize{text.rows, text.cols};
}

}  // namespace morvek2
