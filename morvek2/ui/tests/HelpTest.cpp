/*
 * Opens the program's help by its menu command and by F1 in a running application, and leaves the
 * comparison of the guide's headings and window title to a shared helper. The helper answers with
 * a text, which is empty when nothing differs.
 */
#include "MorvekAppFixture.h"
#include "platform/HelpWindow.h"
#include "platform/Ids.h"
#include "support/HelpCheck.h"

using namespace morvek2::test;
using namespace platform;

namespace {

const QStringList kHeadings{
    "morvek2. Спецпроцессор-идентификатор",
    "Содержание",
    "1. Что моделирует программа",
    "2. Среды процессора и правила их элементов",
    "Триггер сред B и C",
    "3. Поиск одного объекта",
    "Алгоритм: 15 шагов",
    "Пример",
    "4. Пошаговый режим и контрольные точки",
    "5. Форматы файлов",
    "Файлы матриц: кадр .bit, объект .obj, маска .msk",
    "Графические объекты .bmp",
    "Списки объектов .lst",
    "6. Работа с несколькими объектами",
    "7. Команды и просмотр",
    "8. Сообщения программы",
    "9. Контрольные вопросы",
};

}  // namespace

TEST(MorvekHelp, HelpItemEnabledAndItAndF1OpenTheGuide)
{
    MorvekAppFixture f;
    // An application that did not start has no actions to look at, so the test ends here.
    ASSERT_TRUE(f.started);
    EXPECT_TRUE(f.Enabled(ID_HELP_FINDER));
    EXPECT_EQ(f.Action(ID_HELP_FINDER)->text(), QStringLiteral("Помощь"));
    EXPECT_EQ(f.Action(ID_HELP_FINDER)->statusTip(), QStringLiteral("Справка по работе с программой"));

    EXPECT_EQ(platform::test::HelpOpeningProblems(
                  f.Frame(), [&] { return f.Exec(ID_HELP_FINDER); }, {QKeySequence(Qt::Key_F1)}, kHeadings,
                  QStringLiteral("Справка. Спецпроцессор-идентификатор morvek2")),
              "");
    // Opening the guide must not put up a message or dialog, which the scripted modal would have
    // logged.
    EXPECT_TRUE(f.modal.Log().isEmpty());
}
