#pragma once

#include "dialogs/buttonstyler.h"
#include "dialogs/sizeablepropertysheet.h"
#include "engine/analysissettings.h"

namespace zumvo {

class AppContext;
class CCompare;
class CReportListCtrl;
class CSheetPage;
class CStatisticPage;

// The main window: a resizable sheet with the pages Statistics, Compare, Analysis Options
// and Options, and the buttons Exit, About and Help.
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
    // Print chosen in list's preview: the active page prints as its Print command does.
    void printFromPreview(CReportListCtrl *list);

    static constexpr std::uint32_t kWindowTag = 0x54575A51; // "QZWT", 'Q' in the low byte

protected:
    bool toolTipText(unsigned id, QString &text) const override;
    bool toolTipsEnabled() const override { return m_settings.EnableToolTips != 0; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void runCommandLine();
    void restoreWindowRect();
    QSize frameExtra() const;
    void fitPendingFrame();
    void layoutButtons();
    void pageActivated(int index);
    void runStatistic(const QString &file);
    CSheetPage *activePage() const;

    AnalysisSettings &m_settings;
    AppContext &m_app;
    CStatisticPage *m_statisticPage = nullptr;
    CCompare *m_comparePage = nullptr;
    bool m_commandLineOk = true;
    bool m_endRequested = false;
    bool m_closing = false;
    bool m_pageLeft = false;  // Exit has left the active page already
    QSize m_pendingFrameSize; // saved frame size still to fit once the frame is known
    // The page shown before the tab control's change, and whether it is being asked if it
    // may be left.
    int m_activeIndex = 0;
    bool m_switchingPage = false;
    ButtonStyler m_buttonStyler;
};

} // namespace zumvo
