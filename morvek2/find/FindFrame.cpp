/*
 * Turns a matrix text file into the frame of the processor state. The bytes are read under a size
 * limit, parsed straight into m_frame, and only a frame that fits gets its sizes and its loaded
 * flag. Each failure writes one line to err and returns before those three fields are touched.
 */
#include "FindFrame.h"

#include <string_view>
#include <vector>

#include "morvek2/engine/Utf8Path.h"
#include "morvek2/io/FileBytes.h"
#include "morvek2/io/MatrixFiles.h"
#include "morvek2/io/MatrixText.h"

namespace morvek2 {

FrameRead ReadFindFrame(ProcessorState& st, const std::filesystem::path& path, std::ostream& err)
{
    std::vector<std::uint8_t> bytes;
    const FileStatus status = ReadRegularFile(path, kMaxMatrixFileBytes, bytes);
    if (status != FileStatus::Ok) {
        err << (status == FileStatus::TooLarge ? kMatrixFileTooLargeMessage : kFrameNotFoundMessage) << '\n';
        return FrameRead::NotReadable;
    }
    const MatrixSize size = ParseMatrixText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                            &st.m_frame[0][0], kFrameStore, kMaxFrame);
    // The parser reports counts above kMaxFrame, so the message can give them: 1001 rows of 4
    // elements end here as TooBig.
    if (size.rows > kMaxFrame || size.cols > kMaxFrame) {
        err << "morvek2-find: " << Utf8FromPath(path) << ": the frame has " << size.rows << " rows and " << size.cols
            << " columns; at most " << kMaxFrame << " x " << kMaxFrame << " are searched\n";
        return FrameRead::TooBig;
    }
    st.m_nFrameRows = size.rows;
    st.m_nFrameCols = size.cols;
    st.m_bFrameLoaded = 1;
    return FrameRead::Ok;
}

}  // namespace morvek2
