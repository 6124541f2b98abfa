/*
 * Creates the alarm scheme dialog from the shared components and registers that creator by class
 * name. Alarm analysis is required and its absence gives null, while a missing login passes on as
 * null device information.
 */
#include "gui/app/QAlarmSchemeModules.h"

#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/alarmscheme/QAlarmSchemeMainDlg.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateAlarmSchemeModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Components() || !pApp->Components()->AlarmAnalyse()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "alarm schemes: no alarm analysis component");
        return nullptr;
    }
    // The component is looked at through a cast, so a missing login component and one of another
    // type both end as a null pLogin.
    auto* pLogin = pApp->LoginComponent()
                       ? dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component())
                       : nullptr;
    auto* pModule = new QAlarmSchemeMainDlg(pParent);
    // Init's result is not consulted, so from here on the dialog is returned whatever it reports.
    pModule->Init(pLogin ? pLogin->OwnDeviceInfo() : nullptr, pApp->Components()->AlarmAnalyse(),
                  pApp->Entity(), pApp->Components()->TreeWorker());
    // The link-video page lists the linked cameras' presets.
    pModule->SetPtzComponent(pApp->Components()->Ptz());
    return pModule;
}

void RegisterAlarmSchemeModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QAlarmSchemeMainDlg"),
                                         &CreateAlarmSchemeModule);
}

}  // namespace GXM
