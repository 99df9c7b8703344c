/*
 * Installs the engine text lookup for the context's lifetime and shows messages in boxes unless in
 * batch mode. The destructor sets both hooks back to null.
 */
#include "dialogs/appcontext.h"

#include "dialogs/messages.h"
#include "engine/enginetext.h"
#include "texts/texts.h"

namespace zumvo {

AppContext::AppContext(bool batchRun)
{
    installEngineTexts();
    setBatch(batchRun);
}

AppContext::~AppContext()
{
    setMessagePresenter(nullptr);
    setEngineTextLookup(nullptr);
}

void AppContext::setBatch(bool batchRun)
{
    m_batch = batchRun;
    setMessagePresenter(batchRun ? nullptr : &showMessageBox);
}

} // namespace zumvo
