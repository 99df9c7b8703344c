#include "dialogs/filefilter.h"

#include "results/filenames.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace zumvo {

QStringList qtFileFilters(const QString &tableFilter)
{
    const QStringList parts = tableFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        if (name.isEmpty())
            break;
        // Qt reads the patterns from the parentheses, separated by spaces.
        const qsizetype open = name.indexOf(QLatin1Char('('));
        if (open > 0)
            name = name.left(open).trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) // every file, with or without a dot
                p = QStringLiteral("*");
        }
        filters.append(name + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters;
}

QString filterSuffix(const QString &qtFilter)
{
    const qsizetype star = qtFilter.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    qsizetype end = star + 2;
    while (end < qtFilter.size() && qtFilter[end] != u' ' && qtFilter[end] != u')')
        ++end;
    return qtFilter.mid(star + 2, end - star - 2);
}

QStringList reportFileFilters()
{
    return qtFileFilters(loadString(110)) + qtFileFilters(loadString(21534));
}

QString askReportFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = reportFileFilters();
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(filterSuffix(filters.value(0)));
    // A name typed without extension gets the one of the chosen filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &f) { dialog.setDefaultSuffix(filterSuffix(f)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The dialog is gone from the screen before the report is written.
    QCoreApplication::processEvents();
    return resolveChosenFileName(dialog.selectedFiles().constFirst());
}

} // namespace zumvo
