// The talk page as the shell opens it from its tile: logged in to the
// simulator, whose talk answers name a talking device played by GStreamer
// (an RTSP peer that sends a tone and decodes what it hears into a file).
// The sound layer captures from a WAV file of a tone (and plays into another
// file); the level the peer heard is measured, and the device's tone as the
// talk port received it, kept in the talk's record file.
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

using namespace GXM;

namespace {

// A site of devices of one camera each: id, status (0 off line), and the camera's rights, written in binary
// (bit 14 is the talk right, bit 0 the view right). The n-th device's address is 10.1.0.n.
struct SiteDevice {
    const char* pszId;
    const char* pszStatus;
    const char* pszRights;
};

std::string Site(const std::vector<SiteDevice>& devices)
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

constexpr char kTalkRight[] = "100000000000001";

// One device whose camera carries the talk right beside the view right, and one without it.
const std::string kTalkSite = Site({{"DEV1", "1", kTalkRight}, {"DEV2", "1", "1"}});
// Beside those, a second device with the talk right and an offline one.
const std::string kBroadcastSite = Site(
    {{"DEV1", "1", kTalkRight}, {"DEV2", "1", "1"}, {"DEV3", "1", kTalkRight}, {"DEV4", "0", kTalkRight}});

// The root mean square of 16-bit little-endian samples, from byte skip on.
double Level(const std::string& strFile, size_t nSkip)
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
double ToneShare(const std::string& strFile, size_t nSkip)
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

long FileSize(const std::string& strFile)
{
    struct stat st {};
    return ::stat(strFile.c_str(), &st) == 0 ? long(st.st_size) : 0;
}

int Count(const QSignalSpy& spy, const char* pszText)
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

TEST_F(TalkShell, ATalkSendsTheMicrophoneToTheDevice)
{
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    EXPECT_TRUE(pPage->AutoAdjust()) << "the settings file's parameter fitting reached the page";
    EXPECT_TRUE(pPage->styleSheet().contains("m_pTalkRadioBtn")) << "the page wears the talk skin";
    pPage->SetTalkRecordFolder(QString::fromStdString(m_files.Path()));
    QSignalSpy notices(pPage, &QTalkMonitorCtrl::sgnShowNotifyDlg);

    // The page opens on its broadcast half; the operator turns to the talk.
    auto* pTalkTab = pPage->findChild<QRadioButton*>("m_pTalkRadioBtn");
    ASSERT_NE(nullptr, pTalkTab);
    QTest::mouseClick(pTalkTab, Qt::LeftButton);
    ASSERT_TRUE(pTalkTab->isChecked());

    // The site's device that can talk is in the talk tree; the talk button without a choice asks for one.
    QDeviceTreeWndOrg* pTree = pPage->TalkTree();
    TreeItem* pDev1 = WaitForItem(pTree, "DEV1");
    ASSERT_NE(nullptr, pDev1);
    // The audio bar's talk button stands in the broadcast button's place on the talk side.
    QCheckBox* pTalk = pPage->AudioBar()->TalkButton();
    ASSERT_EQ(pTalk, pPage->findChild<QCheckBox*>("m_pSoundTalkBtn"));
    EXPECT_TRUE(pTalk->isVisible());
    EXPECT_FALSE(pPage->AudioBar()->BroadcastButton()->isVisible());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    QTest::mouseClick(pTalk, Qt::LeftButton);
    EXPECT_EQ(QStringList{"Please Select one device!"}, m_boxes);
    EXPECT_FALSE(pTalk->isChecked());

    // A device without the talk right (the tree does not show it) is refused with its reason.
    EXPECT_EQ(nullptr, pTree->FindItemById("DEV2"));
    EXPECT_EQ(-1, pPage->StartTalk("DEV2"));
    EXPECT_EQ("Device have not talk right!", m_boxes.value(1).toStdString());
    EXPECT_FALSE(pPage->Session().IsTalking());

    pTree->SetCurrentItem(pDev1);
    QTest::mouseClick(pTalk, Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
        << pPage->StateText().toStdString() << " / " << m_boxes.join(" | ").toStdString();
    // The result line names the device's address and name, seven blanks before its state.
    EXPECT_EQ("Device IP:10.1.0.1   Device Name:dev1       SoundTalking", pPage->StateText().toStdString());
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ("Succeed to open SoundTalk", notices.last().at(0).toString().toStdString());
    EXPECT_TRUE(pTalk->isChecked());
    // The device's camera plays beside the talk.
    QRealPlayWnd* pVideo = pPage->TalkVideo();
    ASSERT_NE(nullptr, pVideo);
    EXPECT_EQ(QStringList{"DEV1$1$0$0"}, pVideo->Channels());
    ASSERT_TRUE(apptest::WaitFor([&] { return pVideo->FrameCount(0) > 5; }, 60000)) << "the camera plays";
    EXPECT_TRUE(live_test::ShowsBars(pVideo->Cell(0)->grab().toImage()));
    const QImage shot = pPage->grab().toImage();
    shot.save(QString(KVA_ARTEFACT_DIR) + "/talk-page.png");
    EXPECT_TRUE(apptest::Near(shot.pixelColor(shot.width() - 5, 5), QColor(0x1e, 0x1f, 0x22)))
        << "the page's dark ground";
    // The running talk's button is framed in the accent, its tab drawn without a radio mark.
    const QPoint edge = pTalk->mapTo(pPage, QPoint(1, pTalk->height() / 2));
    EXPECT_TRUE(apptest::Near(shot.pixelColor(edge), QColor(0x3d, 0x8b, 0xfd)))
        << shot.pixelColor(edge).name().toStdString();
    EXPECT_TRUE(pTalk->icon().isNull() == false);

    // The device hears the microphone's tone: 3 s of it, loud, not silence.
    ASSERT_TRUE(apptest::WaitFor([&] { return FileSize(m_strHeard) > 8000 * 2 * 3; }, 30000))
        << "the peer heard " << FileSize(m_strHeard) << " bytes";
    const double heard = Level(m_strHeard, 8000);
    EXPECT_GT(heard, 1000.0) << "the level the peer heard";

    // A second start while talking is refused with its reason.
    EXPECT_EQ(-1, pPage->StartTalk("DEV1"));
    EXPECT_EQ("Device is soundtalking!", m_boxes.value(2).toStdString());

    // The operator stops once a second of the device's tone came and the speaker played as much.
    const long nSecondPlayed = long(zaudio::CSoundMixer::kSampleRate) * zaudio::CSoundMixer::kChannels * 2;
    ASSERT_TRUE(apptest::WaitFor([&] {
        return FileSize(m_files.File("DEV1-received.g711")) > 8000 &&
               FileSize(m_strPlayed + ".part") > nSecondPlayed * 3 / 2;
    })) << "waited for the device's tone; received "
        << FileSize(m_files.File("DEV1-received.g711")) << " bytes, played "
        << FileSize(m_strPlayed + ".part");
    QTest::mouseClick(pTalk, Qt::LeftButton);
    EXPECT_FALSE(pPage->Session().IsTalking());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    EXPECT_TRUE(pVideo->Channels().isEmpty()) << "the video goes with the talk";
    // Told once the platform confirmed the stop.
    ASSERT_TRUE(apptest::WaitFor([&] { return Count(notices, "Succeed to close SoundTalk") == 1; }))
        << notices.last().at(0).toString().toStdString();

    // The device's tone reached the talk port: its G.711 bytes, kept as they came, decode to a loud tone.
    std::ifstream in(m_files.File("DEV1-received.g711"), std::ios::binary);
    const std::string received((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(received.size(), 8000u) << "a second of the device's sound";
    double sum = 0;
    for (unsigned char code : received) {
        const double v = zaudio::MuLawToLinear(code);
        sum += v * v;
    }
    EXPECT_GT(std::sqrt(sum / double(received.size())), 1000.0) << "the level of the device's tone";
    EXPECT_GT(FileSize(m_files.File("DEV1-sent.g711")), 8000) << "what went to the device is kept too";

    // And it was played: the speaker got the device's tone (GStreamer's 440 Hz test tone).
    ASSERT_TRUE(zaudio::CSoundMixer::Instance().WaitStopped(5000));
    const std::vector<int16_t> played =
        audio_test::DecodeWithFfmpeg({"-i", m_strPlayed}, zaudio::CSoundMixer::kSampleRate);
    ASSERT_GT(played.size(), size_t(zaudio::CSoundMixer::kSampleRate)) << "a second of sound at least";
    EXPECT_GT(audio_test::Rms(played), 1000.0) << "the level the speaker played";
    EXPECT_NEAR(audio_test::DominantFrequency(played, zaudio::CSoundMixer::kSampleRate), 440, 15);
    app.ExitInstance();
}

// The device breaks the talk off (its peer goes away): the talk ends by
// itself, with its notice, the idle line, the button up and the video closed.
TEST_F(TalkShell, ATalkTheDeviceBreaksOffEndsWithItsNotice)
{
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    QSignalSpy notices(pPage, &QTalkMonitorCtrl::sgnShowNotifyDlg);
    QSignalSpy opens(pPage, &QTalkMonitorCtrl::sgnOpenVideoByDevId);
    QSignalSpy exceptions(pPage, &QTalkMonitorCtrl::sgnHandleTalkException);
    QSignalSpy closes(pPage, &QTalkMonitorCtrl::sgnCloseVideoWnd);
    QTest::mouseClick(pPage->findChild<QRadioButton*>("m_pTalkRadioBtn"), Qt::LeftButton);
    QDeviceTreeWndOrg* pTree = pPage->TalkTree();
    TreeItem* pDev1 = WaitForItem(pTree, "DEV1");
    ASSERT_NE(nullptr, pDev1);
    pTree->SetCurrentItem(pDev1);
    QCheckBox* pTalk = pPage->AudioBar()->TalkButton();
    QTest::mouseClick(pTalk, Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
        << pPage->StateText().toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] { return FileSize(m_strHeard) > 8000; }, 30000)) << "the peer hears";
    // The opened talk asks for the device's video.
    ASSERT_EQ(1, opens.size());
    EXPECT_EQ("DEV1", opens.at(0).at(0).toString().toStdString());
    EXPECT_TRUE(closes.isEmpty());

    ASSERT_EQ(0, ::kill(m_peer.Pid(), SIGKILL));
    m_peer.Wait(5000);
    ASSERT_TRUE(apptest::WaitFor([&] { return !pPage->Session().IsTalking(); }, 30000));
    EXPECT_EQ("Talk Exception", notices.last().at(0).toString().toStdString());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    EXPECT_FALSE(pTalk->isChecked());
    EXPECT_TRUE(pPage->TalkVideo()->Channels().isEmpty());
    // The break went through the talk's exception step, which closed the video.
    ASSERT_FALSE(exceptions.isEmpty());
    EXPECT_EQ(1, exceptions.at(0).at(0).toInt());
    EXPECT_EQ("DEV1", exceptions.at(0).at(1).toString().toStdString());
    EXPECT_EQ(1, closes.size());
    app.ExitInstance();
}

// Answers the audio parameter dialogs with the given items (texts of its lists), or cancels them.
void AnswerParameterDialog(QKVAClientApp& app, const QString& strRate, const QString& strBits,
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

// With the parameters asked of the operator: a cancelled dialog starts nothing, parameters the device
// refuses name its own, and the device's own start the talk.
TEST_F(TalkShell, TheOperatorChoosesTheAudioParameters)
{
    // The settings' default: the operator is asked (the shell hands the page the setting at its creation).
    WriteConfig("<TalkConfInfo><AutoAdjustTalk>0</AutoAdjustTalk></TalkConfInfo>");
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    EXPECT_FALSE(pPage->AutoAdjust());
    ASSERT_NE(nullptr, WaitForItem(pPage->TalkTree(), "DEV1"));
    QStringList titles;

    AnswerParameterDialog(app, "", "", "", &titles);
    EXPECT_EQ(-1, pPage->StartTalk("DEV1"));
    EXPECT_EQ(QStringList{"SoundTalk Setting"}, titles);
    EXPECT_FALSE(pPage->Session().IsTalking());

    // Refused: the toast names the device's parameters, each after its label, a colon and two blanks.
    QSignalSpy notices(pPage, &QTalkMonitorCtrl::sgnShowNotifyDlg);
    AnswerParameterDialog(app, "16K", "16bits", "PCM", &titles);
    ASSERT_EQ(0, pPage->StartTalk("DEV1"));
    EXPECT_EQ("Device IP:10.1.0.1   Device Name:dev1    is request SoundTalk",
              pPage->StateText().toStdString());
    ASSERT_TRUE(apptest::WaitFor([&] { return notices.size() == 1; }));
    EXPECT_EQ(
        "Fail to open SoundTalk\nWrong Paramete,  Commendatory Parameter\nSampling Frequency:  8000\n"
        "Sampling Bits:  16\nAudio Format:  G711u",
        notices.at(0).at(0).toString().toStdString());
    // The line keeps the reason after the notice window has gone.
    EXPECT_EQ(
        "Fail to open SoundTalk  Wrong Paramete,  Commendatory Parameter  Sampling Frequency:  8000  "
        "Sampling Bits:  16  Audio Format:  G711u",
        pPage->StateText().toStdString());
    EXPECT_FALSE(pPage->Session().IsTalking());
    // The toast slides up with it.
    QNotifyDlg* pToast = app.PageServices().NoticeWindow();
    ASSERT_NE(nullptr, pToast);
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            return pToast->isVisible() && pToast->RaisedHeight() == pToast->height() &&
                   pToast->TextBox()->toPlainText() == notices.at(0).at(0).toString();
        },
        30000));
    apptest::GrabScreen("talk-toast");

    // The same in English, as an operator of the English program reads it.
    QTranslator english;
    ASSERT_TRUE(english.load(QString(KVA_CLIENT_DIR) + "/Language/Language_en/talk_en.qm"));
    QCoreApplication::installTranslator(&english);
    {
        // The audio bar's tips, read in the bar's own context.
        QTalkMonitorBar bar;
        const std::pair<QWidget*, const char*> tips[] = {{bar.TalkButton(), "Talk"},
                                                         {bar.BroadcastButton(), "Broadcast"},
                                                         {bar.MicButton(), "Microphone"},
                                                         {bar.SoundButton(), "Speaker"}};
        for (const auto& [pWidget, pszTip] : tips)
            EXPECT_EQ(pszTip, pWidget->toolTip().toStdString()) << pWidget->objectName().toStdString();
    }
    ASSERT_EQ(0, pPage->StartTalk("DEV1"));
    ASSERT_TRUE(apptest::WaitFor([&] { return notices.size() == 2; }));
    EXPECT_EQ(
        "The talk could not be opened: the device refuses these audio parameters.\nIt recommends:\n"
        "Sampling rate:  8000\nSample bits:  16\nAudio format:  G711u",
        notices.at(1).at(0).toString().toStdString());
    EXPECT_EQ(
        "The talk could not be opened: the device refuses these audio parameters.  It recommends:  "
        "Sampling rate:  8000  Sample bits:  16  Audio format:  G711u",
        pPage->StateText().toStdString());

    AnswerParameterDialog(app, "8K", "16bits", "G711u", &titles);
    ASSERT_EQ(0, pPage->StartTalk("DEV1"));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
        << pPage->StateText().toStdString();
    EXPECT_EQ(4, titles.size());
    EXPECT_EQ("Device name: dev1   Address: 10.1.0.1   Talking", pPage->StateText().toStdString());
    EXPECT_EQ("The talk is open.", notices.last().at(0).toString().toStdString());
    pPage->StopTalk();
    EXPECT_FALSE(pPage->Session().IsTalking());
    ASSERT_TRUE(apptest::WaitFor([&] { return Count(notices, "The talk is closed.") == 1; }));
    QCoreApplication::removeTranslator(&english);
    app.ExitInstance();
}

// The parameters chosen in the dialog, not the defaults it offered (PCM), open the microphone: the device
// decodes G.711 mu-law and hears the tone.
TEST_F(TalkShell, TheMicrophoneTalksInTheParametersChosen)
{
    WriteConfig("<TalkConfInfo><AutoAdjustTalk>0</AutoAdjustTalk></TalkConfInfo>");
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    ASSERT_NE(nullptr, WaitForItem(pPage->TalkTree(), "DEV1"));
    QStringList offered;
    app.PageServices().SetTalkFormatAnswerer([&offered](QTalkMediaTranDlg& dlg) {
        offered << dlg.findChild<QComboBox*>("m_cmbAudioType")->currentText();
        auto* pType = dlg.findChild<QComboBox*>("m_cmbAudioType");
        pType->setCurrentIndex(pType->findText("G711u"));
        return true;
    });
    ASSERT_EQ(0, pPage->StartTalk("DEV1"));
    EXPECT_EQ(QStringList{"PCM"}, offered);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
        << pPage->StateText().toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] { return FileSize(m_strHeard) > 8000 * 2 * 3; }, 30000))
        << "the peer heard " << FileSize(m_strHeard) << " bytes";
    EXPECT_GT(ToneShare(m_strHeard, 8000), 0.8) << "the device heard the microphone's tone";

    // Notices of other kinds leave the talk as it is.
    EXPECT_EQ(0, pPage->OnStatusChange("DEV1", 2, 0));
    EXPECT_EQ(0, pPage->OnStatusChange("DEV1", 3, 0));
    EXPECT_EQ(-1, pPage->OnDeviceChange("DEV1", 3));
    EXPECT_TRUE(pPage->Session().IsTalking());
    // Closing the talk tab (as the program's end does) stops it, the button and the line drawn again.
    QPushButton* pTabClose = nullptr;
    for (auto* pTab : app.MainWindow()->GetToolBar()->findChildren<QPushButton*>("BTN_TOOLBAR_TALKMONITOR"))
        if (auto* pClose = pTab->findChild<QPushButton*>("BTN_TOOLBAR_TOP_CLOSE"))
            pTabClose = pClose;
    ASSERT_NE(nullptr, pTabClose);
    QPointer<QTalkMonitorCtrl> pKept(pPage);
    pTabClose->click();
    ASSERT_FALSE(pKept.isNull()) << "the closed tab's page is kept";
    EXPECT_FALSE(pPage->Session().IsTalking());
    EXPECT_FALSE(pPage->AudioBar()->TalkButton()->isChecked());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    app.ExitInstance();
}

// As shipped the operator is asked: the dialog's first offer is refused by the device, whose refusal the
// operator reads; the next dialog offers the device's parameters, which talk, and a new start of the
// program offers them again.
TEST_F(TalkShell, TheDevicesRefusalIsShownAndItsParametersAreOfferedAndKept)
{
    WriteConfig("");
    QStringList offered;
    const GXM::QProgramPageServices::TalkFormatAnswerer offer = [&offered](QTalkMediaTranDlg& dlg) {
        QStringList choice;
        for (const char* pszBox : {"m_cmbSamPerSec", "m_cmbBitsPerSam", "m_cmbAudioType"})
            choice << dlg.findChild<QComboBox*>(pszBox)->currentText();
        offered << choice.join(' ');
        return true;
    };
    {
        QKVAClientApp app;
        QTalkMonitorCtrl* pPage = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
        app.PageServices().SetTalkFormatAnswerer(offer);
        ASSERT_NE(nullptr, WaitForItem(pPage->TalkTree(), "DEV1"));
        pPage->OnBnClickedTalk();
        QSignalSpy notices(pPage, &QTalkMonitorCtrl::sgnShowNotifyDlg);
        ASSERT_EQ(0, pPage->StartTalk("DEV1"));
        ASSERT_EQ(1, offered.size());
        EXPECT_NE("8K 16bits G711u", offered.at(0).toStdString()) << "the first offer is not the device's";
        ASSERT_TRUE(apptest::WaitFor([&] { return notices.size() == 1; }));
        const QString strRefusal = notices.at(0).at(0).toString();
        EXPECT_TRUE(strRefusal.contains("G711u")) << strRefusal.toStdString();
        QNotifyDlg* pToast = app.PageServices().NoticeWindow();
        ASSERT_NE(nullptr, pToast);
        ASSERT_TRUE(apptest::WaitFor(
            [&] { return pToast->isVisible() && pToast->TextBox()->toPlainText() == strRefusal; }, 30000))
            << "the refusal is read in the notice window";
        EXPECT_FALSE(pPage->Session().IsTalking());
        // And on the page's line, which stays after the notice window has gone.
        EXPECT_EQ(QString(strRefusal).replace('\n', "  "), pPage->StateText());
        auto* pLine = pPage->findChild<QLabel*>("m_labelResult");
        ASSERT_NE(nullptr, pLine);
        EXPECT_TRUE(pLine->isVisible());
        EXPECT_EQ(pPage->StateText(), pLine->toolTip());

        ASSERT_EQ(0, pPage->StartTalk("DEV1"));
        ASSERT_EQ(2, offered.size());
        EXPECT_EQ("8K 16bits G711u", offered.at(1).toStdString());
        ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
            << pPage->StateText().toStdString();
        pPage->StopTalk();
        app.ExitInstance();
    }
    {
        QKVAClientApp app;
        QTalkMonitorCtrl* pPage = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
        app.PageServices().SetTalkFormatAnswerer(offer);
        ASSERT_NE(nullptr, WaitForItem(pPage->TalkTree(), "DEV1"));
        ASSERT_EQ(0, pPage->StartTalk("DEV1"));
        ASSERT_EQ(3, offered.size());
        EXPECT_EQ("8K 16bits G711u", offered.at(2).toStdString()) << "kept from the last start";
        ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
            << pPage->StateText().toStdString();
        pPage->StopTalk();
        app.ExitInstance();
    }
}

// A stop the platform refuses is told as failed in the notice window; the page is free again.
TEST_F(TalkShell, AStopThePlatformRefusesIsToldAsFailed)
{
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    ASSERT_NE(nullptr, WaitForItem(pPage->TalkTree(), "DEV1"));
    ASSERT_EQ(0, pPage->StartTalk("DEV1"));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
        << pPage->StateText().toStdString();
    // The platform's refusal, told before its queued confirmation can come.
    ASSERT_EQ(0, pPage->StopTalk());
    ASSERT_TRUE(QMetaObject::invokeMethod(pPage, "OnStopTalkResult", Qt::DirectConnection, Q_ARG(int, 5),
                                          Q_ARG(QString, QStringLiteral("DEV1")), Q_ARG(long, 0)));
    QNotifyDlg* pToast = app.PageServices().NoticeWindow();
    ASSERT_NE(nullptr, pToast);
    ASSERT_TRUE(apptest::WaitFor([&] {
        return pToast->isVisible() && pToast->TextBox()->toPlainText().contains("Fail to close SoundTalk");
    })) << pToast->TextBox()->toPlainText().toStdString();
    EXPECT_FALSE(pPage->Session().IsTalking());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    app.ExitInstance();
}

// The parameters chosen in an earlier run serve the first talk of the next one wherever it starts
// (the live view's cells, the popups), the talk page not yet opened; values the dialog does not
// offer are ignored.
TEST_F(TalkShell, TheKeptAudioParametersServeATalkBeforeTheTalkPageOpens)
{
    const struct {
        const char* pszCase;
        int nType, nBits, nRate;
        int nExpectedType;
    } cases[] = {{"kept", 4, 16, 8000, 4}, {"not offered", 77, 16, 8000, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        {
            QDir().mkpath(QFileInfo(QTalkAudioSettings::File()).absolutePath());
            QSettings kept(QTalkAudioSettings::File(), QSettings::IniFormat);
            kept.beginGroup("TalkAudio");
            kept.setValue("AudioType", c.nType);
            kept.setValue("BitsPerSample", c.nBits);
            kept.setValue("SampleRate", c.nRate);
        }
        QKVAClientApp app;
        app.SetArguments({"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w",
                          QString::fromStdString(m_strPassword)});
        ASSERT_TRUE(app.InitInstance());
        QWidget* pTalkPage = app.Module("GXM::QTalkMonitorCtrl");
        EXPECT_TRUE(pTalkPage == nullptr || !pTalkPage->isVisible()) << "the talk page is not open";
        ASSERT_NE(nullptr, app.Components());
        ITalkStreamComponent* pTalk = app.Components()->Talk();
        ASSERT_NE(nullptr, pTalk);
        int nType = -1, nBits = -1, nRate = -1;
        ASSERT_EQ(0, pTalk->GetDefaultMediaTran(&nType, &nBits, &nRate));
        if (c.nExpectedType >= 0) {
            EXPECT_EQ(c.nExpectedType, nType);
            EXPECT_EQ(c.nBits, nBits);
            EXPECT_EQ(c.nRate, nRate);
        } else {
            EXPECT_NE(c.nType, nType);
        }
        app.ExitInstance();
    }
}

QString Cell(QTalkMonitorCtrl* pPage, int nRow, int nColumn)
{
    return pPage->BroadcastTable()->model()->index(nRow, nColumn).data().toString();
}

int SoundValue(QTalkMonitorCtrl* pPage, int nRow)
{
    return pPage->BroadcastTable()->model()->index(nRow, 5).data(Qt::UserRole).toInt();
}

void ClickSoundCell(QTalkMonitorCtrl* pPage, int nRow)
{
    QTableView* pTable = pPage->BroadcastTable();
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pTable->visualRect(pTable->model()->index(nRow, 5)).center());
}

// Checks or unchecks a device in the broadcast tree as the operator's click does.
void CheckInTree(QDeviceTreeWnd* pTree, const char* pszId, bool bChecked)
{
    TreeItem* pItem = pTree->FindItemById(pszId);
    ASSERT_NE(nullptr, pItem) << pszId;
    pTree->SetItemChecked(pItem, bChecked, false);
    emit pTree->sgnItemCheck(pItem, bChecked, pTree);
}

// Clicks an item's check box in the tree with the mouse, as the operator does.
void ClickCheckBox(QDeviceTreeWnd* pTree, const char* pszId)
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
QStringList ChooseInTreeMenu(QDeviceTreeWnd* pTree, TreeItem* pItem, const QString& strChoice)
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

bool Checked(QDeviceTreeWnd* pTree, const char* pszId)
{
    TreeItem* pItem = pTree->FindItemById(pszId);
    return pItem && pItem->GetCheckState() == 2;
}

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

}  // namespace

// The talk side's organisation tree: a right click on a device opens the talk
// menu, whose "Open SoundTalk" talks with the tree's current device and whose
// "Close SoundTalk" ends it; a department opens no menu.
TEST_F(TalkShell, TalkToADeviceFromItsTree)
{
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    QTest::mouseClick(pPage->findChild<QRadioButton*>("m_pTalkRadioBtn"), Qt::LeftButton);
    GXM::QDeviceTreeWndOrg* pTree = pPage->TalkTree();
    ASSERT_TRUE(pTree->isVisible());
    GXM::TreeItem* pDevice = nullptr;
    ASSERT_TRUE(apptest::WaitFor([&] { return (pDevice = pTree->FindItemById("DEV1")) != nullptr; }))
        << "the organisation reaches the talk tree";
    EXPECT_EQ("DEV1", QTalkMonitorCtrl::TalkTarget(pDevice));
    QMenu* pMenu = pPage->TalkTreeMenu();
    auto Action = [&](const char* pszName) { return pMenu->findChild<QAction*>(pszName); };

    // The root department is no talk target: the standard tree menu opens in place of the talk menu.
    const QStringList entries = ChooseInTreeMenu(pTree, pTree->FindItemById("001"), "Sort Down");
    EXPECT_TRUE(entries.contains("Show Ip")) << entries.join(", ").toStdString();
    EXPECT_FALSE(entries.contains("Open SoundTalk"));
    EXPECT_FALSE(pMenu->isVisible());
    ASSERT_TRUE(apptest::WaitFor([&] { return (pDevice = pTree->FindItemById("DEV1")) != nullptr; }))
        << "the tree sorted again";

    pTree->SetCurrentItem(pDevice);
    emit pTree->sgnItemRClicked(pDevice, pTree);
    ASSERT_TRUE(apptest::WaitFor([&] { return pMenu->isVisible(); }));
    ASSERT_NE(nullptr, Action("OpenSoundTalk"));
    EXPECT_EQ("Open SoundTalk", Action("OpenSoundTalk")->text().toStdString());
    EXPECT_TRUE(Action("OpenSoundTalk")->isEnabled());
    EXPECT_FALSE(Action("CloseSoundTalk")->isEnabled());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->window()->grab().save(QString(KVA_ARTEFACT_DIR) + "/talk-tree-menu.png");
    Action("OpenSoundTalk")->trigger();
    pMenu->hide();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
        << pPage->StateText().toStdString() << " / " << m_boxes.join(" | ").toStdString();
    EXPECT_EQ("DEV1", pPage->Session().Device());

    // On the talking device the menu offers the close only.
    emit pTree->sgnItemRClicked(pDevice, pTree);
    ASSERT_TRUE(apptest::WaitFor([&] { return pMenu->isVisible(); }));
    EXPECT_FALSE(Action("OpenSoundTalk")->isEnabled());
    EXPECT_TRUE(Action("CloseSoundTalk")->isEnabled());
    Action("CloseSoundTalk")->trigger();
    pMenu->hide();
    EXPECT_FALSE(pPage->Session().IsTalking());
    app.ExitInstance();
}

// The user's rights change while a talk runs: the talk stops and, once its
// stop is through, starts again under the new rights; a device that lost the
// talk right is refused with its reason and the talk stays ended.
TEST_F(TalkShell, ARightsChangeStartsTheTalkAgainUnderTheNewRights)
{
    QKVAClientApp app;
    QTalkMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTalk(app, pPage));
    QSignalSpy notices(pPage, &QTalkMonitorCtrl::sgnShowNotifyDlg);
    QTest::mouseClick(pPage->findChild<QRadioButton*>("m_pTalkRadioBtn"), Qt::LeftButton);
    ASSERT_NE(nullptr, WaitForItem(pPage->TalkTree(), "DEV1"));
    ASSERT_EQ(0, pPage->StartTalk("DEV1"));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Session().IsTalking(); }))
        << pPage->StateText().toStdString();
    QCheckBox* pTalk = pPage->AudioBar()->TalkButton();
    EXPECT_TRUE(pTalk->isChecked());

    // The rights pushed with the talk right kept: the talk closes and opens again.
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(apptest::WaitFor(
        [&] { return Count(notices, "Succeed to open SoundTalk") == 2 && pPage->Session().IsTalking(); },
        30000))
        << pPage->StateText().toStdString() << " / " << m_boxes.join(" | ").toStdString();
    EXPECT_EQ(1, Count(notices, "Succeed to close SoundTalk"));
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join(" | ").toStdString();
    EXPECT_TRUE(pTalk->isChecked());
    EXPECT_EQ("DEV1", pPage->Session().Device());

    // The talk right taken away: the new start is refused with its reason, and the talk stays ended.
    ASSERT_TRUE(m_sim.SetChannelRights("DEV1$1$0$0", 1));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return m_boxes.contains("Device have not talk right!"); }, 30000))
        << m_boxes.join(" | ").toStdString();
    EXPECT_FALSE(pPage->Session().IsTalking());
    EXPECT_EQ("Soundtalk is free now", pPage->StateText().toStdString());
    EXPECT_FALSE(pTalk->isChecked());
    EXPECT_TRUE(pPage->TalkVideo()->Channels().isEmpty());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->window()->grab().save(QString(KVA_ARTEFACT_DIR) + "/talk-right-taken.png");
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

namespace {

// A tree item dropped on a video window, as the tree's drag carries it.
void Drop(QWidget* pTarget, QWidget* pCell, QDeviceTreeWnd* pTree, TreeItem* pItem)
{
    QMimeData mime;
    mime.setData(QLatin1String(TreeDragPayload::kMimeFormat),
                 TreeDragPayload::Build(quintptr(pTree), quintptr(pItem)));
    const QPoint at = pCell->mapTo(pTarget, pCell->rect().center());
    EXPECT_TRUE(guitest::DropInApp(pTree, pTarget, at, mime, Qt::MoveAction));
}

}  // namespace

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
