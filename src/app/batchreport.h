#pragma once

#include "app/commandline.h"
#include "app/qtsettingsstore.h"
#include "engine/analysissettings.h"

#include <QStringList>

#include <string>

namespace zumvo {

// The command-line report (FILE -R REPORT -Q) without any window: analyses
// settings.CommandLineFile, builds the Statistics results and writes them to
// settings.CommandLineReport when one is given, as the Statistics page would. Failures go to
// standard error. Returns the exit status: 0, or 1 when the analysis or the report failed.
int runBatchReport(AnalysisSettings &settings);

// The command-line comparison (--compare ... -R REPORT -Q) without any window: compares the
// files of cl (named as written, opened against startFolder) or else the stored list (whose
// vanished, empty and repeated entries are left out as the page leaves them out), with cl's
// keywords and mode or else the stored ones, and writes the Compare report to
// settings.CommandLineReport. Nothing stored is changed. Returns the exit status: 0, or 1
// when a file could not be analysed (named on standard error), no keyword was given or the
// report could not be written.
int runBatchCompare(const AnalysisSettings &settings, const CommandLine &cl,
                    const std::string &startFolder, const QtSettingsStore &store);

// The command-line phrase report (--phrases [--length N] [--min-count K] [--language TAG]
// [--stop-words on|off] FILE -R REPORT -Q) without any window: analyses
// settings.CommandLineFile for phrases and writes the Phrases report. A stop-word list that
// could not be read is named on standard error. Returns 0, or 1 when the analysis or the
// report failed.
int runBatchPhrases(AnalysisSettings &settings, const CommandLine &cl);

} // namespace zumvo
