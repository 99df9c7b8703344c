#pragma once

#include "dialogs/buttonstyler.h"
#include "dialogs/sizeablepropertysheet.h"
#include "engine/analysissettings.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QPointer>
#include <QTimer>

namespace zumvo {

class AppContext;
class CCompare;
class CPhrasePage;
class CSheetPage;
class CStatisticPage;
class SplashWindow;

// The main window: a resizable sheet with the pages Statistics, Compare, Phrases, Analysis
// Options and Options, and the buttons Exit, About and Help.
class CZumvoPS : public CSizeablePropertySheet
{
    Q_OBJECT
public:
    CZumvoPS(AnalysisSettings &settings, AppContext &app, QWidget *parent = nullptr);
    ~CZumvoPS() override;

    // Prepares the sheet (saved place, buttons, the command-line analysis) and runs it
    // modally unless the command line asked to end after its report.
    void runModal();
    void OnInitDialog() override;

    // The standard buttons as this sheet uses them: OK ends it, Cancel opens the About box.
    static constexpr unsigned kExitButton = kOkButton;
    static constexpr unsigned kAboutButton = kCancelButton;

    // The splash window while the sheet comes up; none in a run that ends after its report.
    void showSplash();
    static constexpr int kSplashMilliseconds = 3500;

    // Opens the About box modally.
    void openAbout();
    // Help of the active page.
    void help();
    // Ends the sheet as Exit does.
    void exitSheet();

    // False when the command-line analysis or its report failed.
    bool commandLineSucceeded() const { return m_commandLineOk; }
    bool endRequested() const { return m_endRequested; }

    CStatisticPage *statisticPage() const { return m_statisticPage; }
    CCompare *comparePage() const { return m_comparePage; }
    CPhrasePage *phrasePage() const { return m_phrasePage; }

    static constexpr std::uint32_t kWindowTag = 0x54575A51; // "QZWT", 'Q' in the low byte

protected:
    bool toolTipText(unsigned id, QString &text) const override;
    bool toolTipsEnabled() const override { return m_settings.EnableToolTips != 0; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void runCommandLine();
    static QRect desktopRect();
    void restoreWindowRect();
    void placeFirstTime();
    // Once the window manager has framed the window (its frame's extents are known only
    // then): the saved frame rectangle, and the title bar on the screen.
    void placeFramedWindow();
    // What the frame adds on each side; none before the window is framed.
    QMargins frameExtents() const;
    void layoutButtons();
    void pageActivated(int index);
    void runStatistic(const QString &file);
    CSheetPage *activePage() const;

    AnalysisSettings &m_settings;
    AppContext &m_app;
    CStatisticPage *m_statisticPage = nullptr;
    CCompare *m_comparePage = nullptr;
    CPhrasePage *m_phrasePage = nullptr;
    bool m_commandLineOk = true;
    bool m_endRequested = false;
    bool m_splashWanted = false; // runModal shows the splash while the sheet comes up
    bool m_closing = false;
    bool m_pageLeft = false; // Exit has left the active page already
    QRect m_savedFrame;      // the frame rectangle restored; null when none was
    QTimer *m_frameWatch = nullptr;
    QElapsedTimer m_frameClock;  // since the window was shown
    QElapsedTimer m_frameSteady; // since the frame last changed
    QMargins m_placedFrame;      // the frame the window was last placed for
    // The page shown before the tab control's change, and whether it is being asked if it
    // may be left.
    int m_activeIndex = 0;
    bool m_switchingPage = false;
    ButtonStyler m_buttonStyler;
    QPointer<SplashWindow> m_splash;
};

} // namespace zumvo
