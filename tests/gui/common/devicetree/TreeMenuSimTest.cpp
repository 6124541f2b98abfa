// The alarm-output entries of a device and its device information, read
// through the components of a client logged in to the simulator, with the
// device on the simulated device server.
#include <QImage>
#include <QSignalSpy>

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>

#include "../GuiTestSupport.h"
#include "DmsLoginTest.h"
#include "client/components/IPtzListener.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/TreeItem.h"
#include "platformsim/DeviceServerInfo.h"

using namespace GXM;
using namespace GXM::DeviceTree;

namespace devicetree_test {

namespace {

// DEV4: seven alarm outputs the user may switch, one he may not, and three
// power and environment channels (a door, a light, a sensor that is no output).
// Rights are written in base 2: 10000000 is the alarm-output right.
const char kAlarmOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV4"/><Device id="DEV5"/></Department>
<Devices>
  <Device id="DEV4" type="196609" name="Alarm host" status="1" sn="SN-DEV4">
    <UnitNodes type="4" index="0" channelnum="8">
      <Channel id="DEV4$4$0$0" name="Siren north" channelType="0" rights="10000000"/>
      <Channel id="DEV4$4$0$1" name="Out &amp; about, the relay of the yard gate and its lamps" channelType="0" rights="10000000"/>
      <Channel id="DEV4$4$0$2" name="Relay 3 with a name far too long for any menu" channelType="0" rights="1"/>
      <Channel id="DEV4$4$0$3" name="Relay 4" channelType="0" rights="10000001"/>
      <Channel id="DEV4$4$0$4" name="Relay 5" channelType="0" rights="10000000"/>
      <Channel id="DEV4$4$0$5" name="Relay 6" channelType="0" rights="10000000"/>
      <Channel id="DEV4$4$0$6" name="Relay 7" channelType="0" rights="10000000"/>
      <Channel id="DEV4$4$0$7" name="Relay 8" channelType="0" rights="10000000"/>
    </UnitNodes>
    <UnitNodes type="10" index="0" channelnum="3">
      <Channel id="DEV4$10$0$0" name="Door" channelType="1850" rights="1"/>
      <Channel id="DEV4$10$0$1" name="Light" channelType="1851" rights="1"/>
      <Channel id="DEV4$10$0$2" name="Smoke" channelType="1870" rights="1"/>
    </UnitNodes>
  </Device>
  <Device id="DEV5" type="196609" name="Quiet host" status="1" sn="SN-DEV5">
    <UnitNodes type="10" index="0" channelnum="2">
      <Channel id="DEV5$10$0$0" name="&lt;b&gt;D&lt;/b&gt;" channelType="1850" rights="1"/>
      <Channel id="DEV5$10$0$1" name="Humidity" channelType="1900" rights="1"/>
    </UnitNodes>
  </Device>
  <Device id="DEV6" type="196609" name="Empty host" status="1"/>
</Devices></Organization>)";

// The entry texts in order, with "-" added to a disabled one, so that one list comparison checks
// both text and state.
QStringList Texts(const QMenu* pMenu)
{
    QStringList texts;
    for (const QAction* pAction : pMenu->actions())
        texts << pAction->text() + (pAction->isEnabled() ? "" : "-");
    return texts;
}

// Keeps the last device information answer; the other callbacks of the interface just return 0.
class InfoAnswers : public IPtzListener {
public:
    int OnRightGrabed(const char*, const char*, const char*, const char*) override { return 0; }
    int OnQueryPrePoint(IPtzComponent*) override { return 0; }
    int OnQueryCruise(IPtzComponent*) override { return 0; }
    int OnPtzAutoUnlock(const char*) override { return 0; }
    int OnPtzLockResult(int, const char*, const char*, int) override { return 0; }
    int OnPtzLockByUser(int, const char*) override { return 0; }
    int OnPrepointOperResult(const char*, const char*, int, int, int, const char*) override { return 0; }
    int OnCruiseOperResult(const char*, int, int) override { return 0; }
    int OnQuerySitInfoResult(const char*, int, int, int, int, int) override { return 0; }
    int OnDeviceInfoResult(DeviceInfoMsg_s* pInfo, int nResult) override
    {
        // The fields are written under the mutex and the flag is set last, so whoever sees the
        // flag finds the answer complete. An answer without a record leaves both strings empty.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strDevId = pInfo != nullptr ? pInfo->szDevId : "";
        m_strModel = pInfo != nullptr ? pInfo->szModel : "";
        m_nResult = nResult;
        m_bAnswered = true;
        return 0;
    }
    int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s*, int) override { return 0; }
    int OnDeviceOperationResult1(int) override { return 0; }
    int OnDeviceOperationResult2(int) override { return 0; }
    int OnDeviceOperationResult3(int) override { return 0; }
    int OnDeviceOperationResult4(int) override { return 0; }
    int OnDeviceOperationResult5(int) override { return 0; }
    int OnDeviceOperationResult6(int) override { return 0; }
    int OnDeviceOperationResult7(int) override { return 0; }

    std::mutex m_mutex;
    std::atomic<bool> m_bAnswered{false};
    // Not 0 before the first answer, so a check for success cannot pass on an untouched object.
    int m_nResult = -100;
    std::string m_strDevId;
    std::string m_strModel;
};

// Logs a client in to the simulators with the organisation above and gives its device component to
// a menu.
class AlarmMenuSim : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in a called function returns only from that function. The wrapper
        // stops SetUp as well, so nothing goes on with half-started simulators.
        ASSERT_NO_FATAL_FAILURE(StartSims(kAlarmOrg, {"DEV4", "DEV5", "DEV6"}));
        // Lets the simulated server answer information requests from the attributes m_sim holds
        // for the device. This is in place before the log-in.
        platformsim::InstallDeviceInfo(
            m_dms,
            [this](const std::string& strId, std::map<std::string, std::string>& attrs,
                   std::map<int, int>& channels) { return m_sim.DeviceAttributes(strId, attrs, channels); });
        ASSERT_NO_FATAL_FAILURE(LogIn("DEV4$4$0$0"));
        m_menu.SetDeviceInfo(m_pDevice);
    }
    QDevTreeMenu m_menu;
};

}  // namespace

TEST_F(AlarmMenuSim, FiveOutputsThenMoreAndDoorsOpenOnly)
{
    // Of the eight outputs "Relay 3" lacks the alarm-output right: its mask is 1, while 10000001
    // has the needed bit set. Seven remain, of which five are listed. The other two, the door and
    // the light are not listed here, and "More..." makes the sixth entry.
    m_menu.CreateAlarmOutMenu("DEV4", true);
    const QStringList texts = Texts(&m_menu);
    ASSERT_EQ(6, texts.size()) << texts.join("; ").toStdString();
    // The second entry is left out of this comparison because where its name is cut depends on the
    // font; it is checked separately.
    EXPECT_EQ((QStringList{"Siren north", "Relay 4", "Relay 5", "Relay 6", "More..."}),
              QStringList(texts).mid(0, 1) + texts.mid(2));
    // An outside name: cut at its end in the menu's font, its ampersand shown as one.
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Out && abou"))) << texts[1].toStdString();
    // 0x2026 is the ellipsis character that marks a shortened name. In the check above, "&&" is
    // how Qt writes a literal ampersand in a menu text.
    EXPECT_TRUE(texts[1].endsWith(QChar(0x2026))) << texts[1].toStdString();
    EXPECT_EQ(MenuId::kAlarmMore, QDevTreeMenu::EntryId(m_menu.actions().last()));
    // Each output switches both ways, by the channel id its entry carries.
    QMenu* pSub = m_menu.actions()[3]->menu();
    // Entry 3 is "Relay 5", channel 4: with channel 2 left out, the entries 0 to 3 are the
    // channels 0, 1, 3 and 4. The id checked below would be wrong if it were taken from the
    // position in the menu.
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ((QStringList{"Open", "Close"}), Texts(pSub));
    auto* pClose = dynamic_cast<QAlarmLinkAction*>(pSub->actions()[1]);
    ASSERT_NE(nullptr, pClose);
    EXPECT_EQ(QStringLiteral("DEV4$4$0$4"), pClose->GetChnlId());

    // As the user sees it: the entries drawn, one row each.
    m_menu.popup(QPoint(20, 20));
    ASSERT_TRUE(guitest::WaitFor([&] { return m_menu.isVisible(); }, 60000));
    const QImage shot = guitest::Grab(&m_menu, QStringLiteral("devicetree_alarm_output_menu"));
    const QRect row = m_menu.actionGeometry(m_menu.actions()[0]);
    // Sampled near the bottom edge in the middle of the width, away from the text of the first
    // entry.
    const QColor background = shot.pixelColor(shot.width() / 2, shot.height() - 2);
    // Counts the pixels of the first row that are not close to the background. An entry without
    // drawn text would leave almost none.
    int nInk = 0;
    for (int x = row.left(); x < row.right(); ++x)
        for (int y = row.top(); y < row.bottom(); ++y)
            nInk += !guitest::Near(shot.pixelColor(x, y), background, 60);
    EXPECT_GT(nInk, 20) << "the first output's name is drawn";
    EXPECT_GE(shot.height(), 6 * row.height());
    m_menu.hide();

    // Offline: listed, not enabled.
    m_menu.CreateAlarmOutMenu("DEV4", false);
    // Creating the menu again replaces the earlier entries, so the same object serves for each
    // case in this test.
    for (const QString& strText : Texts(&m_menu))
        EXPECT_TRUE(strText.endsWith('-')) << strText.toStdString();

    // A door opens only, a name with markup is shown as it is, outside the range is left out.
    m_menu.CreateAlarmOutMenu("DEV5", true);
    ASSERT_EQ((QStringList{"<b>D</b>"}), Texts(&m_menu)) << Texts(&m_menu).join("; ").toStdString();
    // The door's type 1850 is listed and the 1900 of the same unit is not. A door gets no "Close"
    // entry, unlike an alarm output.
    EXPECT_EQ((QStringList{"Open"}), Texts(m_menu.actions()[0]->menu()));
    m_menu.CreateAlarmOutMenu("DEV6", true);
    // A device without channels gives one disabled entry in place of an empty menu, and an unknown
    // device id gives the same.
    EXPECT_EQ((QStringList{"No Alarm output chanel-"}), Texts(&m_menu));
    m_menu.CreateAlarmOutMenu("NO-SUCH", true);
    EXPECT_EQ((QStringList{"No Alarm output chanel-"}), Texts(&m_menu));
}

TEST_F(AlarmMenuSim, LongNamesElidedAndSwitchesSignalledById)
{
    m_menu.CreateAlarmOutMenu("DEV4", true);
    // "&&" is drawn as one character, so it is reduced to one before the width is measured.
    for (const QAction* pAction : m_menu.actions())
        EXPECT_LE(QFontMetrics(m_menu.font()).horizontalAdvance(QString(pAction->text()).replace("&&", "&")),
                  QDevTreeMenu::kAlarmNameWidth);

    // Stands in for the user: RunMenu does not show the menu but returns the entry with the id
    // m_nPick. m_nNth, counted from 0, says which one when several submenus have it.
    struct Picking : QDevTreeRClickAction {
        int m_nPick = -1;
        int m_nNth = 0;
        QAction* RunMenu() override
        {
            // n goes down only on an entry whose id fits, because the test before it cuts the
            // expression short. With m_nNth = 1 the first "Close" is passed over and the second,
            // that of the second output, is returned.
            int n = m_nNth;
            for (QAction* pEntry : GetMenu()->actions())
                if (pEntry->menu() != nullptr)
                    for (QAction* pSub : pEntry->menu()->actions())
                        if (QDevTreeMenu::EntryId(pSub) == m_nPick && n-- == 0)
                            return pSub;
            // Entries of the top level are tried last. "More..." has no submenu and is found here;
            // if nothing fits, null means no choice.
            for (QAction* pEntry : GetMenu()->actions())
                if (QDevTreeMenu::EntryId(pEntry) == m_nPick)
                    return pEntry;
            return nullptr;
        }
    } action;
    // A window that does nothing, there only because the action needs one to talk to.
    struct Org : IDevTreeActionWnd {
        QDeviceTreeCtrl* GetTreeCtrl() const override { return nullptr; }
        void SetShowIp(bool) override {}
        void SetSortOrder(int) override {}
        void RefreshTree(bool) override {}
        void AddToFavourite(const TreeItemType&, const QString&, const std::string&, int) override {}
        void DeleteCurrentItem() override {}
        void EditItem(TreeItem*) override {}
        void AddItemsToFavourite(const QList<std::string>&) override {}
    } org;
    action.SetDeviceInfo(m_pDevice);
    // The context and the alarm-output mode are set before the first right-click, which builds its
    // menu from them.
    action.SetActionContext(&org, nullptr, nullptr);
    action.SetAlarmOutMode(true);
    QSignalSpy link(&action, &QDevTreeRClickAction::sgnDoAlarmLinkAction);
    QSignalSpy more(&action, &QDevTreeRClickAction::sgnAlarmLinkActionMore);
    TreeItem device(nullptr, nullptr);
    device.SetType(TREE_TYPE_DEVICE);
    device.SetId("DEV4");
    device.SetStatus(1);
    device.SetSn("SN-DEV4");
    // The second "Close" belongs to the second output, channel 1. The next click takes the first
    // "Open", channel 0.
    action.m_nPick = MenuId::kAlarmClose;
    action.m_nNth = 1;
    action.OnDevTreeItemRc(&device, &org);
    action.m_nPick = MenuId::kAlarmOpen;
    action.m_nNth = 0;
    action.OnDevTreeItemRc(&device, &org);
    // m_nNth has no effect on an entry of the top level.
    action.m_nPick = MenuId::kAlarmMore;
    action.OnDevTreeItemRc(&device, &org);
    // Each signal carries the channel id and true for open, false for close. "More..." has its own
    // signal with the device id, so the link count stays at two.
    ASSERT_EQ(2, link.size());
    EXPECT_EQ(QStringLiteral("DEV4$4$0$1"), link[0][0].toString());
    EXPECT_FALSE(link[0][1].toBool());
    EXPECT_EQ(QStringLiteral("DEV4$4$0$0"), link[1][0].toString());
    EXPECT_TRUE(link[1][1].toBool());
    ASSERT_EQ(1, more.size());
    EXPECT_EQ(QStringLiteral("DEV4"), more[0][0].toString());
    EXPECT_EQ(QStringLiteral("SN-DEV4"), action.GetDevSn());
}

TEST_F(AlarmMenuSim, DeviceInformationAnswersForTheRightClickedDevice)
{
    InfoAnswers answers;
    int nId = 0;
    // The component fills nId, which is the handle for taking the listener out again.
    ASSERT_EQ(0, m_ptz->AddListener(&answers, nId));
    auto ask = [&](const char* pszDevice, const char* pszSn) {
        // Cleared before the request, as otherwise the answer to an earlier one would end the wait
        // at once.
        answers.m_bAnswered = false;
        // A request number on success.
        EXPECT_GE(m_ptz->GetDeviceInfo(pszDevice, pszSn), 0);
        return guitest::WaitFor([&] { return answers.m_bAnswered.load(); }, 20000);
    };
    const bool bKnown = ask("DEV4", "SN-DEV4");
    std::string strDevId, strModel;
    int nKnownResult = 0;
    {
        // Copied before the second request, whose answer overwrites the same fields.
        std::lock_guard<std::mutex> lock(answers.m_mutex);
        strDevId = answers.m_strDevId;
        strModel = answers.m_strModel;
        nKnownResult = answers.m_nResult;
    }
    const bool bUnknown = ask("DEV9", "");
    // Comes before the ASSERT lines: one of them could leave the test early, and the component
    // would keep a pointer to a listener that no longer exists.
    m_ptz->RemoveListener(nId);
    ASSERT_TRUE(bKnown);
    EXPECT_EQ(0, nKnownResult);
    EXPECT_EQ("DEV4", strDevId);
    EXPECT_EQ("SIM-1", strModel);
    // DEV9 is not in the organisation, yet an answer has to come; a refusal is a result other than
    // 0, not silence.
    ASSERT_TRUE(bUnknown);
    EXPECT_NE(0, answers.m_nResult) << "a device the platform does not know is refused";
}

// The demo site: every device answers its information through the device
// server, every camera carries the extension its information dialog reads.
class DemoSiteSim : public gui_test::DmsLoginTest {};

TEST_F(DemoSiteSim, DeviceAndChannelInformationAnswer)
{
    ASSERT_NO_FATAL_FAILURE(StartDemoSite());
    ASSERT_NO_FATAL_FAILURE(LogIn("DEMO-NVR-01$1$0$0"));

    // A new listener for each device, so an answer cannot be mistaken for that of the device
    // before it.
    for (const std::string& strDevice : m_sim.DeviceIds()) {
        SCOPED_TRACE(strDevice);
        InfoAnswers answers;
        int nId = 0;
        ASSERT_EQ(0, m_ptz->AddListener(&answers, nId));
        EXPECT_GE(m_ptz->GetDeviceInfo(strDevice.c_str(), ""), 0);
        const bool bAnswered = guitest::WaitFor([&] { return answers.m_bAnswered.load(); }, 20000);
        // Taken out before the check that may return, since answers ends with this pass of the
        // loop.
        m_ptz->RemoveListener(nId);
        ASSERT_TRUE(bAnswered);
        EXPECT_EQ(0, answers.m_nResult);
        EXPECT_EQ(strDevice, answers.m_strDevId);
    }
    for (const char* pszChannel : {"DEMO-NVR-01$1$0$0", "DEMO-IPC-02$1$0$1", "DEMO-PTZ-01$1$0$0"}) {
        ChannelInfo channel;
        // The extension is read from the client's channel record, without a listener or a wait. It
        // has to carry the resource type, and the word "Password" must not appear anywhere in it.
        ASSERT_EQ(0, m_pDevice->GetChannelBaseInfo(pszChannel, channel)) << pszChannel;
        EXPECT_NE(std::string::npos, channel.m_strExt.find("<ResType>1</ResType>")) << pszChannel;
        EXPECT_EQ(std::string::npos, channel.m_strExt.find("Password")) << pszChannel;
    }
}

}  // namespace devicetree_test
