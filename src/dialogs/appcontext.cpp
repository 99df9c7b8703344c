#include "dialogs/appcontext.h"

#include "engine/enginetext.h"

#include <QByteArray>
#include <QString>

namespace zumvo {
namespace {

bool engineTextFromTables(int id, std::string &text)
{
    const QByteArray key = QByteArray::number(id);
    const QString value = qtTrId(key.constData());
    if (value == QLatin1String(key))
        return false;
    text = value.toStdString();
    return true;
}

} // namespace

AppContext::AppContext(bool batchRun)
    : batch(batchRun)
{
    setEngineTextLookup(&engineTextFromTables);
}

AppContext::~AppContext()
{
    setEngineTextLookup(nullptr);
}

} // namespace zumvo
