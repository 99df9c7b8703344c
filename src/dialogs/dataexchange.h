#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace zumvo {

// An integer typed into an edit: optional blanks, an optional sign, decimal digits,
// optional blanks. Anything else (empty, "12abc", out of int range) is no integer.
std::optional<int> parseDialogInteger(const QString &text);

// Reads an integer edit validated to [minimum, maximum]. On bad input it says why
// ("Please enter an integer." or the range message), gives the edit the focus with its
// text selected, and returns nullopt.
std::optional<int> exchangeInteger(QWidget *edit, int minimum, int maximum);

} // namespace zumvo
