#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zumvo {

// Turns a filter of the string table ("Text Files (*.txt)|*.txt|All Files|*.*||") into
// the name filters of a Qt file dialog ("Text Files (*.txt)", "All Files (*)").
QStringList qtFileFilters(const QString &tableFilter);

// The extension of a Qt name filter's first pattern ("csv" for "CSV (*.csv)"), empty when
// it has none.
QString filterSuffix(const QString &qtFilter);
// The report filters of the Save as dialog: text and CSV, then JSON.
QStringList reportFileFilters();
// The Save as dialog of a page's report (the extension following the chosen filter): the
// chosen name as the file system spells it, or an empty text.
QString askReportFileName(QWidget *parent);

} // namespace zumvo
