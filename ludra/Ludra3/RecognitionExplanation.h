#pragma once

#include <QString>

namespace tovel3 {
class CRecognitionTrace;
}
namespace ludra3 {

class RecognitionDemoData;

// What a teacher says about action `index` of the search of `data`: which
// comparison element fired, on which window and etalon row, where the chain
// signal came from and what the output means.
QString ExplainRecognitionStep(const RecognitionDemoData& data, const tovel3::CRecognitionTrace& trace, int index);

}  // namespace ludra3
