#pragma once

#include <QString>
#include <QStringList>

namespace zumvo {

// Turns a filter of the string table ("Text Files (*.txt)|*.txt|All Files|*.*||") into
// the name filters of a Qt file dialog ("Text Files (*.txt)", "All Files (*)").
QStringList qtFileFilters(const QString &tableFilter);

} // namespace zumvo
