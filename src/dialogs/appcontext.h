#pragma once

#include "results/stopwordfiles.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zumvo {

class SettingsStore;

// What one run of the program shares: the application owns it and passes it down to the
// sheet, its pages and the report run, so nothing of it is a global that a test must set
// and reset. While it lives, the engine's numbered texts come from the installed
// translation tables (a language module included) and messages are shown in boxes, unless
// it is a report run's; one context exists at a time.
class AppContext
{
public:
    explicit AppContext(bool batchRun = false);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    // A report run (-Q): no box may wait for a user; captions and texts go to standard
    // error instead.
    bool batch() const { return m_batch; }
    void setBatch(bool batchRun);
    // The one help window, made on first use and owned by the window it was opened from.
    QPointer<QWidget> helpWindow;
    // The language of the loaded texts ("de"), whose help topics are shown; empty for English.
    QString helpLanguage;
    // The settings store, for what a page keeps there itself (the Compare page's file list);
    // null where nothing is stored.
    SettingsStore *store = nullptr;
    // The stop-word problems the pages told: each once, not at every analysis.
    mutable ToldStopWordProblems toldStopWordProblems;

private:
    bool m_batch = false;
};

} // namespace zumvo
