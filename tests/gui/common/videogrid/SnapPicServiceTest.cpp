// The snapshot service over the picture component: captures it did not ask
// for, failed ones, silent saves with their rows, and uploads of a saved
// picture to a real FTP server through the SDK, with their announcements.
#include <gtest/gtest.h>

#include "Module/FtpTestServer.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/media/CDBHandler.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/IPicCapture.h"
#include "client/media/Render.h"
#include "client/media/RenderMsg.h"
#include "gui/common/snapshot/QSnapPicCtrl.h"
#include "gui/common/snapshot/QUploadPicDlg.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/support/TestPageServices.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>

namespace {

// Polls until the condition holds or the time is up. qWait runs the event loop between polls, so
// queued signals and timers are delivered; a plain sleep would keep them from ever arriving. The
// condition is tried before the clock, so one that already holds returns true at once.
bool WaitFor(const std::function<bool()>& done, int nMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > nMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// A small one-colour JPEG in memory, 64 by 48 like the size HandCapture reports.
QByteArray Jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Stands in for the render's capture: the test says when a picture arrives.
class HandCapture : public GXM::IPicCapture {
public:
    // Keeps the callback and its user pointer for Answer. A null render is refused and leaves both
    // unchanged.
    int SetRender(GXM::IRenderComponent* render, GXM::RenderMsgCallBack callback, void* user) override
    {
        if (render == nullptr)
            return -1;
        m_callback = callback;
        m_user = user;
        return 0;
    }
    void ReleaseRender() override { m_callback = nullptr; }
    int GetPicSize(int, int* width, int* height) override
    {
        *width = 64;
        *height = 48;
        return 0;
    }
    // Only notes where the picture is to go and returns the next sequence number, starting at 1.
    // Nothing is written until Answer, so the caller's buffer must stay valid until then. A second
    // request replaces the noted buffer, which means only the latest request can be answered.
    int CapturePicture(int, int format, uint8_t* buffer, int size, int* length) override
    {
        m_buffer = buffer;
        m_nSize = size;
        m_nFormat = format;
        *length = 0;
        return ++m_nSeq;
    }
    // The picture of the last request, or a failure.
    void Answer(const QByteArray& picture, int nResult = 0)
    {
        // The copy is cut to the size of the lent buffer, so a picture larger than that arrives
        // shortened and not written past the end.
        const int nLength = std::min(picture.size(), m_nSize);
        std::memcpy(m_buffer, picture.constData(), size_t(nLength));
        GXM::GetPicBufMsg msg;
        msg.nKind = GXM::RenderMsg::kAnswer;
        msg.nSequence = m_nSeq;
        msg.nResult = nResult;
        msg.nCapturedSize = unsigned(nLength);
        msg.nFormat = m_nFormat;
        // The callback runs at once, on the thread that called Answer, with the sequence number of
        // the latest request.
        m_callback(0, &msg, m_user);
    }

private:
    GXM::RenderMsgCallBack m_callback = nullptr;
    void* m_user = nullptr;
    uint8_t* m_buffer = nullptr;
    int m_nSize = 0;
    int m_nFormat = 1;
    int m_nSeq = 0;
};

// Wires the service to a real picture component and database handler, with only the capture
// replaced. Members are destroyed in reverse order, so the service goes before the component, and
// both go before the database handler, the capture and the folder they were given.
class SnapPicService : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_pictures.SetPicCapture(&m_capture);
        m_pictures.SetDBHandler(&m_db);
        ASSERT_EQ(m_pictures.InitPicAccess(&m_render, "snaps", QFile::encodeName(m_dir.path()).constData()),
                  0);
        m_pictures.SetFileSave(m_db.FileSave());
        ASSERT_EQ(m_snap.SetPicAccessComponent(&m_pictures), 0);
        ASSERT_EQ(m_snap.SetUploadPath(Folder()), 0);
        // The names hold a colon and a slash on purpose: both must become underscores in the file
        // name, while the database row keeps the title as given.
        m_info.strDeviceId = "DEV9";
        m_info.strDeviceName = "D:1";
        m_info.strChannelId = "DEV9$1$0$0";
        m_info.strChannelName = "A/B";
        m_info.nDeviceType = 7;
    }
    void TearDown() override
    {
        // The service is released first, while the component it uses is still initialised.
        m_snap.Release();
        m_pictures.UnInitPicAccess();
    }
    QString Folder() const { return m_dir.path() + "/Picture"; }
    // One capture asked for and answered with the picture.
    void Capture(const QByteArray& picture, int nResult = 0)
    {
        // The request has to come first, since Answer writes into the buffer that the request
        // handed over. A failing ASSERT only leaves this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_GE(m_snap.SavePicInfo(m_info, 3), 0);
        m_capture.Answer(picture, nResult);
    }
    // Reads the table anew at each call and drops the keys, leaving the rows in the order of the
    // set.
    std::vector<GXM::PicCaptureInfo> Rows()
    {
        GXM::PicCaptureInfoSet rows;
        m_db.ListPicCaptures(rows);
        std::vector<GXM::PicCaptureInfo> out;
        for (const auto& row : rows)
            out.push_back(row.second);
        return out;
    }

    QTemporaryDir m_dir;
    GXM::Render m_render;
    HandCapture m_capture;
    GXM::CDBHandler m_db;
    GXM::CPicAccessOperation m_pictures;
    GXM::QSnapPic m_snap;
    GXM::CapturePicInfo m_info;
};

TEST_F(SnapPicService, ASilentCaptureIsSavedWithItsRowAndNoReason)
{
    // The spy is made before the capture, because it records only what is emitted after its
    // creation.
    QSignalSpy saved(&m_snap, &GXM::QSnapPic::sgnPictureSaved);
    const QByteArray picture = Jpeg();
    ASSERT_NO_FATAL_FAILURE(Capture(picture));
    ASSERT_TRUE(WaitFor([&] { return saved.size() == 1; }));
    const QString strFile = saved.at(0).at(0).toString();
    EXPECT_EQ(GXM::QSnapPic::SavedText(strFile),
              "SaveCapPic Succeed\nSnapshot saved to " + QDir::toNativeSeparators(strFile))
        << "the outcome, then where it went";
    // Device and channel name, then a four-digit year and five two-digit groups, as in
    // D_1_A_B_2024_05_06_07_08_09.jpg.
    EXPECT_TRUE(
        QFileInfo(strFile).fileName().contains(QRegularExpression("^D_1_A_B_\\d{4}(_\\d\\d){5}\\.jpg$")))
        << strFile.toStdString();
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must hold the captured bytes themselves; encoding the picture again would change
    // them.
    EXPECT_EQ(file.readAll(), picture);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].szFileName, QFileInfo(strFile).fileName().toStdString());
    EXPECT_EQ(rows[0].szFilePath, Folder().toStdString());
    EXPECT_EQ(rows[0].szDevID, "DEV9");
    EXPECT_EQ(rows[0].szChnlTitle, "A/B");
    EXPECT_EQ(rows[0].nLenth, picture.size());
    EXPECT_EQ(rows[0].nType, 1);
    EXPECT_EQ(rows[0].szCatchReason, "");
    EXPECT_EQ(rows[0].szRemark, "");
    // The time is in seconds since the epoch; a minute of slack allows for a slow run.
    EXPECT_NEAR(double(rows[0].nFinishTime), double(QDateTime::currentSecsSinceEpoch()), 60);
}

// Results the service did not ask for, or that bring no picture, are dropped
// without a word; a failed capture is told in a box.
TEST_F(SnapPicService, UnaskedEmptyAndFailedResultsWriteNothing)
{
    auto pServices = guitest::TestPageServices::Make();
    // The test's own page services collect the message box as a question, so that its text and
    // buttons can be read and nobody has to close it.
    GXM::SetApplicationPageServices(pServices);
    m_snap.SetShowDialog(true);
    QSignalSpy failed(&m_snap, &GXM::QSnapPic::sgnPictureFailed);
    QSignalSpy saved(&m_snap, &GXM::QSnapPic::sgnPictureSaved);
    PicCapRetTempInfoPtr unasked(new GXM::PicCapRetTempInfo);
    unasked->nResult = 0;
    unasked->picture.assign(10, 0xff);
    unasked->nLength = 10;
    // HandCapture counts from 1 and nothing was requested yet, so 999 belongs to no capture. Even
    // a good result with ten bytes must then be dropped.
    m_snap.OnCaptureResult(999, unasked);
    EXPECT_EQ(m_snap.Dialog(), nullptr);

    // Sixteen zero bytes reported as a success, then a real picture reported with error 5. Neither
    // may lead to a file, a row or a box: the only box counted below belongs to the third result.
    ASSERT_NO_FATAL_FAILURE(Capture(QByteArray(16, '\0')));
    ASSERT_NO_FATAL_FAILURE(Capture(Jpeg(), 5));
    // A failure that still brings a picture: the box.
    const int nSeq = m_snap.SavePicInfo(m_info, 3);
    // HandCapture leaves this request unanswered; its result is passed to the service directly,
    // under the sequence number the service is waiting for.
    ASSERT_GE(nSeq, 0);
    PicCapRetTempInfoPtr refused(new GXM::PicCapRetTempInfo);
    refused->nResult = 6;
    refused->picture.assign(10, 0xff);
    refused->nLength = 10;
    // Queued behind the two answers, as the listener's are.
    QMetaObject::invokeMethod(
        &m_snap, [&, nSeq, refused] { m_snap.OnCaptureResult(nSeq, refused); }, Qt::QueuedConnection);
    ASSERT_TRUE(WaitFor([&] { return pServices->Questions().size() == 1; })) << "the render failed";
    EXPECT_EQ(pServices->Questions().at(0).strText, "SingleCapPic Failed");
    EXPECT_EQ(pServices->Questions().at(0).buttons, GXM::Buttons::Ok);
    // The services are a setting of the whole application, so they are taken back before other
    // tests run.
    GXM::SetApplicationPageServices(nullptr);
    EXPECT_EQ(failed.size(), 0) << "a picture of nothing is dropped";
    EXPECT_EQ(saved.size(), 0);
    EXPECT_TRUE(m_snap.Dialog() == nullptr || !m_snap.Dialog()->isVisible());
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Rows().empty());
}

// A picture that cannot be written is told as not saved, and leaves no row
// that would list a file nobody can open.
TEST_F(SnapPicService, APictureTheFolderRefusesIsToldAndLeavesNoRow)
{
    // A plain file stands where the folder should be, so nothing can be created below it.
    // SetUploadPath still accepts the path, and the failure shows only when the picture is
    // written.
    QFile blocker(m_dir.path() + "/NotAFolder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_EQ(m_snap.SetUploadPath(blocker.fileName()), 0);
    QSignalSpy failed(&m_snap, &GXM::QSnapPic::sgnPictureFailed);
    QSignalSpy saved(&m_snap, &GXM::QSnapPic::sgnPictureSaved);
    ASSERT_NO_FATAL_FAILURE(Capture(Jpeg()));
    ASSERT_TRUE(WaitFor([&] { return failed.size() == 1; }));
    const QString strReason = failed.at(0).at(1).toString();
    EXPECT_TRUE(strReason.startsWith("SaveCapPic failed\n")) << strReason.toStdString();
    EXPECT_TRUE(strReason.contains(QDir::toNativeSeparators(blocker.fileName()))) << "the folder to mend";
    // The signal carries the channel id first and the reason second.
    EXPECT_EQ(failed.at(0).at(0).toString(), m_info.strChannelId);
    EXPECT_EQ(saved.size(), 0);
    EXPECT_TRUE(Rows().empty());
}

// A format the component does not know is kept, and the capture in it refused
// with no result to come; a release drops the captures still waiting for theirs.
TEST_F(SnapPicService, AnUnknownFormatIsRefusedAndAReleaseDropsTheWaitingCaptures)
{
    QSignalSpy failed(&m_snap, &GXM::QSnapPic::sgnPictureFailed);
    QSignalSpy saved(&m_snap, &GXM::QSnapPic::sgnPictureSaved);
    // The setter takes 2 without complaint; the refusal comes from SavePicInfo, as a negative
    // number.
    ASSERT_EQ(m_snap.SetPicFormat(2), 0);
    EXPECT_EQ(m_snap.PicFormat(), 2);
    EXPECT_LT(m_snap.SavePicInfo(m_info, 3), 0);
    ASSERT_EQ(m_snap.SetPicFormat(GXM::QSnapPic::kJpeg), 0);
    const int nSeq = m_snap.SavePicInfo(m_info, 3);
    ASSERT_GE(nSeq, 0);
    // The capture is still waiting when the service is released. Its number was valid until now,
    // so the late result below checks that Release forgot it. TearDown releases once more, so a
    // repeated Release has to be harmless.
    m_snap.Release();
    const QByteArray picture = Jpeg();
    PicCapRetTempInfoPtr late(new GXM::PicCapRetTempInfo);
    late->nResult = 0;
    late->picture.assign(picture.begin(), picture.end());
    late->nLength = picture.size();
    m_snap.OnCaptureResult(nSeq, late);
    EXPECT_EQ(failed.size(), 0) << "the late picture is neither saved nor told";
    EXPECT_EQ(saved.size(), 0);
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

// The service serves every window: one that counts its captures is told of as many pictures as it
// asked for, one that does not of every picture.
TEST_F(SnapPicService, ACountingWindowIsToldOnlyOfItsOwnPictures)
{
    QObject counting;
    QObject every;
    int nPending = 0;
    QStringList toldCounting;
    QStringList toldEvery;
    // The first argument is the receiver the listener belongs to. The pointer to nPending makes
    // this a counting listener; the second one below passes none and hears of every picture.
    m_snap.TellResults(
        &counting,
        [&](bool bSaved, const QString& strText) { toldCounting << (bSaved ? "saved: " : "") + strText; },
        &nPending);
    m_snap.TellResults(&every, [&](bool, const QString& strText) { toldEvery << strText; });
    // An accepted request raises the window's counter from 0 to 1, and the result told to that
    // window lowers it again.
    ASSERT_GE(m_snap.SaveCounted(m_info, 3, nPending), 0);
    EXPECT_EQ(1, nPending);
    m_capture.Answer(Jpeg());
    // By the time this second picture is told, the counter is back at 0, so the counting window is
    // passed over: two texts for one listener, one for the other.
    ASSERT_NO_FATAL_FAILURE(Capture(Jpeg()));  // another window's
    ASSERT_TRUE(WaitFor([&] { return toldEvery.size() == 2; }));
    ASSERT_EQ(1, toldCounting.size());
    EXPECT_TRUE(toldCounting[0].startsWith("saved: SaveCapPic Succeed")) << toldCounting[0].toStdString();
    EXPECT_EQ(0, nPending);
}

TEST(SnapPicServiceSetUp, WithoutAComponentNothingIsAskedAndBadSettingsAreRefused)
{
    GXM::QSnapPic snap;
    GXM::CapturePicInfo info;
    EXPECT_EQ(snap.SavePicInfo(info, 1), -1);
    // Starts at 2 so that both a wrong increase and a reset to 0 would show.
    int nPending = 2;
    EXPECT_EQ(snap.SaveCounted(info, 1, nPending), -1);
    EXPECT_EQ(nPending, 2) << "a capture refused at once is not counted";
    EXPECT_EQ(snap.MultiSnapPic(info, 1), -1);
    EXPECT_FALSE(snap.SeriesRunning());
    EXPECT_EQ(snap.SetContinuousCount(1000, 3), -1);
    const QString strFolder = snap.UploadPath();
    EXPECT_EQ(snap.SetUploadPath(QString()), -1);
    // The refused empty path must leave the former folder in force.
    EXPECT_EQ(snap.UploadPath(), strFolder);
    EXPECT_EQ(snap.SetPicAccessComponent(nullptr), -1);
    // Walks the three setters through member pointers, since each has to refuse an empty text in
    // the same way.
    for (auto set :
         {&GXM::QSnapPic::SetFtpPath, &GXM::QSnapPic::SetFtpUserName, &GXM::QSnapPic::SetFtpPassword})
        EXPECT_EQ((snap.*set)(QString()), -1);
    EXPECT_EQ(snap.SetSdkEntity(nullptr), -1);
}

// A series keeps the next one off until its wait ends (the busy timer's slot).
TEST_F(SnapPicService, ASeriesRefusesTheNextUntilItsWaitEnds)
{
    QSignalSpy failed(&m_snap, &GXM::QSnapPic::sgnPictureFailed);
    // The result of the first series is not checked. Failures it may report are counted into
    // nFirst, and the later checks are made relative to that number.
    m_snap.MultiSnapPic(m_info, 3);
    const int nFirst = failed.count();
    EXPECT_EQ(m_snap.MultiSnapPic(m_info, 3), -1);
    ASSERT_EQ(failed.count(), nFirst + 1);
    EXPECT_EQ(failed.last().at(1).toString(), "Be multisnaping ,please wait!");
    // Calls the slot directly, so the test does not have to sit through the wait.
    m_snap.SetMultiSnapingValue();
    m_snap.MultiSnapPic(m_info, 3);
    // Index nFirst is the expected refusal, so the search starts one after it. With nFirst at 0,
    // entry 0 is the refusal and entries from 1 on must not repeat it.
    for (int i = nFirst + 1; i < failed.count(); ++i)
        EXPECT_NE(failed.at(i).at(1).toString(), "Be multisnaping ,please wait!") << "free again";
    // The series' end frees the next one and is told.
    QSignalSpy told(&m_snap, &GXM::QSnapPic::sgnShowNotifyText);
    m_snap.OnMultiCaptureResult(1, GXM::PicAccess_Ret_Success);
    EXPECT_FALSE(m_snap.SeriesRunning());
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), "Continue Capture Pic Succeed");
}

TEST_F(SnapPicService, NegativeSeriesSettingsChangeNothing)
{
    EXPECT_EQ(m_snap.SetContinuousCount(-1, 3), -1);
    EXPECT_EQ(m_snap.SetContinuousCount(500, -2), -1);
    // The same setter accepts non-negative values, which shows that the two refusals were due to
    // the sign.
    EXPECT_EQ(m_snap.SetContinuousCount(500, 2), 0);
}

// The answers of the FTP module, for an upload it was asked for or not.
TEST_F(SnapPicService, UploadResultsAreToldInTheOperatorsWords)
{
    // nEventJson is the number of event announcements expected for the result. Only success brings
    // one.
    struct Case {
        int nResult;
        const char* pszText;
        int nEventJson;
    } cases[] = {
        {GXM::QSnapPic::kFtpPathUnusable, "FtpPath is not useful", 0},
        {5, "Upload Pic Failed", 0},
        // Not pending: its event information is still announced.
        {0, "Upload Pic Success", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        // New spies for each case, so that every count starts from zero.
        QSignalSpy texts(&m_snap, &GXM::QSnapPic::sgnShowNotifyText);
        QSignalSpy events(&m_snap, &GXM::QSnapPic::sgnUploadPicInfo);
        QSignalSpy pictures(&m_snap, &GXM::QSnapPic::sgnMUploadPicInfo);
        // No upload was started in this test, so 77 is not pending. The text must be told all the
        // same, but no picture can be announced for it.
        m_snap.OnUploadResult(77, c.nResult);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.at(0).at(0).toString(), c.pszText);
        EXPECT_EQ(events.size(), c.nEventJson);
        EXPECT_EQ(pictures.size(), 0);
    }
}

TEST(SnapPicJson, PictureAndEventTextsReadBackAndBadTextIsRefused)
{
    GXM::PicCaptureInfo row(1);
    row.szCatchReason = "ararm";
    row.nFinishTime = 1714979289;
    row.szFileName = "D_1_A_B_2024_05_06_07_08_09.jpg";
    row.szDevID = "DEV9";
    row.szChnlID = "DEV9$1$0$0";
    // Quotes, a backslash and markup have to be escaped in the JSON and come back unchanged.
    row.szRemark = "say \"hi\" \\ <b>";
    std::string text;
    ASSERT_EQ(GXM::QSnapPic::BuildPicInfoJson(row, "ftp://h/dir/x.jpg", text), 0);
    // The search text has no quotes around the value, so the time must be written as a number,
    // with a space on each side of the colon.
    EXPECT_NE(text.find("\"time\" : 1714979289"), std::string::npos) << text;
    GXM::PicUploadInfo picture;
    ASSERT_EQ(GXM::QSnapPic::ParsePicInfoJson(text.c_str(), picture), 0);
    EXPECT_EQ(picture.szFilePath, "ftp://h/dir/x.jpg");
    EXPECT_EQ(picture.szCatchReason, "ararm");
    EXPECT_EQ(picture.szCatchRemark, row.szRemark);
    EXPECT_EQ(picture.szChnlId, row.szChnlID);
    EXPECT_EQ(picture.nTime, 1714979289);

    // The fields are filled in declaration order. The non-ASCII description checks that the text
    // survives building and parsing byte for byte.
    GXM::PicEventInfo event{"Camera", "2024-05-06 07:08:09", "Gate 2", "说明", "Fire", "x.jpg", "dir/x.jpg"};
    ASSERT_EQ(GXM::QSnapPic::BuildEventInfoJson(event, text), 0);
    GXM::PicEventInfo back;
    ASSERT_EQ(GXM::QSnapPic::ParseEventInfoJson(text.c_str(), back), 0);
    EXPECT_EQ(back.szEventDesc, "说明");
    EXPECT_EQ(back.szPath, "dir/x.jpg");
    EXPECT_EQ(back.szFileName, "x.jpg");
    EXPECT_EQ(back.szScreenTime, event.szScreenTime);

    // The cast gives all list elements the one type that the loop needs. The texts are null,
    // empty, cut off, an array where an object is expected, and no JSON at all; both parsers must
    // answer -1 to each.
    for (const char* pszBad : {static_cast<const char*>(nullptr), "", "{\"time\":", "[1,2]", "not json"}) {
        // A null pointer cannot be printed as text, so a word stands for it in the trace.
        SCOPED_TRACE(pszBad ? pszBad : "null");
        EXPECT_EQ(GXM::QSnapPic::ParsePicInfoJson(pszBad, picture), -1);
        EXPECT_EQ(GXM::QSnapPic::ParseEventInfoJson(pszBad, back), -1);
    }
}

// A picture saved from the dialog goes to the FTP server through the SDK;
// the file arrives whole and its announcement names where it went. A
// refused log-in is said as such and announces nothing.
class SnapPicUpload : public SnapPicService {
protected:
    void SetUp() override
    {
        // After a skip the test body is not run but TearDown still is. The check comes before the
        // base SetUp, so TearDown must cope with a fixture that was never set up and has no
        // entity.
        if (!kva_test::FtpTestServer::Available())
            GTEST_SKIP() << "pyftpdlib is not installed";
        ASSERT_NO_FATAL_FAILURE(SnapPicService::SetUp());
        ASSERT_TRUE(m_server.Start("kva", "pic-pass")) << m_server.Log();
        m_pEntity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(m_pEntity->Init(), 0);
        // The service gets a plain pointer while the fixture keeps ownership, so the entity has to
        // live until the service is released.
        ASSERT_EQ(m_snap.SetSdkEntity(m_pEntity.get()), 0);
        ASSERT_EQ(m_snap.SetFtpPath(QString::fromStdString(m_server.Url("pics"))), 0);
        ASSERT_EQ(m_snap.SetFtpUserName("kva"), 0);
        m_snap.SetShowDialog(true);
        // This device type's pictures go up without event information.
        m_snap.SetUploadDevTypes({7});
        m_snap.SetUploadBtnVisible(true);
    }
    void TearDown() override
    {
        // The base releases the service first; only then is the SDK shut down. The pointer is null
        // when SetUp skipped or failed early.
        SnapPicService::TearDown();
        if (m_pEntity)
            m_pEntity->UnInit();
    }
    // Makes one capture and waits for the service to show its dialog. Returns null when none
    // appears in time, which the tests check before using it. The dialog belongs to the service.
    GXM::QSnapPicCtrl* ShownDialog()
    {
        const QByteArray picture = Jpeg();
        // An ASSERT macro returns without a value, which does not compile in a function returning
        // a pointer, hence the void lambda around it. A failure inside is still recorded, but does
        // not leave ShownDialog.
        [&] { ASSERT_NO_FATAL_FAILURE(Capture(picture)); }();
        if (!WaitFor([&] { return m_snap.Dialog() != nullptr && m_snap.Dialog()->isVisible(); }))
            return nullptr;
        return m_snap.Dialog();
    }

    kva_test::FtpTestServer m_server;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_pEntity;
};

TEST_F(SnapPicUpload, ADirectUploadArrivesWholeAndIsAnnounced)
{
    // The fixture leaves the password open because each test picks its own, right or wrong.
    ASSERT_EQ(m_snap.SetFtpPassword("pic-pass"), 0);
    QSignalSpy texts(&m_snap, &GXM::QSnapPic::sgnShowNotifyText);
    QSignalSpy pictures(&m_snap, &GXM::QSnapPic::sgnMUploadPicInfo);
    GXM::QSnapPicCtrl* pDialog = ShownDialog();
    ASSERT_NE(pDialog, nullptr);
    // The second reason in the list; it has to come back as the reason in the announcement read
    // below.
    pDialog->m_comboReason->setCurrentIndex(1);
    pDialog->OnbtnClickedUpload();
    ASSERT_TRUE(WaitFor([&] { return texts.size() == 1; }));
    EXPECT_EQ(texts.at(0).at(0).toString(), "Upload Pic Success");
    // There is no further wait, so the picture must have been announced by the time the success
    // text is seen, and the upload must no longer be pending.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(m_snap.PendingUploads(), 0);
    // The name in the database row is also the file's name in the local folder and on the server,
    // which lets the test find both copies.
    const QString strName = QString::fromStdString(Rows().at(0).szFileName);
    QFile local(QDir(Folder()).filePath(strName));
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    QFile remote(QString::fromStdString(m_server.Root()) + "/pics/" + strName);
    ASSERT_TRUE(remote.open(QIODevice::ReadOnly)) << remote.fileName().toStdString();
    EXPECT_EQ(remote.readAll(), local.readAll());
    GXM::PicUploadInfo info;
    ASSERT_EQ(GXM::QSnapPic::ParsePicInfoJson(pictures.at(0).at(0).toString().toUtf8().constData(), info), 0);
    EXPECT_EQ(info.szFilePath, m_server.Url("pics/") + strName.toStdString());
    EXPECT_EQ(info.szCatchReason, "ararm");
    EXPECT_EQ(info.szChnlId, "DEV9$1$0$0");
}

// Another device type's picture goes up with the event information the operator gives; its
// announcement names the event and the picture's place below the server.
TEST_F(SnapPicUpload, AnUploadWithItsEventInformationAnnouncesTheEvent)
{
    ASSERT_EQ(m_snap.SetFtpPassword("pic-pass"), 0);
    // Type 3 is not in the set given to SetUploadDevTypes, so the upload asks for event
    // information. It has to be set before ShownDialog, which makes the capture from m_info.
    m_info.nDeviceType = 3;
    QSignalSpy texts(&m_snap, &GXM::QSnapPic::sgnShowNotifyText);
    QSignalSpy events(&m_snap, &GXM::QSnapPic::sgnUploadPicInfo);
    QSignalSpy pictures(&m_snap, &GXM::QSnapPic::sgnMUploadPicInfo);
    GXM::QSnapPicCtrl* pDialog = ShownDialog();
    ASSERT_NE(pDialog, nullptr);
    // The event dialog is modal: it is filled in and confirmed as it comes up.
    QTimer filler;
    // OnbtnClickedUpload does not return while the modal dialog is open, so the answer must come
    // from a timer that fires inside the dialog's own event loop. It looks every 20 ms until the
    // dialog is visible.
    QObject::connect(&filler, &QTimer::timeout, [&] {
        auto* pEvent = pDialog->findChild<GXM::QUploadPicDlg*>();
        if (pEvent == nullptr || !pEvent->isVisible())
            return;
        // Stopped before anything is filled in, so a later tick cannot fill in and confirm a
        // second time.
        filler.stop();
        pEvent->pEditAddress->setText("Gate 2");
        // Set as plain text, so the tags are ordinary characters and must reach the announcement
        // unchanged.
        pEvent->ptextEdit->setPlainText("van <b>parked</b>");
        pEvent->m_btnOk->click();
    });
    // Must be running before the upload starts, as the next call blocks until the dialog is
    // confirmed.
    filler.start(20);
    pDialog->OnbtnClickedUpload();
    ASSERT_TRUE(WaitFor([&] { return texts.size() == 1; }));
    EXPECT_EQ(texts.at(0).at(0).toString(), "Upload Pic Success");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(pictures.size(), 0) << "only a direct upload announces the picture";
    GXM::PicEventInfo event;
    ASSERT_EQ(GXM::QSnapPic::ParseEventInfoJson(events.at(0).at(0).toString().toUtf8().constData(), event),
              0);
    const std::string name = Rows().at(0).szFileName;
    EXPECT_EQ(event.szAddress, "Gate 2");
    EXPECT_EQ(event.szEventDesc, "van <b>parked</b>");
    EXPECT_EQ(event.szFileName, name);
    // The folder comes from the configured address without its server part: pics, a slash, then
    // the name in the row.
    EXPECT_EQ(event.szPath, "pics/" + name) << "the remote path below the server";
    EXPECT_FALSE(event.szEventSource.empty());
    EXPECT_FALSE(event.szEventType.empty());
    QFile remote(QString::fromStdString(m_server.Root() + "/pics/" + name));
    EXPECT_TRUE(remote.exists());
}

TEST_F(SnapPicUpload, ARefusedLogInIsSaidAndAnnouncesNothing)
{
    // The server was started with another password, so the log-in fails although address and user
    // name are right.
    ASSERT_EQ(m_snap.SetFtpPassword("wrong"), 0);
    QSignalSpy texts(&m_snap, &GXM::QSnapPic::sgnShowNotifyText);
    QSignalSpy pictures(&m_snap, &GXM::QSnapPic::sgnMUploadPicInfo);
    QSignalSpy events(&m_snap, &GXM::QSnapPic::sgnUploadPicInfo);
    GXM::QSnapPicCtrl* pDialog = ShownDialog();
    ASSERT_NE(pDialog, nullptr);
    pDialog->OnbtnClickedUpload();
    ASSERT_TRUE(WaitFor([&] { return texts.size() == 1; }));
    EXPECT_EQ(texts.at(0).at(0).toString(), "Upload Pic Failed");
    EXPECT_EQ(pictures.size(), 0);
    EXPECT_EQ(events.size(), 0);
    // A failed upload must be taken off the pending list too, not only a successful one.
    EXPECT_EQ(m_snap.PendingUploads(), 0);
    EXPECT_EQ(Rows().size(), 1u) << "the picture itself is kept";
}

}  // namespace
