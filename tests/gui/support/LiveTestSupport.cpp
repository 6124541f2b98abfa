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

int FeedStreamLink::GetStream(const char* pszChannelId, int, RWSdk::fMediaDataCallBack pCallback,
                              void* pUser, int nCallerKey, bool)
{
    const QString strChannelId = QString::fromUtf8(pszChannelId);
    auto pSession = std::make_shared<Session>();
    pSession->strChannel = strChannelId;
    pSession->nKey = nCallerKey;
    pSession->pCallback = pCallback;
    pSession->pUser = pUser;
    int nSession = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nSession = m_nNextSession++;
        m_sessions[nSession] = pSession;
    }
    pSession->worker = std::thread(&FeedStreamLink::Feed, this, nSession, pSession);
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

int FeedStreamLink::OpenSessions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_sessions.size());
}

void FeedStreamLink::Report(const std::function<void(GXM::IRealStreamListener*)>& call, int nKey)
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    auto it = m_listeners.find(nKey);
    if (it != m_listeners.end())
        call(it->second);
}

void FeedStreamLink::Feed(int nSession, std::shared_ptr<Session> pSession)
{
    const int nKey = pSession->nKey;
    Report([&](GXM::IRealStreamListener* p) { p->OnGetStreamResult(0, nSession, nKey); }, nKey);
    const size_t nChunk = 2048;
    const auto period = std::chrono::microseconds(int64_t(nChunk) * 1000000 / std::max(1, m_nBytesPerSecond));
    size_t at = 0;
    bool bFirst = true;
    auto due = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!pSession->bStop) {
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
        // Paced like a camera: the wait ends early only when the session is closed.
        m_cond.wait_until(lock, due, [&] { return pSession->bStop; });
    }
}

}  // namespace live_test
