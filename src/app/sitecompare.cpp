#include "app/sitecompare.h"

#include "reports/analysisfailure.h"
#include "results/filenames.h"
#include "results/pagefolder.h"
#include "results/usermessage.h"
#include "texts/texts.h"

#include <cstdio>
#include <set>
#include <string>
#include <sys/stat.h>

namespace zumvo {

bool addCompareArguments(const std::vector<std::string> &arguments, const std::string &startFolder,
                         const std::string &patterns, QStringList &names,
                         std::vector<std::string> &written, std::vector<std::string> &files)
{
    bool ok = true;
    std::set<std::string> listed;     // every absolute name so far
    std::set<std::string> fromFolder; // those a folder brought
    const auto add = [&](const std::string &shown, const std::string &absolute) {
        names.append(fileNameText(shown));
        written.push_back(shown);
        files.push_back(absolute);
        listed.insert(absolute);
    };
    for (const std::string &argument : arguments) {
        const std::string absolute = absoluteFileName(startFolder, argument);
        struct stat st;
        if (::stat(absolute.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            // A file, or nothing: the comparison says what is wrong with it.
            if (!fromFolder.contains(absolute))
                add(argument, absolute);
            continue;
        }
        const PageFolderScan scan = scanPageFolder(absolute, patterns);
        const auto named = [&](const std::string &path) {
            std::string shown = argument;
            while (shown.size() > 1 && shown.back() == '/')
                shown.pop_back();
            const std::size_t below = absolute.size() + (absolute.back() == '/' ? 0 : 1);
            return shown + (shown.back() == '/' ? "" : "/") + path.substr(below);
        };
        if (scan.error != 0) {
            reportMessage(
                analysisFailureMessage(argument, {AnalysisFailure::NotReadable, scan.error}));
            ok = false;
        }
        for (const std::string &folder : scan.unreadable) {
            reportMessage(commandLineMessage(loadString(22012).arg(fileNameText(named(folder)))));
            ok = false;
        }
        if (scan.error == 0 && scan.pages.empty()) {
            // A build that left the folder empty must not pass as a site without faults.
            reportMessage(commandLineMessage(
                loadString(22013).arg(fileNameText(argument), QString::fromStdString(patterns))));
            ok = false;
        }
        for (const std::string &page : scan.pages) {
            if (listed.contains(page))
                continue;
            add(named(page), page);
            fromFolder.insert(page);
        }
    }
    return ok;
}

SiteCheckReport runSiteChecks(const std::vector<SiteCheck> &checks, const CompareResults &results)
{
    SiteCheckReport report{checks, evaluateSiteChecks(checks, results)};
    // Standard error has no buffer: a write per line cost 18,000 system calls on a site of
    // 10,000 pages. The lines go out in pieces instead, the same bytes.
    std::string pending;
    for (const QString &line : siteCheckFailures(report, results)) {
        pending += fileNameBytes(line);
        pending += '\n';
        if (pending.size() >= 64 * 1024) {
            std::fwrite(pending.data(), 1, pending.size(), stderr);
            pending.clear();
        }
    }
    std::fwrite(pending.data(), 1, pending.size(), stderr);
    std::fflush(stderr);
    return report;
}

} // namespace zumvo
