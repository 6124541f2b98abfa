/*
 * Builds the record query page for the shell and enters its creator function in the
 * QModuleCreators table. The page's parts are gathered and checked first, so a missing one gives
 * null before any widget exists.
 */
#include "gui/app/QQueryModules.h"

#include "Src/IRWSDKGeneral.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/modules/playback/QRecordQueryPage.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QWidget* CreateRecordQueryModule(QKVAClientApp* pApp, QWidget* pParent)
{
    if (!pApp || !pApp->Entity() || !pApp->LoginComponent() || !pApp->Components())
        return nullptr;
    auto* pLogin = dynamic_cast<CLoginOperation*>(pApp->LoginComponent()->Component());
    IDeviceInfoComponent* pInfo = pLogin ? pLogin->OwnDeviceInfo() : nullptr;
    auto* pTree = pLogin ? dynamic_cast<CTreeDataManager*>(pLogin->OwnTreeData()) : nullptr;
    if (!pInfo || !pTree || !pApp->Components()->OprLog())
        return nullptr;
    // Done before InitComponents() hands the tree to the page. Without the general component the
    // tree gets no new parser here, and the page is still built.
    if (RWSdk::IRWSDKGeneral* pGeneral = pApp->General())
        pTree->SetGroupParser(pGeneral->GetGroupParser());
    auto* pPage = new QRecordQueryPage(pParent);
    if (pPage->InitComponents(pApp->Entity(), pInfo, pLogin, pApp->Components()->OprLog(), pTree) != 0) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "record query: the page did not start");
        // Deleted by hand, as the page would otherwise stay behind as a child of pParent.
        delete pPage;
        return nullptr;
    }
    return pPage;
}

void RegisterQueryModules()
{
    QModuleCreators::Instance().Register(QStringLiteral("GXM::QQueryRecordCtrl"), &CreateRecordQueryModule);
}

}  // namespace GXM
