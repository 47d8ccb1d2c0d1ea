#pragma once
#include <filesystem>
#include <string_view>

#include "morvek2/engine/EngineHost.h"
#include "morvek2/engine/FrameTarget.h"
#include "morvek2/engine/ProcessorControls.h"
#include "morvek2/engine/ProcessorState.h"
#include "morvek2/io/FileBytes.h"

namespace morvek2 {

// The state side of the three open commands and of catalogue objects. A file
// that cannot be read shows the reader's message, changes nothing and gives
// false; the caller carries on. Sizes beyond 128 are cut to 128 with the size
// message, once per direction. The title is the file name shown in the status
// pane.
//
// After a frame the view recomputes its scroll range and re-creates its canvas
// in the background colour this sets; after an object or a mask it recomputes
// the scroll range. A frame changes the media (its size, InitMedia) through
// its target; a bare state gets the literal InitMedia. An object or a mask
// changes only what the controls hold.
bool LoadFrameFile(FrameTarget& target, EngineHost& host, const std::filesystem::path& path, std::string_view title);
bool LoadFrameFile(ProcessorState& st, EngineHost& host, const std::filesystem::path& path, std::string_view title);
bool LoadObjectFile(ProcessorControls st, EngineHost& host, const std::filesystem::path& path, std::string_view title);
bool LoadMaskFile(ProcessorControls st, EngineHost& host, const std::filesystem::path& path, std::string_view title);

// A catalogue object's text file: the object gets the file's values and the
// mask their complement, so only the object's ones are compared. Sets no flag,
// no status text, no cursor, no repaint.
bool LoadCatalogueObject(ProcessorControls st, EngineHost& host, const std::filesystem::path& directory,
                         const std::filesystem::path& file);

// What every open command does after its reader: single-object work excludes
// the five multi-object commands.
void EnterSingleObjectWork(ProcessorControls st);

inline constexpr const char* kFrameNotFoundMessage = "Файл матрицы ||A|| не найдет";
inline constexpr const char* kObjectNotFoundMessage = "Файл матрицы ||X|| не найдет";
inline constexpr const char* kMaskNotFoundMessage = "Файл маски ||X|| не найдет";
inline constexpr const char* kCatalogueNotFoundFormat = "Файл матрицы %s не найдет";
inline constexpr const char* kMatrixFileTooLargeMessage =
    "Размер файла матрицы превысил предел равный 256 Мб\nФайл не загружен";
inline constexpr const char* kSizeLimitMessage =
    "Размер матрицы превысил предел равный 128\nПрограмма обрежет файл на этом пределе";

// What the organizer and its previews say for a text object they cannot measure.
inline const char* TextObjectRefusal(FileStatus status)
{
    return status == FileStatus::TooLarge ? kMatrixFileTooLargeMessage : kMaskNotFoundMessage;
}

}  // namespace morvek2
