#pragma once

// The alarm centre and the linkage window logged in to the platform
// simulator with the demo site and its alarm server, through the SDK's
// modules and the real alarm analysis component.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"

#include <QWebView>

class QWidget;
class QStringList;

namespace alarmtest {

// Right-clicks the widget and picks the menu's entries in turn by their texts, as an
// operator with the keyboard while the menu runs its own loop; how many were picked.
int ChooseFromContextMenu(QWidget* pTarget, const QStringList& path);

using InitDone = gui_test::ClientInitDone;

// The wanted-vehicle window's picture view, as the web view plug-in made it.
inline QWebView* PictureView(const GXM::QAlarmManageBayPicShowDlg* pDlg, int n)
{
    return qobject_cast<QWebView*>(pDlg->View(n));
}

class AlarmCentreSim : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The platform is up and holds the demo site; the client is not logged in yet.
    virtual void BeforeLogIn() {}

    // The demo alarm the server pushes: motion on the reception camera.
    platformsim::SimAlarmServer::Alarm Motion(const std::string& strId) const;
    // Once the analysis has read the demo scheme, one motion alarm pushed
    // reaches the centre's table.
    bool WaitForFirstReport();

    platformsim::PlatformSim m_sim;
    platformsim::SimAlarmServer m_ads;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    GXM::CAlarmAnalyseInstance m_alarmHolder;
    GXM::IAlarmAnalyse* m_alarm = nullptr;
    InitDone m_steps;
    // The questions and notices of the centre and the linkage window.
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    std::unique_ptr<GXM::QAlarmManageCtrl> m_centre;
    std::unique_ptr<GXM::QAlarmLinkCtrl> m_link;
};

}  // namespace alarmtest
