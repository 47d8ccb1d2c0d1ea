#include <algorithm>
#include <array>

#include "FastEngineImpl.h"

namespace morvek2 {

using fast::kWords;
using fast::Plane;
using fast::Word;

namespace {

// Byte t of the result is bit t of the index.
constexpr std::array<Word, 256> MakeSpread8()
{
    std::array<Word, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            if ((b >> k) & 1)
                t[b] |= Word{1} << (8 * k);
    return t;
}

// Bit t of the index goes to byte 4t of a 32-byte block of four words.
constexpr std::array<std::array<Word, 4>, 256> MakeSpread4()
{
    std::array<std::array<Word, 4>, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            if ((b >> k) & 1)
                t[b][k >> 1] |= Word{1} << (32 * (k & 1));
    return t;
}

// The six bytes of a medium-A element for a 6-bit code, field f at bit f.
constexpr std::array<Word, 64> MakeAElements()
{
    std::array<Word, 64> t{};
    for (int c = 0; c < 64; ++c)
        for (int f = 0; f < 6; ++f)
            if ((c >> f) & 1)
                t[c] |= Word{1} << (8 * f);
    return t;
}

constexpr auto kSpread8 = MakeSpread8();
constexpr auto kSpread4 = MakeSpread4();
constexpr auto kAElements = MakeAElements();

inline unsigned ByteAt(const Word* r, int j) { return static_cast<unsigned>(r[j >> 6] >> (j & 63)) & 0xFFU; }

// Four-byte elements with byte 0 = base0 and bytes 1..3 from planes; for the
// triggers byte 1 is 1 + the sum of two planes (the state).
void WriteQuadRow(Byte* dst, int cols, Word base, const Word* b1, const Word* b1extra, const Word* b2, const Word* b3)
{
    int j = 0;
    for (; j + 8 <= cols; j += 8) {
        const unsigned x1 = ByteAt(b1, j), x1e = b1extra != nullptr ? ByteAt(b1extra, j) : 0;
        const unsigned x2 = ByteAt(b2, j), x3 = ByteAt(b3, j);
        Word out[4];
        for (int m = 0; m < 4; ++m)
            out[m] = base + (kSpread4[x1][m] << 8) + (kSpread4[x1e][m] << 8) + (kSpread4[x2][m] << 16) +
                     (kSpread4[x3][m] << 24);
        std::memcpy(dst + 4 * j, out, sizeof out);
    }
    for (; j < cols; ++j) {
        Byte* e = dst + 4 * j;
        e[0] = 0;
        e[1] = static_cast<Byte>((base >> 8) + fast::TestBit(b1, j) +
                                 (b1extra != nullptr ? fast::TestBit(b1extra, j) : 0));
        e[2] = fast::TestBit(b2, j) ? 1 : 0;
        e[3] = fast::TestBit(b3, j) ? 1 : 0;
    }
}

void WriteByteRow(Byte* dst, int cols, const Word* src)
{
    int j = 0;
    for (; j + 8 <= cols; j += 8) {
        const Word v = kSpread8[ByteAt(src, j)];
        std::memcpy(dst + j, &v, 8);
    }
    for (; j < cols; ++j)
        dst[j] = fast::TestBit(src, j) ? 1 : 0;
}

// Medium A from its six field rows, in the element's field order.
void WriteARow(AElement* dst, int cols, const Word* const fields[6])
{
    Byte* out = reinterpret_cast<Byte*>(dst);
    int j = 0;
    for (; j + 8 <= cols; j += 8) {
        Word codes = 0;
        for (int f = 0; f < 6; ++f)
            codes |= kSpread8[ByteAt(fields[f], j)] << f;
        for (int t = 0; t < 8; ++t) {
            const Word e = kAElements[(codes >> (8 * t)) & 63U];
            std::memcpy(out + 6 * (j + t), &e, 6);
        }
    }
    for (; j < cols; ++j) {
        Byte* e = out + 6 * j;
        for (int f = 0; f < 6; ++f)
            e[f] = fast::TestBit(fields[f], j) ? 1 : 0;
    }
}

}  // namespace

void FastEngine::Impl::WriteBufferMargins()
{
    if (!bufferMarginDirty)
        return;
    const Plane& buf = F(kBuffer);
    for (int i = rows; i < rows + 2 && i < kFrameStore; ++i)
        for (int j = 0; j < cols + 2 && j < kFrameStore; ++j)
            st.m_buffer[i][j] = fast::TestBit(buf.row[i], j) ? 1 : 0;
    for (int i = 0; i < rows; ++i)
        for (int j = cols; j < cols + 2 && j < kFrameStore; ++j)
            st.m_buffer[i][j] = fast::TestBit(buf.row[i], j) ? 1 : 0;
    bufferMarginDirty = false;
}

void FastEngine::Impl::WritePollMargins()
{
    if (pollMarginDirty && rows >= 1) {
        const Plane& bit = F(kBit);
        Word obLast[kWords];
        Word obBelow[kWords];
        if (outBottomPending) {
            OutBottomRow(rows - 1, obLast);
            OutBottomRow(rows, obBelow);
        } else {
            fast::CopyRow(obLast, F(kOutBottom).row[rows - 1]);
            fast::CopyRow(obBelow, F(kOutBottom).row[rows]);
        }
        for (int i = 0; i < rows; ++i)
            st.m_mediumA[i][cols].inLeft = cols == 0 ? 1 : (fast::TestBit(bit.row[i], cols - 1) ? 1 : 0);
        for (int k = 1; k < cols; ++k) {
            const Byte below = fast::TestBit(obBelow, k) ? 1 : 0;
            st.m_mediumA[rows][k].outBottom = below;
            st.m_mediumA[rows][k].inTop = fast::TestBit(obLast, k) ? 1 : 0;
            st.m_mediumA[rows][k].result = fast::TestBit(marginResultA, k) ? 1 : 0;
            st.m_mediumA[rows + 1][k].inTop = below;
        }
    }
    pollMarginDirty = false;
}

void FastEngine::Impl::WriteMargins()
{
    WriteBufferMargins();
    WritePollMargins();
}

bool FastEngine::Impl::Stale(std::initializer_list<FieldId> fields) const
{
    for (FieldId f : fields)
        if (synced[f] != gen[field[f]])
            return true;
    return false;
}

void FastEngine::Impl::MarkSynced(std::initializer_list<FieldId> fields)
{
    for (FieldId f : fields)
        synced[f] = gen[field[f]];
}

void FastEngine::Impl::WriteMediumA()
{
    SettleOutBottom();
    if (Stale({kBit, kOutBottom, kResultA}) || latchedSynced != (latched ? 1 : 0)) {
        const Plane& bit = F(kBit);
        const Plane& ob = F(kOutBottom);
        const Plane& res = F(kResultA);
        Word inside[kWords];
        fast::RangeMask(inside, 0, cols);
        const Word zero[kWords] = {};
        for (int i = 0; i < rows; ++i) {
            Word left[kWords];
            fast::ShiftUp(left, bit.row[i], 1);
            left[0] |= 1;
            for (int w = 0; w < kWords; ++w)
                left[w] &= inside[w];
            const Word* fields[6] = {latched ? left : zero,
                                     i >= 1 ? ob.row[i - 1] : zero,
                                     latched ? bit.row[i] : zero,
                                     ob.row[i],
                                     res.row[i],
                                     bit.row[i]};
            WriteARow(st.m_mediumA[i], cols, fields);
        }
    }
    WritePollMargins();
    MarkSynced({kBit, kOutBottom, kResultA});
    latchedSynced = latched ? 1 : 0;
}

void FastEngine::Impl::WriteLinkMedium(const LinkMediumFields& m)
{
    const Word stateBase = 0x0000010000000100ULL;
    if (Stale({m.holds, m.value, m.q1, m.q2}))
        for (int i = 0; i < rows; ++i)
            WriteQuadRow(reinterpret_cast<Byte*>(m.trig[i]), cols, stateBase, F(m.holds).row[i], F(m.value).row[i],
                         F(m.q1).row[i], F(m.q2).row[i]);
    if (Stale({m.chainIn, m.result, m.chainOut}))
        for (int i = 0; i < rows; ++i)
            WriteQuadRow(reinterpret_cast<Byte*>(m.link[i]), cols, 0, F(m.chainIn).row[i], nullptr, F(m.result).row[i],
                         F(m.chainOut).row[i]);
    MarkSynced({m.holds, m.value, m.q1, m.q2, m.chainIn, m.result, m.chainOut});
}

void FastEngine::Impl::WriteBuffer()
{
    if (Stale({kBuffer})) {
        const Plane& buf = F(kBuffer);
        Plane& written = *bufferWritten;
        for (int i = 0; i < rows; ++i) {
            if (!bufferWrittenValid) {
                WriteByteRow(st.m_buffer[i], cols, buf.row[i]);
                fast::CopyRow(written.row[i], buf.row[i]);
                continue;
            }
            for (int w = 0; w * 64 < cols; ++w) {
                if (buf.row[i][w] == written.row[i][w])
                    continue;
                WriteByteRow(st.m_buffer[i] + 64 * w, std::min(64, cols - 64 * w), &buf.row[i][w]);
                written.row[i][w] = buf.row[i][w];
            }
        }
        bufferWrittenValid = true;
    }
    WriteBufferMargins();
    MarkSynced({kBuffer});
}

void FastEngine::Impl::WriteBackArrays(StateArrays which)
{
    if (Contains(which, StateArrays::MediumA))
        WriteMediumA();
    if (Contains(which, StateArrays::MediumB))
        WriteLinkMedium(
            {st.m_linkB, st.m_trigB, kTrigHoldsB, kTrigValueB, kQ1B, kQ2B, kChainInB, kLinkResultB, kChainOutB});
    if (Contains(which, StateArrays::MediumC))
        WriteLinkMedium(
            {st.m_linkC, st.m_trigC, kTrigHoldsC, kTrigValueC, kQ1C, kQ2C, kChainInC, kLinkResultC, kChainOutC});
    if (Contains(which, StateArrays::Buffer))
        WriteBuffer();
}

void FastEngine::Impl::WriteBackAll() { WriteBackArrays(StateArrays::All); }

}  // namespace morvek2
