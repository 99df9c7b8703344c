/*
 * The help dialog has a filter box and contents tree on the left and a text browser on the right,
 * fed by a HelpTopicIndex loaded from the language folder with the base folder as fallback.
 * Top-level tree items are created in index order, so item i stands for topic i, which applyFilter
 * and shownTopics rely on. Filter changes, tree choices and followed links all end in setSource;
 * its sourceChanged signal selects the matching tree item and highlights the filter words. WinHelp
 * maps a help context to a topic file and reuses the one window kept in AppContext.
 */
#include "app/helpwindow.h"

#include "app/analysisoptionspage.h"
#include "dialogs/appcontext.h"
#include "dialogs/desktopopen.h"
#include "dialogs/messages.h"
#include "dialogs/optionspage.h"
#include "pages/comparepage.h"
#include "pages/phrasepage.h"
#include "pages/statisticpage.h"
#include "texts/texts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zumvo {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kAnchorRole = Qt::UserRole + 1;

// The topic's resource path of a help address ("qrc:/help/de/compare.html#modes").
QString resourceOf(const QUrl &url)
{
    // For example "qrc:/help/de/compare.html#modes" gives ":/help/de/compare.html"; the fragment
    // is dropped.
    return QLatin1Char(':') + url.path();
}

} // namespace

HelpWindow::HelpWindow(const QString &language, QWidget *parent, Opener opener)
    : QDialog(parent)
    , m_index(HelpTopicIndex::load(helpFolders(language)))
    , m_folders(helpFolders(language))
    , m_opener(opener ? std::move(opener)
                      : Opener([](const QUrl &url) { return openWithDesktop(url.toString()); }))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(loadString(21031));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("helpFilter"));
    m_filter->setPlaceholderText(loadString(21033));
    m_filter->setClearButtonEnabled(true);
    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);
    // Each section child repeats its topic's path beside its anchor, so sourceChanged can match a
    // shown address to either level.
    for (const HelpTopic &topic : m_index.topics()) {
        auto *item = new QTreeWidgetItem(m_contents, {topic.title});
        item->setData(0, kPathRole, topic.path);
        for (const HelpSection &section : topic.sections) {
            auto *child = new QTreeWidgetItem(item, {section.title});
            child->setData(0, kPathRole, topic.path);
            child->setData(0, kAnchorRole, section.anchor);
        }
    }
    m_noMatch = new QLabel(loadString(21034), this);
    m_noMatch->setWordWrap(true);
    m_noMatch->hide();

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 0, 4);
    leftLayout->addWidget(m_filter);
    leftLayout->addWidget(m_contents, 1);
    leftLayout->addWidget(m_noMatch);

    m_browser = new QTextBrowser(this);
    // The same folders as the index, so relative images and links inside a topic resolve as the
    // index found it.
    m_browser->setSearchPaths(m_folders);
    // Links are followed here: topics inside the window, anything else by the desktop.
    m_browser->setOpenLinks(false);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(left);
    m_splitter->addWidget(m_browser);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setSizes({220, 680});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    resize(900, 620);

    connect(m_filter, &QLineEdit::textChanged, this, &HelpWindow::applyFilter);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::sourceChanged);
    // Both a click and keyboard activation choose an item.
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpWindow::itemChosen);
    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpWindow::itemChosen);
}

bool HelpWindow::showTopic(const QString &resource)
{
    if (!QFile::exists(resource))
        return false;
    m_browser->setSource(QUrl(QLatin1String("qrc") + resource));
    // A resource that exists but renders no text also counts as a failure, and WinHelp reports it
    // with a warning.
    return !m_browser->toPlainText().isEmpty();
}

QStringList HelpWindow::shownTopics() const
{
    QStringList shown;
    // Item i is topic i, because the constructor created the items in the index's order.
    for (int i = 0; i < m_contents->topLevelItemCount(); ++i)
        if (!m_contents->topLevelItem(i)->isHidden())
            shown.append(m_index.topics().at(i).file);
    return shown;
}

void HelpWindow::applyFilter(const QString &query)
{
    const QList<int> found = m_index.filter(query);
    for (int i = 0; i < m_contents->topLevelItemCount(); ++i)
        m_contents->topLevelItem(i)->setHidden(!found.contains(i));
    m_noMatch->setVisible(found.isEmpty());
    // The shown topic stays while it matches; otherwise the first one that does is shown.
    const int shown = m_index.indexOf(QFileInfo(m_browser->source().path()).fileName());
    if (!found.isEmpty() && !found.contains(shown)) {
        m_browser->setSource(QUrl(QLatin1String("qrc") + m_index.topics().at(found.first()).path));
        // sourceChanged highlighted the new topic from its start.
        return;
    }
    highlightMatches(true);
}

void HelpWindow::followLink(const QUrl &link)
{
    // A relative link resolves against the shown topic, for example "phrases.html" inside
    // "qrc:/help/de/index.html" becomes "qrc:/help/de/phrases.html". The desktop opener receives
    // the link as written.
    const QUrl target = m_browser->source().resolved(link);
    if (target.scheme() != QLatin1String("qrc")) {
        if (!m_opener(link))
            QApplication::beep();
        return;
    }
    QUrl resolved = target;
    // A topic missing in this language is read in English, like the contents list does.
    if (!QFile::exists(resourceOf(target))) {
        const QString file = QFileInfo(target.path()).fileName();
        // Folders are tried in helpFolders order and the fragment is carried over, so a section
        // link still lands on its heading.
        for (const QString &folder : m_folders) {
            const QString path = folder + QLatin1Char('/') + file;
            if (QFile::exists(path)) {
                resolved = QUrl(QLatin1String("qrc") + path);
                resolved.setFragment(target.fragment());
                break;
            }
        }
    }
    // A target that exists nowhere only beeps; the shown page stays.
    if (QFile::exists(resourceOf(resolved)))
        m_browser->setSource(resolved);
    else
        QApplication::beep();
}

void HelpWindow::itemChosen(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // Top-level items have no anchor role, so their URL has an empty fragment.
    QUrl url(QLatin1String("qrc") + item->data(0, kPathRole).toString());
    url.setFragment(item->data(0, kAnchorRole).toString());
    // The topic already shown: back to its start, as a click on its title promises.
    if (url == m_browser->source() && !url.hasFragment())
        m_browser->verticalScrollBar()->setValue(0);
    else
        m_browser->setSource(url);
}

void HelpWindow::sourceChanged(const QUrl &source)
{
    const QString path = resourceOf(source);
    const QString anchor = source.fragment();
    QTreeWidgetItem *current = nullptr;
    // The first top-level item with the same path wins. Within it, a child whose anchor equals the
    // fragment replaces it; with no fragment the topic item itself is selected.
    for (int i = 0; i < m_contents->topLevelItemCount() && !current; ++i) {
        QTreeWidgetItem *item = m_contents->topLevelItem(i);
        if (item->data(0, kPathRole).toString() != path)
            continue;
        current = item;
        for (int c = 0; c < item->childCount(); ++c)
            if (!anchor.isEmpty() && item->child(c)->data(0, kAnchorRole).toString() == anchor)
                current = item->child(c);
    }
    // Selecting the item emits no tree signals while the blocker lives.
    const QSignalBlocker block(m_contents);
    m_contents->setCurrentItem(current);
    if (current && current->parent())
        current->parent()->setExpanded(true);
    // After a jump to a section the view stays on the section; only a whole topic scrolls to the
    // first match.
    highlightMatches(anchor.isEmpty());
}

void HelpWindow::highlightMatches(bool scrollToFirst)
{
    QList<QTextEdit::ExtraSelection> marks;
    QTextDocument *document = m_browser->document();
    QTextCharFormat format;
    format.setBackground(QColor(255, 225, 100));
    format.setForeground(QColor(Qt::black));
    QTextCursor first;
    for (const QString &word : HelpTopicIndex::queryWords(m_filter->text())) {
        // QTextDocument::find is case-insensitive with the default flags, matching the filter's
        // own rule. Each search resumes after the previous hit, so every occurrence of every word
        // is marked.
        for (QTextCursor at = document->find(word); !at.isNull(); at = document->find(word, at)) {
            marks.append({at, format});
            // first ends as the earliest match in the document across all words, not the first
            // word's first match.
            if (first.isNull() || at.selectionStart() < first.selectionStart())
                first = at;
        }
    }
    m_browser->setExtraSelections(marks);
    if (scrollToFirst && !first.isNull()) {
        // The caret is placed at the match's start without a selection, so the extra-selection
        // marks stay the only highlighting.
        QTextCursor caret(document);
        caret.setPosition(first.selectionStart());
        m_browser->setTextCursor(caret);
        m_browser->ensureCursorVisible();
    }
}

QStringList helpFolders(const QString &language)
{
    QStringList folders;
    // For example "de" gives ":/help/de" then ":/help"; an empty language gives only ":/help".
    if (!language.isEmpty())
        folders.append(QStringLiteral(":/help/") + language);
    folders.append(QStringLiteral(":/help"));
    return folders;
}

QString helpTopicFor(int context, const QString &language)
{
    // Contexts given with kHelpOffset added are reduced to their plain value, which is why the
    // command-line case compares against kHelpCommandLine minus the offset.
    if (context >= kHelpOffset)
        context -= kHelpOffset;
    QString file;
    switch (context) {
    case kHelpIndex:
        file = QStringLiteral("index.html");
        break;
    case kHelpCommandLine - kHelpOffset:
        file = QStringLiteral("commandline.html");
        break;
    case CCompare::kHelpContext:
        file = QStringLiteral("compare.html");
        break;
    case COptionsPage::kHelpContext:
        file = QStringLiteral("options.html");
        break;
    case CAnalysisOptionsPage::kHelpContext:
        file = QStringLiteral("analysisoptions.html");
        break;
    case CStatisticPage::kHelpContext:
        file = QStringLiteral("statistics.html");
        break;
    case CPhrasePage::kHelpContext:
        file = QStringLiteral("phrases.html");
        break;
    default:
        return {};
    }
    // The first folder holding the file wins; when none holds it, the result is empty, like an
    // unknown context.
    for (const QString &folder : helpFolders(language)) {
        const QString path = folder + QLatin1Char('/') + file;
        if (QFile::exists(path))
            return path;
    }
    return {};
}

bool WinHelp(AppContext &app, int context, QWidget *parent)
{
    const QString topic = helpTopicFor(context, app.helpLanguage);
    auto *window = qobject_cast<HelpWindow *>(app.helpWindow);
    // A window is created only when there is a topic to show. An unknown context gets the warning
    // without opening one, and whenever topic is non-empty window is set, so the call below is
    // reached only then.
    if (!topic.isEmpty() && !window) {
        window = new HelpWindow(app.helpLanguage, parent);
        app.helpWindow = window;
    }
    if (topic.isEmpty() || !window->showTopic(topic)) {
        reportMessage(errorMessage(loadString(61703), UserMessage::Icon::Warning), parent);
        return false;
    }
    // An existing window is brought to the front as well, not only a new one.
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace zumvo
