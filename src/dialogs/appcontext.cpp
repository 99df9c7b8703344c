#include "dialogs/appcontext.h"

#include "engine/enginetext.h"
#include "texts/texts.h"

namespace zumvo {

AppContext::AppContext(bool batchRun)
    : batch(batchRun)
{
    installEngineTexts();
}

AppContext::~AppContext()
{
    setEngineTextLookup(nullptr);
}

} // namespace zumvo
