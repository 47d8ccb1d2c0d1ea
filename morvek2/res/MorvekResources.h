#pragma once
#include "platform/Resources.h"
#include <QImage>
#include <QString>

// The resources of morvek2: command ids, menu, toolbars, strings, accelerators and
// dialog templates.
namespace morvek2 {

inline constexpr int ID_PARALLEL = 32771;
inline constexpr int ID_SHOW_RESULT = 32772;
inline constexpr int ID_SEQUENTIAL = 32773;
inline constexpr int ID_RESET = 32774;
inline constexpr int ID_LOAD_MASK = 32776;
inline constexpr int ID_LOAD_OBJECT = 32778;
inline constexpr int ID_ELEMENT_VIEW = 32779;
inline constexpr int ID_LOAD_FRAME = 32781;
inline constexpr int ID_SHOW_A = 32785;  // then B, C, the buffer, the object, the mask: kShowA + k
inline constexpr int ID_SHOW_B = 32786;
inline constexpr int ID_SHOW_C = 32787;
inline constexpr int ID_SHOW_BUFFER = 32788;
inline constexpr int ID_SHOW_OBJECT = 32789;
inline constexpr int ID_SHOW_MASK = 32790;
inline constexpr int ID_STEP_MODE = 32792;
inline constexpr int ID_NEXT_STEP = 32793;
inline constexpr int ID_CHECKPOINTS = 32794;
inline constexpr int ID_STOP = 32795;
inline constexpr int ID_SOURCE_TABLE = 32797;
inline constexpr int ID_LOAD_OBJECTS = 32798;
inline constexpr int ID_SINGLE_BAR = 32800;
inline constexpr int ID_GENERATE = 32801;
inline constexpr int ID_MULTI_RUN = 32803;
inline constexpr int ID_RECOGNIZED_TABLE = 32805;
inline constexpr int ID_MULTI_BAR = 32807;

// Status panes right of the message pane: frame, object, mask.
inline constexpr int ID_PANE_FRAME = 59394;
inline constexpr int ID_PANE_OBJECT = 59395;
inline constexpr int ID_PANE_MASK = 59396;

// Toolbar resources (the main one carries the standard bar id, as every bar does).
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_SINGLE_BAR = 134;
inline constexpr int IDR_MULTI_BAR = 154;

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_CHECKPOINTS = 136;
inline constexpr int IDC_SELECT_ALL = 1023;
inline constexpr int IDC_CLEAR_ALL = 1024;
inline constexpr int IDC_STEP_FIRST = 1008;  // "Шаг 1"; step k is 1007 + k
inline constexpr int IDC_EMBLEM = 1030;

inline constexpr const char* kDocString =
    "morvek2\n\nMorvek\nФайлы двоичных матриц (*.bit)\n.bit\nMorvek.Document\nMorvek Document";
inline constexpr const char* kCaption = "morvek2";
inline constexpr const char* kIdleMessage = "Готово";

platform::MenuTemplate MorvekMenu();
platform::ToolbarTemplate MainToolbar();
platform::ToolbarTemplate SingleObjectToolbar();
platform::ToolbarTemplate MultiObjectToolbar();
platform::StringTable MorvekStrings();
platform::AcceleratorTable MorvekAccelerators();
platform::DialogTemplate AboutTemplate();
platform::DialogTemplate CheckpointTemplate();

// The texts of the fifteen steps, as the checkpoint dialog lists them.
QString StepText(int step);

// The picture of the about box, 464 x 160.
QImage EmblemPicture();

}  // namespace morvek2
