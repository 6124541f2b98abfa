// The talk page opened from its tile in the shell: a talk with one device, its
// audio parameters, its stop, the talk tree's menu and a rights change.
#include "TalkShellFixture.h"

using namespace GXM;
using namespace GXM::talk_shell;

namespace {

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

}  // namespace
