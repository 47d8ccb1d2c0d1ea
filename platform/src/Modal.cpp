/*
 * Shows message boxes, file dialogs and other modal dialogs through one replaceable driver. The
 * Modal calls build or pass on a request, hold a ModalScope while it is answered, and hand it to
 * the driver from SetDriver, or to the built-in Qt driver when none is set. The Qt driver turns
 * the answer back into ids such as IDOK, or into paths, where an empty optional means cancelled.
 * The title and parent stored here are shared: the title stands in for a missing caption, and the
 * parent is used when no modal widget is up.
 */
#include "platform/Modal.h"
#include "platform/CloseRequests.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/FolderListing.h"
#include "platform/Ids.h"
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QPushButton>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Room the title bar takes beside its text: icon, buttons, margins.
constexpr int kTitleBarAllowance = 120;

// Constructed before main and destroyed after it, touching nothing of Qt's in between.
QString g_title;             // clazy:exclude=non-pod-global-static
// A QPointer, so it turns null when the widget is destroyed and ModalParent moves on to its next
// choice.
QPointer<QWidget> g_parent;  // clazy:exclude=non-pod-global-static
QtModalDriver g_qtDriver;    // clazy:exclude=non-pod-global-static
// Not owned: whoever sets a driver keeps it alive until another one, or null, is set.
ModalDriver* g_driver = nullptr;

// Codes other than Accepted and Rejected pass through unchanged, so a dialog that ends with
// done(id) reports that id to the caller.
int ResultOf(int dialogCode)
{
    if (dialogCode == QDialog::Accepted)
        return IDOK;
    if (dialogCode == QDialog::Rejected)
        return IDCANCEL;
    return dialogCode;
}

// The order matters: QtModalDriver::MessageBox adds the buttons in this order and makes the first
// one the default. For YesNoCancel that gives Yes, No, Cancel with Yes as the default.
std::vector<std::pair<int, QString>> ButtonsOf(MsgButtons buttons)
{
    const QString ok = QStringLiteral("OK"), cancel = QStringLiteral("Отмена"), yes = QStringLiteral("Да"),
                  no = QStringLiteral("Нет"), retry = QStringLiteral("Повтор"), abort = QStringLiteral("Прервать"),
                  ignore = QStringLiteral("Пропустить");
    switch (buttons) {
    case MsgButtons::Ok: return {{IDOK, ok}};
    case MsgButtons::OkCancel: return {{IDOK, ok}, {IDCANCEL, cancel}};
    case MsgButtons::YesNo: return {{IDYES, yes}, {IDNO, no}};
    case MsgButtons::YesNoCancel: return {{IDYES, yes}, {IDNO, no}, {IDCANCEL, cancel}};
    case MsgButtons::RetryCancel: return {{IDRETRY, retry}, {IDCANCEL, cancel}};
    case MsgButtons::AbortRetryIgnore: return {{IDABORT, abort}, {IDRETRY, retry}, {IDIGNORE, ignore}};
    }
    // Reached only by a value outside the cases above. The list is never empty, which MessageBox
    // relies on when it reads ids.front().
    return {{IDOK, ok}};
}

// A classic message box is at least as wide as its caption; Qt sizes it by its
// text alone, so a window manager cuts a long caption short.
void KeepCaptionVisible(QMessageBox& box)
{
    // Without a grid layout there is no row to add, and the box keeps Qt's own width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    // A spacer of no height in a new last row, across every column, sets a least width without
    // moving the rest. A caption 300 pixels wide asks for 300 + 120 = 420. The layout owns the
    // spacer.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Runs the programs' own file dialog; the paths chosen, or nothing when cancelled.
QStringList ChosenPaths(FileDialogMode mode, const FileDialogRequest& request)
{
    // The parent is looked up before this dialog is shown, so it is the window beneath and not the
    // dialog itself.
    FileDialog dialog(mode, request, ModalParent());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.ChosenPaths();
}

}  // namespace

void SetApplicationTitle(const QString& title) { g_title = title; }

QString ApplicationTitle() { return g_title.isEmpty() ? QCoreApplication::applicationName() : g_title; }

void SetModalParent(QWidget* parent) { g_parent = parent; }

// The topmost modal widget comes first, so that a box opened from a dialog belongs to that dialog
// and not to the window behind it. The result can be null when no window is active.
QWidget* ModalParent()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (g_parent)
        return g_parent;
    return QApplication::activeWindow();
}

// An empty caption is replaced here, before the driver is called, so each driver receives the
// caption as it is to be shown.
int Modal::MessageBox(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons)
{
    MessageBoxRequest request{text, caption.isEmpty() ? ApplicationTitle() : caption, icon, buttons};
    // Lives until the driver has answered, since the return value is computed before the scope
    // ends.
    const ModalScope scope;
    return Driver().MessageBox(request);
}

std::optional<QString> Modal::OpenFile(const FileDialogRequest& request)
{
    const ModalScope scope;
    return Driver().OpenFile(request);
}

std::optional<OpenFilesAnswer> Modal::OpenFiles(const FileDialogRequest& request)
{
    const ModalScope scope;
    return Driver().OpenFiles(request);
}

std::optional<QString> Modal::SaveFile(const FileDialogRequest& request)
{
    const ModalScope scope;
    return Driver().SaveFile(request);
}

// A driver that does not override this answers as if the user had cancelled.
std::optional<QString> ModalDriver::SaveFile(const FileDialogRequest&) { return std::nullopt; }

// Built on OpenFile, so a driver that answers only for one file still serves this call. A path
// "/work/a.txt" becomes the folder "/work" with the single name "a.txt".
std::optional<OpenFilesAnswer> ModalDriver::OpenFiles(const FileDialogRequest& request)
{
    const std::optional<QString> path = OpenFile(request);
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    return OpenFilesAnswer{info.absolutePath(), {info.fileName()}};
}

// InitDialog runs before the driver gets the dialog, so a driver that never calls exec() still
// finds it filled in. A QDialog that is not a Dialog goes straight to the driver.
int Modal::Run(QDialog& dialog)
{
    if (auto* d = qobject_cast<Dialog*>(&dialog))
        d->InitDialog();
    const ModalScope scope;
    return Driver().RunDialog(dialog);
}

// Null brings the Qt driver back.
void Modal::SetDriver(ModalDriver* driver) { g_driver = driver; }

ModalDriver& Modal::Driver() { return g_driver != nullptr ? *g_driver : g_qtDriver; }

// The buttons carry their own labels and the neutral ActionRole, so the answer comes from
// comparing the clicked button with the stored ids and not from the value of exec().
int QtModalDriver::MessageBox(const MessageBoxRequest& request)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (request.icon) {
    case MsgIcon::None: break;
    case MsgIcon::Information: icon = QMessageBox::Information; break;
    case MsgIcon::Exclamation: icon = QMessageBox::Warning; break;
    case MsgIcon::Stop: icon = QMessageBox::Critical; break;
    case MsgIcon::Question: icon = QMessageBox::Question; break;
    }
    QMessageBox box(icon, request.caption, request.text, QMessageBox::NoButton, ModalParent());
    std::vector<std::pair<QAbstractButton*, int>> ids;
    QAbstractButton* escape = nullptr;
    for (const auto& [id, label] : ButtonsOf(request.buttons)) {
        QPushButton* b = box.addButton(label, QMessageBox::ActionRole);
        ids.emplace_back(b, id);
        if (ids.size() == 1)
            box.setDefaultButton(b);
        if (id == IDCANCEL)
            escape = b;
    }
    // Esc answers Cancel, or the only button when there is just one.
    if (escape == nullptr && ids.size() == 1)
        escape = ids.front().first;
    // With YesNo or AbortRetryIgnore no escape button is set, and Qt finds none among buttons of
    // ActionRole. Esc then does nothing and the user has to pick an answer.
    if (escape != nullptr)
        box.setEscapeButton(escape);
    KeepCaptionVisible(box);
    box.exec();
    for (const auto& [button, id] : ids)
        if (box.clickedButton() == button)
            return id;
    // Used when no added button was recorded as clicked: Cancel if the box had a way out,
    // otherwise the first answer.
    return escape != nullptr ? IDCANCEL : ids.front().second;
}

std::optional<QString> QtModalDriver::OpenFile(const FileDialogRequest& request)
{
    const QStringList paths = ChosenPaths(FileDialogMode::OpenOne, request);
    // An empty first path counts as cancelled, so a caller that gets a value has a path to work
    // with.
    if (paths.isEmpty() || paths.front().isEmpty())
        return std::nullopt;
    return paths.front();
}

std::optional<OpenFilesAnswer> QtModalDriver::OpenFiles(const FileDialogRequest& request)
{
    const QStringList paths = ChosenPaths(FileDialogMode::OpenSeveral, request);
    if (paths.isEmpty())
        return std::nullopt;
    // The dialog picks files of one folder.
    OpenFilesAnswer answer{ParentFolder(paths.front()), {}};
    // The names keep the order in which the dialog gave them.
    for (const QString& p : paths)
        answer.files << LastName(p);
    return answer;
}

std::optional<QString> QtModalDriver::SaveFile(const FileDialogRequest& request)
{
    const QStringList paths = ChosenPaths(FileDialogMode::Save, request);
    if (paths.isEmpty() || paths.front().isEmpty())
        return std::nullopt;
    return paths.front();
}

int QtModalDriver::RunDialog(QDialog& dialog) { return ResultOf(dialog.exec()); }

}  // namespace platform
