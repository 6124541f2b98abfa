#include "gui/common/listeners/QClientInitListener.h"

#include <QCoreApplication>

#include <cstring>

namespace GXM {

int QClientInitListener::OnInitStatus(IClientInitListener*, int nPercent, const char* szStatus, int nResult)
{
    const bool bInitOk = szStatus != nullptr && std::strcmp(szStatus, "Client Init OK") == 0;
    QString strText;
    if (szStatus != nullptr && *szStatus != '\0')
        strText = QCoreApplication::translate("QClientInitCtrl", szStatus);
    emit sgnInitStatus(nPercent, strText, bInitOk, nResult);
    return 0;
}

int QClientInitListener::OnCmsDisconnect()
{
    emit sgnCmsDisconnected();
    return 0;
}

int QClientInitListener::OnCmsReconnect()
{
    emit sgnCmsReConnected();
    return 0;
}

}  // namespace GXM
