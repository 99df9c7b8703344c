#pragma once

// Control ids of the Statistics page (template 102) and the commands of its menu (137).
// The ids stay the template's numbers: the sheet's layout rules and the string table's
// tool tips are keyed by them.

namespace zumvo::StatisticIds {

// Controls.
inline constexpr unsigned kTotalWords = 1000;
inline constexpr unsigned kWordList = 1001;
inline constexpr unsigned kEditTextButton = 1014;
inline constexpr unsigned kEditFileButton = 1015;
inline constexpr unsigned kRefreshButton = 1021;
inline constexpr unsigned kOpenFileButton = 1029;
inline constexpr unsigned kNextDadaravButton = 1036;
inline constexpr unsigned kPreviousDadaravButton = 1037;
inline constexpr unsigned kFileName = 1048;
inline constexpr unsigned kPrintButton = 1050;
inline constexpr unsigned kSelectFileButton = 139;
inline constexpr unsigned kMenuButton = 11000;
// In the buttons' place while a large page is analysed; the Compare page's numbers.
inline constexpr unsigned kProgressBar = 10801;
inline constexpr unsigned kCancelButton = 1098;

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

} // namespace zumvo::StatisticIds
