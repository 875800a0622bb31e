// The ids of controls, menu commands, strings and pictures: the one place where each number is
// written. The dialog templates, the menus and the handlers all name them from here.
#pragma once

namespace vrax {

// Ids of the standard buttons of every dialog.
namespace ButtonId {
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
}  // namespace ButtonId

// A control without an id (labels, pictures).
inline constexpr int kNoControlId = -1;

// Template 131, the main dialog, and the two list views it makes at run time.
namespace MainId {
inline constexpr int OK = ButtonId::OK;
inline constexpr int Cancel = ButtonId::Cancel;
inline constexpr int UnitKind = 1029;
inline constexpr int TowersGun = 1030;
inline constexpr int XY = 1031;
inline constexpr int Target = 1032;
inline constexpr int Army = 1033;
inline constexpr int UnitData = 1034;
inline constexpr int Select = 1035;
inline constexpr int Option = 1036;
inline constexpr int Units = 1038;
inline constexpr int Txt = 1039;
inline constexpr int Output = 1041;
inline constexpr int OutputLabel = 1043;
inline constexpr int PreviewList = 101;
inline constexpr int LoadedList = 102;
}  // namespace MainId

// Menu 323, the main dialog's menu bar.
namespace MainCommand {
inline constexpr int LoadFile = 57601;
inline constexpr int Save = 57603;
inline constexpr int SaveAs = 32779;
inline constexpr int Exit = 32776;
inline constexpr int DeleteAllOutput = 106;
inline constexpr int DeleteItemOutput = 107;
inline constexpr int Convert = 32777;
inline constexpr int RightMoveUnits = 32780;
inline constexpr int InfoLoadFile = 32778;
inline constexpr int About = 32772;
}  // namespace MainCommand

// The context menus of the loaded-units list and the Output list. 106 and 107 are also the
// menu bar's "DeleteAll Output" and "DeleteItem Output", which do other things: the context
// menus perform their own picks.
inline constexpr int kCmdDeleteAll = 106;
inline constexpr int kCmdDeleteUnit = 107;
inline constexpr int kCmdMoveUnit = 112;
inline constexpr int kCmdMoveAll = 113;
inline constexpr int kCmdMoveUp = 114;
inline constexpr int kCmdMoveDown = 115;

// Template 130, the towers-gun dialog, and the gun list it makes at run time.
namespace TowersId {
inline constexpr int SaveSelect = ButtonId::OK;
inline constexpr int Cancel = ButtonId::Cancel;
inline constexpr int XY = 1003;
inline constexpr int GetTowersGun = 1004;
inline constexpr int LT = 1005;
inline constexpr int LB = 1006;
inline constexpr int RT = 1007;
inline constexpr int RB = 1008;
inline constexpr int Right = 1011;
inline constexpr int Left = 1012;
inline constexpr int Down = 1015;
inline constexpr int Up = 1016;
inline constexpr int CheckLT = 1021;
inline constexpr int CheckLB = 1022;
inline constexpr int CheckRT = 1023;
inline constexpr int CheckRB = 1024;
inline constexpr int Red = 1025;
inline constexpr int Blue = 1026;
inline constexpr int Frame = 1044;
inline constexpr int Background = 1045;
inline constexpr int GunList = 101;
}  // namespace TowersId

// Template 361, the intelligence dialog.
namespace SpeedAIId {
inline constexpr int OK = ButtonId::OK;
inline constexpr int Cancel = ButtonId::Cancel;
inline constexpr int Value = 1053;
inline constexpr int Slider = 1054;
}  // namespace SpeedAIId

// The string table.
namespace StringId {
inline constexpr int OpenFile = 1;
inline constexpr int Pane2 = 105;
}  // namespace StringId

// Pictures that the templates show by id (the unit pictures have their own table).
namespace PictureId {
inline constexpr int AboutIcon = 310;
inline constexpr int Background = 332;
inline constexpr int RedFlag = 333;
inline constexpr int BlueFlag = 334;
}  // namespace PictureId

}  // namespace vrax
