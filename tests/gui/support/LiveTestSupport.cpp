#include "LiveTestSupport.h"

#include <QColor>
#include <QThread>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace live_test {

std::string MediaPath(const std::string& name)
{
    return std::string(KVA_MEDIA_DIR) + "/" + name;
}

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

bool Show(QWidget& widget, int nWidth, int nHeight)
{
    widget.resize(nWidth, nHeight);
    widget.show();
    return WaitFor([&] { return widget.isVisible(); });
}

namespace {

bool Near(const QColor& c, int r, int g, int b)
{
    auto high = [](int v, int want) { return want > 128 ? v > 150 : v < 100; };
    return high(c.red(), r) && high(c.green(), g) && high(c.blue(), b);
}

}  // namespace

bool ShowsColourBars(const QImage& image)
{
    if (image.isNull() || image.width() < 12 || image.height() < 12)
        return false;
    struct Bar {
        double x;
        int r, g, b;
    };
    const Bar bars[] = {{0.08, 255, 0, 0}, {0.25, 0, 255, 0},   {0.42, 255, 255, 0},
                        {0.58, 0, 0, 255}, {0.75, 255, 0, 255}, {0.92, 0, 255, 255}};
    // The moving band and the squares cover some rows: most rows of each bar must match.
    const double rows[] = {0.3, 0.6, 0.7, 0.85, 0.95};
    for (const Bar& bar : bars) {
        int nMatch = 0;
        for (double y : rows) {
            const QColor c = image.pixelColor(int(bar.x * image.width()), int(y * image.height()));
            if (Near(c, bar.r, bar.g, bar.b))
                ++nMatch;
        }
        if (nMatch < 3)
            return false;
    }
    return true;
}

int BarColoursSeen(const QImage& image)
{
    if (image.isNull())
        return 0;
    static const int kBars[7][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0},
                                    {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    bool seen[7] = {false};
    const int y = image.height() / 4;
    for (int x = 0; x < image.width(); x += 2) {
        const QColor c = image.pixelColor(x, y);
        const int v[3] = {c.red(), c.green(), c.blue()};
        for (int b = 0; b < 7; ++b) {
            bool ok = true;
            for (int k = 0; k < 3 && ok; ++k)
                ok = kBars[b][k] ? v[k] > 140 : v[k] < 70;
            seen[b] = seen[b] || ok;
        }
    }
    int nSeen = 0;
    for (bool b : seen)
        nSeen += b ? 1 : 0;
    return nSeen;
}

double ChangedShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    int nChanged = 0;
    int nTotal = 0;
    for (int y = 0; y < a.height(); y += 2) {
        for (int x = 0; x < a.width(); x += 2) {
            ++nTotal;
            const QColor ca = a.pixelColor(x, y);
            const QColor cb = b.pixelColor(x, y);
            if (std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) +
                    std::abs(ca.blue() - cb.blue()) >
                60)
                ++nChanged;
        }
    }
    return nTotal == 0 ? 0 : double(nChanged) / nTotal;
}

FeedStreamLink::FeedStreamLink(std::vector<uint8_t> stream, int nBytesPerSecond)
    : m_stream(std::move(stream)), m_nBytesPerSecond(nBytesPerSecond)
{
}

FeedStreamLink::~FeedStreamLink()
{
    std::vector<std::shared_ptr<Session>> sessions;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_sessions) {
            entry.second->bStop = true;
            sessions.push_back(entry.second);
        }
        m_sessions.clear();
        m_listeners.clear();
    }
    m_cond.notify_all();
    for (auto& pSession : sessions) {
        if (pSession->worker.joinable())
            pSession->worker.join();
    }
}

int FeedStreamLink::GetStream(const char* pszChannelId, int nStreamType, RWSdk::fMediaDataCallBack pCallback,
                              void* pUser, int nCallerKey, bool)
{
    const QString strChannelId = QString::fromUtf8(pszChannelId);
    ++m_nRequests;
    auto pSession = std::make_shared<Session>();
    pSession->strChannel = strChannelId;
    pSession->nKey = nCallerKey;
    pSession->pCallback = pCallback;
    pSession->pUser = pUser;
    int nSession = 0;
    int nFail = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nSession = m_nNextSession++;
        m_streamTypes.push_back(nStreamType);
        auto it = m_failNext.find(strChannelId);
        if (it != m_failNext.end()) {
            nFail = it->second;
            m_failNext.erase(it);
        } else if (m_stopped[strChannelId]) {
            nFail = 10;
        }
        m_sessions[nSession] = pSession;
    }
    pSession->worker = std::thread(&FeedStreamLink::Feed, this, nSession, pSession, nFail);
    return nSession;
}

int FeedStreamLink::GetStreamPreview(const char* pszChannelId, int nStreamType, int,
                                     RWSdk::fMediaDataCallBack pCallback, void* pUser, int nCallerKey,
                                     bool bFlag)
{
    return GetStream(pszChannelId, nStreamType, pCallback, pUser, nCallerKey, bFlag);
}

int FeedStreamLink::CloseStream(int nSession)
{
    std::shared_ptr<Session> pSession;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_sessions.find(nSession);
        if (it == m_sessions.end())
            return -7002;
        pSession = it->second;
        pSession->bStop = true;
        m_sessions.erase(it);
    }
    m_cond.notify_all();
    if (pSession->worker.joinable())
        pSession->worker.join();
    return 0;
}

int FeedStreamLink::EndSession(int nSession, int nState)
{
    int nKey = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_sessions.find(nSession);
        if (it == m_sessions.end())
            return -7002;
        nKey = it->second->nKey;
    }
    CloseStream(nSession);
    Report([&](GXM::IRealStreamListener* p) { p->OnStreamRunState(nState, nSession, nKey); }, nKey);
    return 0;
}

int FeedStreamLink::AddListen(GXM::IRealStreamListener* pListener, int nCallerKey)
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    m_listeners[nCallerKey] = pListener;
    return 0;
}

int FeedStreamLink::DeleteListen(GXM::IRealStreamListener* pListener, int)
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        if (it->second == pListener)
            it = m_listeners.erase(it);
        else
            ++it;
    }
    return 0;
}

int FeedStreamLink::SetDefaultMediaTran(int nProtocolType, int nDataType)
{
    return (nProtocolType == 0 || nProtocolType == 1) && nDataType >= 1 && nDataType <= 3 ? 0 : -7002;
}

int FeedStreamLink::LockVideo(const char*, bool)
{
    return 0;
}

void FeedStreamLink::FailNextRequest(const QString& strChannelId, int nCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failNext[strChannelId] = nCode;
}

void FeedStreamLink::StopChannel(const QString& strChannelId)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped[strChannelId] = true;
    }
    m_cond.notify_all();
}

void FeedStreamLink::ResumeChannel(const QString& strChannelId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped[strChannelId] = false;
}

int FeedStreamLink::OpenSessions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_sessions.size());
}

std::vector<int> FeedStreamLink::StreamTypes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_streamTypes;
}

void FeedStreamLink::Report(const std::function<void(GXM::IRealStreamListener*)>& call, int nKey)
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    auto it = m_listeners.find(nKey);
    if (it != m_listeners.end())
        call(it->second);
}

void FeedStreamLink::Feed(int nSession, std::shared_ptr<Session> pSession, int nFailCode)
{
    const int nKey = pSession->nKey;
    if (nFailCode != 0) {
        Report([&](GXM::IRealStreamListener* p) { p->OnGetStreamResult(nFailCode, nSession, nKey); }, nKey);
        return;
    }
    Report([&](GXM::IRealStreamListener* p) { p->OnGetStreamResult(0, nSession, nKey); }, nKey);
    const size_t nChunk = 2048;
    const auto period = std::chrono::microseconds(int64_t(nChunk) * 1000000 / std::max(1, m_nBytesPerSecond));
    size_t at = 0;
    bool bFirst = true;
    auto due = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!pSession->bStop) {
        if (m_stopped[pSession->strChannel]) {
            lock.unlock();
            Report([&](GXM::IRealStreamListener* p) { p->OnStreamTimeOut(nSession, nKey); }, nKey);
            lock.lock();
            m_cond.wait(lock, [&] { return pSession->bStop; });
            break;
        }
        lock.unlock();
        const size_t n = std::min(nChunk, m_stream.size() - at);
        pSession->pCallback(nSession, 1, nullptr, 1, m_stream.data() + at, int(n), pSession->pUser);
        at = (at + n) % m_stream.size();
        if (bFirst) {
            bFirst = false;
            Report([&](GXM::IRealStreamListener* p) { p->OnFirstStreamOccur(0, nSession, nKey); }, nKey);
        }
        due += period;
        lock.lock();
        // Paced like a camera: the wait ends early only when the session is closed or stopped.
        m_cond.wait_until(lock, due, [&] { return pSession->bStop || m_stopped[pSession->strChannel]; });
    }
}

}  // namespace live_test
