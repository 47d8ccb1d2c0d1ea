/*
 * Reads the file of each catalogue object afresh and gathers what it finds into one warning text.
 * Measure reduces a file to its size and whether it has a black element, and the warning function
 * turns those facts into lines. The catalogue and the processor state stay untouched, so the check
 * can run before any object is loaded for work.
 */
#include "ObjectPitfalls.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "morvek2/io/Dib.h"
#include "morvek2/io/MatrixText.h"

namespace morvek2 {

namespace {

struct ObjectShape {
    int rows = 0;
    int cols = 0;
    bool anyBlack = false;
};

// Messages of a reader consulted only to look: the commands that load the object say
// them when it matters.
class SilentHost final : public EngineHost {
public:
    void ShowMessage(std::string_view) override {}
    void RequestRepaint() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

// The object as the run loads it: the size cut to the store, and for a bitmap only
// the black pixels of its top-left swatch.
std::optional<ObjectShape> Measure(int fileType, const ObjectEntry& entry)
{
    ObjectShape shape;
    if (fileType == kTextObjects) {
        auto text = std::make_unique<MatrixText>();
        if (ReadMatrixFile(CataloguePath(entry), *text) != FileStatus::Ok)
            return std::nullopt;
        shape.rows = std::min(text->rows, kMatrixFileLimit);
        shape.cols = std::min(text->cols, kMatrixFileLimit);
        for (int r = 0; r < shape.rows && !shape.anyBlack; ++r)
            for (int c = 0; c < shape.cols && !shape.anyBlack; ++c)
                shape.anyBlack = text->cells[r][c] == 1;
        return shape;
    }
    SilentHost silent;
    const CDib dib(CataloguePath(entry), silent, PictureKeep{kSwatchSize, kSwatchSize});
    if (dib.IsEmpty())
        return std::nullopt;
    const DecodedPicture& picture = dib.Picture();
    shape.rows = std::min(dib.Height(), kMaxObject);
    shape.cols = std::min(dib.Width(), kMaxObject);
    // The shape comes from the full picture, while the pixel buffer may hold only the kept swatch,
    // so the scan is limited by both.
    const int rows = std::min(shape.rows, picture.height);
    const int cols = std::min(shape.cols, picture.width);
    for (int r = 0; r < rows && !shape.anyBlack; ++r)
        for (int c = 0; c < cols && !shape.anyBlack; ++c) {
            const size_t at = static_cast<size_t>(r) * static_cast<size_t>(picture.width) + static_cast<size_t>(c);
            // The mask ignores the top byte, so only exact black counts. Pixels lie row by row:
            // with a width of 16, row 2, column 3 is index 35. An index past the buffer counts as
            // not black.
            shape.anyBlack = at < picture.pixels.size() && (picture.pixels[at] & 0x00FFFFFFu) == 0;
        }
    return shape;
}

}  // namespace

std::string ObjectPitfallsWarning(const ObjectCatalogue& catalogue)
{
    std::string lines;
    const int count = std::clamp(catalogue.nObjects, 0, kMaxObjects);
    for (int i = 0; i < count; ++i) {
        const ObjectEntry& entry = catalogue.entries[i];
        const std::optional<ObjectShape> shape = Measure(catalogue.nFileType, entry);
        if (!shape)
            continue;
        const std::string who = "\"" + entry.strName + "\" (" + entry.strFile + ", " + std::to_string(shape->cols) +
                                " X " + std::to_string(shape->rows) + ")";
        // One odd side is enough, and an object that is also without black gets a second line.
        if (shape->rows % 2 != 0 || shape->cols % 2 != 0)
            lines +=
                "\n" + who + ": нечетный размер, параллельный и последовательный алгоритмы дадут разные координаты;";
        if (!shape->anyBlack)
            lines += "\n" + who + ": нет ни одного черного элемента, объект будет найден в каждой позиции кадра;";
    }
    if (lines.empty())
        return {};
    // Each line ends in a semicolon, so the last one becomes the closing full stop. The empty case
    // has already returned, which back() requires.
    lines.back() = '.';
    return "Внимание! Результат распознавания этих объектов может оказаться неожиданным:" + lines;
}

}  // namespace morvek2
