/*
 * Builds the searchable index of help topics from their HTML. Each topic file is read from the
 * first folder that holds it, and its title, plain text and <h2 id> sections are kept. Tags are
 * replaced by spaces and entities decoded, so filter can match query words case-insensitively
 * against plain text without any display.
 */
#include "app/helptopics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zumvo {

namespace {

// The few named entities the topics use; others are written as characters.
QString decodeEntities(const QString &text)
{
    // Numeric references become the character they number, for example "&#65;" and "&#x41;" both
    // give 'A'. Names in the table below are replaced, and anything else, such as "&copy;" or a
    // number too large for toUInt, is left as written.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z]+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between the previous match and this one unchanged.
        out += QStringView(text).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1);
        bool ok = false;
        char32_t code = 0;
        if (name.startsWith(QLatin1String("#x")))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt(&ok, 10);
        if (ok) {
            out += QString::fromUcs4(&code, 1);
            continue;
        }
        static const QList<std::pair<QLatin1String, QChar>> named{
            {QLatin1String("amp"), u'&'},   {QLatin1String("lt"), u'<'},
            {QLatin1String("gt"), u'>'},    {QLatin1String("quot"), u'"'},
            {QLatin1String("apos"), u'\''}, {QLatin1String("nbsp"), u' '},
            {QLatin1String("laquo"), u'«'}, {QLatin1String("raquo"), u'»'},
            {QLatin1String("rarr"), u'→'},  {QLatin1String("ndash"), u'–'},
        };
        const auto found = std::find_if(named.begin(), named.end(),
                                        [&](const auto &e) { return e.first == name; });
        out += found != named.end() ? QString(found->second) : m.captured(0);
    }
    out += QStringView(text).mid(last);
    return out;
}

QString plainText(QString html)
{
    static const QRegularExpression hidden(QStringLiteral("<(head|style|script)\\b.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Head, style and script blocks are removed whole, so their contents never reach the search
    // text. The back-reference makes each block end at its own closing tag.
    html.remove(hidden);
    // A tag separates words (a heading from the paragraph after it) but never joins them.
    html.replace(tag, QStringLiteral(" "));
    // Entities are decoded only after tags are gone, so an escaped "&lt;b&gt;" in the text
    // survives as the literal "<b>" instead of being stripped as a tag.
    return decodeEntities(html).replace(space, QStringLiteral(" ")).trimmed();
}

} // namespace

const QStringList &HelpTopicIndex::topicFiles()
{
    // The order here is the reading order, which load keeps and the contents tree shows.
    static const QStringList files{
        QStringLiteral("index.html"),           QStringLiteral("statistics.html"),
        QStringLiteral("compare.html"),         QStringLiteral("keywordmodes.html"),
        QStringLiteral("analysisoptions.html"), QStringLiteral("options.html"),
        QStringLiteral("reports.html"),         QStringLiteral("commandline.html"),
        QStringLiteral("sitechecks.html"),      QStringLiteral("phrases.html"),
    };
    return files;
}

HelpTopic HelpTopicIndex::parse(const QString &file, const QString &html)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression section(
        QStringLiteral("<h2\\s+id=\"([^\"]+)\"[^>]*>(.*?)</h2>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    HelpTopic topic;
    topic.file = file;
    topic.title = plainText(title.match(html).captured(1));
    // A page without a usable title is listed under its file name.
    if (topic.title.isEmpty())
        topic.title = file;
    for (auto it = section.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The heading text is reduced like the page text; the id is kept as the anchor the
        // contents tree jumps to.
        topic.sections.append({plainText(m.captured(2)), m.captured(1)});
    }
    // The title is part of the text, so a search for it finds the topic.
    topic.text = topic.title + QLatin1Char(' ') + plainText(html);
    return topic;
}

HelpTopicIndex HelpTopicIndex::load(const QStringList &folders)
{
    HelpTopicIndex index;
    // Topics are looped over outside the folders, so reading order is kept. A topic found in no
    // folder is left out, so index positions then no longer line up with topicFiles.
    for (const QString &file : topicFiles()) {
        for (const QString &folder : folders) {
            QFile in(QDir(folder).filePath(file));
            if (!in.open(QIODevice::ReadOnly))
                continue;
            HelpTopic topic = parse(file, QString::fromUtf8(in.readAll()));
            topic.path = in.fileName();
            index.m_topics.append(std::move(topic));
            break;
        }
    }
    return index;
}

QStringList HelpTopicIndex::queryWords(const QString &query)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Leading or trailing space yields no empty word. A blank query gives no words, and all_of
    // over nothing is true, so filter returns every topic.
    return query.split(space, Qt::SkipEmptyParts);
}

QList<int> HelpTopicIndex::filter(const QString &query) const
{
    const QStringList words = queryWords(query);
    QList<int> found;
    for (int i = 0; i < m_topics.size(); ++i) {
        const QString &text = m_topics[i].text;
        // A word is matched as a substring, so "comp" finds a topic that mentions "compare".
        if (std::all_of(words.begin(), words.end(), [&](const QString &word) {
                return text.contains(word, Qt::CaseInsensitive);
            }))
            found.append(i);
    }
    return found;
}

int HelpTopicIndex::indexOf(const QString &file) const
{
    for (int i = 0; i < m_topics.size(); ++i)
        if (m_topics[i].file == file)
            return i;
    return -1;
}

} // namespace zumvo
