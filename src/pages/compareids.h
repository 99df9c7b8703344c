#pragma once

// Control ids of the Compare page (template 103) and the commands of its menu (158). The
// ids stay the template's numbers: the sheet's layout rules and the string table's tool
// tips are keyed by them.

namespace zumvo::CompareIds {

// Controls.
inline constexpr unsigned kDadaravEdit = 1018;
inline constexpr unsigned kFileList = 1019;
inline constexpr unsigned kAddFilesButton = 1020;
// Its string is its tip, as for the template's controls.
inline constexpr unsigned kAddFolderButton = 22020;
inline constexpr unsigned kRefreshButton = 1022;
inline constexpr unsigned kEditTextButton = 1024;
inline constexpr unsigned kEditFileButton = 1025;
inline constexpr unsigned kRemoveFilesButton = 1030;
inline constexpr unsigned kOpenFileButton = 1033;
inline constexpr unsigned kPrintButton = 1049;
inline constexpr unsigned kSearchModeCombo = 1053;
inline constexpr unsigned kMenuButton = 11001;
// The progress of a running comparison, in place of the buttons under the list: the bar
// grows with the page's width and moves with its bottom, Cancel moves with the corner.
inline constexpr unsigned kProgressBar = 10801;
inline constexpr unsigned kCancelButton = 1098;
// "Failed checks only", under the list's left end: it moves with the page's bottom.
inline constexpr unsigned kFailedOnlyCheck = 9310;
// The buttons under the list, which the progress replaces while a comparison runs.
inline constexpr unsigned kBottomButtons[] = {kAddFilesButton, kAddFolderButton, kRemoveFilesButton,
                                              kRefreshButton,  kPrintButton,     kOpenFileButton,
                                              kEditFileButton, kEditTextButton};

// Menu commands; the string table holds each one's menu text under the same number.
inline constexpr int kCopyReportCommand = 32771;
inline constexpr int kSaveReportCommand = 32772;
inline constexpr int kEditAsTextCommand = 32773;
inline constexpr int kOpenFileCommand = 32774;
inline constexpr int kEditFileCommand = 32775;
inline constexpr int kRefreshCommand = 32776;
inline constexpr int kPrintCommand = 32779;
inline constexpr int kPrintWithGridCommand = 32780;
inline constexpr int kShowDetailsCommand = 32781;
inline constexpr int kRunStatisticCommand = 32782;
inline constexpr int kChecksCommand = 22022;

} // namespace zumvo::CompareIds
