#pragma once
// The TV-wall module logged in to the platform simulator with the demo site
// and its control-room wall: the fixture the module's suites share.
#include <gtest/gtest.h>

// Before the client's records, which share a name with one of the platform's.
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/further/CFLCuGetTVWallList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <mutex>

#include "client/components/CTVMatrixTaskInstance.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "gui/modules/tvwall/MatrixStepModel.h"
#include "gui/modules/tvwall/QListShowArea.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/support/ClientLoginTest.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimTvWallDemo.h"
#include "support/UserFolders.h"

namespace tvwall_test {

using namespace GXM;

const char* const kLane1 = "DEMO-ENC-01$1$0$0";
const char* const kLane2 = "DEMO-ENC-01$1$0$1";
const char* const kSentry = "DEMO-ENC-01$1$0$2";

// The shipped settings, read once per process: the demo decoder splits its screens.
inline void LoadShippedAbilities()
{
    static kva_test::UserFolders* s_pFolders = nullptr;
    if (s_pFolders != nullptr)
        return;
    s_pFolders = new kva_test::UserFolders;
    QFile::remove(QAppPaths::SettingsFile());
    QDir().mkpath(QFileInfo(QAppPaths::SettingsFile()).path());
    QFile::copy(QString(KVA_SOURCE_DIR) + "/gui/app/Localcfg.ini", QAppPaths::SettingsFile());
    LoadTVWallAbilityCfg();
}

// Test page services that keep the text of every question in the order asked,
// those of windows of no page included (while a BoxAnswers lives).
class WallServices : public guitest::TestPageServices {
public:
    GXM::Answer Ask(QWidget* pParent, const QString& strText, GXM::Buttons buttons) override
    {
        m_asked << strText;
        return TestPageServices::Ask(pParent, strText, buttons);
    }
    QStringList m_asked;
};

// The questions asked while this lives, each answered as told (OK unless told otherwise).
class BoxAnswers {
public:
    explicit BoxAnswers(WallServices& services)
        : m_services(services),
          m_nFirst(services.m_asked.size()),
          m_program(guitest::AsOperator([this](QMessageBoxEx& box) {
              m_services.m_asked << box.m_txtMsg->text();
              return m_answer;
          }))
    {
    }
    ~BoxAnswers() { m_services.AnswerAllWith(Answer::Ok); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    QStringList Texts() const { return m_services.m_asked.mid(m_nFirst); }
    void Clear() { m_nFirst = m_services.m_asked.size(); }
    void AnswerWith(Answer answer)
    {
        m_answer = answer;
        m_services.AnswerAllWith(answer);
    }

private:
    WallServices& m_services;
    int m_nFirst;
    Answer m_answer = Answer::Ok;
    // The program's services of the windows of no page, whose boxes are drawn.
    guitest::ProgramServices m_program;
};

class TVWallSim : public gui_test::ClientLoginTest {
protected:
    void SetUp() override
    {
        LoadShippedAbilities();
        ASSERT_NO_FATAL_FAILURE(StartDemoSim());
        platformsim::InstallDemoTvWall(m_sim.Groups());
        ConfigureWall();
        ASSERT_NO_FATAL_FAILURE(LogIn(false));
        m_wall = m_holder.CreateTVMatrixTaskInstance();
        ASSERT_EQ(0, m_wall->Init(m_init, m_entity.get(), DeviceInfo()));
        m_page = MakePage();
    }
    void TearDown() override
    {
        m_second.reset();
        m_page.reset();
        if (m_wall)
            m_wall->UnInit();
        ClientLoginTest::TearDown();
    }
    virtual void ConfigureWall() {}

    std::unique_ptr<QTVMatrixTaskCtrl> MakePage()
    {
        std::unique_ptr<QTVMatrixTaskCtrl> pPage(new QTVMatrixTaskCtrl(nullptr, 0));
        AttachPageServices(pPage.get(), m_services);
        guitest::OrganisationBuilds builds(pPage->Editor()->Tree()->TreeCtrl());
        EXPECT_EQ(0, pPage->Init(m_wall, DeviceInfo(), m_entity.get(), nullptr));
        EXPECT_TRUE(live_test::Show(*pPage, 1280, 760));
        // The editor's tree shows what the device information holds, then its own organisation answer.
        EXPECT_TRUE(builds.WaitForFirst());
        return pPage;
    }
    QSetMatrixTaskDlg* Editor() const { return m_page->Editor(); }
    QGraphicConfigWnd* Model() const { return Editor()->Graphic(); }
    // A screen's layout as the task's draft holds it; none for a screen it does not know.
    static const BandOprTaskInfo& Layout(const QTVMatrixTaskCtrl& page, int nScreen)
    {
        static const BandOprTaskInfo kNone;
        const BandOprTaskInfo* pLayout = page.Editor()->Graphic()->Draft().Layout(nScreen);
        return pLayout != nullptr ? *pLayout : kNone;
    }
    const BandOprTaskInfo& Layout(int nScreen) const { return Layout(*m_page, nScreen); }

    bool WallLoaded(QTVMatrixTaskCtrl& page, int nScreens)
    {
        return live_test::WaitFor([&] {
            return page.Editor()->WallCount() == 1 &&
                   page.Editor()->Graphic()->GetScreenDlgCount() == nScreens;
        });
    }
    void Click(const char* pszButton)
    {
        QPushButton* pButton = Editor()->Button(pszButton);
        ASSERT_NE(nullptr, pButton) << pszButton;
        ASSERT_TRUE(pButton->isEnabled()) << pszButton;
        QTest::mouseClick(pButton, Qt::LeftButton);
    }
    void SelectWnd(int nScreen, int nWnd)
    {
        Model()->OnSelectScreen(nScreen, nWnd);
        QCoreApplication::processEvents();
    }
    std::map<std::string, std::vector<std::string>> Shows()
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().wallShows[platformsim::kDemoTvWallId];
    }
    size_t TaskCount()
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().wallTasks[platformsim::kDemoTvWallId].size();
    }
    // A question the platform answers after whatever the client sent before it on the same
    // connection: once it is answered, a request the page would have sent has arrived.
    void RoundTrip()
    {
        const int nBefore = m_sim.CountOf(CFLCuGetTVWallListRequest::kOperation);
        ASSERT_EQ(0, m_wall->QueryTVWallList());
        ASSERT_TRUE(m_sim.WaitForCount(CFLCuGetTVWallListRequest::kOperation, nBefore + 1));
    }
    TreeItem* TreeItemOf(const char* pszId)
    {
        TreeItem* pItem = nullptr;
        live_test::WaitFor([&] { return (pItem = Editor()->Tree()->FindItemById(pszId)) != nullptr; });
        return pItem;
    }

    std::shared_ptr<WallServices> m_services = std::make_shared<WallServices>();
    GXM::CTVMatrixTaskInstance m_holder;
    ITVMatrixTaskComponent* m_wall = nullptr;
    std::unique_ptr<QTVMatrixTaskCtrl> m_page;
    std::unique_ptr<QTVMatrixTaskCtrl> m_second;
};

}  // namespace tvwall_test
