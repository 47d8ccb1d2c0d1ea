#pragma once
// What the table-driven tests of dialog templates share: a fresh dialog for each case,
// and the static controls, which have no id, found by what they show.
#include "platform/Dialog.h"
#include "platform/DialogBuilder.h"

#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace dialogcheck {

template <class D>
std::function<std::unique_ptr<platform::Dialog>()> Make()
{
    return [] { return std::make_unique<D>(); };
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

}  // namespace dialogcheck
