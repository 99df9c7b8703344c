#include "app/zumvops.h"

#include "app/aboutdialog.h"
#include "app/analysisoptionspage.h"
#include "app/helpwindow.h"
#include "app/sheetgeometry.h"
#include "dialogs/artwork.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/optionspage.h"
#include "dialogs/splashwindow.h"
#include "pages/comparepage.h"
#include "pages/filelaunch.h"
#include "pages/phrasepage.h"
#include "pages/statisticids.h"
#include "pages/statisticpage.h"
#include "reports/analysisfailure.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace zumvo {

CZumvoPS::CZumvoPS(AnalysisSettings &settings, AppContext &app, QWidget *parent)
    : CSizeablePropertySheet(QLatin1String(kProductShortName) + QLatin1String(" - ") +
                                 QLatin1String(kProductTitle),
                             parent)
    , m_settings(settings)
    , m_app(app)
{
    setObjectName(QStringLiteral("mainSheet"));
    setWindowIcon(applicationIcon());
    m_statisticPage = new CStatisticPage(settings, app);
    m_comparePage = new CCompare(settings, app);
    addPage(m_statisticPage, loadString(21013));
    addPage(m_comparePage, loadString(21014));
    m_phrasePage = new CPhrasePage(settings, app);
    // The Phrases page shows the Statistics page's file.
    m_phrasePage->setFileSource([this] { return m_statisticPage->filePath(); });
    addPage(m_phrasePage, loadString(22130));
    addPage(new CAnalysisOptionsPage(settings, app), loadString(21015));
    auto *options = new COptionsPage(settings, app);
    addPage(options, loadString(21016));
    // The list to edit is the one the shown page's next analysis reads.
    options->setPageSource([this] { return fileNameBytes(m_statisticPage->filePath()); });
    connect(options, &COptionsPage::stopWordFileEditRequested, this, [this](const QString &path) {
        launchFromPage(this, LaunchAction::EditAsText, path, m_settings, TextEditorForm::Program);
    });
    connect(tabControl(), &QTabWidget::currentChanged, this,
            [this](int index) { pageActivated(index); });
    // A run the user watches (the first comparison at start-up) is not hidden by the splash.
    for (int i = 0; i < tabControl()->count(); ++i)
        if (auto *page = qobject_cast<CSheetPage *>(tabControl()->widget(i)))
            connect(page, &CSheetPage::longOperationStarted, this, [this] {
                if (m_splash)
                    m_splash->close();
            });
    // A file of the Compare list, double-clicked, is analysed on the Statistics page.
    connect(m_comparePage, &CCompare::statisticRequested, this,
            [this](const QString &file) { runStatistic(file); });
    connect(sheetButton(kExitButton), &QPushButton::clicked, this, [this] { exitSheet(); });
    connect(sheetButton(kAboutButton), &QPushButton::clicked, this, [this] { openAbout(); });
    connect(sheetButton(kHelpButton), &QPushButton::clicked, this, [this] { help(); });
    auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { help(); });
    // Ctrl+P prints the active page as its Print button does.
    auto *print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] {
        if (CSheetPage *page = activePage())
            page->printPage();
    });
    // The Tab key goes in reading order: the page tabs, the active page's controls, then the
    // buttons under the pages from left to right (Help, About, Exit). The buttons were made
    // before the pages and the tabs' bar after them, so the focus chain needs reordering.
    QWidget *tabBar = tabControl()->tabBar();
    const QList<QWidget *> buttons{sheetButton(kHelpButton), sheetButton(kAboutButton),
                                   sheetButton(kExitButton)};
    QList<QWidget *> chain{tabBar};
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (w != tabBar && !buttons.contains(w) && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
    chain.append(buttons);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

CZumvoPS::~CZumvoPS() = default;

CSheetPage *CZumvoPS::activePage() const
{
    return qobject_cast<CSheetPage *>(tabControl()->currentWidget());
}

void CZumvoPS::OnInitDialog()
{
    setProperty("userData", static_cast<qulonglong>(kWindowTag));
    CSizeablePropertySheet::OnInitDialog();
    if (!m_settings.MainWindowRect.empty())
        restoreWindowRect();
    else
        placeFirstTime();
    // The splash comes up once the window has its place: showing it makes the window, and
    // only a window not made yet can ask the window manager to put its frame at a place.
    if (m_splashWanted)
        showSplash();
    sheetButton(kHelpButton)->setText(loadString(114));
    sheetButton(kAboutButton)->setText(loadString(113));
    sheetButton(kExitButton)->setText(loadString(115));
    m_buttonStyler.Attach(this); // once the sheet's own buttons have their captions
    layoutButtons();
    SetTitleFont(QStringLiteral("arial"), 23, 700, true, false);
    SetTitleText(loadString(21017));
    FixedControlIds.push_back(CCompare::kMenuButton);
    FixedControlIds.push_back(StatisticIds::kMenuButton);
    // Edit stop words sits among the options, not with the page's bottom buttons.
    FixedControlIds.push_back(OptionsIds::kEditStopWords);
    runCommandLine();
}

QRect CZumvoPS::desktopRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

void CZumvoPS::restoreWindowRect()
{
    // The saved rectangle, and the (1, 1) of an unusable one, are the frame's.
    m_savedFrame = restoredWindowRect(QString::fromStdString(m_settings.MainWindowRect),
                                      desktopRect(), frameGeometry().size());
    // Not yet framed, the window takes the whole rectangle: placed before the window was
    // made, its frame goes to the position; the inside's size, and the place of a window
    // made earlier, are set right once the frame is known.
    move(m_savedFrame.topLeft());
    resize(m_savedFrame.size());
}

void CZumvoPS::placeFirstTime()
{
    // Centred on the screen by the program rather than by a guess after showing: placed before
    // the window is made, its frame, title bar included, goes to the place asked for.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint centred = available.center() - QPoint(width() / 2, height() / 2);
    move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

void CZumvoPS::showEvent(QShowEvent *event)
{
    CSizeablePropertySheet::showEvent(event);
    if (event->spontaneous() || m_frameWatch)
        return;
    placeFramedWindow(); // without a window manager there is no frame to wait for
    // A window manager frames the window some time after it is shown (seconds on a busy
    // machine) and tells the window nothing when it has; while it reparents the window the
    // frame can read wrong for a moment. So the window looks until its frame has read the
    // same for a while, and places itself for each new frame.
    m_frameWatch = new QTimer(this);
    m_frameWatch->setInterval(20);
    m_frameClock.start();
    connect(m_frameWatch, &QTimer::timeout, this, [this] {
        const QMargins frame = frameExtents();
        const bool sound = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                           frame.bottom() >= 0 && !frame.isNull();
        if (sound && frame != m_placedFrame) {
            m_placedFrame = frame;
            m_frameSteady.start();
            placeFramedWindow();
        }
        if (m_frameClock.hasExpired(10000) ||
            (m_frameSteady.isValid() && m_frameSteady.hasExpired(500)))
            m_frameWatch->stop();
    });
    m_frameWatch->start();
}

QMargins CZumvoPS::frameExtents() const
{
    const QRect inside = geometry();
    const QRect frame = frameGeometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

void CZumvoPS::placeFramedWindow()
{
    const QMargins frame = frameExtents();
    QRect inside = geometry();
    if (!m_savedFrame.isNull()) {
        inside.moveTopLeft(m_savedFrame.topLeft() + QPoint(frame.left(), frame.top()));
        inside.setSize(insideSizeForFrame(m_savedFrame.size(), frameGeometry().size() - size()));
    }
    // The title bar stays on the screen.
    if (const QScreen *s = screen()) {
        const int top = s->availableGeometry().top() + frame.top();
        if (inside.top() < top)
            inside.moveTop(top);
    }
    if (inside != geometry())
        setGeometry(inside);
}

void CZumvoPS::layoutButtons()
{
    const std::array<QRect, 3> templates{sheetButton(kExitButton)->geometry(),
                                         sheetButton(kAboutButton)->geometry(),
                                         sheetButton(kHelpButton)->geometry()};
    const QRect tab = tabControl()->geometry();
    const auto placed = layoutSheetButtons(templates, tab.left() + tab.width());
    sheetButton(kExitButton)->setGeometry(placed[0]);
    sheetButton(kAboutButton)->setGeometry(placed[1]);
    sheetButton(kHelpButton)->setGeometry(placed[2]);
}

void CZumvoPS::runCommandLine()
{
    if (m_settings.CommandLineFile.empty()) {
        tabControl()->setCurrentWidget(m_comparePage);
        return;
    }
    tabControl()->setCurrentWidget(m_statisticPage);
    m_statisticPage->OnSetActive();
    m_statisticPage->setFilePath(fileNameText(m_settings.CommandLineFile));
    // Whoever typed the command hears of its outcome, and its report is written, now.
    m_statisticPage->RunAnalysisNow();
    m_statisticPage->EnableFileCommands(true);
    m_commandLineOk = m_statisticPage->lastAnalysisSucceeded();
    // The page only says "Not found!"; whoever typed the name learns why.
    if (!m_commandLineOk)
        reportMessage(
            analysisFailureMessage(m_settings.CommandLineFile, m_statisticPage->lastAnalysis()));
    if (!m_settings.CommandLineReport.empty() &&
        !m_statisticPage->WriteReportFile(fileNameText(m_settings.CommandLineReport)))
        m_commandLineOk = false;
    if (m_settings.CommandLineQuit)
        m_endRequested = true;
}

void CZumvoPS::showSplash()
{
    // A run that ends after its report shows nothing that would need a splash.
    if (m_settings.CommandLineQuit)
        return;
    auto *splash = new SplashWindow(splashPicture(devicePixelRatioF()), kSplashMilliseconds, this);
    if (!splash->Show()) {
        delete splash; // no picture, no splash; the window comes up as ever
        return;
    }
    m_splash = splash;
}

void CZumvoPS::runModal()
{
    m_splashWanted = true;
    OnInitDialog();
    if (m_endRequested) {
        exitSheet();
        return;
    }
    exec();
}

void CZumvoPS::pageActivated(int index)
{
    if (m_switchingPage)
        return;
    // The page being left may refuse (bad input): it is shown again while it says why, and
    // the new page only comes up once the old one let go.
    QTabWidget *tabs = tabControl();
    if (auto *left = qobject_cast<CSheetPage *>(tabs->widget(m_activeIndex));
        left && m_activeIndex != index) {
        m_switchingPage = true;
        tabs->setCurrentIndex(m_activeIndex);
        const bool mayLeave = left->OnKillActive();
        if (mayLeave)
            tabs->setCurrentIndex(index);
        m_switchingPage = false;
        if (!mayLeave)
            return;
    }
    m_activeIndex = index;
    if (auto *page = qobject_cast<CSheetPage *>(tabs->widget(index)))
        page->OnSetActive();
}

void CZumvoPS::runStatistic(const QString &file)
{
    tabControl()->setCurrentWidget(m_statisticPage);
    // A large page is read off the window's thread, which draws the page meanwhile.
    m_statisticPage->setFilePath(file);
    m_statisticPage->RunAnalysis();
    m_statisticPage->EnableFileCommands(true);
}

void CZumvoPS::openAbout()
{
    AboutDialog about(this);
    about.exec();
}

void CZumvoPS::help()
{
    const CSheetPage *page = activePage();
    WinHelp(m_app, page ? page->helpContext() : kHelpIndex, this);
}

void CZumvoPS::exitSheet()
{
    // The active page is left first, so its options are taken; it may refuse.
    if (CSheetPage *page = activePage(); page && !m_closing && !page->OnKillActive())
        return;
    m_pageLeft = true;
    done(QDialog::Accepted);
}

void CZumvoPS::done(int result)
{
    if (m_closing)
        return;
    m_closing = true;
    // Ended another way than by Exit: the page still takes its controls' values.
    if (CSheetPage *page = activePage(); page && !m_pageLeft)
        page->OnKillActive();
    m_settings.MainWindowRect = formatWindowRect(frameGeometry()).toStdString();
    QDialog::done(result);
}

void CZumvoPS::reject()
{
    // Esc opens the About box; the sheet stays open.
    openAbout();
}

void CZumvoPS::closeEvent(QCloseEvent *event)
{
    // The window's close button ends the program as Exit does.
    if (!m_closing)
        exitSheet();
    if (m_closing)
        event->accept();
    else
        event->ignore(); // the active page refused to be left
}

bool CZumvoPS::toolTipText(unsigned id, QString &text) const
{
    if (!m_settings.EnableToolTips)
        return false;
    return CSizeablePropertySheet::toolTipText(id, text);
}

bool CZumvoPS::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *w = static_cast<QWidget *>(watched);
        // The event comes once per widget it is offered to; the page sees it once.
        if (CSheetPage *page = activePage();
            page && w == QApplication::focusWidget() && page->isAncestorOf(w))
            page->keyBeforeDispatch(*key);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (w == this || isAncestorOf(w))) {
            // Enter never reaches the focused control: a focused button runs its command,
            // anything else ignores it.
            if (auto *b = qobject_cast<QPushButton *>(QApplication::focusWidget());
                b && isAncestorOf(b) && b->isEnabled())
                b->click();
            return true;
        }
    }
    return CSizeablePropertySheet::eventFilter(watched, event);
}

} // namespace zumvo
