/*
 * Compares two processor states field by field and describes the first field that differs.
 * FirstDifference hands the values to one Comparer, which keeps the first mismatch and ignores
 * later ones, so the order of the calls decides what is reported. Scalars and flags come first,
 * then the arrays. Small lambdas list the members of each element type for the shared grid walk.
 */
#include "morvek2/engine/StateCompare.h"

#include <cstring>
#include <string>

namespace morvek2 {

namespace {

class Comparer {
public:
    // Once set, this is not replaced, so callers can list their comparisons without testing in
    // between.
    std::optional<std::string> difference;

    // Bytes arrive widened to int, so they print as numbers and not as characters.
    void Value(const char* name, int a, int b)
    {
        if (!difference && a != b)
            difference = std::string(name) + ": " + std::to_string(a) + " != " + std::to_string(b);
    }

    // N is deduced from both arrays, so flag arrays of different length do not compile.
    template <int N>
    void Flags(const char* name, const Byte (&a)[N], const Byte (&b)[N])
    {
        for (int k = 0; k < N && !difference; ++k)
            Value((std::string(name) + "[" + std::to_string(k) + "]").c_str(), a[k], b[k]);
    }

    // Rows of elements; fields names the members to compare.
    template <class T, int R, int C, class Fields>
    void Grid(const char* name, const T (&a)[R][C], const T (&b)[R][C], Fields fields)
    {
        for (int i = 0; i < R && !difference; ++i) {
            // A shortcut only: equal rows skip building a name for each element. sizeof covers the
            // whole row because a is a reference to the array. When row 2 of m_trigB differs in
            // column 7, the inner loop passes "m_trigB[2][7]" to fields, which appends ".q1" or
            // another member name.
            if (std::memcmp(a[i], b[i], sizeof a[i]) == 0)
                continue;
            for (int j = 0; j < C && !difference; ++j)
                fields(a[i][j], b[i][j], std::string(name) + "[" + std::to_string(i) + "][" + std::to_string(j) + "]");
        }
    }
};

}  // namespace

std::optional<std::string> FirstDifference(const ProcessorState& a, const ProcessorState& b)
{
    Comparer cmp;
    auto byte = [&cmp](Byte x, Byte y, const std::string& at) { cmp.Value(at.c_str(), x, y); };
    // A member added to the element type must be added here too; otherwise the row compare notices
    // a difference but nothing is reported.
    auto aElement = [&cmp](const AElement& x, const AElement& y, const std::string& at) {
        cmp.Value((at + ".inLeft").c_str(), x.inLeft, y.inLeft);
        cmp.Value((at + ".inTop").c_str(), x.inTop, y.inTop);
        cmp.Value((at + ".outRight").c_str(), x.outRight, y.outRight);
        cmp.Value((at + ".outBottom").c_str(), x.outBottom, y.outBottom);
        cmp.Value((at + ".result").c_str(), x.result, y.result);
        cmp.Value((at + ".bit").c_str(), x.bit, y.bit);
    };
    auto link = [&cmp](const LinkElement& x, const LinkElement& y, const std::string& at) {
        cmp.Value((at + ".inTop").c_str(), x.inTop, y.inTop);
        cmp.Value((at + ".chainIn").c_str(), x.chainIn, y.chainIn);
        cmp.Value((at + ".result").c_str(), x.result, y.result);
        cmp.Value((at + ".chainOut").c_str(), x.chainOut, y.chainOut);
    };
    // spare is compared as well, although TriggerStep neither reads nor writes it.
    auto trigger = [&cmp](const TriggerElement& x, const TriggerElement& y, const std::string& at) {
        cmp.Value((at + ".spare").c_str(), x.spare, y.spare);
        cmp.Value((at + ".state").c_str(), x.state, y.state);
        cmp.Value((at + ".q1").c_str(), x.q1, y.q1);
        cmp.Value((at + ".q2").c_str(), x.q2, y.q2);
    };

    // The sizes limit how much of the media is worked on, so a size mismatch is named ahead of the
    // cell differences it can bring about.
    cmp.Value("m_nFrameRows", a.m_nFrameRows, b.m_nFrameRows);
    cmp.Value("m_nFrameCols", a.m_nFrameCols, b.m_nFrameCols);
    cmp.Value("m_nObjRows", a.m_nObjRows, b.m_nObjRows);
    cmp.Value("m_nObjCols", a.m_nObjCols, b.m_nObjCols);
    cmp.Value("m_nMaskRows", a.m_nMaskRows, b.m_nMaskRows);
    cmp.Value("m_nMaskCols", a.m_nMaskCols, b.m_nMaskCols);
    cmp.Value("m_nDisplayMode", a.m_nDisplayMode, b.m_nDisplayMode);
    cmp.Value("m_nMultiVariant", a.m_nMultiVariant, b.m_nMultiVariant);
    cmp.Value("m_nBkRed", a.m_nBkRed, b.m_nBkRed);
    cmp.Value("m_nBkGreen", a.m_nBkGreen, b.m_nBkGreen);
    cmp.Value("m_nBkBlue", a.m_nBkBlue, b.m_nBkBlue);
    cmp.Value("m_nGenWidth", a.m_nGenWidth, b.m_nGenWidth);
    cmp.Value("m_nGenHeight", a.m_nGenHeight, b.m_nGenHeight);
    cmp.Value("m_nCellWidth", a.m_nCellWidth, b.m_nCellWidth);
    cmp.Value("m_nCellHeight", a.m_nCellHeight, b.m_nCellHeight);
    for (int k = 0; k < kMaxObjects; ++k)
        for (int n = 0; n < kMaxLocalizations; ++n) {
            // Every slot is compared, those still at -1 included. The loops have no early exit;
            // after a mismatch the remaining calls change nothing.
            const std::string at = "m_recognized[" + std::to_string(k) + "][" + std::to_string(n) + "]";
            cmp.Value((at + ".x").c_str(), a.m_recognized[k][n].x, b.m_recognized[k][n].x);
            cmp.Value((at + ".y").c_str(), a.m_recognized[k][n].y, b.m_recognized[k][n].y);
        }

// #f turns the member name into the reported text, so name and field cannot drift apart.
#define MORVEK2_FLAG(f) cmp.Value(#f, a.f, b.f)
    MORVEK2_FLAG(m_bEnableSourceTable);
    MORVEK2_FLAG(m_bEnableRecognizedTable);
    MORVEK2_FLAG(m_bEnableLoadObjects);
    MORVEK2_FLAG(m_bEnableMultiRun);
    MORVEK2_FLAG(m_bEnableGenerate);
    MORVEK2_FLAG(m_bEnableCheckpoints);
    MORVEK2_FLAG(m_bEnableStop);
    MORVEK2_FLAG(m_bEnableNextStep);
    MORVEK2_FLAG(m_bEnableStepMode);
    MORVEK2_FLAG(m_bEnableLoadMask);
    MORVEK2_FLAG(m_bEnableLoadObject);
    MORVEK2_FLAG(m_bEnableLoadFrame);
    MORVEK2_FLAG(m_bEnableParallel);
    MORVEK2_FLAG(m_bEnableSequential);
    MORVEK2_FLAG(m_bEnableReset);
    MORVEK2_FLAG(m_bEnableShowResult);
    MORVEK2_FLAG(m_bEnableElementView);
    MORVEK2_FLAG(m_bElementView);
    MORVEK2_FLAG(m_bStepping);
    MORVEK2_FLAG(m_bObjectLoaded);
    MORVEK2_FLAG(m_bMaskLoaded);
    MORVEK2_FLAG(m_bFrameLoaded);
#undef MORVEK2_FLAG
    cmp.Flags("m_bCheckpoint", a.m_bCheckpoint, b.m_bCheckpoint);
    cmp.Flags("m_bEnableShow", a.m_bEnableShow, b.m_bEnableShow);
    cmp.Flags("m_bShown", a.m_bShown, b.m_bShown);

    // Windows and source matrices precede the buffer and the media, so a differing input is
    // reported before the results that follow from it.
    cmp.Grid("m_winObject", a.m_winObject, b.m_winObject, byte);
    cmp.Grid("m_winMask", a.m_winMask, b.m_winMask, byte);
    cmp.Grid("m_frame", a.m_frame, b.m_frame, byte);
    cmp.Grid("m_object", a.m_object, b.m_object, byte);
    cmp.Grid("m_mask", a.m_mask, b.m_mask, byte);
    cmp.Grid("m_buffer", a.m_buffer, b.m_buffer, byte);
    cmp.Grid("m_mediumA", a.m_mediumA, b.m_mediumA, aElement);
    cmp.Grid("m_linkB", a.m_linkB, b.m_linkB, link);
    cmp.Grid("m_trigB", a.m_trigB, b.m_trigB, trigger);
    cmp.Grid("m_linkC", a.m_linkC, b.m_linkC, link);
    cmp.Grid("m_trigC", a.m_trigC, b.m_trigC, trigger);
    return cmp.difference;
}

}  // namespace morvek2
