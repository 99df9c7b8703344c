#pragma once

#include "app/helptopics.h"

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QLineEdit;
class QSplitter;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace zumvo {

class AppContext;

// The program's help: HTML topics compiled into the program, the contents with a filter on
// the left, the topic on the right.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    // Opens an address outside the help; true when a program took it.
    using Opener = std::function<bool(const QUrl &)>;

    // language: the two letters of the texts' language ("de"), empty for English.
    explicit HelpWindow(const QString &language = {}, QWidget *parent = nullptr,
                        Opener opener = {});
    bool showTopic(const QString &resource);
    QTextBrowser *browser() const { return m_browser; }
    QLineEdit *filterBox() const { return m_filter; }
    QTreeWidget *contents() const { return m_contents; }
    QSplitter *splitter() const { return m_splitter; }
    const HelpTopicIndex &topicIndex() const { return m_index; }
    // The topics the contents list shows, by file name.
    QStringList shownTopics() const;

private:
    void applyFilter(const QString &query);
    void followLink(const QUrl &link);
    void itemChosen(QTreeWidgetItem *item);
    void sourceChanged(const QUrl &source);
    void highlightMatches(bool scrollToFirst);

    HelpTopicIndex m_index;
    QStringList m_folders;
    Opener m_opener;
    QLineEdit *m_filter = nullptr;
    QTreeWidget *m_contents = nullptr;
    QLabel *m_noMatch = nullptr;
    QTextBrowser *m_browser = nullptr;
    QSplitter *m_splitter = nullptr;
};

// Context numbers of the help topics; numbers from kHelpOffset on count less kHelpOffset.
// The pages name their own (kHelpContext).
inline constexpr int kHelpOffset = 0x20000;
inline constexpr int kHelpIndex = 0;
inline constexpr int kHelpCommandLine = kHelpOffset + 1;
// Where the topics of language are looked for, in order: its own folder, then English.
QStringList helpFolders(const QString &language);
// The topic of a context number in language (English when it has no such topic), or empty
// when there is none.
QString helpTopicFor(int context, const QString &language = {});
// Opens the help at context in app's help window; "Failed to launch help." when it cannot
// be shown.
bool WinHelp(AppContext &app, int context, QWidget *parent);

} // namespace zumvo
