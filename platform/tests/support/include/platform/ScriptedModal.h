#pragma once
#include "platform/Modal.h"
#include "platform/Sound.h"
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace platform {

class Dialog;

// Test double of the modal door. While it lives it is the installed driver: it records
// every message box and beep in order, and answers message boxes, file dialogs and
// dialogs from queues. A dialog answer works on the live dialog (fills fields, presses
// buttons); a dialog that is still open after an answer takes the next one, so an answer
// refused by validation can be followed by a corrected one.
class ScriptedModal : public ModalDriver {
public:
    using DialogAnswer = std::function<void(QDialog&)>;

    ScriptedModal();
    ~ScriptedModal() override;
    ScriptedModal(const ScriptedModal&) = delete;
    ScriptedModal& operator=(const ScriptedModal&) = delete;

    // Answers of the next message boxes; without one, a box gets its first button.
    void AnswerMessageBox(int button) { m_boxAnswers.push_back(button); }
    void AnswerOpenFile(std::optional<QString> path) { m_fileAnswers.push_back(std::move(path)); }
    void AnswerOpenFiles(std::optional<OpenFilesAnswer> answer) { m_filesAnswers.push_back(std::move(answer)); }
    void AnswerSaveFile(std::optional<QString> path) { m_saveAnswers.push_back(std::move(path)); }
    void AnswerDialog(DialogAnswer answer) { m_dialogAnswers.push_back(std::move(answer)); }
    // Common answers: press OK or Cancel; fill controls by id, then press OK.
    static DialogAnswer PressOk();
    static DialogAnswer PressCancel();
    static DialogAnswer FillAndOk(std::vector<std::pair<int, QString>> fields);

    const std::vector<MessageBoxRequest>& MessageBoxes() const { return m_boxes; }
    // The requests of every file dialog, single or multiple, in order.
    const std::vector<FileDialogRequest>& FileRequests() const { return m_fileRequests; }
    QStringList MessageTexts() const;
    // Every event in order: "beep", "default beep", "message: <text>", "dialog <id>",
    // "open file", "open files", "save file".
    const QStringList& Log() const { return m_log; }
    int BeepCount(BeepKind kind) const;
    // Dialogs that found no answer waiting (they were cancelled).
    int UnansweredDialogs() const { return m_unanswered; }
    bool AllAnswersUsed() const;

    int MessageBox(const MessageBoxRequest& request) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<OpenFilesAnswer> OpenFiles(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    int RunDialog(QDialog& dialog) override;

private:
    std::deque<int> m_boxAnswers;
    std::deque<std::optional<QString>> m_fileAnswers;
    std::deque<std::optional<OpenFilesAnswer>> m_filesAnswers;
    std::deque<std::optional<QString>> m_saveAnswers;
    std::vector<FileDialogRequest> m_fileRequests;
    std::deque<DialogAnswer> m_dialogAnswers;
    std::vector<MessageBoxRequest> m_boxes;
    std::vector<BeepKind> m_beeps;
    QStringList m_log;
    int m_unanswered = 0;
};

}  // namespace platform
