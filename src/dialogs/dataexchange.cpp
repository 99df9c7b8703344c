/*
 * Parses dialog integers by hand. For an edit, it reports bad or out-of-range input in a warning
 * box and puts the user back in the edit with the text selected.
 */
#include "dialogs/dataexchange.h"

#include "dialogs/messages.h"
#include "texts/texts.h"

#include <QLineEdit>

#include <climits>

namespace zumvo {
namespace {
constexpr int kNotAnInteger = 61712;
constexpr int kIntegerOutOfRange = 61714;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
} // namespace

std::optional<int> parseDialogInteger(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    const qsizetype digits = i;
    long long value = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        value = value * 10 + (text[i].unicode() - '0');
        // The cap at INT_MAX + 1 keeps the long long from overflowing while still letting
        // -2147483648 parse. For "9999999999" the parse gives up here.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
        ++i;
    }
    // No digits after the blanks and sign, as in an empty text, "-" or "abc".
    if (i == digits)
        return std::nullopt;
    while (i < n && isBlank(text[i]))
        ++i;
    if (i != n)
        return std::nullopt;
    if (negative)
        value = -value;
    // Only a positive INT_MAX + 1 can fail here.
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> exchangeInteger(QWidget *edit, int minimum, int maximum)
{
    auto *line = qobject_cast<QLineEdit *>(edit);
    // A widget that is not a QLineEdit counts as holding no integer.
    const std::optional<int> value = line ? parseDialogInteger(line->text()) : std::nullopt;
    QString problem;
    if (!value)
        problem = loadString(kNotAnInteger);
    else if (*value < minimum || *value > maximum)
        problem = loadString(kIntegerOutOfRange).arg(minimum).arg(maximum);
    if (problem.isEmpty())
        return value;
    reportMessage({UserMessage::Icon::Warning, QLatin1String(kProductShortName), problem}, edit);
    edit->setFocus();
    if (line)
        line->selectAll();
    return std::nullopt;
}

} // namespace zumvo
