/*
 * Lays out the organizer dialog as one list of controls, first the known objects' column, then the
 * used objects' column, then OK and Cancel. The template is built at the first call and shared by
 * reference afterwards. Both columns get their preview row from one helper, which takes the
 * position and the three ids that differ. Captions carry the common IDC_STATIC, while texts whose
 * content belongs to an object have ids of their own so that they can be addressed.
 */
#include "OrganizerTemplate.h"

#include "platform/Ids.h"

namespace morvek2 {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::Ctl;
using platform::IDC_STATIC;

namespace {

// One side's "Просмотр" box with its scale edit and spin.
void AddPreviewRow(std::vector<ControlTemplate>& c, int x, int y, int checkId, int editId, int spinId)
{
    // Offsets are relative to the check box. With x = 13 the box spans 13 to 68, the caption
    // starts at 79, the edit spans 117 to 141 and the spin 141 to 151.
    c.push_back(Ctl(ControlKind::CheckBox, checkId, "Просмотр", x, y, 55, 10));
    c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Масштаб:", x + 66, y + 1, 36, 10));
    c.push_back(Ctl(ControlKind::Edit, editId, "", x + 104, y - 1, 24, 12, platform::kNumber));
    // The spin starts where the edit ends, 104 + 24 = 128, so a change to the edit's width must
    // move the spin as well.
    c.push_back(Ctl(ControlKind::UpDown, spinId, "", x + 128, y - 1, 10, 12));
}

}  // namespace

// Two columns: the known objects on the left, the used ones on the right, each
// with its buttons under the list and its attributes in a group box below.
const platform::DialogTemplate& OrganizerTemplate()
{
    static const platform::DialogTemplate t = [] {
        platform::DialogTemplate d{IDD_ORGANIZER, QStringLiteral("Организатор"), QSize(332, 257),
                                   QStringLiteral("MS Sans Serif"), 8, {}};
        // A reference into d, so it is usable only inside this lambda, before the finished
        // template is returned.
        auto& c = d.controls;
        // Known side.
        c.push_back(Ctl(ControlKind::ListBox, IDC_KNOWN_LIST, "", 7, 7, 155, 98));
        // The three buttons fill the list's width: 7 to 43, 47 to 83 and 87 to 162, with gaps of 4
        // units.
        c.push_back(Ctl(ControlKind::Button, IDC_NEW_KNOWN, "Новый", 7, 109, 36, 14));
        c.push_back(Ctl(ControlKind::Button, IDC_REMOVE_KNOWN, "Убрать", 47, 109, 36, 14));
        c.push_back(Ctl(ControlKind::Button, IDC_REMEMBER_LIST, "Запомнить список", 87, 109, 75, 14));
        c.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, "Атрибуты известных объектов", 7, 128, 155, 80));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Имя файла:", 13, 141, 45, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_KNOWN_FILE, "", 60, 141, 98, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Путь:", 13, 152, 45, 10));
        // Higher than the other texts to give a long path a second line; it ends at 170, just
        // above the size row at 171.
        c.push_back(Ctl(ControlKind::Text, IDC_KNOWN_FOLDER, "", 60, 152, 98, 18));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Размер объекта:", 13, 171, 60, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_KNOWN_SIZE, "Не выбран", 75, 171, 83, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Количество объектов:", 13, 182, 80, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_KNOWN_COUNT, "", 95, 182, 40, 10));
        AddPreviewRow(c, 13, 194, IDC_KNOWN_PREVIEW, IDC_KNOWN_SCALE, IDC_KNOWN_SCALE_SPIN);
        c.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, "Тип файлов", 7, 212, 155, 38));
        // Only the first radio button carries kGroup, and the second follows it directly. A
        // control pushed between them, or a kGroup on the second, would disturb that grouping.
        c.push_back(Ctl(ControlKind::RadioButton, IDC_TYPE_TEXT, "Текстовый", 15, 224, 100, 10, platform::kGroup));
        c.push_back(Ctl(ControlKind::RadioButton, IDC_TYPE_BITMAP, "Графический (bmp)", 15, 236, 100, 10));

        // Used side.
        c.push_back(Ctl(ControlKind::ListBox, IDC_USED_LIST, "", 171, 7, 155, 98));
        c.push_back(Ctl(ControlKind::Button, IDC_ADD_USED, "Добавить >>", 171, 109, 60, 14));
        c.push_back(Ctl(ControlKind::Button, IDC_REMOVE_USED, "<< Убрать", 234, 109, 60, 14));
        c.push_back(Ctl(ControlKind::GroupBox, IDC_STATIC, "Атрибуты используемых объектов", 171, 128, 155, 80));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Имя объекта:", 176, 141, 50, 10));
        c.push_back(Ctl(ControlKind::Edit, IDC_OBJECT_NAME, "", 228, 139, 91, 12));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Количество локализаций:", 176, 156, 98, 10));
        c.push_back(Ctl(ControlKind::Edit, IDC_LOCALIZATIONS, "", 276, 154, 24, 12, platform::kNumber));
        // Touches its edit in the same way as in the preview rows: 276 + 24 = 300.
        c.push_back(Ctl(ControlKind::UpDown, IDC_LOCALIZATIONS_SPIN, "", 300, 154, 10, 12));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Размер объекта:", 176, 171, 60, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_USED_SIZE, "Не выбран", 238, 171, 81, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_STATIC, "Количество объектов:", 176, 182, 80, 10));
        c.push_back(Ctl(ControlKind::Text, IDC_USED_COUNT, "", 258, 182, 40, 10));
        AddPreviewRow(c, 176, 194, IDC_USED_PREVIEW, IDC_USED_SCALE, IDC_USED_SCALE_SPIN);

        c.push_back(Ctl(ControlKind::DefaultButton, platform::IDOK, "OK", 211, 228, 50, 14));
        c.push_back(Ctl(ControlKind::Button, platform::IDCANCEL, "Cancel", 269, 228, 50, 14));
        return d;
    }();
    return t;
}

}  // namespace morvek2
