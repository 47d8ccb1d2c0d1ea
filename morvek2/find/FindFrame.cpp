/*
 * Reads a matrix text file into the target's frame and tells whether it was readable and fits. The
 * bytes are read whole under a size limit and parsed straight into the frame store; the sizes and
 * the loaded flag are set only after the size check.
 */
#include "FindFrame.h"

#include <string>
#include <string_view>
#include <vector>

#include "FindTool.h"
#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/FileBytes.h"
#include "morvek2/io/MatrixFiles.h"
#include "morvek2/io/MatrixText.h"

namespace morvek2 {

FrameRead ReadFindFrame(FrameTarget& target, const std::filesystem::path& path, std::ostream& err)
{
    ProcessorControls st = target.Controls();
    std::vector<std::uint8_t> bytes;
    const FileStatus status = ReadRegularFile(path, kMaxMatrixFileBytes, bytes);
    if (status != FileStatus::Ok) {
        FindMessage(err, Utf8FromPath(path),
                    status == FileStatus::TooLarge ? kMatrixFileTooLargeMessage : kFrameNotFoundMessage);
        return FrameRead::NotReadable;
    }
    const MatrixSize size = ParseMatrixText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                            &st.m_frame[0][0], kFrameStore, kMaxFrame);
    // The parser reports the sizes it met even when they pass kMaxFrame, so 1001 rows are refused
    // here with their count, not cut to 1000.
    if (size.rows > kMaxFrame || size.cols > kMaxFrame) {
        FindMessage(err, Utf8FromPath(path),
                    "в кадре " + std::to_string(size.rows) + " x " + std::to_string(size.cols) +
                        " элементов (строки x столбцы); ищется не более чем в " + std::to_string(kMaxFrame) + " x " +
                        std::to_string(kMaxFrame));
        return FrameRead::TooBig;
    }
    target.SetFrameSize(size.rows, size.cols);
    st.m_bFrameLoaded = 1;
    return FrameRead::Ok;
}

}  // namespace morvek2
