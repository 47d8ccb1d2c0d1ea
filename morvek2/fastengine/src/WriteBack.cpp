/*
 * Expands the engine's bit planes, one bit per position, into the byte-per-field arrays of the
 * processor state. WriteBackArrays chooses the media; for a chosen one, Stale compares generation
 * numbers, the row writers expand the bits where something changed, and MarkSynced records what
 * the arrays now hold. The writers for multi-byte elements run a sixteen-wide vector loop first
 * and finish the row with narrower loops. Cells just outside the used frame go through their own
 * dirty flags and the copies in arrayMargins. Trigger defaults that were put off are tracked per
 * medium and filled in by PayOwedTriggers, which must not overwrite what WriteLinkMedium has
 * written since.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "FastEngineImpl.h"

namespace morvek2 {

using fast::kWords;
using fast::Plane;
using fast::Word;

namespace {

// Byte t of the result is bit t of the index.
constexpr std::array<Word, 256> MakeSpread8()
{
    // Index 5 has bits 0 and 2 set and gives 0x10001.
    std::array<Word, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            if ((b >> k) & 1)
                t[b] |= Word{1} << (8 * k);
    return t;
}

// The six bytes of a medium-A element for a 6-bit code, field f at bit f.
constexpr std::array<Word, 64> MakeAElements()
{
    // Code 33 sets fields 0 and 5 and gives 0x010000000001. The top two bytes of an entry stay
    // zero, and WriteARow relies on that when it packs entries with OR.
    std::array<Word, 64> t{};
    for (int c = 0; c < 64; ++c)
        for (int f = 0; f < 6; ++f)
            if ((c >> f) & 1)
                t[c] |= Word{1} << (8 * f);
    return t;
}

constexpr auto kSpread8 = MakeSpread8();
constexpr auto kAElements = MakeAElements();

// Reads from a single word, so j & 63 must not exceed 56; callers pass multiples of 8.
inline unsigned ByteAt(const Word* r, int j) { return static_cast<unsigned>(r[j >> 6] >> (j & 63)) & 0xFFU; }

// The first elements of a row of four-byte elements, sixteen at a time in
// lanes of 32 bits; returns how many it wrote.
#if defined(__GNUC__)
MORVEK2_DISPATCH
int WriteQuadLanes(Byte* dst, int cols, std::uint32_t base, const Word* b1, const Word* b1extra, const Word* b2,
                   const Word* b3)
{
    typedef std::uint32_t Lanes __attribute__((vector_size(64)));
    // Lane t keeps only bit t, so an AND with the sixteen plane bits isolates the bit of that
    // lane's own element.
    const Lanes bitOf = {1U << 0U, 1U << 1U, 1U << 2U,  1U << 3U,  1U << 4U,  1U << 5U,  1U << 6U,  1U << 7U,
                         1U << 8U, 1U << 9U, 1U << 10U, 1U << 11U, 1U << 12U, 1U << 13U, 1U << 14U, 1U << 15U};
    const Lanes zero = {};
    int j = 0;
    // j stays a multiple of 16, so shift is at most 48 and the sixteen bits never straddle two
    // words.
    for (; j + 16 <= cols; j += 16) {
        const int w = j >> 6;
        const int shift = j & 63;
        auto bits = [&](const Word* plane) { return static_cast<std::uint32_t>((plane[w] >> shift) & 0xFFFFU); };
        // The comparison yields all ones or all zeros per lane, which the masks below cut down to
        // a single 1 in the wanted byte.
        const Lanes on1 = reinterpret_cast<Lanes>((bitOf & bits(b1)) != zero);
        const Lanes on1extra = reinterpret_cast<Lanes>((bitOf & bits(b1extra)) != zero);
        const Lanes on2 = reinterpret_cast<Lanes>((bitOf & bits(b2)) != zero);
        const Lanes on3 = reinterpret_cast<Lanes>((bitOf & bits(b3)) != zero);
        // Byte 1 needs addition, not OR, because two planes count into it: a trigger with both
        // bits set gets 0x100 + 0x100 + 0x100, a 3. The sum cannot exceed 3, so nothing carries
        // into byte 2. The lowest byte of a lane lands at the lowest address.
        const Lanes out = base + (on1 & 0x100U) + (on1extra & 0x100U) + (on2 & 0x10000U) + (on3 & 0x1000000U);
        std::memcpy(dst + 4 * j, &out, sizeof out);
    }
    return j;
}
#else
// Returning 0 leaves the whole row to the caller's scalar loop.
int WriteQuadLanes(Byte*, int, std::uint32_t, const Word*, const Word*, const Word*, const Word*) { return 0; }
#endif

// Four-byte elements with byte 0 = 0 and bytes 1..3 from planes; for the
// triggers byte 1 is 1 + the sum of two planes (the state).
void WriteQuadRow(Byte* dst, int cols, bool trigger, const Word* b1, const Word* b1extra, const Word* b2,
                  const Word* b3)
{
    const int first = trigger ? 1 : 0;
    // A plane of zeros where there is none, so the lanes need not ask.
    static constexpr Word kNoBits[kWords] = {};
    const Word* extra = b1extra != nullptr ? b1extra : kNoBits;
    // Continues where the lanes stopped: with 70 columns they write 64 and this loop the last 6.
    // Both paths must produce identical bytes.
    for (int j = WriteQuadLanes(dst, cols, first << 8U, b1, extra, b2, b3); j < cols; ++j) {
        Byte* e = dst + 4 * j;
        e[0] = 0;
        e[1] = static_cast<Byte>(first + fast::TestBit(b1, j) + fast::TestBit(extra, j));
        e[2] = fast::TestBit(b2, j) ? 1 : 0;
        e[3] = fast::TestBit(b3, j) ? 1 : 0;
    }
}

// Writes exactly cols bytes and leaves what follows untouched. src need not be the start of a row:
// WriteBuffer passes a single word with at most 64 columns, and positions then count from that
// word.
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

#if defined(__GNUC__)
// Sixteen six-byte elements are 48 lanes of 16 bits, three vectors of 16
// lanes; lane L holds fields 2p and 2p + 1 of element t = L / 3, p = L % 3.
// bit[v][q][l] is 1 << t where lane 16v + l has p = q, else 0.
struct ALaneBits {
    std::uint16_t bit[3][3][16];
};
constexpr ALaneBits MakeALaneBits()
{
    ALaneBits b{};
    for (int v = 0; v < 3; ++v)
        for (int l = 0; l < 16; ++l) {
            const int lane = 16 * v + l;
            // Lane 17 is v = 1, l = 1; it belongs to element 5 with p = 2, so bit[1][2][1] becomes
            // 32.
            b.bit[v][lane % 3][l] = static_cast<std::uint16_t>(1U << (lane / 3));
        }
    return b;
}
constexpr ALaneBits kALaneBits = MakeALaneBits();

// The first elements of a medium-A row, sixteen at a time; returns how many it wrote.
MORVEK2_DISPATCH
int WriteALanes(Byte* out, int cols, const Word* const fields[6])
{
    typedef std::uint16_t Half __attribute__((vector_size(32)));
    Half laneBit[3][3];
    std::memcpy(laneBit, kALaneBits.bit, sizeof laneBit);
    const Half zero = {};
    int j = 0;
    for (; j + 16 <= cols; j += 16) {
        std::uint16_t b[6];
        // The cast keeps positions j to j + 15, which share a word because j is a multiple of 16.
        for (int f = 0; f < 6; ++f)
            b[f] = static_cast<std::uint16_t>(fields[f][j >> 6] >> (j & 63));
        for (int v = 0; v < 3; ++v) {
            const Half* t = laneBit[v];
            // In a given lane only one of the three t vectors is nonzero, so the OR selects that
            // lane's field. Lane 17 takes field 4 for its low byte here and field 5 for its high
            // byte below, both from element 5.
            const Half lo = reinterpret_cast<Half>(((t[0] & b[0]) | (t[1] & b[2]) | (t[2] & b[4])) != zero);
            const Half hi = reinterpret_cast<Half>(((t[0] & b[1]) | (t[1] & b[3]) | (t[2] & b[5])) != zero);
            const Half e = (lo & static_cast<std::uint16_t>(0x1U)) | (hi & static_cast<std::uint16_t>(0x100U));
            std::memcpy(out + 6 * j + 32 * v, &e, sizeof e);
        }
    }
    return j;
}
#else
int WriteALanes(Byte*, int, const Word* const*) { return 0; }
#endif

// Medium A from its six field rows, in the element's field order.
void WriteARow(AElement* dst, int cols, const Word* const fields[6])
{
    // The byte offsets here require AElement to be six one-byte fields without padding.
    Byte* out = reinterpret_cast<Byte*>(dst);
    int j = WriteALanes(out, cols, fields);
    for (; j + 8 <= cols; j += 8) {
        Word codes = 0;
        // Byte t of codes gathers the six-bit code of element j + t. The spread bytes are 0 or 1
        // and f is at most 5, so no shift leaves its byte.
        for (int f = 0; f < 6; ++f)
            codes |= kSpread8[ByteAt(fields[f], j)] << f;
        // Eight six-byte elements are six words.
        Word e[8];
        for (int t = 0; t < 8; ++t)
            e[t] = kAElements[(codes >> (8 * t)) & 63U];
        Word w[6];
        // Four elements fill three words. Element 1 starts at byte 6, so its two low bytes end
        // word 0 and its other four begin word 1.
        for (int h = 0; h < 2; ++h) {
            const Word* q = e + 4 * h;
            w[3 * h] = q[0] | (q[1] << 48);
            w[3 * h + 1] = (q[1] >> 16) | (q[2] << 32);
            w[3 * h + 2] = (q[2] >> 32) | (q[3] << 16);
        }
        std::memcpy(out + 6 * j, w, sizeof w);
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
    // These rows also take the two columns beyond the frame, so the corner is covered here and the
    // loop further down needs only the used rows.
    for (int i = rows; i < rows + 2 && i < kFrameStore; ++i)
        WriteByteRow(st.m_buffer[i], std::min(cols + 2, kFrameStore), buf.row[i]);
    // No operation of the engine marks the buffer right of the used frame, so
    // those two columns are written once (as zeros) while the arrays stay the engine's.
    if (!arrayMargins.bufferColumns) {
        for (int i = 0; i < rows; ++i)
            for (int j = cols; j < cols + 2 && j < kFrameStore; ++j)
                st.m_buffer[i][j] = fast::TestBit(buf.row[i], j) ? 1 : 0;
        arrayMargins.bufferColumns = true;
    }
    bufferMarginDirty = false;
}

void FastEngine::Impl::WritePollMargins()
{
    // The last frame row is read below, so at least one row is needed; without one nothing is
    // written, yet the flag is cleared.
    if (pollMarginDirty && rows >= 1) {
        const Plane& bit = F(kBit);
        ArrayMargins& am = arrayMargins;
        Word obLast[kWords];
        Word obBelow[kWords];
        // While outBottom is pending its plane is not read; OutBottomRow supplies just the two
        // rows needed.
        if (outBottomPending) {
            OutBottomRow(rows - 1, obLast);
            OutBottomRow(rows, obBelow);
        } else {
            fast::CopyRow(obLast, F(kOutBottom).row[rows - 1]);
            fast::CopyRow(obBelow, F(kOutBottom).row[rows]);
        }
        // inLeft right of the used frame is the frame's last column; rows of
        // it that the arrays already hold are left alone.
        Word lastColumn[kWords] = {};
        // A column turned into a row: bit i stands for frame row i. With no columns the bit is set
        // for all rows, and cols - 1 is never used as a position.
        for (int i = 0; i < rows; ++i)
            if (cols == 0 || fast::TestBit(bit.row[i], cols - 1))
                lastColumn[i >> 6] |= Word{1} << (i & 63);
        for (int w = 0; w * 64 < rows; ++w) {
            // Without a valid copy all 64 bits count as changed, including ones past the last row,
            // hence the check on i below.
            const Word changed = am.inLeftValid ? lastColumn[w] ^ am.inLeft[w] : ~Word{0};
            // v & (v - 1) drops the lowest set bit, so 0b1010 visits rows 1 and 3 and then stops.
            for (Word v = changed; v != 0; v &= v - 1) {
                const int i = 64 * w + std::countr_zero(v);
                if (i < rows)
                    st.m_mediumA[i][cols].inLeft = fast::TestBit(lastColumn, i) ? 1 : 0;
            }
        }
        fast::CopyRow(am.inLeft, lastColumn);
        am.inLeftValid = true;
        // One loop writes all three sources, so a difference in any of them rewrites both margin
        // rows.
        const bool same = am.rowsValid && std::equal(obBelow, obBelow + kWords, am.obBelow) &&
                          std::equal(obLast, obLast + kWords, am.obLast) &&
                          std::equal(marginResultA, marginResultA + kWords, am.resultBelow);
        if (!same) {
            // Column 0 of these two rows is left as it is. An element's inTop is the outBottom of
            // the one above, which is why below is stored twice.
            for (int k = 1; k < cols; ++k) {
                const Byte below = fast::TestBit(obBelow, k) ? 1 : 0;
                st.m_mediumA[rows][k].outBottom = below;
                st.m_mediumA[rows][k].inTop = fast::TestBit(obLast, k) ? 1 : 0;
                st.m_mediumA[rows][k].result = fast::TestBit(marginResultA, k) ? 1 : 0;
                st.m_mediumA[rows + 1][k].inTop = below;
            }
            fast::CopyRow(am.obBelow, obBelow);
            fast::CopyRow(am.obLast, obLast);
            fast::CopyRow(am.resultBelow, marginResultA);
            am.rowsValid = true;
        }
    }
    pollMarginDirty = false;
}

void FastEngine::Impl::WriteMargins()
{
    WriteBufferMargins();
    WritePollMargins();
}

// The generation is looked up through field[f], so a field that now points at another plane is
// stale too if that plane's number differs.
bool FastEngine::Impl::Stale(std::initializer_list<FieldId> fields) const
{
    for (FieldId f : fields)
        if (synced[f] != gen[field[f]])
            return true;
    return false;
}

// Call only once the arrays really hold these fields; marking earlier would make Stale skip a
// write that is still due.
void FastEngine::Impl::MarkSynced(std::initializer_list<FieldId> fields)
{
    for (FieldId f : fields)
        synced[f] = gen[field[f]];
}

void FastEngine::Impl::WriteMediumA()
{
    // Has to precede the check and the reads below, which use the outBottom plane itself.
    SettleOutBottom();
    // Two of the six fields are zero unless latched, so a change of that flag alone also forces a
    // rewrite.
    if (Stale({kBit, kOutBottom, kResultA}) || latchedSynced != (latched ? 1 : 0)) {
        const Plane& bit = F(kBit);
        const Plane& ob = F(kOutBottom);
        const Plane& res = F(kResultA);
        Word inside[kWords];
        fast::RangeMask(inside, 0, cols);
        const Word zero[kWords] = {};
        for (int i = 0; i < rows; ++i) {
            Word left[kWords];
            // inLeft is the bit of the left neighbour, and column 0 gets a 1. With cols = 3 and
            // bits 0b101 the shift gives 0b1010, the OR 0b1011 and the mask 0b011.
            fast::ShiftUp(left, bit.row[i], 1);
            left[0] |= 1;
            for (int w = 0; w < kWords; ++w)
                left[w] &= inside[w];
            // The order must match the bytes of AElement. inTop comes from the row above and is
            // zero in row 0.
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
    // Triggers and links are checked apart, so a change in one group does not rewrite the other.
    if (Stale({m.holds, m.value, m.q1, m.q2})) {
        for (int i = 0; i < rows; ++i)
            WriteQuadRow(reinterpret_cast<Byte*>(m.trig[i]), cols, true, F(m.holds).row[i], F(m.value).row[i],
                         F(m.q1).row[i], F(m.q2).row[i]);
        // These rows now hold real values up to cols, so a default fill still owed may start no
        // earlier. If columns 0 to 79 were owed and cols is 50, only 50 to 79 remain.
        int* from = owedFrom[m.medium];
        for (int i = 0; i < std::min(rows, owedRows[m.medium]); ++i)
            from[i] = std::max(from[i], cols);
    }
    if (Stale({m.chainIn, m.result, m.chainOut}))
        for (int i = 0; i < rows; ++i)
            WriteQuadRow(reinterpret_cast<Byte*>(m.link[i]), cols, false, F(m.chainIn).row[i], nullptr,
                         F(m.result).row[i], F(m.chainOut).row[i]);
    MarkSynced({m.holds, m.value, m.q1, m.q2, m.chainIn, m.result, m.chainOut});
}

void FastEngine::Impl::WriteBuffer()
{
    if (Stale({kBuffer})) {
        const Plane& buf = F(kBuffer);
        // Copy of the bits the array already holds, compared word by word so that only changed
        // stretches of 64 columns are expanded.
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
                // The last stretch may be short: with 130 columns, word 2 covers just 2.
                WriteByteRow(st.m_buffer[i] + 64 * w, std::min(64, cols - 64 * w), &buf.row[i][w]);
                written.row[i][w] = buf.row[i][w];
            }
        }
        bufferWrittenValid = true;
    }
    // Outside the check because the margins have their own flag and can be due when the plane is
    // not stale.
    WriteBufferMargins();
    MarkSynced({kBuffer});
}

void FastEngine::Impl::WriteBackArrays(StateArrays which)
{
    if (Contains(which, StateArrays::MediumA))
        WriteMediumA();
    // The closing number, 0 for B and 1 for C, indexes owedRows and owedFrom and must agree with
    // PayOwedTriggers.
    if (Contains(which, StateArrays::MediumB))
        WriteLinkMedium(
            {st.m_linkB, st.m_trigB, kTrigHoldsB, kTrigValueB, kQ1B, kQ2B, kChainInB, kLinkResultB, kChainOutB, 0});
    if (Contains(which, StateArrays::MediumC))
        WriteLinkMedium(
            {st.m_linkC, st.m_trigC, kTrigHoldsC, kTrigValueC, kQ1C, kQ2C, kChainInC, kLinkResultC, kChainOutC, 1});
    if (Contains(which, StateArrays::Buffer))
        WriteBuffer();
}

void FastEngine::Impl::WriteBackAll() { WriteBackArrays(StateArrays::All); }

void FastEngine::Impl::PayOwedTriggers(int medium)
{
    TriggerElement(*trig)[kFrameStore] = medium == 0 ? st.m_trigB : st.m_trigC;
    // The default {0, 1, 0, 0} is what WriteQuadRow produces for a trigger with clear planes. Rows
    // whose start has reached owedCols are passed over.
    for (int i = 0; i < owedRows[medium]; ++i)
        for (int j = owedFrom[medium][i]; j < owedCols[medium]; ++j)
            trig[i][j] = TriggerElement{0, 1, 0, 0};
    // Clearing the counts makes a second call do nothing and stops WriteLinkMedium from adjusting
    // starts that no longer matter.
    owedRows[medium] = 0;
    owedCols[medium] = 0;
}

void FastEngine::Impl::PayAllOwed()
{
    PayOwedTriggers(0);
    PayOwedTriggers(1);
}

}  // namespace morvek2
