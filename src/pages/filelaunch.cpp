#include "pages/filelaunch.h"

#include "dialogs/messages.h"
#include "reportlist/waitcursor.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QWidget>

namespace zumvo {

void launchFromPage(QWidget *parent, LaunchAction action, const QString &file,
                    const AnalysisSettings &settings, TextEditorForm form)
{
    LaunchOutcome outcome;
    {
        // Finding the desktop's application may read its folders.
        WaitCursor wait;
        // Programs get absolute paths: a single-instance editor would look for a relative
        // name in its own folder.
        outcome = launchFile(action, absoluteFileName(file), settings, form);
    }
    if (outcome.status == LaunchOutcome::NoFile)
        questionBeep();
    else if (outcome.status == LaunchOutcome::Failed)
        reportMessage(errorMessage(outcome.message), parent);
}

} // namespace zumvo
