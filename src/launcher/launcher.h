#pragma once

#include "engine/analysissettings.h"

#include <QString>

namespace zumvo {

enum class LaunchAction { Open, Edit, EditAsText };

// How Edit as text starts its editor. Program: the configured program, or the desktop's
// text editor, gets the file as its one argument (the Statistics page). CommandLine: the
// configured text is a command line, split as a shell splits it, so "gedit --new-window"
// works, and the file comes last (the Compare page).
enum class TextEditorForm { Program, CommandLine };

struct LaunchOutcome
{
    enum Status { Started, NoFile, Failed };
    Status status = Started;
    // The error box's text when Failed (171 or 172).
    QString message;
};

// Starts the program for action on file: the one configured in settings (OpenButtonRun,
// EditButtonRun, EditTextButtonRun), else the desktop's application for the file. The
// program is started directly, never through a shell, with the file as one argument; a
// name that starts with '-' is passed as "./-...", so it cannot read as an option.
LaunchOutcome launchFile(LaunchAction action, const QString &file, const AnalysisSettings &settings,
                         TextEditorForm form);

// The program and arguments of the command line with the file in its place: a field code
// (%f, %F, %u, %U) takes the file, other field codes are dropped, and the file comes last
// when the line has none. False for a line that does not split.
bool buildCommand(const QString &commandLine, const QString &file, bool hasFieldCodes,
                  QString *program, QStringList *arguments);

} // namespace zumvo
