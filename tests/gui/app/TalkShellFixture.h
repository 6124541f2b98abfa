#pragma once

// What the talk page's cases in the shell share: logged in to the simulator,
// whose talk answers name a talking device played by GStreamer (an RTSP peer
// that sends a tone and decodes what it hears into a file). The sound layer
// captures from a WAV file of a tone (and plays into another file); the level
// the peer heard is measured, and the device's tone as the talk port received
// it, kept in the talk's record file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <cctype>
#include <cmath>
#include <csignal>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "InAppDrop.h"
#include "LiveTestSupport.h"
#include "MediaServers.h"
#include "ShellModuleTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "audio/AudioBackend.h"
#include "audio/G711.h"
#include "audio/SoundMixer.h"
#include "audio/WavFileBackend.h"
#include "cfl/client/CFLCUVideo.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/app/QTalkModules.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/QTalkMediaTranDlg.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/modules/localconfig/QLocalConfigCtrl.h"
#include "gui/modules/talk/QTMRClickAction.h"
#include "gui/modules/talk/QTalkMonitorBar.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "gui/modules/talk/QTalkMonitorCtrlBtnMgr.h"
#include "gui/modules/talk/QTalkMonitorRightPartWnd.h"
#include "gui/support/OrganisationBuilds.h"
#include "platform/audio/AudioTestUtil.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

#include <QLabel>

namespace GXM {
namespace talk_shell {

// A site of devices of one camera each: id, status (0 off line), and the camera's rights, written in binary
// (bit 14 is the talk right, bit 0 the view right). The n-th device's address is 10.1.0.n.
struct SiteDevice {
    const char* pszId;
    const char* pszStatus;
    const char* pszRights;
};

inline std::string Site(const std::vector<SiteDevice>& devices)
{
    std::string members;
    std::string records;
    int n = 0;
    for (const SiteDevice& d : devices) {
        const std::string ip = "10.1.0." + std::to_string(n + 1);
        const std::string id = d.pszId;
        std::string name = id;
        for (char& c : name)
            c = char(std::tolower(c));
        members += "<Device id=\"" + id + "\"/>";
        records += "<Device id=\"" + id + "\" name=\"" + name + "\" ip=\"" + ip + "\" status=\"" +
                   d.pszStatus +
                   "\" type=\"1\" manufacturer=\"1\"><UnitNodes type=\"1\" index=\"0\" streamType=\"1\">"
                   "<Channel id=\"" +
                   id + "$1$0$0\" name=\"cam" + std::to_string(n++) + "\" channelType=\"1\" rights=\"" +
                   d.pszRights + "\"/></UnitNodes></Device>";
    }
    return "<Organization><Department coding=\"001\" name=\"site\">" + members + "</Department><Devices>" +
           records + "</Devices></Organization>";
}

inline constexpr char kTalkRight[] = "100000000000001";

// One device whose camera carries the talk right beside the view right, and one without it.
inline const std::string kTalkSite = Site({{"DEV1", "1", kTalkRight}, {"DEV2", "1", "1"}});
// Beside those, a second device with the talk right and an offline one.
inline const std::string kBroadcastSite = Site(
    {{"DEV1", "1", kTalkRight}, {"DEV2", "1", "1"}, {"DEV3", "1", kTalkRight}, {"DEV4", "0", kTalkRight}});

// The root mean square of 16-bit little-endian samples, from byte skip on.
inline double Level(const std::string& strFile, size_t nSkip)
{
    std::ifstream in(strFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double sum = 0;
    size_t n = 0;
    for (size_t i = nSkip; i + 1 < bytes.size(); i += 2, ++n) {
        const int16_t s = static_cast<int16_t>(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8));
        sum += double(s) * s;
    }
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// The share of the 8 kHz samples' energy, from byte skip on, that lies in the microphone's 440 Hz tone:
// the mean over windows of 200 samples (11 periods) of the tone's power over the window's. Near 1 for
// the tone itself; microphone bytes sent in another format than the device decodes hear as noise.
inline double ToneShare(const std::string& strFile, size_t nSkip)
{
    std::ifstream in(strFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> samples;
    for (size_t i = nSkip; i + 1 < bytes.size(); i += 2)
        samples.push_back(double(int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))));
    constexpr size_t kWindow = 200;
    const double coeff = 2 * std::cos(2 * M_PI * 11 / double(kWindow));
    double share = 0;
    size_t nWindows = 0;
    for (size_t w = 0; w + kWindow <= samples.size(); w += kWindow) {
        double s1 = 0, s2 = 0, energy = 0;
        for (size_t i = w; i < w + kWindow; ++i) {
            const double s0 = samples[i] + coeff * s1 - s2;
            s2 = s1;
            s1 = s0;
            energy += samples[i] * samples[i];
        }
        if (energy <= 0)
            continue;
        const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
        share += 2 * power / (double(kWindow) * energy);
        ++nWindows;
    }
    return nWindows ? share / double(nWindows) : 0.0;
}

inline long FileSize(const std::string& strFile)
{
    struct stat st {};
    return ::stat(strFile.c_str(), &st) == 0 ? long(st.st_size) : 0;
}

inline int Count(const QSignalSpy& spy, const char* pszText)
{
    int n = 0;
    for (const QList<QVariant>& args : spy)
        n += args.at(0).toString() == QLatin1String(pszText) ? 1 : 0;
    return n;
}

class TalkShell : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        // The operator's microphone: 10 s of a 440 Hz tone at 8 kHz, 16 bits, the
        // parameters the platform answers with (the talk is asked again with them).
        m_strCapture = m_files.File("microphone.wav");
        m_strPlayed = m_files.File("speaker.wav");
        std::string out;
        ASSERT_EQ(0, kva_test::RunProgram({"ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                                           "sine=frequency=440:sample_rate=8000:duration=10", "-ac", "1",
                                           "-acodec", "pcm_s16le", m_strCapture},
                                          &out));
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(m_strCapture, m_strPlayed, true));
        m_strHeard = m_files.File("heard.raw");
        ASSERT_TRUE(
            m_peer.Start({"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py",
                          "0", "0", m_strHeard}));
        m_nPeerPort = m_peer.WaitForListening(60000);
        ASSERT_GT(m_nPeerPort, 0) << m_peer.Errors();
        // The devices' cameras play the test bars; their talks go to the peer.
        ASSERT_TRUE(m_bars.Start()) << "the test camera runs";
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Talk-pass", kTalkSite,
                                              "rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live"));
        m_sim.SetTalkUrl("rtsp://127.0.0.1:" + std::to_string(m_nPeerPort) + "/talk");
        // The peer talks G.711 mu-law at 8 kHz, and the platform's answers say so.
        m_sim.SetTalkAudio(4, 16, 8000);
        // Talks start without the parameter dialog and follow the device's parameters.
        WriteConfig("<TalkConfInfo><AutoAdjustTalk>1</AutoAdjustTalk></TalkConfInfo>");
    }
    // The settings file of the next start, its sections given.
    void WriteConfig(const char* pszSections)
    {
        QDir().mkpath(QFileInfo(m_dir.ConfigFile("Config.xml")).absolutePath());
        QFile config(m_dir.ConfigFile("Config.xml"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(QByteArray("<?xml version=\"1.0\"?>\n<WndShowInfo/>") + pszSections);
    }
    void TearDown() override
    {
        zaudio::SetAudioBackend(nullptr);
        ShellModuleTest::TearDown();
    }

    // Logs in and opens the talk tile. The pages made at start ask for the organisation too, and
    // each answer builds every page's trees again: the cases take tree items once all have landed.
    void OpenTalk(QKVAClientApp& app, QTalkMonitorCtrl*& pPage)
    {
        ASSERT_NO_FATAL_FAILURE(LogInAndOpen(app, 5));
        auto* pModule = dynamic_cast<QTalkModule*>(app.Module("GXM::QTalkMonitorCtrl"));
        ASSERT_NE(nullptr, pModule);
        pPage = pModule->Page();
        ASSERT_NE(nullptr, pPage);
        ASSERT_TRUE(apptest::OrganisationSettled(app.Entity(), pPage->TalkTree()->TreeCtrl()));
        ASSERT_TRUE(guitest::TreeBuilt(pPage->BroadcastTree()->TreeCtrl()));
        ASSERT_TRUE(guitest::TreeBuilt(pPage->FavouriteTree()->TreeCtrl()));
    }

    // The talk tree's item of the device, once the organisation reached it.
    static TreeItem* WaitForItem(QDeviceTreeWnd* pTree, const char* pszId)
    {
        TreeItem* pItem = nullptr;
        apptest::WaitFor([&] { return (pItem = pTree->FindItemById(pszId)) != nullptr; });
        return pItem;
    }

    kva_test::TempDir m_files;
    gui_test::BarsServer m_bars;
    kva_test::Process m_peer;
    int m_nPeerPort = 0;
    std::string m_strCapture;
    std::string m_strPlayed;
    std::string m_strHeard;
};

// Answers the audio parameter dialogs with the given items (texts of its lists), or cancels them.
inline void AnswerParameterDialog(QKVAClientApp& app, const QString& strRate, const QString& strBits,
                                  const QString& strType, QStringList* pTitles)
{
    app.PageServices().SetTalkFormatAnswerer([=](QTalkMediaTranDlg& dlg) {
        *pTitles << dlg.findChild<QLabel*>("m_labelTitle")->text();
        if (strRate.isEmpty())
            return false;
        for (auto [pszBox, strText] : {std::pair<const char*, QString>{"m_cmbSamPerSec", strRate},
                                       {"m_cmbBitsPerSam", strBits},
                                       {"m_cmbAudioType", strType}}) {
            auto* pBox = dlg.findChild<QComboBox*>(pszBox);
            pBox->setCurrentIndex(pBox->findText(strText));
        }
        return true;
    });
}

inline QString Cell(QTalkMonitorCtrl* pPage, int nRow, int nColumn)
{
    return pPage->BroadcastTable()->model()->index(nRow, nColumn).data().toString();
}

inline int SoundValue(QTalkMonitorCtrl* pPage, int nRow)
{
    return pPage->BroadcastTable()->model()->index(nRow, 5).data(Qt::UserRole).toInt();
}

inline void ClickSoundCell(QTalkMonitorCtrl* pPage, int nRow)
{
    QTableView* pTable = pPage->BroadcastTable();
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pTable->visualRect(pTable->model()->index(nRow, 5)).center());
}

// Checks or unchecks a device in the broadcast tree as the operator's click does.
inline void CheckInTree(QDeviceTreeWnd* pTree, const char* pszId, bool bChecked)
{
    TreeItem* pItem = pTree->FindItemById(pszId);
    ASSERT_NE(nullptr, pItem) << pszId;
    pTree->SetItemChecked(pItem, bChecked, false);
    emit pTree->sgnItemCheck(pItem, bChecked, pTree);
}

// Clicks an item's check box in the tree with the mouse, as the operator does.
inline void ClickCheckBox(QDeviceTreeWnd* pTree, const char* pszId)
{
    TreeItem* pItem = pTree->FindItemById(pszId);
    ASSERT_NE(nullptr, pItem) << pszId;
    QDeviceTreeCtrl* pView = pTree->TreeCtrl();
    const QModelIndex index = pView->IndexFromItem(pItem);
    pView->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(pView);
    option.rect = pView->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = pView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pView);
    ASSERT_FALSE(box.isEmpty()) << pszId;
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Right-clicks the tree's item and picks the entry (by its text) of the
// standard tree menu, which runs modally; the entries it offered, none
// when no menu opened. An empty choice dismisses the menu.
inline QStringList ChooseInTreeMenu(QDeviceTreeWnd* pTree, TreeItem* pItem, const QString& strChoice)
{
    QStringList entries;
    QTimer walker;
    walker.setInterval(50);
    QObject::connect(&walker, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu || !entries.isEmpty())
            return;
        for (QAction* pAction : pMenu->actions())
            if (!pAction->isSeparator() && pAction->isVisible())
                entries << pAction->text();
        for (QAction* pAction : pMenu->actions())
            if (!strChoice.isEmpty() && pAction->text() == strChoice) {
                pMenu->setActiveAction(pAction);
                QTest::keyClick(pMenu, Qt::Key_Return);
                return;
            }
        pMenu->close();
    });
    walker.start();
    emit pTree->sgnItemRClicked(pItem, pTree);
    return entries;
}

inline bool Checked(QDeviceTreeWnd* pTree, const char* pszId)
{
    TreeItem* pItem = pTree->FindItemById(pszId);
    return pItem && pItem->GetCheckState() == 2;
}

}  // namespace talk_shell
}  // namespace GXM
