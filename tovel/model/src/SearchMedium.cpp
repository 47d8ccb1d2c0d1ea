/*
 * Works on a matrix of bits whose rows are binary numbers: each row is compared with the feature,
 * then the smallest rows are flagged, then the smallest of those above the feature. Setters reduce
 * their input to 0 or 1 and store it; Run then carries signals through the elements column by
 * column, from the most significant digit. The comparison leaves φ1 per row, which the
 * nearest-greater search takes as its candidates, while both searches share SearchColumn and reuse
 * φ3 and ξ. An observer, if given, is told of each step in between.
 */
#include "tovel/SearchMedium.h"

#include <algorithm>

namespace tovel {

namespace {

int Bit(int v) { return v != 0 ? 1 : 0; }
int Not(int v) { return v != 0 ? 0 : 1; }

// Tests against the fixed storage, not the current size, so digits can be set before SetSize makes
// their row or column part of a run.
bool InRange(int row, int col)
{
    return row >= 0 && row < CSearchMedium::kMaxRows && col >= 0 && col < CSearchMedium::kMaxCols;
}

}  // namespace

CSearchMedium::CSearchMedium()
    : m_nDigit{}, m_nPhi1{}, m_nPhi2{}, m_nPhi3{}, m_nXi{}, m_nRows(1), m_nCols(1), m_nFeature{}, m_nJ1(0), m_nJ2(0),
      m_nJ3(0), m_nX(0), m_bMinimum{}, m_bNearestGreater{}
{
}

void CSearchMedium::SetSize(int rows, int cols)
{
    // Kept inside the fixed storage so that a run can never leave it.
    m_nRows = std::clamp(rows, 1, kMaxRows);
    m_nCols = std::clamp(cols, 1, kMaxCols);
}

void CSearchMedium::SetDigit(int row, int col, int value)
{
    if (InRange(row, col))
        m_nDigit[row][col] = Bit(value);
}

int CSearchMedium::GetDigit(int row, int col) const { return InRange(row, col) ? m_nDigit[row][col] : 0; }

void CSearchMedium::SetFeature(std::string_view digits)
{
    // Cleared first so that a shorter feature leaves no digits of the previous one: "101" in five
    // columns reads 10100.
    std::fill(std::begin(m_nFeature), std::end(m_nFeature), 0);
    const std::size_t n = std::min<std::size_t>(digits.size(), kMaxCols);
    for (std::size_t k = 0; k < n; ++k)
        m_nFeature[k] = digits[k] == '1' ? 1 : 0;
}

int CSearchMedium::GetFeature(int col) const { return col >= 0 && col < kMaxCols ? m_nFeature[col] : 0; }

void CSearchMedium::SetBoundary(int j1, int j2, int j3, int x)
{
    // The rules combine signals with bitwise operators, so they must be exactly 0 or 1; a 2 would
    // vanish in 2 & 1.
    m_nJ1 = Bit(j1);
    m_nJ2 = Bit(j2);
    m_nJ3 = Bit(j3);
    m_nX = Bit(x);
}

// No row starts out decided (φ1 = φ2 = 0), each row starts as a candidate for the minimum, and ξ
// starts at 1. With x = 0 a candidate would drop out at its first 1 digit.
bool CSearchMedium::IsBoundaryCorrect() const { return m_nJ1 == 0 && m_nJ2 == 0 && m_nJ3 == 1 && m_nX == 1; }

void CSearchMedium::Report(const CSearchStep& step) const
{
    if (m_pObserver != nullptr)
        m_pObserver->OnStep(step, *this);
}

void CSearchMedium::ReportPhase(CSearchStep::Phase phase, CSearchStep::Kind kind) const
{
    if (m_pObserver == nullptr)
        return;
    CSearchStep step;
    step.phase = phase;
    step.kind = kind;
    Report(step);
}

void CSearchMedium::Run(CSearchObserver* observer)
{
    m_pObserver = observer;
    // Rows beyond n keep no result of an earlier, larger medium.
    std::fill(std::begin(m_bMinimum), std::end(m_bMinimum), false);
    std::fill(std::begin(m_bNearestGreater), std::end(m_bNearestGreater), false);
    // The comparison must precede the nearest-greater search, which needs its φ1. The minimum
    // search leaves φ1 alone.
    ComparePhase();
    MinimumPhase();
    NearestGreaterPhase();
    m_pObserver = nullptr;
}

void CSearchMedium::ComparePhase()
{
    for (int i = 0; i < m_nRows; ++i) {
        m_nPhi1[i] = m_nJ1;
        m_nPhi2[i] = m_nJ2;
    }
    ReportPhase(CSearchStep::kCompare, CSearchStep::kPhaseStart);
    for (int j = 0; j < m_nCols; ++j) {
        const int a = m_nFeature[j];
        for (int i = 0; i < m_nRows; ++i) {
            const int b = m_nDigit[i][j];
            const int phi1 = m_nPhi1[i];
            const int phi2 = m_nPhi2[i];
            // The first differing digit decides, and the signal set there blocks the other. With
            // feature 0101, row 0011 sets φ2 in column 1, so its larger digit in column 2 cannot
            // set φ1. Equal rows keep both at 0.
            m_nPhi1[i] = phi1 | (Not(a) & b & Not(phi2));
            m_nPhi2[i] = phi2 | (a & Not(b) & Not(phi1));
            if (m_pObserver != nullptr) {
                CSearchStep step;
                step.phase = CSearchStep::kCompare;
                step.kind = CSearchStep::kCompareElement;
                step.row = i;
                step.col = j;
                step.phi1In = phi1;
                step.phi2In = phi2;
                step.phi1Out = m_nPhi1[i];
                step.phi2Out = m_nPhi2[i];
                Report(step);
            }
        }
    }
    ReportPhase(CSearchStep::kCompare, CSearchStep::kPhaseEnd);
}

void CSearchMedium::SearchColumn(int col, bool restrictToPhi1)
{
    const auto phase = restrictToPhi1 ? CSearchStep::kNearestGreater : CSearchStep::kMinimum;
    int& xi = m_nXi[col];
    for (int i = 0; i < m_nRows; ++i) {
        const int xiIn = xi;
        // ξ stays 1 only while each candidate row has a 1 in this column; rows already out (φ3 =
        // 0) have no say.
        xi = xi & (m_nDigit[i][col] | Not(m_nPhi3[i]));
        if (m_pObserver != nullptr) {
            CSearchStep step;
            step.phase = phase;
            step.kind = CSearchStep::kColumnSignal;
            step.row = i;
            step.col = col;
            step.phi3In = m_nPhi3[i];
            step.xiIn = xiIn;
            step.xiOut = xi;
            Report(step);
        }
    }
    // A second pass, because ξ is final only after the last row. If some candidate has a 0 here,
    // those with a 1 drop out: of 0111 and 0110 both stay until column 3, where ξ falls to 0 and
    // 0111 leaves.
    for (int i = 0; i < m_nRows; ++i) {
        const int phi3In = m_nPhi3[i];
        int keep = m_nPhi3[i] & (Not(m_nDigit[i][col]) | xi);
        if (restrictToPhi1)
            keep &= m_nPhi1[i];
        m_nPhi3[i] = keep;
        if (m_pObserver != nullptr) {
            CSearchStep step;
            step.phase = phase;
            step.kind = CSearchStep::kRowUpdate;
            step.row = i;
            step.col = col;
            step.phi1In = restrictToPhi1 ? m_nPhi1[i] : -1;
            step.phi3In = phi3In;
            step.xiIn = xi;
            step.phi3Out = keep;
            Report(step);
        }
    }
}

void CSearchMedium::MinimumPhase()
{
    for (int i = 0; i < m_nRows; ++i)
        m_nPhi3[i] = m_nJ3;
    for (int j = 0; j < m_nCols; ++j)
        m_nXi[j] = m_nX;
    ReportPhase(CSearchStep::kMinimum, CSearchStep::kPhaseStart);
    for (int j = 0; j < m_nCols; ++j)
        SearchColumn(j, false);
    // Taken now, since the next search overwrites φ3. Equal smallest rows are all flagged.
    for (int i = 0; i < m_nRows; ++i)
        m_bMinimum[i] = m_nPhi3[i] != 0;
    ReportPhase(CSearchStep::kMinimum, CSearchStep::kPhaseEnd);
}

void CSearchMedium::NearestGreaterPhase()
{
    for (int j = 0; j < m_nCols; ++j)
        m_nXi[j] = m_nX;
    // Only rows greater than the feature compete; if there are none, φ3 stays 0 and no row is
    // flagged.
    for (int i = 0; i < m_nRows; ++i)
        m_nPhi3[i] = m_nPhi1[i];
    ReportPhase(CSearchStep::kNearestGreater, CSearchStep::kPhaseStart);
    for (int j = 0; j < m_nCols; ++j)
        SearchColumn(j, true);
    for (int i = 0; i < m_nRows; ++i)
        m_bNearestGreater[i] = m_nPhi3[i] != 0;
    ReportPhase(CSearchStep::kNearestGreater, CSearchStep::kPhaseEnd);
}

}  // namespace tovel
