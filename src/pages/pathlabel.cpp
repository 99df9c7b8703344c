#include "pages/pathlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zumvo {

QString elidePath(const QString &path, int width,
                  const std::function<int(const QString &)> &measure)
{
    if (measure(path) <= width)
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    const qsizetype n = parts.size();
    const QString dots(QChar(0x2026));
    // The first part (empty for an absolute path) and the file name always stay; the
    // middle ones go, fewest first, the gap as near the middle as it can be.
    const auto joined = [&](qsizetype from, qsizetype count) {
        QStringList kept = parts.mid(0, from);
        kept.append(dots);
        kept.append(parts.mid(from + count));
        return kept.join(QLatin1Char('/'));
    };
    if (n < 3)
        return path;
    const qsizetype removable = n - 2; // parts 1 .. n - 2
    for (qsizetype count = 1; count <= removable; ++count) {
        std::vector<qsizetype> starts;
        for (qsizetype from = 1; from + count <= n - 1; ++from)
            starts.push_back(from);
        // Nearest to the middle first; on a tie the later gap, keeping more of the start.
        const auto distance = [&](qsizetype from) {
            return std::abs(2 * from + count - 1 - (n - 1)); // 2 x (centre of the gap - middle)
        };
        std::stable_sort(starts.begin(), starts.end(), [&](qsizetype a, qsizetype b) {
            return distance(a) != distance(b) ? distance(a) < distance(b) : a > b;
        });
        for (const qsizetype from : starts) {
            const QString candidate = joined(from, count);
            if (measure(candidate) <= width)
                return candidate;
        }
    }
    return joined(1, removable);
}

PathLabel::PathLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void PathLabel::setPath(const QString &path)
{
    m_path = path;
    setToolTip(path);
    updateShownText();
}

QSize PathLabel::minimumSizeHint() const
{
    // The label may shrink to anything: the path is cut to fit.
    return QSize(0, QLabel::minimumSizeHint().height());
}

void PathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateShownText();
}

void PathLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateShownText();
}

void PathLabel::updateShownText()
{
    const QFontMetrics fm = fontMetrics();
    const QFontMetricsF exact(font());
    const int room = contentsRect().width();
    // Rounded up, or the cut below would take a character off a text that was judged to fit.
    const auto measure = [&exact](const QString &text) {
        return static_cast<int>(std::ceil(exact.horizontalAdvance(text)));
    };
    const QString fitted = elidePath(m_path, room, measure);
    // A file name wider than the label is cut in its middle as well.
    setText(fm.elidedText(fitted, Qt::ElideMiddle, room));
}

} // namespace zumvo
