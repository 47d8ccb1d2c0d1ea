#pragma once
// Driving the programs' own file dialog in a test, as a student does.
#include "platform/FileDialog.h"
#include "platform/ScriptedModal.h"
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

namespace platform::test {

// The entries as the list shows them, top to bottom.
inline QStringList ListedNames(const FileDialog& dialog)
{
    QStringList names;
    if (const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("entryList")))
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
    return names;
}

inline QListWidgetItem* EntryShown(const FileDialog& dialog, const QString& text)
{
    const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("entryList"));
    const QList<QListWidgetItem*> found =
        list != nullptr ? list->findItems(text, Qt::MatchExactly) : QList<QListWidgetItem*>{};
    return found.isEmpty() ? nullptr : found.front();
}

// A double click on the entry shown so: a folder is entered, a file chosen. False
// when no entry shows that text.
inline bool DoubleClickEntry(const FileDialog& dialog, const QString& text)
{
    QListWidgetItem* item = EntryShown(dialog, text);
    if (item == nullptr)
        return false;
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("entryList"));
    list->setCurrentItem(item);
    emit list->itemDoubleClicked(item);
    return true;
}

inline QLineEdit* NameField(const FileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// While it lives, file dialogs are the real ones and everything else goes to the
// scripted door it was given (which is installed again afterwards).
class RealFileDialogs : public ModalDriver {
public:
    explicit RealFileDialogs(ScriptedModal& rest) : m_rest(rest) { Modal::SetDriver(this); }
    ~RealFileDialogs() override { Modal::SetDriver(&m_rest); }
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;

    int MessageBox(const MessageBoxRequest& request) override { return m_rest.MessageBox(request); }
    std::optional<QString> OpenFile(const FileDialogRequest& request) override { return m_real.OpenFile(request); }
    std::optional<OpenFilesAnswer> OpenFiles(const FileDialogRequest& request) override
    {
        return m_real.OpenFiles(request);
    }
    std::optional<QString> SaveFile(const FileDialogRequest& request) override { return m_real.SaveFile(request); }
    int RunDialog(QDialog& dialog) override { return m_rest.RunDialog(dialog); }

private:
    ScriptedModal& m_rest;
    QtModalDriver m_real;
};

}  // namespace platform::test
