#pragma once
// What the table-driven tests of dialog templates share: a case per dialog with a fresh
// dialog for it, the dialog's frame, and the static controls, which have no id, found by
// what they show.
#include "platform/Dialog.h"
#include "platform/DialogBuilder.h"
#include "platform/DialogUnits.h"

#include <QDialog>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace platform::test {

template <class D>
std::function<std::unique_ptr<platform::Dialog>()> Make()
{
    return [] { return std::make_unique<D>(); };
}

// One dialog of a table: how to make it, its template id, caption, size in dialog units
// and its controls, in whatever form the test describes them.
template <class Control>
struct Case {
    const char* name;
    std::function<std::unique_ptr<platform::Dialog>()> make;
    int id;
    const char* caption;
    QSize size;
    std::vector<Control> controls;
};

template <class Control>
void PrintTo(const Case<Control>& c, std::ostream* os)
{
    *os << c.name;
}

// The dialog's template id, caption, font, and size in dialog units of that font.
inline void ExpectFrame(const platform::Dialog& d, int id, const char* caption, QSize size,
                        const QString& face = QStringLiteral("MS Sans Serif"), int points = 8)
{
    EXPECT_EQ(d.TemplateId(), id);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(caption));
    EXPECT_EQ(d.font(), platform::DialogFont(face, points));
    EXPECT_EQ(d.size(), platform::DialogUnits(d.font()).ToPixels(size));
}

// The first direct child of the dialog that `matches` and shows `text`, or nullptr.
template <class Matches>
const QWidget* FindStatic(const QDialog& dialog, const QString& text, Matches matches)
{
    for (const QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (matches(*w) && platform::ControlText(*w) == text)
            return w;
    return nullptr;
}

}  // namespace platform::test
