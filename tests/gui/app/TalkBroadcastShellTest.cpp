// The talk page opened from its tile in the shell: the broadcast, its list and
// the broadcast tree's checks, and the side's trees and video windows.
#include "TalkShellFixture.h"

using namespace GXM;
using namespace GXM::talk_shell;

namespace {

// A broadcast goes to every listed device with the talk right; the operator listens to one device after the
// other and stops.
TEST_F(TalkShell, ABroadcastReachesEveryDeviceWithTheTalkRight)
{
    ASSERT_TRUE(m_sim.SetOrganisation(kBroadcastSite));
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    EXPECT_TRUE(pPage->findChild<QRadioButton*>("m_pBroadcastRadioBtn")->isChecked());
    QDeviceTreeWndOrg* pTree = pPage->BroadcastTree();
    ASSERT_NE(nullptr, WaitForItem(pTree, "DEV4"));
    QCheckBox* pButton = pPage->AudioBar()->BroadcastButton();
    ASSERT_EQ(pButton, pPage->findChild<QCheckBox*>("m_pBCBtn"));
    EXPECT_TRUE(pButton->isVisible());
    QStringList titles;
    AnswerParameterDialog(app, "8K", "16bits", "G711u", &titles);

    // Nothing listed: the operator is told to choose.
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(QStringList{"Please Select one device!"}, m_boxes);
    EXPECT_FALSE(pButton->isChecked());

    // The offline device is not taken; the others, their boxes clicked, are listed in the order they
    // were checked, and their department's box stays as it was.
    ASSERT_NO_FATAL_FAILURE(ClickCheckBox(pTree, "DEV4"));
    EXPECT_FALSE(Checked(pTree, "DEV4"));
    for (const char* pszId : {"DEV3", "DEV1"}) {
        ASSERT_NO_FATAL_FAILURE(ClickCheckBox(pTree, pszId));
        EXPECT_TRUE(Checked(pTree, pszId)) << pszId;
    }
    EXPECT_FALSE(Checked(pTree, "001"));
    ASSERT_EQ(2, pPage->BroadcastTable()->model()->rowCount());
    EXPECT_EQ("dev3", Cell(pPage, 0, 1).toStdString());
    EXPECT_EQ("dev1", Cell(pPage, 1, 1).toStdString());
    EXPECT_EQ("10.1.0.3", Cell(pPage, 0, 2).toStdString());
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ("Not Opened", Cell(pPage, r, 4).toStdString());

    // Both listed devices' cameras play in the broadcast window, each in a cell of its own.
    QRealPlayWnd* pVideo = pPage->BroadcastVideo();
    ASSERT_NE(nullptr, pVideo);
    for (const char* pszId : {"DEV3", "DEV1"})
        emit pTree->sgnItemDbClicked(pTree->FindItemById(pszId), pTree);
    EXPECT_EQ((QStringList{"DEV3$1$0$0", "DEV1$1$0$0"}), pVideo->Channels());
    ASSERT_TRUE(
        apptest::WaitFor([&] { return pVideo->FrameCount(0) > 5 && pVideo->FrameCount(1) > 5; }, 60000))
        << "the cameras play";

    // Started: both open.
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(QStringList{"Broadcast Setting"}, titles);
    EXPECT_TRUE(pButton->isChecked());
    ASSERT_TRUE(apptest::WaitFor(
        [&] { return Cell(pPage, 0, 4) == "Opened" && Cell(pPage, 1, 4) == "Opened"; }, 20000))
        << Cell(pPage, 0, 4).toStdString() << " / " << Cell(pPage, 1, 4).toStdString();
    EXPECT_EQ(2, SoundValue(pPage, 0));

    // The talk side says the client broadcasts.
    auto* pTalkTab = pPage->findChild<QRadioButton*>("m_pTalkRadioBtn");
    auto* pBCTab = pPage->findChild<QRadioButton*>("m_pBroadcastRadioBtn");
    QTest::mouseClick(pTalkTab, Qt::LeftButton);
    EXPECT_EQ("Client is broadcasting", pPage->StateText().toStdString());
    QTest::mouseClick(pBCTab, Qt::LeftButton);

    // The list cannot change while broadcasting; the check goes back.
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "DEV1", false));
    EXPECT_TRUE(Checked(pTree, "DEV1"));
    EXPECT_EQ(2, pPage->BroadcastTable()->model()->rowCount());
    EXPECT_EQ("Broadcasting,can't add to broadcast list!", m_boxes.value(1).toStdString());

    // Both devices hear the microphone: the peer decodes both talks into its file.
    ASSERT_TRUE(apptest::WaitFor([&] { return FileSize(m_strHeard) > 8000 * 2 * 3; }, 30000))
        << "the peer heard " << FileSize(m_strHeard) << " bytes";
    EXPECT_GT(Level(m_strHeard, 8000), 1000.0) << "the level the devices heard";
    // In the format chosen in the dialog (G.711 mu-law, not the PCM of the defaults): the tone itself.
    EXPECT_GT(ToneShare(m_strHeard, 8000), 0.8) << "the devices heard the microphone's tone";

    // Listening to one device, then to the other: one at a time. The clicked row's device shows in the tree.
    ClickSoundCell(pPage, 1);
    EXPECT_EQ(1, SoundValue(pPage, 1));
    ASSERT_NE(nullptr, pTree->GetCurrentItem());
    EXPECT_EQ("DEV1", pTree->GetCurrentItem()->GetId());
    const long nSecondPlayed = long(zaudio::CSoundMixer::kSampleRate) * zaudio::CSoundMixer::kChannels * 2;
    // The speaker's file as it is written grows by that much (a file begun anew counts from nothing).
    const std::string strPart = m_strPlayed + ".part";
    long nLow = 0;
    const auto playedGrows = [&](long nBytes) {
        nLow = FileSize(strPart);
        return apptest::WaitFor([&] {
            nLow = std::min(nLow, FileSize(strPart));
            return FileSize(strPart) >= nLow + nBytes;
        });
    };
    ASSERT_TRUE(playedGrows(nSecondPlayed))
        << "waited for a second of the first device played; played " << FileSize(strPart) - nLow;
    ClickSoundCell(pPage, 0);
    EXPECT_EQ(1, SoundValue(pPage, 0));
    EXPECT_EQ(2, SoundValue(pPage, 1));
    ASSERT_TRUE(playedGrows(nSecondPlayed / 2))
        << "waited for the other device played; played " << FileSize(strPart) - nLow;
    const QImage shot = pPage->grab().toImage();
    shot.save(QString(KVA_ARTEFACT_DIR) + "/talk-broadcast.png");

    // A listed device going off line leaves the broadcast; back on line it is not asked again.
    ASSERT_GE(m_sim.PushDeviceStatus("DEV3", 2), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return Cell(pPage, 0, 4) == "Device is offline"; }))
        << Cell(pPage, 0, 4).toStdString();
    EXPECT_EQ(0, SoundValue(pPage, 0));
    EXPECT_EQ("Opened", Cell(pPage, 1, 4).toStdString());
    EXPECT_EQ(QStringList{"DEV1$1$0$0"}, pVideo->Channels()) << "the offline device's camera closed";
    ASSERT_GE(m_sim.PushDeviceStatus("DEV3", 1), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return Cell(pPage, 0, 4) == "Fail to open"; }))
        << Cell(pPage, 0, 4).toStdString();
    EXPECT_TRUE(pPage->Session().IsBroadcasting());

    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_FALSE(pPage->Session().IsBroadcasting());
    EXPECT_FALSE(pButton->isChecked());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ("Not Opened", Cell(pPage, r, 4).toStdString());
        EXPECT_EQ(0, SoundValue(pPage, r));
    }

    // What the operator listened to was played: the devices' tone.
    ASSERT_TRUE(zaudio::CSoundMixer::Instance().WaitStopped(5000));
    const std::vector<int16_t> played =
        audio_test::DecodeWithFfmpeg({"-i", m_strPlayed}, zaudio::CSoundMixer::kSampleRate);
    ASSERT_GT(played.size(), size_t(zaudio::CSoundMixer::kSampleRate)) << "a second of sound at least";
    EXPECT_GT(audio_test::Rms(played), 1000.0) << "the level the speaker played";
    app.ExitInstance();
}

// The rights change during a broadcast: it stops and starts again at once, the
// parameters asked again; a device that lost the talk right is not sent and
// says so. The videos open again, but not a camera the user may no longer view.
TEST_F(TalkShell, ARightsChangeStartsTheBroadcastAgain)
{
    ASSERT_TRUE(m_sim.SetOrganisation(kBroadcastSite));
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    QDeviceTreeWndOrg* pTree = pPage->BroadcastTree();
    ASSERT_NE(nullptr, WaitForItem(pTree, "DEV3"));
    QStringList titles;
    AnswerParameterDialog(app, "8K", "16bits", "G711u", &titles);
    for (const char* pszId : {"DEV1", "DEV3"})
        ASSERT_NO_FATAL_FAILURE(ClickCheckBox(pTree, pszId));
    QCheckBox* pButton = pPage->AudioBar()->BroadcastButton();
    QTest::mouseClick(pButton, Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor(
        [&] { return Cell(pPage, 0, 4) == "Opened" && Cell(pPage, 1, 4) == "Opened"; }, 20000))
        << Cell(pPage, 0, 4).toStdString() << " / " << Cell(pPage, 1, 4).toStdString();
    QRealPlayWnd* pVideo = pPage->BroadcastVideo();
    for (const char* pszId : {"DEV1", "DEV3"})
        emit pTree->sgnItemDbClicked(pTree->FindItemById(pszId), pTree);
    ASSERT_EQ((QStringList{"DEV1$1$0$0", "DEV3$1$0$0"}), pVideo->Channels());

    // DEV3's camera loses the talk right and the view right.
    ASSERT_TRUE(m_sim.SetChannelRights("DEV3$1$0$0", 0));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return titles.size() == 2 && Cell(pPage, 0, 4) == "Opened"; }, 20000))
        << titles.size() << " / " << Cell(pPage, 0, 4).toStdString();
    EXPECT_EQ("dev3", Cell(pPage, 1, 1).toStdString());
    EXPECT_EQ("No Right to Talk", Cell(pPage, 1, 4).toStdString());
    EXPECT_TRUE(pPage->Session().IsBroadcasting());
    EXPECT_TRUE(pButton->isChecked());
    // The camera the user may still view plays again; the other's cell says why it stays dark.
    ASSERT_TRUE(apptest::WaitFor([&] { return pVideo->CellNote(1) == "No device right"; }))
        << pVideo->CellNote(1).toStdString();
    EXPECT_EQ(QStringList{"DEV1$1$0$0"}, pVideo->Channels());
    ASSERT_TRUE(apptest::WaitFor([&] { return pVideo->FrameCount(0) > 5; }, 60000)) << "DEV1's camera plays";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/talk-broadcast-rights.png");
    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_FALSE(pPage->Session().IsBroadcasting());
    app.ExitInstance();
}

// A camera renamed on the platform: the cells that play it, in both windows,
// open it again in their places; the other cells, and a change that leaves
// the channel as it was, open nothing again. The platform lost, the trees empty.
TEST_F(TalkShell, ACellWhoseChannelChangedOpensAgain)
{
    ASSERT_TRUE(m_sim.SetOrganisation(kBroadcastSite));
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    QDeviceTreeWndOrg* pBCTree = pPage->BroadcastTree();
    ASSERT_NE(nullptr, WaitForItem(pBCTree, "DEV3"));
    QRealPlayWnd* pBCVideo = pPage->BroadcastVideo();
    for (const char* pszId : {"DEV1", "DEV3"})
        emit pBCTree->sgnItemDbClicked(pBCTree->FindItemById(pszId), pBCTree);
    QTest::mouseClick(pPage->findChild<QRadioButton*>("m_pTalkRadioBtn"), Qt::LeftButton);
    QDeviceTreeWndOrg* pTalkTree = pPage->TalkTree();
    ASSERT_NE(nullptr, WaitForItem(pTalkTree, "DEV1"));
    emit pTalkTree->sgnItemDbClicked(pTalkTree->FindItemById("DEV1"), pTalkTree);
    QRealPlayWnd* pTalkVideo = pPage->TalkVideo();
    ASSERT_TRUE(
        apptest::WaitFor([&] { return pBCVideo->FrameCount(1) > 5 && pTalkVideo->FrameCount(0) > 5; }, 60000))
        << "the cameras play";

    const int nAsked = m_sim.CountOf(CFLCUVideoRequest::kOperation);
    ASSERT_GE(m_sim.PushChannelRenamed("DEV1$1$0$0", "gate"), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return m_sim.CountOf(CFLCUVideoRequest::kOperation) >= nAsked + 2; }))
        << "asked " << m_sim.CountOf(CFLCUVideoRequest::kOperation) - nAsked;
    EXPECT_EQ((QStringList{"DEV1$1$0$0", "DEV3$1$0$0"}), pBCVideo->Channels());
    EXPECT_EQ(QStringList{"DEV1$1$0$0"}, pTalkVideo->Channels());

    // The device renamed, its camera as it was: nothing opens again. Each push is
    // handled after the one before: once a later one shows, the earlier one asked
    // all it was going to.
    const auto renamed = [](QDeviceTreeWndOrg* pTree, const char* pszId, const char* pszName) {
        TreeItem* pItem = pTree->FindItemById(pszId);
        return pItem && pItem->data(0).toString().contains(pszName);
    };
    ASSERT_GE(m_sim.PushDeviceRenamed("DEV1", "north"), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return renamed(pTalkTree, "DEV1", "north"); })) << "DEV1 renamed";
    EXPECT_EQ(nAsked + 2, m_sim.CountOf(CFLCUVideoRequest::kOperation)) << "the other camera stays";
    ASSERT_GE(m_sim.PushDeviceRenamed("DEV3", "south"), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return renamed(pBCTree, "DEV3", "south"); })) << "DEV3 renamed";
    EXPECT_EQ(nAsked + 2, m_sim.CountOf(CFLCUVideoRequest::kOperation)) << "a renamed device opens nothing";

    // The platform lost: no tree shows a device until the organisation comes again.
    EXPECT_EQ(0, pPage->Disable());
    EXPECT_EQ(nullptr, pTalkTree->FindItemById("DEV1"));
    EXPECT_EQ(nullptr, pBCTree->FindItemById("DEV1"));
    EXPECT_FALSE(pPage->AudioBar()->TalkButton()->isEnabled());
    EXPECT_FALSE(pPage->BroadcastTable()->isEnabled());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString()) << "the line says no more";
    EXPECT_EQ(0, pPage->Disable()) << "a second time changes nothing";
    EXPECT_EQ(0, pPage->Enable());
    EXPECT_TRUE(pPage->AudioBar()->TalkButton()->isEnabled());
    EXPECT_TRUE(pPage->BroadcastTable()->isEnabled());
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    EXPECT_NE(nullptr, WaitForItem(pTalkTree, "DEV1"));
    app.ExitInstance();
}

// The broadcast side's tree with check boxes: a checked department lists its
// online devices that can talk, an offline device's check goes back, and an
// unchecked device leaves the list; the tree follows the list.
TEST_F(TalkShell, TheBroadcastTreesChecksFillTheBroadcastList)
{
    ASSERT_TRUE(m_sim.SetOrganisation(kBroadcastSite));
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    GXM::QDeviceTreeWndOrg* pTree = pPage->BroadcastTree();
    ASSERT_TRUE(pTree->isVisible());
    ASSERT_TRUE(apptest::WaitFor([&] { return pTree->FindItemById("DEV4") != nullptr; }));
    auto Listed = [&] {
        QStringList ids;
        for (const auto& e : pPage->BroadcastList())
            ids << QString::fromStdString(e.strDevId);
        return ids.join(',').toStdString();
    };

    // The offline device alone: not taken, its check goes back.
    GXM::TreeItem* pOffline = pTree->FindItemById("DEV4");
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "DEV4", true));
    EXPECT_EQ("", Listed());
    EXPECT_NE(2, pOffline->GetCheckState());

    // A channel of a kind the tree does not show stands for no device: its check goes back.
    GXM::TreeItem* pChannel = pTree->FindItemById("DEV1$1$0$0");
    ASSERT_NE(nullptr, pChannel);
    const TreeItemType kind = pChannel->GetType();
    pChannel->SetType(TreeItemType::Bit(90));
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "DEV1$1$0$0", true));
    EXPECT_EQ("", Listed());
    EXPECT_NE(2, pChannel->GetCheckState());
    // Of a kind it shows, it lists its device.
    pChannel->SetType(kind);
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "DEV1$1$0$0", true));
    EXPECT_EQ("DEV1", Listed());
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "DEV1$1$0$0", false));
    EXPECT_EQ("", Listed());

    // The department's box clicked: every online device the tree shows (those with the talk right), in its
    // order.
    GXM::TreeItem* pSite = pTree->FindItemById("001");
    ASSERT_NE(nullptr, pSite);
    ASSERT_NO_FATAL_FAILURE(ClickCheckBox(pTree, "001"));
    EXPECT_EQ(nullptr, pTree->FindItemById("DEV2"));
    EXPECT_EQ("DEV1,DEV3", Listed());
    // The walk sets every node's check itself: the department's, its online devices'; the offline one's goes
    // back.
    EXPECT_EQ(2, pSite->GetCheckState());
    EXPECT_EQ(2, pTree->FindItemById("DEV1")->GetCheckState());
    EXPECT_EQ(2, pTree->FindItemById("DEV3")->GetCheckState());
    EXPECT_NE(2, pOffline->GetCheckState());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/talk-broadcast-tree.png");

    // The tree's standard menu on its root: the addresses shown instead of the names; the tree,
    // built again, keeps the listed devices checked.
    const QStringList entries = ChooseInTreeMenu(pTree, pSite, "Show Ip");
    EXPECT_TRUE(entries.contains("Sort Up")) << entries.join(", ").toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] {
        TreeItem* pDev1 = pTree->FindItemById("DEV1");
        return pDev1 && pDev1->data(0).toString().contains("10.1.0.1");
    })) << "the devices show their addresses";
    pSite = pTree->FindItemById("001");
    pOffline = pTree->FindItemById("DEV4");
    ASSERT_TRUE(pSite && pOffline);
    EXPECT_EQ("DEV1,DEV3", Listed());
    EXPECT_TRUE(Checked(pTree, "DEV1"));
    EXPECT_TRUE(Checked(pTree, "DEV3"));

    // One device unchecked leaves the list.
    GXM::TreeItem* pDev3 = pTree->FindItemById("DEV3");
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "DEV3", false));
    EXPECT_EQ("DEV1", Listed());
    EXPECT_EQ(1, pPage->BroadcastTable()->model()->rowCount());
    // Checked again, it comes last.
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "DEV3", true));
    EXPECT_EQ("DEV1,DEV3", Listed());
    EXPECT_EQ(2, pDev3->GetCheckState());
    // The department unchecked: nothing listed, no box checked.
    ASSERT_NO_FATAL_FAILURE(CheckInTree(pTree, "001", false));
    EXPECT_EQ("", Listed());
    for (const char* pszId : {"001", "DEV1", "DEV3"})
        EXPECT_FALSE(Checked(pTree, pszId)) << pszId;
    app.ExitInstance();
}

// A department of 60 online devices that can talk, checked: the first 50 in
// the tree's order are listed, the 51st's check goes back with one "full"
// message, and the walk ends there.
TEST_F(TalkShell, ACheckedDepartmentFillsTheBroadcastListUpToFifty)
{
    std::vector<std::string> ids;
    for (int i = 1; i <= 60; ++i)
        ids.push_back((i < 10 ? "DEV0" : "DEV") + std::to_string(i));
    std::vector<SiteDevice> devices;
    for (const std::string& id : ids)
        devices.push_back({id.c_str(), "1", kTalkRight});
    ASSERT_TRUE(m_sim.SetOrganisation(Site(devices)));
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    GXM::QDeviceTreeWndOrg* pTree = pPage->BroadcastTree();
    ASSERT_NE(nullptr, WaitForItem(pTree, "DEV60"));
    GXM::TreeItem* pSite = pTree->FindItemById("001");
    ASSERT_NE(nullptr, pSite);
    std::vector<std::string> order;
    for (int i = 0; i < pSite->childCount(); ++i)
        if (pSite->child(i)->IsDevice())
            order.push_back(pSite->child(i)->GetId());
    ASSERT_EQ(60u, order.size());

    ASSERT_NO_FATAL_FAILURE(ClickCheckBox(pTree, "001"));
    EXPECT_EQ(QStringList{"Broadcast list is full!"}, m_boxes);
    std::vector<std::string> listed;
    for (const auto& e : pPage->BroadcastList())
        listed.push_back(e.strDevId);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 50), listed);
    EXPECT_EQ(50, pPage->BroadcastTable()->model()->rowCount());
    EXPECT_TRUE(Checked(pTree, order[49].c_str()));
    EXPECT_FALSE(Checked(pTree, order[50].c_str())) << "the 51st device's check goes back";
    EXPECT_FALSE(Checked(pTree, order[59].c_str()));
    app.ExitInstance();
}

// The trees' switch: the organisation's tree of the side shown, or the
// favourites on either side. A double click plays the item's camera in the
// side's window, and a right click on a cell closes it.
TEST_F(TalkShell, TheTreesSwitchAndTheirItemsPlay)
{
    ASSERT_TRUE(m_sim.SetOrganisation(kBroadcastSite));
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    auto* pTalkTab = pPage->findChild<QRadioButton*>("m_pTalkRadioBtn");
    auto* pBCTab = pPage->findChild<QRadioButton*>("m_pBroadcastRadioBtn");
    auto* pOrg = pPage->findChild<QRadioButton*>("m_pOrgRadioBtn");
    auto* pFav = pPage->findChild<QRadioButton*>("m_pFavRadioBtn");
    ASSERT_TRUE(pTalkTab && pBCTab && pOrg && pFav);
    EXPECT_NE(nullptr, qobject_cast<QTalkMonitorRightPartWnd*>(pOrg->parentWidget()))
        << "the side switch holds it";
    EXPECT_TRUE(pOrg->isChecked());

    // Each click, the tree that shows.
    struct Step {
        QRadioButton* pClick;
        QWidget* pShown;
    };
    for (const Step& step : {Step{pFav, pPage->FavouriteTree()}, Step{pTalkTab, pPage->FavouriteTree()},
                             Step{pOrg, pPage->TalkTree()}, Step{pBCTab, pPage->BroadcastTree()},
                             Step{pTalkTab, pPage->TalkTree()}}) {
        QTest::mouseClick(step.pClick, Qt::LeftButton);
        EXPECT_TRUE(step.pShown->isVisible()) << step.pClick->objectName().toStdString();
    }

    // The favourites choose no device to talk with: the talk button starts nothing and stays up.
    QTest::mouseClick(pFav, Qt::LeftButton);
    QCheckBox* pTalkButton = pPage->AudioBar()->TalkButton();
    QTest::mouseClick(pTalkButton, Qt::LeftButton);
    EXPECT_FALSE(pTalkButton->isChecked());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join(" | ").toStdString();
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    QTest::mouseClick(pOrg, Qt::LeftButton);

    // A device of the talk tree plays its camera in the talk's one cell; a second replaces it.
    QRealPlayWnd* pTalkVideo = pPage->TalkVideo();
    EXPECT_EQ(1, pTalkVideo->ShownCells());
    QDeviceTreeWndOrg* pTree = pPage->TalkTree();
    ASSERT_NE(nullptr, WaitForItem(pTree, "DEV3"));
    emit pTree->sgnItemDbClicked(pTree->FindItemById("DEV1"), pTree);
    emit pTree->sgnItemDbClicked(pTree->FindItemById("DEV3"), pTree);
    EXPECT_EQ(QStringList{"DEV3$1$0$0"}, pTalkVideo->Channels());
    ASSERT_TRUE(apptest::WaitFor([&] { return pTalkVideo->FrameCount(0) > 5; }, 60000)) << "the camera plays";
    // An offline device plays nothing.
    emit pTree->sgnItemDbClicked(pTree->FindItemById("DEV4"), pTree);
    EXPECT_EQ(QStringList{"DEV3$1$0$0"}, pTalkVideo->Channels());

    // Its cell's menu offers the close; it closes the video.
    QMenu* pMenu = pPage->TalkVideoMenu();
    emit pTalkVideo->SgnCellContextMenu(0, pTalkVideo->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(apptest::WaitFor([&] { return pMenu->isVisible(); }));
    ASSERT_NE(nullptr, pMenu->findChild<QAction*>("CloseVideo"));
    EXPECT_EQ(nullptr, pMenu->findChild<QAction*>("CloseAllVideo")) << "one cell needs no close-all";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->window()->grab().save(QString(KVA_ARTEFACT_DIR) + "/talk-video-menu.png");
    pMenu->findChild<QAction*>("CloseVideo")->trigger();
    pMenu->hide();
    EXPECT_TRUE(pTalkVideo->Channels().isEmpty());

    // A camera kept in the favourites plays in the broadcast window, on the broadcast side.
    QTest::mouseClick(pBCTab, Qt::LeftButton);
    QTest::mouseClick(pFav, Qt::LeftButton);
    QDeviceTreeWndFav* pFavTree = pPage->FavouriteTree();
    ASSERT_TRUE(apptest::WaitFor([&] { return pFavTree->GetRootItem() != nullptr; }));
    pFavTree->SetCurrentItem(pFavTree->GetRootItem());
    ASSERT_EQ(0, pFavTree->AddToFavourite({TREE_TYPE_CHANNEL, "cam0", "DEV1$1$0$0", 1}));
    TreeItem* pKept = pFavTree->FindItemById("DEV1$1$0$0");
    ASSERT_NE(nullptr, pKept);
    QRealPlayWnd* pBCVideo = pPage->BroadcastVideo();
    emit pFavTree->sgnItemDbClicked(pKept, pFavTree);
    EXPECT_EQ(QStringList{"DEV1$1$0$0"}, pBCVideo->Channels());
    EXPECT_TRUE(pTalkVideo->Channels().isEmpty());
    ASSERT_TRUE(apptest::WaitFor([&] { return pBCVideo->FrameCount(0) > 5; }, 60000)) << "the camera plays";

    // An idle cell's menu: its close is off, the close-all on; close-all asks first.
    pMenu = pPage->BroadcastVideoMenu();
    emit pBCVideo->SgnCellContextMenu(2, pBCVideo->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(apptest::WaitFor([&] { return pMenu->isVisible(); }));
    EXPECT_FALSE(pMenu->findChild<QAction*>("CloseVideo")->isEnabled());
    ASSERT_NE(nullptr, pMenu->findChild<QAction*>("CloseAllVideo"));
    EXPECT_TRUE(pMenu->findChild<QAction*>("CloseAllVideo")->isEnabled());
    pMenu->findChild<QAction*>("CloseAllVideo")->trigger();
    pMenu->hide();
    EXPECT_EQ("Are you sure close all video ?", m_boxes.value(0).toStdString());
    EXPECT_TRUE(pBCVideo->Channels().isEmpty());

    // The window's button bar, in place of its own close button: it closes the selected cell only,
    // an idle one closes nothing.
    emit pFavTree->sgnItemDbClicked(pKept, pFavTree);
    auto* pClose = pBCVideo->findChild<QPushButton*>("BTN_CLOSE");
    ASSERT_NE(nullptr, pClose);
    EXPECT_TRUE(pClose->isVisible());
    EXPECT_NE(nullptr, qobject_cast<QTalkMonitorCtrlBtnMgr*>(pClose->parentWidget()));
    EXPECT_FALSE(pBCVideo->CloseButton()->isVisible());
    for (auto [nCell, bOpenAfter] : {std::pair<int, bool>{1, true}, {0, false}}) {
        QTest::mouseClick(pBCVideo->Cell(nCell), Qt::LeftButton);
        ASSERT_EQ(nCell, pBCVideo->SelectedCell());
        QTest::mouseClick(pClose, Qt::LeftButton);
        EXPECT_EQ(bOpenAfter, pBCVideo->CellHasVideo(0)) << "cell " << nCell << " selected";
        EXPECT_TRUE(pBCVideo->isVisible());
    }

    // The platform's connection lost: no video, and the switch is off until it is back.
    emit pFavTree->sgnItemDbClicked(pKept, pFavTree);
    ASSERT_FALSE(pBCVideo->Channels().isEmpty());
    EXPECT_EQ(0, pPage->Disable());
    EXPECT_TRUE(pBCVideo->Channels().isEmpty());
    EXPECT_FALSE(pTalkTab->isEnabled());
    EXPECT_FALSE(pBCTab->isEnabled());
    EXPECT_EQ(0, pPage->Enable());
    EXPECT_TRUE(pTalkTab->isEnabled());
    EXPECT_TRUE(pBCTab->isEnabled());
    app.ExitInstance();
}

// A tree item dropped on a video window, as the tree's drag carries it.
void Drop(QWidget* pTarget, QWidget* pCell, QDeviceTreeWnd* pTree, TreeItem* pItem)
{
    QMimeData mime;
    mime.setData(QLatin1String(TreeDragPayload::kMimeFormat),
                 TreeDragPayload::Build(quintptr(pTree), quintptr(pItem)));
    const QPoint at = pCell->mapTo(pTarget, pCell->rect().center());
    EXPECT_TRUE(guitest::DropInApp(pTree, pTarget, at, mime, Qt::MoveAction));
}

// The videos open on the stream type of Config.xml and follow its changes; a
// device dragged from the side's tree plays in the cell it is dropped on (from
// another tree nothing opens); a click in a cell finds its channel in the tree.
TEST_F(TalkShell, SettingsChooseTheStreamAndADroppedDevicePlaysWhereItFell)
{
    ASSERT_TRUE(m_sim.SetOrganisation(kBroadcastSite));
    WriteConfig("<BaseSettingInfo><StreamType>2</StreamType><AutoAdapt>0</AutoAdapt></BaseSettingInfo>");
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    EXPECT_EQ(2, pPage->VideoStream());
    QTest::mouseClick(pPage->findChild<QRadioButton*>("m_pTalkRadioBtn"), Qt::LeftButton);

    // The talk tree's device onto the talk window: it plays, on the sub stream.
    QRealPlayWnd* pTalkVideo = pPage->TalkVideo();
    QDeviceTreeWndOrg* pTalkTree = pPage->TalkTree();
    ASSERT_NE(nullptr, WaitForItem(pTalkTree, "DEV3"));
    Drop(pTalkVideo, pTalkVideo->Cell(0), pTalkTree, pTalkTree->FindItemById("DEV1"));
    EXPECT_EQ(QStringList{"DEV1$1$0$0"}, pTalkVideo->Channels());
    EXPECT_EQ(2, pTalkVideo->StreamType());
    ASSERT_TRUE(apptest::WaitFor([&] { return pTalkVideo->FrameCount(0) > 5; }, 60000)) << "the camera plays";

    // The broadcast side's tree onto the broadcast window's third cell; another side's tree opens nothing.
    QTest::mouseClick(pPage->findChild<QRadioButton*>("m_pBroadcastRadioBtn"), Qt::LeftButton);
    QRealPlayWnd* pBCVideo = pPage->BroadcastVideo();
    QDeviceTreeWndOrg* pBCTree = pPage->BroadcastTree();
    ASSERT_NE(nullptr, WaitForItem(pBCTree, "DEV3"));
    Drop(pBCVideo, pBCVideo->Cell(2), pTalkTree, pTalkTree->FindItemById("DEV3"));
    EXPECT_TRUE(pBCVideo->Channels().isEmpty()) << "the talk tree's item is not the broadcast side's";
    Drop(pBCVideo, pBCVideo->Cell(2), pBCTree, pBCTree->FindItemById("DEV3"));
    EXPECT_EQ("DEV3$1$0$0", pBCVideo->CellChannel(2).toStdString());
    EXPECT_FALSE(pBCVideo->CellHasVideo(0));
    ASSERT_TRUE(apptest::WaitFor([&] { return pBCVideo->FrameCount(2) > 5; }, 60000));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->window()->grab().save(QString(KVA_ARTEFACT_DIR) + "/talk-broadcast-drop.png");

    // A click in the cell selects its channel in the tree.
    pBCTree->SetCurrentItem(pBCTree->FindItemById("DEV1"));
    QTest::mouseClick(pBCVideo->Cell(2), Qt::LeftButton);
    ASSERT_NE(nullptr, pBCTree->GetCurrentItem());
    EXPECT_EQ("DEV3$1$0$0", pBCTree->GetCurrentItem()->GetId());

    // The setting changed: the playing cells open again on the main stream, in their places.
    auto* pConfig = app.Module("GXM::QLocalConfigCtrl");
    ASSERT_NE(nullptr, pConfig);
    auto* pLocal = dynamic_cast<QLocalConfigCtrl*>(pConfig);
    ASSERT_NE(nullptr, pLocal);
    pLocal->Store()->SetValues({{2, 1}});
    app.OnConfigChange(2);
    EXPECT_EQ(1, pPage->VideoStream());
    EXPECT_EQ(1, pBCVideo->StreamType());
    EXPECT_EQ("DEV3$1$0$0", pBCVideo->CellChannel(2).toStdString());
    EXPECT_EQ(QStringList{"DEV1$1$0$0"}, pTalkVideo->Channels());
    pLocal->Store()->SetValues({{4, 1}});
    app.OnConfigChange(4);
    EXPECT_TRUE(pPage->MultiCast());
    app.ExitInstance();
}

}  // namespace
