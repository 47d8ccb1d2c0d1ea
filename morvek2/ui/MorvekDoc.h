#pragma once
#include <QString>

#include "platform/Commands.h"

namespace morvek2 {

class CMorvekView;

// The document: it holds nothing. The three open commands come to it and it hands the
// chosen file to its view; the standard open command (Ctrl+O) and a file named on the
// command line open a file as the document and then load it as the frame, as
// "Загрузка матрицы" does, so the student sees what was chosen.
class CMorvekDoc : public platform::CommandTarget {
public:
    explicit CMorvekDoc(CMorvekView& view);

    void OnLoadFrame();
    void OnLoadObject();
    void OnLoadMask();
    void OnFileOpen();

    // Opening a file as the document: true when the name exists; nothing is opened or read.
    bool OnOpenDocument(const QString& path);
    // The document step, then the frame reader on the same file while loading a frame
    // is allowed. False when the document step failed.
    bool OpenAsFrame(const QString& path);

private:
    enum class Kind { Frame, Object, Mask };
    void Load(Kind kind);
    void LoadChosen(Kind kind, const QString& path);

    CMorvekView& m_view;
};

}  // namespace morvek2
