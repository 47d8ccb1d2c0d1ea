#pragma once
#include "platform/CommandLine.h"
#include <QString>

namespace ludra {

// Which laboratory work a demonstration belongs to and what the work is about, e.g.
// 1 and "перестраиваемая среда поиска". Every name the program shows or answers with
// (caption, executable, desktop entry, --help) is made from these two.
struct DemoProgram {
    int lab = 1;
    QString topic;
};

// The demonstration of laboratory work 1, 2 or 3 (another number gives work 1's).
DemoProgram LabDemo(int lab);

// "Демонстрация к лабораторной работе №1: перестраиваемая среда поиска"
QString DemoCaption(const DemoProgram& program);
// The caption of the demonstration's help window: "Справка — <caption>", one colon only.
QString DemoHelpCaption(const QString& caption);
// "Ludra1", the desktop entry "org.parallellabs.ludra1", and the caption as the line --help prints.
platform::ProgramIdentity DemoIdentity(const DemoProgram& program);

}  // namespace ludra
