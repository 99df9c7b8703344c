#pragma once

#include "app/commandline.h"
#include "app/languagemodule.h"
#include "app/qtsettingsstore.h"
#include "engine/analysissettings.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace zumvo {

// What both ways of running the program (with a window, or the report run without one) do
// before and after their own work: the command line, the program's names, the settings,
// the project folder and the language. Needs Qt Core only.
struct ProgramStart
{
    // The arguments as bytes: arguments() decodes them, and a file name need not be UTF-8.
    std::vector<std::string> arguments;
    std::string startFolder;
    CommandLine commandLine;
    QString programPath;
    QString programName;
    AnalysisSettings settings;
    std::unique_ptr<QtSettingsStore> store;
    LanguageModules languages;
    bool textsInstalled = false;

    // A message a box would show when the program has started (critical, else warning).
    struct Message
    {
        bool critical = false;
        QString text;
    };
};

// Reads the command line of argv.
void readCommandLine(ProgramStart &start, int argc, char **argv);
// A report run (FILE -Q), a comparison (--compare), the texts --help and --version and a
// wrong command line need no window.
bool needsWindow(const CommandLine &cl);

// Names the application (its application object exists) after the program file.
void nameProgram(ProgramStart &start);
// Loads the settings, with the command line's file, report and quit switch in them.
void loadProgramSettings(ProgramStart &start);
// Installs the built-in texts and the user's language module, once. Returns why the module
// was refused, else an empty text.
QString installTexts(ProgramStart &start);
// Enters the project folder and installs the texts and a language module. Returns what the
// user must hear of: a settings file that was refused or moved aside, a refused language
// module.
std::vector<ProgramStart::Message> enterProject(ProgramStart &start);
// Saves the settings and goes back to the folder the program was started in. Returns what
// the user must hear of when the settings could not be written, else an empty text.
QString finishProgram(ProgramStart &start);

// The usage text (--help) or the version line (--version) on standard output.
void printUsageOrVersion(ProgramStart &start);

// The text as the local 8-bit encoding on standard output, flushed.
void printText(const QString &text);

} // namespace zumvo
