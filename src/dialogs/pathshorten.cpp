/*
 * Shortens a '/'-separated path one step at a time by putting a "..." name in place of leading
 * names, and repeats the step until a caller's test accepts the text. Every step returns a path
 * that starts with '/', so its result can be fed back in.
 */
#include "dialogs/pathshorten.h"

#include <QStringList>

namespace zumvo {
namespace {
const QString kDots = QStringLiteral("...");
const QChar kSep = QLatin1Char('/');

QString joined(const QStringList &names, qsizetype from)
{
    return names.mid(from).join(kSep);
}
} // namespace

std::optional<QString> shortenPathOnce(const QString &path)
{
    if (path.size() <= 2 || !path.startsWith(kSep))
        return std::nullopt;
    const QStringList names = path.mid(1).split(kSep);
    const qsizetype n = names.size();
    // The first "..." name marks an earlier step; its index splits the names into those before and
    // those after it.
    const qsizetype dots = names.indexOf(kDots);
    if (dots < 0) {
        if (n >= 4) {
            QStringList out = names;
            out[1] = kDots;
            return kSep + out.join(kSep);
        }
        if (n >= 2)
            return kSep + kDots + kSep + joined(names, 1);
        return std::nullopt;
    }
    const qsizetype after = n - dots - 1;
    if (after >= 3) {
        QStringList out = names;
        out.removeAt(dots + 1);
        return kSep + out.join(kSep);
    }
    if (dots > 0)
        return kSep + joined(names, dots);
    if (after >= 2)
        return kSep + kDots + kSep + joined(names, dots + 2);
    return std::nullopt;
}

QString shortenPathToFit(const QString &path, const std::function<bool(const QString &)> &fits)
{
    QString text = path;
    // A final '/' would split into an empty last name, which every step would keep.
    if (text.size() > 1 && text.endsWith(kSep))
        text.chop(1);
    // Step 4 leaves one name, which no step shortens further.
    while (!fits(text)) {
        const std::optional<QString> next = shortenPathOnce(text);
        if (!next)
            break;
        text = *next;
    }
    return text;
}

} // namespace zumvo
