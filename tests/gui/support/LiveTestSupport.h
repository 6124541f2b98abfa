#pragma once

// What the live-view suites share: the wait helpers, the checks of the served
// colour bars, and, for the one case whose media no loopback peer can carry
// (multicast), a live-stream component of the test's own that serves an
// ffmpeg-made H.264 stream at its real pace through the render component's
// data callback and reports like the real one (from its own thread).
#include <gtest/gtest.h>

#include "client/media/IRealStreamComponent.h"
#include "client/media/IRealStreamListener.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace live_test {

std::string MediaPath(const std::string& name);
std::vector<uint8_t> ReadFile(const std::string& path);
// Processes events until done() holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 30000);
// Shows the widget at this size; false if it is not visible in time.
bool Show(QWidget& widget, int nWidth, int nHeight);
// How many of the seven SMPTE bar colours (white, yellow, cyan, green,
// magenta, red, blue) the row at a quarter of the height shows.
int BarColoursSeen(const QImage& image);
// The served bars are drawn: most of their colours are there, wherever they scrolled.
inline bool ShowsBars(const QImage& image)
{
    return BarColoursSeen(image) >= 5;
}
// Share of sampled pixels that differ between two pictures of the same size.
double ChangedShare(const QImage& a, const QImage& b);

// Stands in for the live-stream component where multicast media cannot come
// from a real server: each session feeds the file in a loop, about as fast
// as it plays, until it is closed.
class FeedStreamLink : public GXM::IRealStreamComponent {
public:
    explicit FeedStreamLink(std::vector<uint8_t> stream, int nBytesPerSecond);
    ~FeedStreamLink() override;

    int Init(RWSdk::IRWSDKEntity*) override { return 0; }
    int SetReGetStreamTime(int) override { return 0; }
    int EnableMultiCast(bool) override { return 0; }
    int GetStream(const char* pszChannelId, int nStreamType, RWSdk::fMediaDataCallBack pCallback, void* pUser,
                  int nCallerKey, bool bFlag) override;
    int GetStreamPreview(const char* pszChannelId, int nStreamType, int nPreviewParam,
                         RWSdk::fMediaDataCallBack pCallback, void* pUser, int nCallerKey,
                         bool bFlag) override;
    int CloseStream(int nSession) override;
    int AddListen(GXM::IRealStreamListener* pListener, int nCallerKey) override;
    int DeleteListen(GXM::IRealStreamListener* pListener, int nCallerKey) override;
    int RunStatus() override { return 0; }
    int PauseVideo(int) override { return 0; }
    int ResumeVideo(int) override { return 0; }
    int ExchangeStreamType(int, const char*, int, RWSdk::fMediaDataCallBack, void*, int) override
    {
        return -7002;
    }
    int DetachComponent() override { return 0; }
    int QueryHDDeviceInfo(const char*) override { return 0; }
    int QueryHDDeviceStatus(const char*) override { return 0; }
    int QueryHDPlatformFlow(const char*) override { return 0; }
    int SetDefaultMediaTran(int nProtocolType, int nDataType) override;
    int LockVideo(const char* pszChannelId, bool bLock) override;

    int OpenSessions() const;

private:
    struct Session {
        QString strChannel;
        int nKey = 0;
        RWSdk::fMediaDataCallBack pCallback = nullptr;
        void* pUser = nullptr;
        bool bStop = false;
        std::thread worker;
    };
    void Feed(int nSession, std::shared_ptr<Session> pSession);
    void Report(const std::function<void(GXM::IRealStreamListener*)>& call, int nKey);

    std::vector<uint8_t> m_stream;
    int m_nBytesPerSecond;
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, std::shared_ptr<Session>> m_sessions;
    std::map<int, GXM::IRealStreamListener*> m_listeners;
    int m_nNextSession = 100;
    std::mutex m_reportMutex;
};

// A stand-in (FeedStreamLink or one derived from it) feeding the H.264 fixture
// file, which holds 4 s of pictures, at its pace.
template <class Link = FeedStreamLink>
void MakeFeed(std::unique_ptr<Link>& pLink)
{
    std::vector<uint8_t> stream = ReadFile(MediaPath("h264_aac.ts"));
    ASSERT_FALSE(stream.empty()) << "the media fixture makes it";
    const int nRate = int(stream.size() / 4);
    pLink = std::make_unique<Link>(std::move(stream), nRate);
}

}  // namespace live_test
