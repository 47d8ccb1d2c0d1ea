#pragma once
#include <string_view>

#include "MorvekContext.h"

namespace morvek2 {

// 32785..32790: showIndex is kShowA .. kShowMask (ProcessorState.h).
void ShowMatrix(MorvekContext& ctx, int showIndex);
void ShowResult(MorvekContext& ctx);         // 32772 "Показать результат"
void ToggleElementView(MorvekContext& ctx);  // 32779 "Элементы матрицы"
// A stepping run's pause: redraws whatever m_bShown names (media drawn even when already
// shown; the buffer, object or mask by performing its display command), nothing when none.
void RedrawShownMatrix(MorvekContext& ctx);

// The refusal of the element view for a frame over 50 x 50; the text says 36х36
// as it always has.
inline constexpr std::string_view kElementViewRefusal = "Эта опция доступна при \nразмерах матрицы A меньше чем 36х36";
inline constexpr int kElementViewMaxSize = 50;

}  // namespace morvek2
