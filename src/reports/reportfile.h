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
// - missing or a regular file: the report is made as a new file and takes the name only
//   when complete, so a failed or killed write never leaves a half report; an existing file
//   keeps its permissions;
// - a symbolic link: followed, so the link stays and the file it names gets the report; but
//   never a link in a sticky world-writable folder (/tmp) owned by neither the user nor the
//   folder's owner, which the kernel's protected_symlinks rule refuses too ("Permission
//   denied"): someone else's link there must not redirect the report onto the user's files;
// - a character device, a FIFO or a pipe (a terminal, /dev/null, /dev/stdout): written into
//   directly, never replaced; a FIFO nobody reads is an error, not a wait;
// - anything else (a folder, a socket, a block device): refused.

// How the new file is made before it takes its name. Unnamed (O_TMPFILE, linked in at the
// end) leaves nothing behind even when the program is killed; where the file system refuses
// it, a hidden temporary file beside the target, removed on failure and on SIGINT, SIGTERM
// and SIGHUP. Named always takes the second way.
enum class NewReportFile { Unnamed, Named };

} // namespace zumvo
