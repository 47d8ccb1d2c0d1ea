#pragma once
#include <QImage>
#include <QKeySequence>
#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <vector>

// Resources as data: what a resource script holds, written as C++ tables.
namespace platform {

enum class ControlKind {
    DefaultButton,
    Button,
    CheckBox,
    RadioButton,
    GroupBox,
    Text,          // left-aligned static text, words wrap
    CenteredText,  // centred static text
    RightText,
    Edit,
    ListBox,
    ListView,  // report-style list with columns
    ComboBox,
    UpDown,  // spin arrows stepping the edit just before it in the template
    Icon,    // text: an image resource path; empty for the program's icon
};

// Style bits that change how a control is built.
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kMultiline = 1u << 0,  // edit: several lines
    kReadOnly = 1u << 1,   // edit
    kNumber = 1u << 2,     // edit: digits only
    kHidden = 1u << 3,     // not visible
    kDisabled = 1u << 4,
    kGroup = 1u << 5,  // radio button: starts a new group
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Text;
    int id = -1;
    QString text;
    QRect rect;  // dialog units
    unsigned style = kStyleNone;
};

// One control of a template, written the way a resource script lists it.
inline ControlTemplate Ctl(ControlKind kind, int id, const QString& text, int x, int y, int w, int h,
                           unsigned style = kStyleNone)
{
    return ControlTemplate{kind, id, text, QRect(x, y, w, h), style};
}

struct DialogTemplate {
    int id = 0;
    QString caption;
    QSize size;  // client area, dialog units
    QString fontFace = QStringLiteral("MS Sans Serif");
    int fontPoints = 8;
    std::vector<ControlTemplate> controls;
};

// A menu item: a command (id != 0), a popup (items not empty) or a separator.
struct MenuItem {
    QString text;
    int id = 0;
    std::vector<MenuItem> items;
    bool separator = false;

    static MenuItem Command(QString text, int id) { return {std::move(text), id, {}, false}; }
    static MenuItem Popup(QString text, std::vector<MenuItem> items)
    {
        return {std::move(text), 0, std::move(items), false};
    }
    static MenuItem Separator() { return {{}, 0, {}, true}; }
};
using MenuTemplate = std::vector<MenuItem>;

// A toolbar: buttons by command id, 0 for a gap. The image strip holds one image of
// buttonSize per non-gap button, left to right, in button order. The art, when given,
// names the SVG file of each of those images, drawn again for screens of a higher
// pixel density so that the buttons stay sharp there.
struct ToolbarTemplate {
    ToolbarTemplate() = default;
    ToolbarTemplate(int id, QSize buttonSize, std::vector<int> buttons, QImage strip, std::vector<QString> art = {})
        : id(id), buttonSize(buttonSize), buttons(std::move(buttons)), strip(std::move(strip)), art(std::move(art))
    {
    }

    int id = 0;
    QSize buttonSize;
    std::vector<int> buttons;
    QImage strip;
    std::vector<QString> art;
};
inline constexpr int kToolbarGap = 0;

struct Accelerator {
    QKeySequence key;
    int id = 0;
};
using AcceleratorTable = std::vector<Accelerator>;

// String table. A command's string is "status prompt\ntooltip"; either part may be empty.
class StringTable {
public:
    StringTable() = default;
    StringTable(std::initializer_list<std::pair<const int, QString>> entries) : m_strings(entries) {}

    void Set(int id, const QString& text) { m_strings[id] = text; }
    bool Has(int id) const { return m_strings.count(id) != 0; }
    QString Get(int id) const;
    QString Prompt(int id) const;   // text before the line break
    QString Tooltip(int id) const;  // text after the line break, up to the next one
    const std::map<int, QString>& All() const { return m_strings; }

private:
    std::map<int, QString> m_strings;
};

}  // namespace platform
