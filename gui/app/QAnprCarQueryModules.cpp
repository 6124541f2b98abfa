#include "gui/app/QAnprCarQueryModules.h"

#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/anpr/QAnprCarQueryCtrl.h"

namespace GXM {

namespace {

QWidget* CreateAnprCarQuery(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    if (!pLogin)
        return nullptr;
    auto* pPage = new QAnprCarQueryCtrl(pParent);
    pPage->InitPage(pApp->Entity(), pLogin, pLogin->OwnDeviceInfo());
    return pPage;
}

}  // namespace

void RegisterAnprCarQueryModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QAnprCarQueryCtrl"), &CreateAnprCarQuery);
}

}  // namespace GXM
