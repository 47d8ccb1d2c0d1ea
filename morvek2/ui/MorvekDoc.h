#pragma once
#include <QString>

#include "platform/Commands.h"

class CMorvekView;

// The document: it holds nothing. The three open commands come to it and it hands the
// chosen file to its view; the standard open command (Ctrl+O) opens a file as the
// document, which reads nothing of it.
class CMorvekDoc : public platform::CommandTarget {
public:
    explicit CMorvekDoc(CMorvekView& view);

    void OnLoadFrame();
    void OnLoadObject();
    void OnLoadMask();
    void OnFileOpen();

    // Opening a file as the document: true when it can be opened; nothing is read.
    bool OnOpenDocument(const QString& path);

private:
    enum class Kind { Frame, Object, Mask };
    void Load(Kind kind);

    CMorvekView& m_view;
};
