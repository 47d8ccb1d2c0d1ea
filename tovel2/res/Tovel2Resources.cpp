/*
 * Fills the record that describes the program to the shell: titles, menu, toolbar, command
 * strings, help page, shortcut and the intro and about templates. Command ids tie the parts
 * together, since the menu, the toolbar and the strings name the same ids, and the view handles
 * ID_TEST itself. The view factory and the keyboard entry query are not set here; Tovel2Program
 * adds them to the returned value.
 */
#include "Tovel2Resources.h"
#include "labshell/ToolbarArt.h"
#include "platform/Ids.h"

namespace tovel2 {

using namespace platform;
using labshell::ButtonArt;

labshell::LabProgram ShellProgram()
{
    labshell::LabProgram p;
    p.labNumber = 2;
    p.title = QStringLiteral("tovel2");
    // Seven fields separated by newlines. The empty ones keep their newline so that later fields
    // stay in place: field 3 is Tovel2 and field 6 is Tovel2.Document.
    p.docString = QStringLiteral("tovel2\n\nTovel2\n\n\nTovel2.Document\nTovel2 Document");
    p.caption = QStringLiteral("Параллельные системы. Лабораторная работа №2");
    p.demoProgram = QStringLiteral("Ludra2.exe");
    p.demoCommand = ID_DEMONSTRATION;
    p.demoGuard = labshell::DemoGuard::KeyboardEntry;
    p.terminateDemoAtExit = false;
    p.fixedPlacement = false;

    p.menu = {
        MenuItem::Command(QStringLiteral("Выход"), ID_APP_EXIT),
        MenuItem::Popup(QStringLiteral("&Вид"), {MenuItem::Command(QStringLiteral("&Кнопки"), ID_VIEW_TOOLBAR),
                                                MenuItem::Separator(),
                                                MenuItem::Command(QStringLiteral("Сохранить изображение..."),
                                                                  ID_FILE_SAVE_PICTURE)}),
        MenuItem::Command(QStringLiteral("Демонстрация"), ID_DEMONSTRATION),
        MenuItem::Command(QStringLiteral("Тест"), ID_TEST),
        MenuItem::Popup(QStringLiteral("Помощь"),
                        {MenuItem::Command(QStringLiteral("Справка"), ID_HELP_FINDER), MenuItem::Separator(),
                         MenuItem::Command(QStringLiteral("О программе..."), ID_APP_ABOUT)}),
    };

    const QSize button(16, 16);
    // The pictures follow the order of the buttons and the gaps take none: six entries minus two
    // gaps leave four buttons for four pictures.
    p.toolbar = labshell::LabToolbar(button, {ID_APP_EXIT, kToolbarGap, ID_DEMONSTRATION, ID_TEST, kToolbarGap, ID_APP_ABOUT},
                                     {ButtonArt::Exit, ButtonArt::Demonstration, ButtonArt::Test, ButtonArt::About});

    // The first two entries reuse docString and title, so both must be set above. A command's
    // string holds a long text, a newline and a short text.
    p.strings = {
        {128, p.docString},
        {AFX_IDS_APP_TITLE, p.title},
        {ID_DEMONSTRATION, QStringLiteral("Запустить демонстрационную программу\nДемонстрация")},
        {ID_TEST, QStringLiteral("Тестирование среды минимального покрытия\nТестирование")},
        {ID_FILE_SAVE_PICTURE, QStringLiteral("Сохранить изображение в файл PNG\nСохранить изображение")},
        {ID_APP_EXIT, QStringLiteral("Завершить работу программы\nВыход")},
        {ID_APP_ABOUT, QStringLiteral("Сведения о программе\nО программе...")},
    };

    p.helpPage = QStringLiteral(":/help/tovel2/tovel2.html");
    p.helpTitle = QStringLiteral("Справка. Лабораторная работа №2: задача минимального покрытия");
    p.accelerators = {{QKeySequence(Qt::Key_F1), ID_HELP}};
    p.intro = IntroTemplate();
    p.about = AboutTemplate();
    return p;
}

}  // namespace tovel2
