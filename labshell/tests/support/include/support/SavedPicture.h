#pragma once
// "Сохранить изображение..." of a laboratory program: the saved PNG is what its view
// composes for the window.
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "labshell/EntryView.h"
#include "labshell/LabApp.h"
#include "labshell/MainFrm.h"
#include "platform/Ids.h"
#include "platform/ScriptedModal.h"

namespace labshell::test {

inline void ExpectSavedPictureIsTheScreen(labshell::CLabApp& app, platform::ScriptedModal& modal, QSize size)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("view.png"));
    modal.AnswerSaveFile(path);
    ASSERT_TRUE(app.MainFrame()->Commands().Execute(platform::ID_FILE_SAVE_PICTURE));
    const QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), size);
    auto* view = dynamic_cast<labshell::CEntryView*>(app.View());
    ASSERT_NE(view, nullptr);
    const QImage screen = view->ComposeScreen().Image().copy(QRect(QPoint(0, 0), size));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), screen.convertToFormat(QImage::Format_RGB32));
    // Something is drawn: more than one colour.
    bool varied = false;
    for (int y = 0; y < screen.height() && !varied; y += 3)
        for (int x = 0; x < screen.width() && !varied; x += 3)
            varied = screen.pixel(x, y) != screen.pixel(0, 0);
    EXPECT_TRUE(varied);
}

}  // namespace labshell::test
