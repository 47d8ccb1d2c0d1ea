/*
 * Derives a demonstration's captions and its program identity from the lab number and topic alone,
 * so that they agree wherever they appear.
 */
#include "ludra/DemoProgram.h"

namespace ludra {

DemoProgram LabDemo(int lab)
{
    switch (lab) {
    case 2: return {2, QStringLiteral("задача минимального покрытия")};
    case 3: return {3, QStringLiteral("структуры распознавания")};
    // Every number but 2 and 3 gets the first demonstration.
    default: return {1, QStringLiteral("перестраиваемая среда поиска")};
    }
}

QString DemoCaption(const DemoProgram& program)
{
    return QStringLiteral("Демонстрация к лабораторной работе №%1: %2").arg(program.lab).arg(program.topic);
}

QString DemoHelpCaption(const QString& caption) { return QStringLiteral("Справка — %1").arg(caption); }

platform::ProgramIdentity DemoIdentity(const DemoProgram& program)
{
    // Lab 2 gives Ludra2 here, and ludra2 at the end of the second field.
    const QString name = QStringLiteral("Ludra%1").arg(program.lab);
    return {name, QStringLiteral("org.parallellabs.%1").arg(name.toLower()), DemoCaption(program) + QLatin1Char('.'),
            false};
}

}  // namespace ludra
