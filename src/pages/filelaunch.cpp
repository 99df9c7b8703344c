#include "pages/filelaunch.h"

#include "dialogs/messages.h"
#include "reportlist/waitcursor.h"
#include "reports/filenames.h"
#include "texts/texts.h"

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace zumvo {
namespace {

// Programs get absolute paths: a program that hands the file to an instance of itself running
// elsewhere (a single-instance editor) would look for a relative name in that one's folder.
// The folder's bytes are kept, whatever their encoding.
QString absoluteFileName(const QString &file)
{
    if (file.isEmpty() || file.startsWith(QLatin1Char('/')))
        return file;
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    if (!cwd)
        return file;
    return fileNameText(cwd.get()) + QLatin1Char('/') + file;
}

} // namespace

void launchFromPage(const AppContext &app, QWidget *parent, LaunchAction action,
                    const QString &file, const AnalysisSettings &settings, TextEditorForm form)
{
    LaunchOutcome outcome;
    {
        // Finding the desktop's application may read its folders.
        WaitCursor wait;
        outcome = launchFile(action, absoluteFileName(file), settings, form);
    }
    if (outcome.status == LaunchOutcome::NoFile)
        questionBeep();
    else if (outcome.status == LaunchOutcome::Failed)
        showMessage(app, parent, QMessageBox::Critical, errorCaption(), outcome.message);
}

} // namespace zumvo
