#pragma once

// What the suites of a module opened from its home tile share: the simulator
// with one account and a site, the message boxes answered and recorded, the
// built-in modules registered, and the shell logged in.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>

#include <string>

#include "AppTestSupport.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"

namespace apptest {

class ShellModuleTest : public ::testing::Test {
protected:
    // The simulator serving strOrg to admin with the password, media from strMediaUrl.
    void StartShellSim(const std::string& strPassword, const std::string& strOrg,
                       const std::string& strMediaUrl)
    {
        m_strPassword = strPassword;
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", strPassword);
        ASSERT_TRUE(m_sim.SetOrganisation(strOrg));
        m_sim.SetMediaUrl(strMediaUrl);
        GXM::RegisterBuiltInModules();
    }
    void TearDown() override
    {
        for (const char* pszClass : {"GXM::QEmapCtrl", "GXM::QTalkMonitorCtrl", "GXM::QRealMonitorCtrl"})
            GXM::QModuleCreators::Instance().Unregister(pszClass);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // The shell's boxes drawn, answered OK and recorded in m_boxes.
    void AnswerBoxes(GXM::QKVAClientApp& app)
    {
        app.PageServices().SetAnswerer(guitest::AsOperator([this](QMessageBoxEx& box) {
            m_boxes << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        }));
    }
    // Logs the shell in as admin and clicks the home tile nTile of the basic row.
    void LogInAndOpen(GXM::QKVAClientApp& app, unsigned int nTile)
    {
        AnswerBoxes(app);
        app.SetArguments({"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w",
                          QString::fromStdString(m_strPassword)});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(nTile)) << "tile " << nTile;
    }

    ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    QStringList m_boxes;
    std::string m_strPassword;
};

}  // namespace apptest
