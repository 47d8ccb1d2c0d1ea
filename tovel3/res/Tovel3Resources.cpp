/*
 * Fills one LabProgram record with the captions, demonstration settings, menu, toolbar, strings,
 * accelerators, help and the two dialog templates, and returns it by value. Command ids tie the
 * parts together: a menu item, its button, its string and its key share one id, so a new command
 * needs the same id in each table where it should appear. The view factory is not set here;
 * Tovel3Program adds it to the returned record.
 */
#include "Tovel3Resources.h"
#include "labshell/ToolbarArt.h"
#include "platform/Ids.h"

namespace tovel3 {

using namespace platform;
using labshell::ButtonArt;

labshell::LabProgram ShellProgram()
{
    labshell::LabProgram p;
    p.labNumber = 3;
    p.title = QStringLiteral("tovel3");
    // Newline-separated fields, told apart by position. There are seven, and the second, fourth
    // and fifth are empty, so removing a blank one would shift those that follow.
    p.docString = QStringLiteral("tovel3\n\nTovel3\n\n\nTovel3.Document\nTovel3 Document");
    p.caption = QStringLiteral("Параллельные системы. Лабораторная работа №3");
    p.demoProgram = QStringLiteral("Ludra3.exe");
    p.demoCommand = ID_DEMONSTRATION;
    p.demoGuard = labshell::DemoGuard::None;
    p.terminateDemoAtExit = false;
    p.fixedPlacement = false;

    p.menu = {
        MenuItem::Command(QStringLiteral("Выход"), ID_APP_EXIT),
        MenuItem::Popup(QStringLiteral("Вид"), {MenuItem::Command(QStringLiteral("Кнопки"), ID_VIEW_TOOLBAR),
                                                MenuItem::Separator(),
                                                MenuItem::Command(QStringLiteral("Сохранить изображение..."),
                                                                  ID_FILE_SAVE_PICTURE)}),
        MenuItem::Command(QStringLiteral("Демонстрация"), ID_DEMONSTRATION),
        MenuItem::Popup(QStringLiteral("Тестирование"),
                        {MenuItem::Command(QStringLiteral("Размер кадра ..."), ID_FRAME_SIZE),
                         MenuItem::Command(QStringLiteral("Начать тестирование"), ID_START_TEST)}),
        MenuItem::Popup(QStringLiteral("Помощь"),
                        {MenuItem::Command(QStringLiteral("Справка"), ID_HELP_FINDER), MenuItem::Separator(),
                         MenuItem::Command(QStringLiteral("О программе ..."), ID_APP_ABOUT)}),
    };

    const QSize button(15, 16);
    // The six commands and the six pictures are listed in the same order, and a gap has no picture
    // of its own. A button added to one list needs its partner at the matching place in the other.
    p.toolbar = labshell::LabToolbar(button,
                                     {ID_APP_EXIT, kToolbarGap, ID_DEMONSTRATION, kToolbarGap, ID_START_TEST,
                                      ID_FRAME_SIZE, kToolbarGap, ID_APP_ABOUT, kToolbarGap, ID_HELP_FINDER},
                                     {ButtonArt::Exit, ButtonArt::Demonstration, ButtonArt::Test,
                                      ButtonArt::FrameSize, ButtonArt::About, ButtonArt::Help});

    // Command strings hold two parts split by a newline: the longer description, then the short
    // name. The first two entries reuse docString and title, which must therefore be assigned
    // before this table.
    p.strings = {
        {128, p.docString},
        {AFX_IDS_APP_TITLE, p.title},
        {ID_START_TEST, QStringLiteral("Начать тестирование структуры распознавания\nНачать тестирование")},
        {ID_FRAME_SIZE, QStringLiteral("Задать размер двоичного массива\nРазмер двоичного массива")},
        {ID_DEMONSTRATION, QStringLiteral("Запустить демонстрационную программу\n Демонстрация")},
        {IDS_ETALON_SIZE, QStringLiteral("\nРазмер эталона")},
        {ID_APP_ABOUT, QStringLiteral("Сведения о программе\nО программе")},
        {ID_FILE_SAVE_PICTURE, QStringLiteral("Сохранить изображение в файл PNG\nСохранить изображение")},
        {ID_APP_EXIT, QStringLiteral("Завершить работу программы\nВыход")},
        {ID_HELP_FINDER, QStringLiteral("Справка по работе\nСправка")},
        {ID_VIEW_TOOLBAR, QStringLiteral("Показать или скрыть кнопки\nКнопки")},
    };

    p.helpPage = QStringLiteral(":/help/tovel3/tovel3.html");
    p.helpTitle = QStringLiteral("Справка. Лабораторная работа №3: структуры распознавания");
    // Context help has no menu item or button in this record, so Shift+F1 is the one way to it set
    // up here.
    p.accelerators = {{QKeySequence(Qt::Key_F1), ID_HELP_FINDER}, {QKeySequence(Qt::SHIFT | Qt::Key_F1), ID_CONTEXT_HELP}};
    p.intro = IntroTemplate();
    p.about = AboutTemplate();
    return p;
}

}  // namespace tovel3
