#pragma once

#include <string>
#include <vector>

namespace zumvo {

// True when both names exist and are the same file (followed through links, so a hard or
// symbolic link to the document counts as the document).
bool sameExistingFile(const std::string &a, const std::string &b);
// The same for any of files; a name that does not exist costs one look, however many files.
bool sameExistingFileAsAny(const std::string &a, const std::vector<std::string> &files);

// writeReportFile (statisticreport.h) decides by what the target is:
// - missing or a regular file: a temporary file beside it, renamed into place, so a failed
//   write never leaves a half report; an existing file keeps its permissions;
// - a symbolic link: followed, so the link stays and the file it names gets the report;
// - a character device or a FIFO (a terminal, /dev/null, a pipe someone reads): written
//   into directly, never replaced; a FIFO nobody reads is an error, not a wait;
// - anything else (a folder, a socket, a block device): refused.

} // namespace zumvo
