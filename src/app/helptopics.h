#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zumvo {

// A heading inside a topic that the contents list offers as a jump target.
struct HelpSection
{
    QString title;
    QString anchor;
};

struct HelpTopic
{
    QString file;  // the topic's name, as links between topics use it: "compare.html"
    QString path;  // where it was read from: ":/help/de/compare.html"
    QString title; // the page's <title>
    QString text;  // everything a reader sees, as plain text, for the search
    QList<HelpSection> sections;
};

// The help topics in reading order, with their plain text, so the help window's filter
// needs no display and can be tested as it is.
class HelpTopicIndex
{
public:
    // The topics, each read from the first of folders that holds it.
    static HelpTopicIndex load(const QStringList &folders);
    // One topic from its HTML: title, plain text and the <h2 id="..."> sections.
    static HelpTopic parse(const QString &file, const QString &html);
    // The words of a query: runs of characters between white space.
    static QStringList queryWords(const QString &query);
    // The topic names in reading order.
    static const QStringList &topicFiles();

    const QList<HelpTopic> &topics() const { return m_topics; }
    // The indexes of the topics whose text holds every word of query, ignoring case; all
    // topics for a query without words.
    QList<int> filter(const QString &query) const;
    // The index of the topic named file, or -1.
    int indexOf(const QString &file) const;

private:
    QList<HelpTopic> m_topics;
};

} // namespace zumvo
