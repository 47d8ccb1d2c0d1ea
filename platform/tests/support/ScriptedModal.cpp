/*
 * Answers message boxes, file dialogs and other dialogs from queues filled beforehand, so that
 * tests run without a user. While it lives it is the driver behind Modal and the hook for beeps.
 * Each request is recorded and logged before its answer is taken from the front of the matching
 * queue, so the log keeps the order across all kinds. An empty queue still gives an answer: a
 * message box gets its first button, and the others are cancelled.
 */
#include "platform/ScriptedModal.h"
#include "platform/Dialog.h"
#include "platform/Ids.h"
#include <algorithm>

namespace platform {

namespace {

// The return after the switch serves a value outside the enumeration.
int FirstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return IDOK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return IDYES;
    case MsgButtons::RetryCancel: return IDRETRY;
    case MsgButtons::AbortRetryIgnore: return IDABORT;
    }
    return IDOK;
}

// The platform's own dialogs get the button press itself, so their handling of it runs. A plain
// QDialog knows only accept and reject, so any id other than IDOK rejects it.
void Press(QDialog& d, int id)
{
    if (auto* pd = qobject_cast<Dialog*>(&d))
        pd->PressButton(id);
    else if (id == IDOK)
        d.accept();
    else
        d.reject();
}

}  // namespace

ScriptedModal::ScriptedModal()
{
    Modal::SetDriver(this);
    SetBeepHook([this](BeepKind kind) {
        m_beeps.push_back(kind);
        m_log << (kind == BeepKind::Simple ? QStringLiteral("beep") : QStringLiteral("default beep"));
    });
}

// The hook holds this object's address and must go with it. Both registrations are cleared, not
// handed back to an earlier owner, so two of these should not overlap.
ScriptedModal::~ScriptedModal()
{
    Modal::SetDriver(nullptr);
    SetBeepHook({});
}

ScriptedModal::DialogAnswer ScriptedModal::PressOk()
{
    return [](QDialog& d) { Press(d, IDOK); };
}

ScriptedModal::DialogAnswer ScriptedModal::PressCancel()
{
    return [](QDialog& d) { Press(d, IDCANCEL); };
}

// The fields are moved into the answer, which runs later, when the dialog is open. They are set in
// the order given, and an id without a control is skipped.
ScriptedModal::DialogAnswer ScriptedModal::FillAndOk(std::vector<std::pair<int, QString>> fields)
{
    return [fields = std::move(fields)](QDialog& d) {
        for (const auto& [id, text] : fields)
            if (QWidget* c = FindControl(d, id))
                SetControlText(*c, text);
        Press(d, IDOK);
    };
}

QStringList ScriptedModal::MessageTexts() const
{
    QStringList texts;
    for (const MessageBoxRequest& r : m_boxes)
        texts << r.text;
    return texts;
}

int ScriptedModal::BeepCount(BeepKind kind) const
{
    return static_cast<int>(std::count(m_beeps.begin(), m_beeps.end(), kind));
}

// Says nothing about dialogs that came when no answer was left; RunDialog counts those in
// m_unanswered.
bool ScriptedModal::AllAnswersUsed() const
{
    return m_boxAnswers.empty() && m_fileAnswers.empty() && m_filesAnswers.empty() && m_saveAnswers.empty() &&
           m_dialogAnswers.empty();
}

int ScriptedModal::MessageBox(const MessageBoxRequest& request)
{
    m_boxes.push_back(request);
    m_log << QStringLiteral("message: ") + request.text;
    if (m_boxAnswers.empty())
        return FirstButton(request.buttons);
    // The scripted id is returned as it is, without a check that the box has such a button.
    const int answer = m_boxAnswers.front();
    m_boxAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedModal::OpenFile(const FileDialogRequest& request)
{
    m_log << QStringLiteral("open file");
    m_fileRequests.push_back(request);
    // An empty queue and a queued nullopt both mean cancelled, but only the second uses up an
    // answer.
    if (m_fileAnswers.empty())
        return std::nullopt;
    // Copied out as a plain string: g++ 12 at -O3 warns falsely on a copied optional<QString>.
    const bool picked = m_fileAnswers.front().has_value();
    const QString path = picked ? *m_fileAnswers.front() : QString();
    m_fileAnswers.pop_front();
    if (!picked)
        return std::nullopt;
    return path;
}

std::optional<OpenFilesAnswer> ScriptedModal::OpenFiles(const FileDialogRequest& request)
{
    m_log << QStringLiteral("open files");
    m_fileRequests.push_back(request);
    if (m_filesAnswers.empty())
        return std::nullopt;
    // Copied out member by member: g++ 12 at -O3 warns falsely on a moved optional.
    const bool picked = m_filesAnswers.front().has_value();
    OpenFilesAnswer answer;
    if (picked)
        answer = *m_filesAnswers.front();
    m_filesAnswers.pop_front();
    if (!picked)
        return std::nullopt;
    return answer;
}

std::optional<QString> ScriptedModal::SaveFile(const FileDialogRequest& request)
{
    m_log << QStringLiteral("save file");
    // The three file dialogs have separate answer queues but share this list, so requests of
    // different kinds stay in the order they came.
    m_fileRequests.push_back(request);
    if (m_saveAnswers.empty())
        return std::nullopt;
    const bool picked = m_saveAnswers.front().has_value();
    const QString path = picked ? *m_saveAnswers.front() : QString();
    m_saveAnswers.pop_front();
    if (!picked)
        return std::nullopt;
    return path;
}

// Shows the dialog and applies answers until it finishes, without an event loop of its own. One
// dialog may use several answers: if its checks refuse the first OK, it stays open and the next
// answer is applied.
int ScriptedModal::RunDialog(QDialog& dialog)
{
    auto* pd = qobject_cast<Dialog*>(&dialog);
    m_log << QStringLiteral("dialog %1").arg(pd != nullptr ? pd->TemplateId() : 0);
    bool finished = false;
    int code = QDialog::Rejected;
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&](int r) {
        finished = true;
        code = r;
    });
    dialog.show();
    while (!finished) {
        if (m_dialogAnswers.empty()) {
            // With no answer left the dialog is rejected. One that does not finish on reject is
            // closed by done, so a test cannot hang here.
            ++m_unanswered;
            dialog.reject();
            if (!finished)
                dialog.done(QDialog::Rejected);
            break;
        }
        // Taken off the queue before it runs, because an answer may open another dialog, which
        // comes back here and must find the next answer in front.
        DialogAnswer answer = std::move(m_dialogAnswers.front());
        m_dialogAnswers.pop_front();
        answer(dialog);
    }
    // The connected function refers to local variables, and the dialog may outlive this call.
    QObject::disconnect(connection);
    dialog.hide();
    // Qt's two standard results become button ids; any other code passed to done is returned
    // unchanged.
    if (code == QDialog::Accepted)
        return IDOK;
    if (code == QDialog::Rejected)
        return IDCANCEL;
    return code;
}

}  // namespace platform
