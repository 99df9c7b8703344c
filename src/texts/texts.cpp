/*
 * Looks up numbered texts through Qt's id-based translation, where an id that has no text comes
 * back as its own digits, and passes the same lookup to the engine.
 */
#include "texts/texts.h"

#include "engine/enginetext.h"

#include <QByteArray>
#include <QCoreApplication>

namespace zumvo {

QString loadString(int id)
{
    return qtTrId(QByteArray::number(id).constData());
}

QString loadStringOrEmpty(int id)
{
    const QString text = loadString(id);
    return text == QString::number(id) ? QString() : text;
}

namespace {

bool engineTextFromTables(int id, std::string &text)
{
    const QString value = loadString(id);
    // False tells the engine that no table has this id.
    if (value == QString::number(id))
        return false;
    text = value.toStdString();
    return true;
}

} // namespace

void installEngineTexts()
{
    setEngineTextLookup(&engineTextFromTables);
}

QString errorCaption()
{
    return loadString(116) + QLatin1String(kProductShortName);
}

QString detailsCaption()
{
    return loadString(118) + QLatin1String(kProductTitle);
}

} // namespace zumvo
