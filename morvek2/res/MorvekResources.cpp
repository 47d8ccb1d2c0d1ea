/*
 * Builds the program's menu, command strings, shortcut keys and two dialogs as plain data, in
 * Russian except for a few labels. Each function returns a fresh value and keeps no state, so they
 * can be called in any order. Command ids tie the tables together: every command in the menu has
 * an entry under the same id in the string table. The step descriptions are reached through one
 * function, which the checkpoint dialog calls to put a text beside each of its check boxes.
 */
#include "MorvekResources.h"

#include "platform/Ids.h"

namespace morvek2 {

using namespace platform;

// The order of the braces is the order of the menu, separators included. A label may be reworded
// freely, but the id beside it is what links the item to its entry in MorvekStrings, so the two
// must change together.
MenuTemplate MorvekMenu()
{
    // Six entries make the top level. Five are popups; the reset entry between the last two is a
    // plain command, so choosing it acts at once without opening a list.
    return {
        MenuItem::Popup(QStringLiteral("Файл"),
                        {MenuItem::Command(QStringLiteral("Загрузка матрицы"), ID_LOAD_FRAME),
                         MenuItem::Command(QStringLiteral("Загрузка матрицы объекта"), ID_LOAD_OBJECT),
                         MenuItem::Command(QStringLiteral("Загрузка маски матрицы объекта"), ID_LOAD_MASK),
                         MenuItem::Separator(), MenuItem::Command(QStringLiteral("Загрузить объекты"), ID_LOAD_OBJECTS),
                         MenuItem::Separator(),
                         MenuItem::Command(QStringLiteral("Сохранить изображение..."), ID_FILE_SAVE_PICTURE),
                         MenuItem::Separator(), MenuItem::Command(QStringLiteral("E&xit"), ID_APP_EXIT)}),
        MenuItem::Popup(QStringLiteral("Вид"),
                        {MenuItem::Command(QStringLiteral("Панель инструментов"), ID_VIEW_TOOLBAR),
                         MenuItem::Command(QStringLiteral("Строка статуса"), ID_VIEW_STATUS_BAR),
                         MenuItem::Command(QStringLiteral("Панель алгоритма одиночного распознавания"), ID_SINGLE_BAR),
                         MenuItem::Command(QStringLiteral("Алгоритм множественного распознавания"), ID_MULTI_BAR)}),
        MenuItem::Popup(
            QStringLiteral("Алгоритм"),
            {MenuItem::Command(QStringLiteral("Последовательный алгоритм"), ID_SEQUENTIAL), MenuItem::Separator(),
             MenuItem::Command(QStringLiteral("Параллельный алгоритм"), ID_PARALLEL),
             MenuItem::Command(QStringLiteral("Пошаговый алгоритм"), ID_STEP_MODE), MenuItem::Separator(),
             MenuItem::Command(QStringLiteral("Контрольные точки"), ID_CHECKPOINTS),
             MenuItem::Command(QStringLiteral("Следующий шаг"), ID_NEXT_STEP),
             MenuItem::Command(QStringLiteral("Остановить алгоритм"), ID_STOP), MenuItem::Separator(),
             MenuItem::Command(QStringLiteral("Генерировать кадр"), ID_GENERATE),
             MenuItem::Command(QStringLiteral("Таблица с исходными координатами"), ID_SOURCE_TABLE),
             MenuItem::Command(QStringLiteral("Таблица с распознанными координатами"), ID_RECOGNIZED_TABLE),
             MenuItem::Separator(),
             MenuItem::Command(QStringLiteral("Запуск алгоритма множественного распознавания"), ID_MULTI_RUN)}),
        MenuItem::Popup(QStringLiteral("Просмотр"),
                        {MenuItem::Command(QStringLiteral("Показать результат"), ID_SHOW_RESULT), MenuItem::Separator(),
                         MenuItem::Command(QStringLiteral("Элементы матрицы"), ID_ELEMENT_VIEW), MenuItem::Separator(),
                         MenuItem::Command(QStringLiteral("Матрица А"), ID_SHOW_A),
                         MenuItem::Command(QStringLiteral("Матрица B"), ID_SHOW_B),
                         MenuItem::Command(QStringLiteral("Матрица С"), ID_SHOW_C),
                         MenuItem::Command(QStringLiteral("Буфер БФq"), ID_SHOW_BUFFER), MenuItem::Separator(),
                         MenuItem::Command(QStringLiteral("Объект"), ID_SHOW_OBJECT),
                         MenuItem::Command(QStringLiteral("Маска"), ID_SHOW_MASK)}),
        MenuItem::Command(QStringLiteral("СБРОС"), ID_RESET),
        MenuItem::Popup(QStringLiteral("?"), {MenuItem::Command(QStringLiteral("Помощь"), ID_HELP_FINDER),
                                              MenuItem::Separator(),
                                              MenuItem::Command(QStringLiteral("О программе ..."), ID_APP_ABOUT)}),
    };
}

// Texts by id. In the MFC convention that these ids follow, a command's string holds the long
// status-bar prompt before the line break and the short tool tip after it. ID_STOP, for example,
// splits into "Прекратить выполнение алгоритма" and "Остановить алгоритм". A new command needs
// both halves in that order.
StringTable MorvekStrings()
{
    // Two entries come from char constants and so pass through fromUtf8, since QStringLiteral
    // accepts only a literal written in place. The ids of the panes and of the two algorithm bars
    // have a single part with no line break, hence no separate short text.
    return {
        {IDR_MAINFRAME, QString::fromUtf8(kDocString)},
        {AFX_IDS_APP_TITLE, QStringLiteral("Моделирование спец процессора - идентификатора")},
        {AFX_IDS_IDLEMESSAGE, QString::fromUtf8(kIdleMessage)},
        {ID_PANE_FRAME, QStringLiteral("Кадр")},
        {ID_PANE_OBJECT, QStringLiteral("Объект")},
        {ID_PANE_MASK, QStringLiteral("Маска объекта")},
        {ID_PARALLEL, QStringLiteral("Запуск параллельного алгоритма распознавания\nПараллельный алгоритм")},
        {ID_SHOW_RESULT, QStringLiteral("Просмотр результата поиска объектов в анализируемом кадре\nРезультат")},
        {ID_SEQUENTIAL, QStringLiteral("Запуск последовательного алгоритма распознавания\nПоследовательный алгоритм")},
        {ID_RESET, QStringLiteral("Сброс свех переменных в начальное состояние\nСброс")},
        {ID_LOAD_MASK, QStringLiteral("Загрузить маску матрицы-объекта\nЗагрузить маску")},
        {ID_LOAD_OBJECT, QStringLiteral("Загрузить матрицу-объект\nЗагрузить объект")},
        {ID_ELEMENT_VIEW, QStringLiteral("Просмотр элементов матрицы\nЭлементы матрицы")},
        {ID_LOAD_FRAME, QStringLiteral("Загрузить матрицу-кадр\nЗагрузить кадр")},
        {ID_SHOW_A, QStringLiteral("Просмотр матрицы А\nМатрица А")},
        {ID_SHOW_B, QStringLiteral("Просмотр матрицы В\nМатрица В")},
        {ID_SHOW_C, QStringLiteral("Просмотр матрицы С\nМатрица С")},
        {ID_SHOW_BUFFER, QStringLiteral("Просмотр буфера БФq\nБуфер БФq")},
        {ID_SHOW_OBJECT, QStringLiteral("Просмотр объекта\nОбъект")},
        {ID_SHOW_MASK, QStringLiteral("Просмотр маски объекта\nМаска объекта")},
        {ID_STEP_MODE, QStringLiteral("Запуск пошагового режима алгоритма\nПошаговый режим")},
        {ID_NEXT_STEP, QStringLiteral("Запуск следующего шага алгоритма\nСледующий шаг")},
        {ID_CHECKPOINTS,
         QStringLiteral("Расставить контрольные точки остановки в пошаговом режиме\nКонтрольные точки")},
        {ID_STOP, QStringLiteral("Прекратить выполнение алгоритма\nОстановить алгоритм")},
        {ID_SOURCE_TABLE, QStringLiteral("Просмотреть исходные данные\nИсходная таблица")},
        {ID_LOAD_OBJECTS, QStringLiteral("Загрузить объекты с диска\nЗагрузка объектов")},
        {ID_SINGLE_BAR,
         QStringLiteral("Показать или скрыть панель инструментов алгоритма одиночного распознавания")},
        {ID_GENERATE, QStringLiteral("Генерация кадра\nСгенерировать кадр")},
        {ID_MULTI_RUN, QStringLiteral("Запуск параллельного алгоритма распознавания всех объектов\nПараллельный "
                                      "алгоритм (модифицированный)")},
        {ID_RECOGNIZED_TABLE, QStringLiteral("Посмотреть результат распознавания\nРаспознанная тблица")},
        {ID_MULTI_BAR,
         QStringLiteral("Показать или скрыть панель инструментов алгоритма множественного распознавания")},
        {ID_HELP_FINDER, QStringLiteral("Справка по работе с программой\nПомощь")},
        {ID_APP_ABOUT, QStringLiteral("Вывод сведений о программе, ее версии и авторских правах\nО программе ...")},
        {ID_APP_EXIT, QStringLiteral("Выход из программы\nВыход")},
        {ID_FILE_SAVE_PICTURE, QStringLiteral("Сохранить изображение вида в файл PNG\nСохранить изображение")},
        {ID_VIEW_TOOLBAR, QStringLiteral("Показать или скрыть панель управления\nПанель управления")},
        {ID_VIEW_STATUS_BAR, QStringLiteral("Показать или скрыть строку статуса\nСтрока статуса")},
    };
}

// The keys send ids of their own, ID_FILE_OPEN and ID_HELP, which appear in neither the menu nor
// the string table here. Renaming a menu command therefore leaves the keys untouched.
AcceleratorTable MorvekAccelerators()
{
    return {{QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN}, {QKeySequence(Qt::Key_F1), ID_HELP}};
}

// Takes the step number as the user sees it, counted from 1, and returns the description of that
// step, or a null QString for a number outside 1 to 15.
QString StepText(int step)
{
    // Position is the numbering: entry 0 is step 1. The texts also name other steps by number, as
    // step 6 does with 7, 10 and 11, so inserting or moving an entry means correcting those
    // references, the bound below and the loop in CheckpointTemplate.
    static const char* const texts[15] = {
        "w=1; u=1",
        "s=1; Уст.В",
        "Опрос кадра на Asu",
        "По результатам опроса сформировать X'",
        "s=s+1",
        "Если s<=c, -->Шаг 7. Иначе --> Шаг 10 (при w=1) или --> Шаг 11 (при w=2)",
        "Опрос кадра на Asu",
        "По результатам опроса сформировать X'' и образовать (X' V X'')",
        "Опросить (X' V X'') на признак строку Г. Переход на Шаг 4.",
        "По результатам опроса сформировать Y'. Переход к Шагу 13.",
        "По результатам опроса сформировать Y'' и образовать (Y' V Y'')",
        "Опросить (Y' V Y'') на признак столбец Гт . Переход на Шаг 10.",
        "w=2; u=u+1",
        "Если u<=d, то Шаг 2. Иначе Шаг 15.",
        "Выдача результата. Конец.",
    };
    // The range is tested before indexing, so 0 and 16 never reach the array; step 15 reads
    // texts[14], the last entry.
    return step >= 1 && step <= 15 ? QString::fromUtf8(texts[step - 1]) : QString();
}

// Lays out four buttons in a column on the right and, to their left, one row per step with a check
// box and its description.
DialogTemplate CheckpointTemplate()
{
    DialogTemplate t;
    t.id = IDD_CHECKPOINTS;
    t.caption = QStringLiteral("Расстановка контрольных точек");
    t.size = {370, 223};
    // This assignment replaces the whole list, so it must stay ahead of the loop that appends the
    // rows. The buttons start at x = 308 and are 55 wide, ending at 363 and leaving a margin of 7
    // inside the width of 370.
    t.controls = {
        {ControlKind::DefaultButton, IDOK, QStringLiteral("Да"), {308, 7, 55, 14}},
        {ControlKind::Button, IDCANCEL, QStringLiteral("Отмена"), {308, 63, 55, 14}},
        {ControlKind::Button, IDC_SELECT_ALL, QStringLiteral("Выделить все"), {308, 25, 55, 15}},
        {ControlKind::Button, IDC_CLEAR_ALL, QStringLiteral("Очистить все"), {308, 44, 55, 15}},
    };
    // The bound must match the number of texts in StepText; a larger one would add rows with an
    // empty description.
    for (int k = 1; k <= 15; ++k) {
        // Rows are 14 apart and 10 high. Step 1 sits at 7 and step 15 at 7 + 14 * 14 = 203, ending
        // at 213 within the height of 223; a sixteenth row would end at 227 and not fit.
        const int y = 7 + 14 * (k - 1);
        const int boxX = k == 6 ? 8 : 7;
        // Two-digit labels get a wider box. Even so it ends at 7 + 39 = 46, short of the
        // descriptions at 57.
        const int boxW = k >= 10 ? 39 : 35;
        // The widest description, 241, ends at 57 + 241 = 298, clear of the buttons at 308. A
        // wider value must keep below that column.
        const int textW = k == 2 ? 206 : k == 3 ? 214 : k == 4 ? 210 : k == 1 ? 209 : 241;
        // Box ids run on from IDC_STEP_FIRST, so step 1 has that id and step 15 has IDC_STEP_FIRST
        // + 14. All fifteen values must stay free of other controls, and a step is recovered from
        // its box as id - IDC_STEP_FIRST + 1.
        t.controls.push_back(
            {ControlKind::CheckBox, IDC_STEP_FIRST + k - 1, QStringLiteral("Шаг %1").arg(k), {boxX, y, boxW, 10}});
        // All descriptions share IDC_STATIC, so none of them can be told apart by id.
        t.controls.push_back({ControlKind::Text, IDC_STATIC, StepText(k), {57, y, textW, 10}});
    }
    return t;
}

// Stacks the credit lines from the top, the emblem below them, and the version and OK button along
// the bottom edge.
DialogTemplate AboutTemplate()
{
    DialogTemplate t;
    t.id = IDD_ABOUTBOX;
    t.caption = QStringLiteral("Спец процессор идентификатор");
    t.size = {326, 199};
    // Positions are fixed, so a longer text does not push the rest down. The second line is 16
    // high for two rows of text and ends at 35, before the next at 39. The emblem carries no text,
    // only its own id; it ends at 84 + 87 = 171, above the button at 178.
    t.controls = {
        {ControlKind::CenteredText, IDC_STATIC,
         QStringLiteral("Лабораторный практикум к курсу \"Параллельные системы\""), {7, 7, 312, 8}},
        {ControlKind::Text, IDC_STATIC,
         QStringLiteral("Создан на основе результатов лабораторной работы №3 по теме Операционные ТОВЕЛ - "
                        "\"Структуры распознавания\""),
         {7, 19, 312, 16}},
        {ControlKind::Text, IDC_STATIC, QStringLiteral("Разработка программы: команда учебной лаборатории"),
         {7, 39, 312, 8}},
        {ControlKind::Text, IDC_STATIC,
         QStringLiteral("Идея и основной алгоритм: руководитель лабораторного практикума"), {7, 50, 312, 8}},
        {ControlKind::Text, IDC_STATIC,
         QStringLiteral("Алгоритм описан в сборнике трудов кафедры по однородным вычислительным средам"),
         {7, 61, 312, 8}},
        {ControlKind::Text, IDC_STATIC, QStringLiteral("Кафедра вычислительной техники, 2002"), {7, 72, 312, 8}},
        {ControlKind::Icon, IDC_EMBLEM, QString(), {7, 84, 312, 87}},
        {ControlKind::Text, IDC_STATIC, QStringLiteral("morvek2 Версия 2.0"), {7, 181, 120, 8}},
        {ControlKind::DefaultButton, IDOK, QStringLiteral("OK"), {269, 178, 50, 14}},
    };
    return t;
}

}  // namespace morvek2
