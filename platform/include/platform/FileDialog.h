#pragma once
#include "platform/FolderListing.h"
#include "platform/Modal.h"
#include <QDialog>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace platform {

enum class FileDialogMode { OpenOne, OpenSeveral, Save };

// The programs' open and save dialog. Qt's own never lists a name that is not UTF-8,
// so a student could neither see nor pick such a file; this one lists the folder
// through ListFolder, shows every name readably (ReadableFileName) and answers with
// the names' bytes kept. Folders come first, then the files the chosen type (or a
// pattern typed into the name field) lets through. A name typed or picked opens;
// a folder typed or picked is entered. Tests find its controls by their object names.
class FileDialog : public QDialog {
    Q_OBJECT
public:
    FileDialog(FileDialogMode mode, const FileDialogRequest& request, QWidget* parent = nullptr);

    FileDialogMode Mode() const { return m_mode; }
    // The folder shown, in FileNames' form.
    QString Folder() const { return m_folder; }
    // Shows another folder; false, with a message, when it cannot be read.
    bool GoTo(const QString& folder);
    // Once accepted: the chosen paths, in FileNames' form (one unless several may be).
    QStringList ChosenPaths() const { return m_chosen; }

    // The "Открыть" or "Сохранить" button, Return and a double click come here: the
    // name field is entered, opened or applied as a pattern.
    void accept() override;

private:
    void Build(const QString& filter);
    bool Show(const QString& folder);
    void Relist();
    void FillLookIn();
    void OnSelectionChanged();
    void OnItemActivated(QListWidgetItem* item);
    void OnTypeChosen();
    // The names in the field: several quoted ones where several may be chosen.
    QStringList TypedNames() const;
    QString Resolve(const QString& name) const;
    bool Accepts(const QString& name) const;
    // Checks what the names chose (files there to open; for a save, its folder there,
    // the suffix added, a file there replaced only when the user agrees).
    bool ConfirmChoice(QStringList& paths);

    FileDialogMode m_mode;
    QString m_folder;
    QString m_defaultSuffix;
    std::vector<FolderEntry> m_entries;
    std::vector<std::vector<QRegularExpression>> m_typePatterns;  // one list per file type
    std::vector<QRegularExpression> m_typedPatterns;              // a pattern typed into the name field
    // The names the list's selection put into the field, and the text it put there:
    // while the field still shows it, those names are meant, bytes and all.
    QStringList m_pickedNames;
    QString m_pickedText;
    QStringList m_chosen;

    QComboBox* m_lookIn = nullptr;
    QToolButton* m_up = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_types = nullptr;
};

}  // namespace platform
