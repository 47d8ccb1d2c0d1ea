#include "morvek2/io/MatrixText.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvek2 {

namespace {

constexpr char kEndOfText = 0x1A;

bool IsElement(char c) { return (static_cast<unsigned char>(c) | 1u) == '1'; }

// Counts saturate rather than wrap on absurdly large files.
int Saturated(size_t n) { return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

// Counts the bytes that match in blocks of 255 with a byte-wide sum, which
// the compiler vectorises sixteen or more bytes at a time: the rows past the
// buffer and the columns past 128 are only counted.
template <class Match>
size_t CountBytes(const char* begin, const char* end, Match match)
{
    size_t total = 0;
    while (begin != end) {
        const size_t n = std::min<size_t>(static_cast<size_t>(end - begin), 255);
        unsigned char block = 0;
        for (size_t i = 0; i < n; ++i)
            block = static_cast<unsigned char>(block + (match(begin[i]) ? 1 : 0));
        total += block;
        begin += n;
    }
    return total;
}

size_t CountElements(const char* begin, const char* end) { return CountBytes(begin, end, IsElement); }

const char* FindByte(const char* begin, const char* end, char byte)
{
    if (begin == end)
        return end;  // an empty view may have no storage at all
    const void* at = std::memchr(begin, byte, static_cast<size_t>(end - begin));
    return at != nullptr ? static_cast<const char*>(at) : end;
}

// The elements of bytes [p, p + n) stored one by one from row[col] while
// col < limit; returns the new count.
size_t StoreBytes(const char* p, size_t n, Byte* row, size_t col, size_t limit)
{
    for (size_t i = 0; i < n && col < limit; ++i)
        if (IsElement(p[i]))
            row[col++] = p[i] == '1' ? 1 : 0;
    return col;
}

#if defined(__SSE2__)
// Sixteen bytes at a time while the whole block fits the row: a block of
// elements only ("0101..."), or of elements at every other byte ("0 1 0 1 "
// either way round), is stored with two or three vector steps; any other
// block byte by byte. '0' and '1' differ in their low bit alone.
size_t StoreBlocks(const char*& p, const char* end, Byte* row, size_t col, size_t limit)
{
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i one = _mm_set1_epi8(1);
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    while (end - p >= 16 && col + 16 <= limit) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int elements = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, one), _mm_or_si128(zero, one)));
        const __m128i bits = _mm_and_si128(bytes, one);
        if (elements == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + col), bits);
            col += 16;
        } else if (elements == 0x5555 || elements == 0xAAAA) {
            const __m128i shifted = elements == 0x5555 ? bits : _mm_srli_epi16(bits, 8);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + col),
                             _mm_packus_epi16(_mm_and_si128(shifted, lowBytes), _mm_setzero_si128()));
            col += 8;
        } else {
            col = StoreBytes(p, 16, row, col, limit);
        }
        p += 16;
    }
    return col;
}
#else
size_t StoreBlocks(const char*&, const char*, Byte*, size_t col, size_t) { return col; }
#endif

// One stored row: elements up to column limit - 1 go into the buffer, the
// rest are counted. Returns the row's element count.
size_t StoreRow(const char* begin, const char* end, Byte* row, size_t limit)
{
    const char* p = begin;
    size_t col = StoreBlocks(p, end, row, 0, limit);
    for (; p != end && col < limit; ++p)
        if (IsElement(*p))
            row[col++] = *p == '1' ? 1 : 0;
    return col + CountElements(p, end);
}

// Elements on the last line of [begin, end) that has any; 0 when none has.
size_t LastLineElements(const char* begin, const char* end)
{
    while (end != begin) {
        const char* start = end;
        while (start != begin && start[-1] != '\n')
            --start;
        if (const size_t n = CountElements(start, end); n > 0)
            return n;
        if (start == begin)
            break;
        end = start - 1;
    }
    return 0;
}

}  // namespace

// Rows are line feeds; columns are the elements of the last line that has
// any, the line not ended by a line feed included; Ctrl+Z ends the text.
MatrixSize ParseMatrixText(std::string_view bytes, Byte* cells, std::size_t stride, int limit)
{
    MatrixSize size{0, 0};
    const auto rowLimit = static_cast<size_t>(std::max(limit, 0));
    const char* p = bytes.data();
    const char* const end = FindByte(p, p + bytes.size(), kEndOfText);

    size_t cols = 0;
    int row = 0;
    for (; p != end && static_cast<size_t>(row) < rowLimit; ++row) {
        const char* lineEnd = FindByte(p, end, '\n');
        if (const size_t n = StoreRow(p, lineEnd, cells + static_cast<size_t>(row) * stride, rowLimit); n > 0)
            cols = n;
        if (lineEnd == end) {
            p = end;
            break;
        }
        p = lineEnd + 1;
        ++size.rows;
    }
    if (p != end) {
        // Past the buffer only the counts are wanted.
        const size_t more = CountBytes(p, end, [](char c) { return c == '\n'; });
        size.rows = Saturated(static_cast<size_t>(size.rows) + more);
        if (const size_t n = LastLineElements(p, end); n > 0)
            cols = n;
    }
    size.cols = Saturated(cols);
    return size;
}

void ParseMatrixText(std::string_view bytes, MatrixText& out)
{
    std::memset(out.cells, 0, sizeof out.cells);
    const MatrixSize size = ParseMatrixText(bytes, &out.cells[0][0], kMatrixFileLimit, kMatrixFileLimit);
    out.rows = size.rows;
    out.cols = size.cols;
}

FileStatus ReadMatrixFile(const std::filesystem::path& path, MatrixText& out)
{
    std::vector<std::uint8_t> bytes;
    const FileStatus status = ReadRegularFile(path, kMaxMatrixFileBytes, bytes);
    ParseMatrixText(status == FileStatus::Ok
                        ? std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())
                        : std::string_view(),
                    out);
    return status;
}

std::optional<MatrixSize> MeasureMatrixFile(const std::filesystem::path& path)
{
    FileStatus status = FileStatus::Ok;
    return MeasureMatrixFile(path, status);
}

std::optional<MatrixSize> MeasureMatrixFile(const std::filesystem::path& path, FileStatus& status)
{
    auto text = std::make_unique<MatrixText>();
    status = ReadMatrixFile(path, *text);
    if (status != FileStatus::Ok)
        return std::nullopt;
    return MatrixSize{text->rows, text->cols};
}

}  // namespace morvek2
