#pragma once

#include "launcher/launcher.h"

class QWidget;

namespace zumvo {

// Open, Edit or Edit as text on file, as both pages offer them: the question beep when
// there is no file, the error box (on standard error in a report run) when nothing starts.
// The program gets the file as an absolute path.
void launchFromPage(QWidget *parent, LaunchAction action, const QString &file,
                    const AnalysisSettings &settings, TextEditorForm form);

} // namespace zumvo
