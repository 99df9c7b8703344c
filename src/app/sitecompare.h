#pragma once

#include "results/sitechecks.h"

#include <QStringList>

#include <string>
#include <vector>

namespace zumvo {

// The files of `zumvo --compare ARGUMENT...`: a file as written, a folder as every page
// below it (pagefolder.h), named as the folder was written plus the path below it, in the
// order given. A page already listed through another argument is listed once; files named
// twice stay twice, as they always have. Appends to names (as the rows show them), written
// (as standard error names them) and files (absolute, for the analyser). A folder, or a
// subfolder, that could not be read, and a folder without pages, are named on standard error,
// once; false then.
bool addCompareArguments(const std::vector<std::string> &arguments, const std::string &startFolder,
                         const std::string &patterns, QStringList &names,
                         std::vector<std::string> &written, std::vector<std::string> &files);

// Judges the compared rows by checks and prints each failure on standard error, one line
// "path: rule: found value" each, in row order.
SiteCheckReport runSiteChecks(const std::vector<SiteCheck> &checks, const CompareResults &results);

} // namespace zumvo
