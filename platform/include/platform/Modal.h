#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

// The one door for modal interaction: message boxes, the open-file dialog and the
// programs' own dialogs. Production shows real Qt dialogs; tests install a driver that
// answers them (ScriptedModal).
namespace platform {

enum class MsgIcon { None, Information, Exclamation, Stop, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

struct MessageBoxRequest {
    QString text;
    QString caption;  // already resolved: the application title when none was given
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

struct FileDialogRequest {
    QString caption;
    QString filter;  // Qt form: "Matrices (*.bit);;All files (*)"
    QString folder;
    QString initialName;  // what the name field shows at first ("*.bit")
};

// What an open dialog that allows several files answers: their folder and their
// names in the dialog's order.
struct OpenFilesAnswer {
    QString folder;
    QStringList files;
};

class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    virtual int MessageBox(const MessageBoxRequest& request) = 0;  // IDOK, IDYES, ...
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    // By default one file through OpenFile.
    virtual std::optional<OpenFilesAnswer> OpenFiles(const FileDialogRequest& request);
    // The name to save under; initialName is the name proposed. By default nothing is
    // chosen.
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request);
    virtual int RunDialog(QDialog& dialog) = 0;  // the dialog's result, IDOK or IDCANCEL
};

// The title message boxes without a caption of their own show.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The parent of real dialogs: the main window.
void SetModalParent(QWidget* parent);
QWidget* ModalParent();

class Modal {
public:
    static int MessageBox(const QString& text, const QString& caption = {}, MsgIcon icon = MsgIcon::None,
                          MsgButtons buttons = MsgButtons::Ok);
    static std::optional<QString> OpenFile(const FileDialogRequest& request);
    // Several files may be chosen; nothing when cancelled.
    static std::optional<OpenFilesAnswer> OpenFiles(const FileDialogRequest& request);
    static std::optional<QString> SaveFile(const FileDialogRequest& request);
    // Initializes a platform::Dialog, then runs it modally. IDOK or IDCANCEL.
    static int Run(QDialog& dialog);

    // Installs a driver (nullptr: the real dialogs again). The caller keeps ownership.
    static void SetDriver(ModalDriver* driver);
    static ModalDriver& Driver();
};

// Real Qt dialogs.
class QtModalDriver : public ModalDriver {
public:
    int MessageBox(const MessageBoxRequest& request) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<OpenFilesAnswer> OpenFiles(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    int RunDialog(QDialog& dialog) override;
};

}  // namespace platform
