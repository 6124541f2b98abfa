// Snapshots of a playing port: single pictures and series saved as files with their rows.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "client/media/CPicAccessInstance.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/CPicCapture.h"
#include "client/media/LocalStandardTime.h"
#include "client/media/Render.h"
#include "platform/player/PlayerTestUtil.h"

namespace {

using player_test::Media;

// Collects what the component reports. Callbacks can come from another thread, so each one writes
// under the waiter's mutex, and tests take the same mutex to read the vectors while captures may
// still be running.
struct Listener : GXM::IPicAccessListener {
    player_test::Waiter waiter;
    std::vector<int> singles;
    std::vector<std::vector<uint8_t>> pictures;
    std::vector<std::pair<int, int>> series;
    std::vector<std::string> saved;

    int OnCaptureResult(int sequence, const GXM::PicBufferInfo* picture) override
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            // The sign carries the status: sequence 5 is kept as 5 on success and as -5 on
            // failure.
            singles.push_back(picture->nStatus == 0 ? sequence : -sequence);
            // Copies the bytes, so a test can look at them after the callback has returned.
            pictures.push_back(picture->data);
        }
        // Notifies after the inner block has released the mutex, so that a woken test can take it
        // at once.
        waiter.Notify();
        return 0;
    }
    int OnMultiCaptureResult(int index, GXM::PicAccess_Ret_e result) override
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            series.emplace_back(index, int(result));
        }
        waiter.Notify();
        return 0;
    }
    // Does not notify. Tests wait for the result of the series and read the paths then, which
    // relies on each picture being reported before its series ends.
    int OnPicSaved(int, int, const char* path, int) override
    {
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        saved.emplace_back(path);
        return 0;
    }
};

// Plays a file on a render port and sets the component up on it. m_listener and m_surface are
// destroyed before m_access, and m_render, m_db and m_save after it, so TearDown unbinds the
// component while all of them still exist.
class Snapshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_render.Init());
        // Handler and writer are handed over before InitPicAccess, which opens the database named
        // after the address, here res/10.0.0.1.db.
        m_access.SetDBHandler(&m_db);
        m_access.SetFileSave(&m_save);
        ASSERT_EQ(m_access.InitPicAccess(&m_render, "10.0.0.1", (m_dir.Path() + "/res/").c_str()), 0);
        m_pictures = m_dir.Path() + "/pics/";
        ASSERT_EQ(m_access.SetSavePath(m_pictures.c_str()), 0);
        ASSERT_EQ(m_render.OpenPort(1, m_surface.Handle(), &m_port, false), 0);
        // Success is 1 here, unlike the calls around it, which give 0.
        ASSERT_EQ(m_render.OpenFile(m_port, Media("h264_aac.mp4").c_str()), 1);
        // Each test starts with a frame already shown, so there is a picture to take.
        ASSERT_TRUE(m_surface.WaitFrames(1, 60000));
    }
    void TearDown() override { m_access.UnInitPicAccess(); }

    kva_test::TempDir m_dir;
    std::string m_pictures;
    GXM::Render m_render;
    GXM::CDBHandler m_db;
    GXM::CFileSave m_save;
    GXM::CPicAccessOperation m_access;
    player_test::TestSurface m_surface{320, 240};
    Listener m_listener;
    int m_port = 0;
};

TEST_F(Snapshot, SingleCaptureHandsBackAJpegOfThePicture)
{
    // Listeners are given per capture: adding one only checks it.
    GXM::IPicAccessComponent& component = m_access;
    EXPECT_EQ(component.AddListener(nullptr), -1);
    EXPECT_EQ(component.AddListener(&m_listener), 0);
    EXPECT_EQ(m_access.CaptureSingle(nullptr, m_port, 1), -1);
    // An unknown format and a port that is not open are refused at once, without a callback.
    EXPECT_EQ(m_access.CaptureSingle(&m_listener, m_port, 7), -1);
    EXPECT_EQ(m_access.CaptureSingle(&m_listener, 444, 1), -1);
    // The call returns a positive number straight away, and the picture follows in a callback that
    // carries the same number.
    int sequence = m_access.CaptureSingle(&m_listener, m_port, 1);
    ASSERT_GT(sequence, 0);
    ASSERT_TRUE(m_listener.waiter.WaitUntil([&] { return !m_listener.singles.empty(); }, 30000));
    EXPECT_EQ(m_listener.singles[0], sequence);
    ASSERT_GT(m_listener.pictures[0].size(), 100u);
    // FF D8 is the marker each JPEG begins with.
    EXPECT_EQ(m_listener.pictures[0][0], 0xFF);
    EXPECT_EQ(m_listener.pictures[0][1], 0xD8);
    int w = 0;
    int h = 0;
    EXPECT_EQ(m_access.GetPicSize(m_port, &w, &h), 0);
    EXPECT_EQ(w, 320);
}

TEST_F(Snapshot, SeriesSavesEveryPictureWithItsRowAndReportsOnce)
{
    ASSERT_EQ(m_access.SetContinueParam(300, 3), 0);
    // Format 0 saves BMP files. The names contain ":" and "/", which a file name cannot keep.
    int index = m_access.CaptureMulti(&m_listener, m_port, 0, "dept", "dev1", "chn1", "Cam:1", "A/B");
    ASSERT_GE(index, 1);
    // Settings given while a series runs wait for its end.
    EXPECT_EQ(m_access.SetContinueParam(200, 2), 0);
    ASSERT_TRUE(m_listener.waiter.WaitUntil([&] { return !m_listener.series.empty(); }, 60000));
    EXPECT_EQ(m_listener.series[0], std::make_pair(index, 0));
    std::vector<std::string> saved;
    {
        std::lock_guard<std::mutex> lock(m_listener.waiter.Mutex());
        saved = m_listener.saved;
    }
    ASSERT_EQ(saved.size(), 3u);
    for (const std::string& path : saved) {
        // rfind from position 0 tests for a prefix. The file name has "_" for the separators,
        // while the rows below keep "Cam:1" and "A/B" as given.
        EXPECT_EQ(path.rfind(m_pictures + "Cam_1-A_B-", 0), 0u) << path;
        int w = 0;
        int h = 0;
        // Decoded by a separate program, so a damaged file cannot pass for a picture.
        EXPECT_FALSE(player_test::FfmpegDecodeImage(path, &w, &h).empty()) << path;
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 240);
    }
    std::string out;
    kva_test::RunProgram(
        {"sqlite3", m_dir.Path() + "/res/10.0.0.1.db",
         "SELECT nID, nType, szDeptID, szDevID, szChnlID, szDevTitle, szChnlTitle, szFilePath FROM "
         "PicCapture ORDER BY nID;"},
        &out);
    std::string row = "|0|dept|dev1|chn1|Cam:1|A/B|" + m_pictures + "\n";
    EXPECT_EQ(out, "1" + row + "2" + row + "3" + row);
    GXM::MultiPicInfo info;
    ASSERT_EQ(m_access.GetMultiPicInfo(&info), 0);
    EXPECT_TRUE(info.bBmp);
    EXPECT_EQ(info.files.size(), 3u);
    EXPECT_EQ(info.szDevName, "Cam:1");
    // Reading hands the list over and empties it: the second call still succeeds but finds no
    // files.
    ASSERT_EQ(m_access.GetMultiPicInfo(&info), 0);
    EXPECT_TRUE(info.files.empty());

    // The next series takes the settings given meanwhile.
    int next = m_access.CaptureMulti(&m_listener, m_port, 1, "d", "v", "c", "n", "m");
    EXPECT_EQ(next, index + 1);
    ASSERT_TRUE(m_listener.waiter.WaitUntil([&] { return m_listener.series.size() == 2; }, 60000));
    std::lock_guard<std::mutex> lock(m_listener.waiter.Mutex());
    // Three from the first series and two from this one.
    EXPECT_EQ(m_listener.saved.size(), 5u);
}

TEST_F(Snapshot, SeriesIndexesWrapAfterAHundred)
{
    for (int i = 1; i <= 100; ++i) {
        // Port 444 is not open, yet a series gets its index; only a single capture checks the port
        // up front. The index is therefore no sign that pictures will come.
        ASSERT_EQ(m_access.CaptureMulti(&m_listener, 444, 1, "", "", "", "", ""), i);
    }
    EXPECT_EQ(m_access.CaptureMulti(&m_listener, 444, 1, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(m_access.StopMultiCapture(), 0);
    EXPECT_EQ(m_access.CaptureMulti(nullptr, m_port, 1, "", "", "", "", ""), -1);
}

// Under a zone in its summer time now: a picture's time is local standard time
// (one hour on), the clock's own with the daylight-saving switch on.
TEST_F(Snapshot, SeriesTimesAreLocalStandardTimeAllYear)
{
    const char* pszZone = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer. The flag keeps a variable that was
    // not set apart from one set to nothing.
    const std::string strOldZone = pszZone != nullptr ? pszZone : "";
    const bool bHadZone = pszZone != nullptr;
    // Its summer runs from October to April, a northern zone's from March to October.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    setenv("TZ", "Australia/Sydney", 1);
    tzset();
    localtime_r(&now, &local);
    // A positive tm_isdst means summer time is in force now. If it is not in the first zone, the
    // second one has it, so the test works at any date.
    if (local.tm_isdst <= 0) {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    ASSERT_EQ(m_access.SetContinueParam(100, 1), 0);
    std::vector<int64_t> shifts;
    for (bool bKept : {false, true}) {
        GXM::SetLocalTimeDstKept(bKept);
        // Taken before the capture, so the wait ends with the new series and not with the one of
        // the previous pass.
        const size_t nBefore = m_listener.series.size();
        now = std::time(nullptr);
        ASSERT_GE(m_access.CaptureMulti(&m_listener, m_port, 1, "d", "v", "c", "n", "m"), 1);
        ASSERT_TRUE(m_listener.waiter.WaitUntil([&] { return m_listener.series.size() > nBefore; }, 60000));
        std::string out;
        kva_test::RunProgram({"sqlite3", m_dir.Path() + "/res/10.0.0.1.db",
                              "SELECT nFinishTime FROM PicCapture ORDER BY nID DESC LIMIT 1;"},
                             &out);
        // Stored time minus the clock read just before the capture: about 3600 with the switch off
        // and about 0 with it on. The minute allowed above that covers a slow capture.
        shifts.push_back(std::atoll(out.c_str()) - int64_t(now));
    }
    // The switch is shared by the whole process, so it is put back before other tests run.
    GXM::SetLocalTimeDstKept(false);
    if (bHadZone)
        setenv("TZ", strOldZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_EQ(2u, shifts.size());
    EXPECT_GE(shifts[0], 3600);
    EXPECT_LE(shifts[0], 3600 + 60);
    EXPECT_GE(shifts[1], 0);
    EXPECT_LE(shifts[1], 60);
}

// A capture adapter that reports its own picture size and takes nothing.
struct SizedCapture : GXM::CPicCapture {
    // 64 by 48 differs from the film's 320 by 240, so the size tells which adapter answered.
    int GetPicSize(int, int* width, int* height) override
    {
        *width = 64;
        *height = 48;
        return 0;
    }
    int CapturePicture(int, int, uint8_t*, int, int*) override { return -1; }
};

TEST_F(Snapshot, PicturesAreTakenThroughTheCaptureAdapter)
{
    GXM::CPicCapture bare;
    uint8_t buffer[16];
    int length = 0;
    int w = 0;
    int h = 0;
    EXPECT_EQ(bare.SetRender(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(bare.GetPicSize(m_port, &w, &h), -1) << "no render";
    EXPECT_EQ(bare.CapturePicture(m_port, 1, buffer, sizeof buffer, &length), -1);
    // A bound component keeps its adapter; an unbound one takes the one given.
    SizedCapture sized;
    m_access.SetPicCapture(&sized);
    EXPECT_EQ(m_access.GetPicSize(m_port, &w, &h), 0);
    EXPECT_EQ(w, 320);
    // Only an unbound component takes another adapter, so it is released first, then given its
    // parts and bound again.
    m_access.UnInitPicAccess();
    m_access.SetPicCapture(&sized);
    m_access.SetDBHandler(&m_db);
    m_access.SetFileSave(&m_save);
    ASSERT_EQ(m_access.InitPicAccess(&m_render, "10.0.0.1", (m_dir.Path() + "/res/").c_str()), 0);
    EXPECT_EQ(m_access.GetPicSize(m_port, &w, &h), 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(m_access.CaptureSingle(&m_listener, m_port, 1), -1) << "the adapter took nothing";
    m_access.UnInitPicAccess();
    // The adapter is a local and the component outlives it, so the pointer is taken back before
    // the test ends.
    m_access.SetPicCapture(nullptr);
}

// A D1 picture: the buffer a capture asks for by format.
struct D1Capture : GXM::CPicCapture {
    int GetPicSize(int, int* width, int* height) override
    {
        *width = 704;
        *height = 576;
        return 0;
    }
    int CapturePicture(int, int, uint8_t*, int size, int*) override
    {
        // Notes the offered size and takes no picture; the size is all the test needs.
        sizes.push_back(size);
        return -1;
    }
    std::vector<int> sizes;
};

TEST_F(Snapshot, BuffersAreSizedByTheFormat)
{
    m_access.UnInitPicAccess();
    D1Capture d1;
    m_access.SetPicCapture(&d1);
    m_access.SetDBHandler(&m_db);
    m_access.SetFileSave(&m_save);
    ASSERT_EQ(m_access.InitPicAccess(&m_render, "10.0.0.1", (m_dir.Path() + "/res/").c_str()), 0);
    m_access.CaptureSingle(&m_listener, m_port, 0);
    m_access.CaptureSingle(&m_listener, m_port, 1);
    // 704 * 576 = 405504 pixels. BMP gets four bytes for each plus 54 for its headers, 1622070;
    // JPEG gets one and a half bytes for each, 608256.
    EXPECT_EQ(d1.sizes, (std::vector<int>{1622070, 608256})) << "BMP, then JPEG";
    m_access.UnInitPicAccess();
    m_access.SetPicCapture(nullptr);
}

// A capture adapter that notes the caller's tick of each request.
struct TickedCapture : GXM::CPicCapture {
    int CapturePicture(int port, int format, uint8_t* buffer, int size, int* length) override
    {
        // Notes the tick, then lets the real capture run, so the series still produces pictures.
        ticks.push_back(now);
        return GXM::CPicCapture::CapturePicture(port, format, buffer, size, length);
    }
    int now = 0;
    std::vector<int> ticks;
};

// A file writer that fails its nth picture (written on the render's thread).
struct FailingSave : GXM::CFileSave {
    explicit FailingSave(int n) : failAt(n) {}
    int PicSaveAs(int format, const void* data, int length, const char* folder, const char* name) override
    {
        // Counts across all series of the test, so just the one picture with this number fails.
        return ++calls == failAt ? -1 : GXM::CFileSave::PicSaveAs(format, data, length, folder, name);
    }
    const int failAt;
    int calls = 0;
};

TEST_F(Snapshot, SeriesPicturesComeAtTheirIntervalAndOneFailedPictureFailsTheSeries)
{
    TickedCapture capture;
    FailingSave save(2);
    GXM::CDBHandler db;
    GXM::CPicAccessOperation timed;
    // Set before InitPicAccess. From here on time passes for this component only through Tick,
    // which makes the intervals exact however slow the machine is.
    timed.TakeTicksFromCaller();
    timed.SetPicCapture(&capture);
    timed.SetDBHandler(&db);
    timed.SetFileSave(&save);
    ASSERT_EQ(timed.InitPicAccess(&m_render, "10.0.0.3", (m_dir.Path() + "/res3/").c_str()), 0);
    ASSERT_EQ(timed.SetSavePath(m_pictures.c_str()), 0);
    // The tick number is set before Tick, so a picture taken inside it is noted under that number.
    // The 0 belongs to the picture CaptureMulti takes itself.
    const auto run = [&](int ticks) {
        for (int i = 1; i <= ticks; ++i) {
            capture.now = i;
            timed.Tick();
        }
    };
    // The defaults: three pictures two seconds apart.
    const int index = timed.CaptureMulti(&m_listener, m_port, 1, "d", "v", "c", "n", "m");
    ASSERT_GE(index, 1);
    // Given while the series runs: for the next series only.
    ASSERT_EQ(timed.SetContinueParam(500, 2), 0);
    run(60);
    // 2000 ms are 20 ticks. Running on to 60 shows that no fourth picture follows.
    EXPECT_EQ(capture.ticks, (std::vector<int>{0, 20, 40})) << "at 0 s, 2 s and 4 s, in ticks of 100 ms";
    ASSERT_TRUE(m_listener.waiter.WaitUntil([&] { return m_listener.series.size() == 1; }, 60000));
    // One failed save gives the whole series the code 6, but the third picture is still taken and
    // saved.
    EXPECT_EQ(m_listener.series[0], std::make_pair(index, 6)) << "its second picture was not written";
    {
        // Held only for this block: the callbacks of the next series need the same mutex.
        std::lock_guard<std::mutex> lock(m_listener.waiter.Mutex());
        EXPECT_EQ(m_listener.saved.size(), 2u) << "the other two were";
    }

    capture.ticks.clear();
    capture.now = 0;
    const int next = timed.CaptureMulti(&m_listener, m_port, 1, "d", "v", "c", "n", "m");
    run(20);
    // 500 ms are 5 ticks, and the count of 2 stops it before tick 10. Its saves are the writer's
    // fourth and fifth, so neither hits the failing number.
    EXPECT_EQ(capture.ticks, (std::vector<int>{0, 5})) << "two pictures half a second apart";
    ASSERT_TRUE(m_listener.waiter.WaitUntil([&] { return m_listener.series.size() == 2; }, 60000));
    EXPECT_EQ(m_listener.series[1], std::make_pair(next, 0));
    // Unbound while its adapter, writer and handler, all locals of this test, still exist.
    timed.UnInitPicAccess();
}

TEST_F(Snapshot, TheFactoryMakesOneComponentWithItsParts)
{
    GXM::IPicAccessComponent* component = GXM::CreatePicAccessComponent();
    ASSERT_NE(component, nullptr);
    // A second call gives back the same object, so its users share one component and its settings.
    EXPECT_EQ(component, GXM::CreatePicAccessComponent());
    ASSERT_EQ(component->InitPicAccess(&m_render, "10.0.0.2", (m_dir.Path() + "/res2/").c_str()), 0)
        << "its database handler opens";
    ASSERT_EQ(component->SetSavePath(m_pictures.c_str()), 0);
    ASSERT_EQ(component->SetContinueParam(100, 1), 0);
    ASSERT_GE(component->CaptureMulti(&m_listener, m_port, 1, "d", "v", "c", "n", "m"), 1);
    ASSERT_TRUE(m_listener.waiter.WaitUntil([&] { return !m_listener.series.empty(); }, 60000));
    EXPECT_EQ(m_listener.series[0].second, 0) << "saved through its writer, indexed through its handler";
    // Releasing unbinds the component but leaves the object usable, as the call below shows; after
    // the destroy call the pointer must not be used.
    GXM::ReleasePicAccessComponent();
    int w = 0;
    int h = 0;
    EXPECT_EQ(component->GetPicSize(m_port, &w, &h), -1) << "released from the render";
    GXM::DestroyPicAccessComponent();
}

// Without a folder set, pictures go to KVAClient in the desktop's Pictures folder.
TEST(SnapshotFolder, TheDefaultIsTheUsersPicturesFolder)
{
    kva_test::TempDir dir;
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string oldConfig = config ? config : "";
    setenv("HOME", dir.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir.Path() + "/cfg").c_str(), 1);
    // The configuration folder does not exist yet, so the path falls back to Pictures under HOME.
    // A new object is made for each check, after the environment was changed.
    EXPECT_EQ(GXM::CPicAccessOperation().SavePath(), dir.Path() + "/Pictures/KVAClient/")
        << "no user-dirs.dirs";
    ASSERT_EQ(0, GXM::CFileSave::CheckDirWithUnicode(dir.Path() + "/cfg/"));
    // $HOME inside the value has to be expanded and the comment line skipped. The temporary stream
    // closes here, so the file is complete before the next check.
    std::ofstream(dir.Path() + "/cfg/user-dirs.dirs") << "# xdg\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(GXM::CPicAccessOperation().SavePath(), dir.Path() + "/Bilder/KVAClient/");
    setenv("HOME", oldHome.c_str(), 1);
    if (config)
        setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST(SanitizeFileName, ReplacesSeparatorsAndKeepsNamesShort)
{
    EXPECT_EQ(GXM::SanitizeFileName("Cam:1-A/B"), "Cam_1-A_B");
    EXPECT_EQ(GXM::SanitizeFileName("a\\b*c?d\"e<f>g|h"), "a_b_c_d_e_f_g_h");
    // Dots at the start are replaced like the slash, one "_" for each of the three characters.
    EXPECT_EQ(GXM::SanitizeFileName("../up"), "___up");
    std::string chinese;
    for (int i = 0; i < 100; ++i) {
        chinese += "\xE4\xB8\xAD";
    }
    std::string cut = GXM::SanitizeFileName(chinese, 200);
    // 300 bytes are cut at a limit of 200: 66 characters of three bytes make 198, and a 67th would
    // end at 201, so it is left out whole.
    EXPECT_EQ(cut.size(), 198u);
}

}  // namespace
