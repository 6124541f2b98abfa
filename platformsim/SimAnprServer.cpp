#include "platformsim/SimAnprServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <jpeglib.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCURwAlarm.h"
#include "cfl/further/CFLCUStopCarInfo.h"

namespace platformsim {

namespace {

const size_t kHeaderSize = 1128;
const size_t kPiece = 1400;

// 5 by 7 glyphs, one byte a column, the lowest bit at the top.
struct Glyph {
    char c;
    uint8_t cols[5];
};
const Glyph kGlyphs[] = {
    {'0', {0x3E, 0x51, 0x49, 0x45, 0x3E}}, {'1', {0x00, 0x42, 0x7F, 0x40, 0x00}},
    {'2', {0x42, 0x61, 0x51, 0x49, 0x46}}, {'3', {0x21, 0x41, 0x45, 0x4B, 0x31}},
    {'4', {0x18, 0x14, 0x12, 0x7F, 0x10}}, {'5', {0x27, 0x45, 0x45, 0x45, 0x39}},
    {'6', {0x3C, 0x4A, 0x49, 0x49, 0x30}}, {'7', {0x01, 0x71, 0x09, 0x05, 0x03}},
    {'8', {0x36, 0x49, 0x49, 0x49, 0x36}}, {'9', {0x06, 0x49, 0x49, 0x29, 0x1E}},
    {'A', {0x7E, 0x11, 0x11, 0x11, 0x7E}}, {'B', {0x7F, 0x49, 0x49, 0x49, 0x36}},
    {'C', {0x3E, 0x41, 0x41, 0x41, 0x22}}, {'D', {0x7F, 0x41, 0x41, 0x22, 0x1C}},
    {'E', {0x7F, 0x49, 0x49, 0x49, 0x41}}, {'F', {0x7F, 0x09, 0x09, 0x09, 0x01}},
    {'G', {0x3E, 0x41, 0x49, 0x49, 0x7A}}, {'H', {0x7F, 0x08, 0x08, 0x08, 0x7F}},
    {'I', {0x00, 0x41, 0x7F, 0x41, 0x00}}, {'J', {0x20, 0x40, 0x41, 0x3F, 0x01}},
    {'K', {0x7F, 0x08, 0x14, 0x22, 0x41}}, {'L', {0x7F, 0x40, 0x40, 0x40, 0x40}},
    {'M', {0x7F, 0x02, 0x0C, 0x02, 0x7F}}, {'N', {0x7F, 0x04, 0x08, 0x10, 0x7F}},
    {'O', {0x3E, 0x41, 0x41, 0x41, 0x3E}}, {'P', {0x7F, 0x09, 0x09, 0x09, 0x06}},
    {'Q', {0x3E, 0x41, 0x51, 0x21, 0x5E}}, {'R', {0x7F, 0x09, 0x19, 0x29, 0x46}},
    {'S', {0x46, 0x49, 0x49, 0x49, 0x31}}, {'T', {0x01, 0x01, 0x7F, 0x01, 0x01}},
    {'U', {0x3F, 0x40, 0x40, 0x40, 0x3F}}, {'V', {0x1F, 0x20, 0x40, 0x20, 0x1F}},
    {'W', {0x3F, 0x40, 0x38, 0x40, 0x3F}}, {'X', {0x63, 0x14, 0x08, 0x14, 0x63}},
    {'Y', {0x07, 0x08, 0x70, 0x08, 0x07}}, {'Z', {0x61, 0x51, 0x49, 0x45, 0x43}},
    {'-', {0x08, 0x08, 0x08, 0x08, 0x08}},
};

const uint8_t* GlyphOf(char c)
{
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return g.cols;
    return nullptr;
}

struct Rgb {
    uint8_t r, g, b;
};

class Canvas {
public:
    Canvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<size_t>(w) * h * 3, 0) {}
    void Fill(int x, int y, int w, int h, Rgb c)
    {
        for (int j = std::max(0, y); j < std::min(m_h, y + h); ++j)
            for (int i = std::max(0, x); i < std::min(m_w, x + w); ++i) {
                uint8_t* p = &m_px[(static_cast<size_t>(j) * m_w + i) * 3];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            }
    }
    void Text(int x, int y, int scale, const std::string& text, Rgb c)
    {
        for (char ch : text) {
            if (const uint8_t* cols = GlyphOf(ch))
                for (int col = 0; col < 5; ++col)
                    for (int row = 0; row < 7; ++row)
                        if (cols[col] & (1 << row))
                            Fill(x + col * scale, y + row * scale, scale, scale, c);
            x += 6 * scale;
        }
    }
    std::string Jpeg() const
    {
        jpeg_compress_struct info;
        jpeg_error_mgr err;
        info.err = jpeg_std_error(&err);
        jpeg_create_compress(&info);
        unsigned char* out = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &out, &size);
        info.image_width = static_cast<JDIMENSION>(m_w);
        info.image_height = static_cast<JDIMENSION>(m_h);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 85, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(&m_px[static_cast<size_t>(info.next_scanline) * m_w * 3]);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        std::string jpeg(reinterpret_cast<const char*>(out), size);
        jpeg_destroy_compress(&info);
        free(out);
        return jpeg;
    }

private:
    int m_w, m_h;
    std::vector<uint8_t> m_px;
};

void PutInt(std::string& h, size_t offset, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        h[offset + static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

// RTP over TCP with a one-word extension holding the packet's length.
std::string RtpPacket(int payloadType, bool marker, uint16_t sequence, const char* data, size_t size)
{
    std::string v(20 + size, '\0');
    v[0] = static_cast<char>(0x90);
    v[1] = static_cast<char>((marker ? 0x80 : 0) | payloadType);
    v[2] = static_cast<char>(sequence >> 8);
    v[3] = static_cast<char>(sequence);
    v[13] = 1;
    v[15] = 1;
    v[16] = static_cast<char>(v.size());
    v[17] = static_cast<char>(v.size() >> 8);
    memcpy(&v[20], data, size);
    return v;
}

}  // namespace

// One picture stream: its own listening port, one client, the bay's passes.
class SimAnprServer::Stream {
public:
    Stream(SimAnprServer& owner, std::string channelId) : m_owner(owner), m_channelId(std::move(channelId))
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_listen >= 0 && bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            listen(m_listen, 1) == 0) {
            socklen_t n = sizeof a;
            getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &n);
            m_port = ntohs(a.sin_port);
        }
        m_thread = std::thread([this] { Run(); });
    }
    ~Stream()
    {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_stop = true;
            // A client that stopped reading leaves a send blocked: this ends it.
            if (m_conn >= 0)
                shutdown(m_conn, SHUT_RDWR);
        }
        m_wake.notify_all();
        m_thread.join();
        if (m_listen >= 0)
            close(m_listen);
    }
    int Port() const { return m_port; }
    const std::string& Channel() const { return m_channelId; }
    void Queue(const Pass& pass)
    {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_queue.push_back(pass);
        }
        m_wake.notify_all();
    }

private:
    void Run()
    {
        int conn = -1;
        while (conn < 0) {
            pollfd p{m_listen, POLLIN, 0};
            if (poll(&p, 1, 100) > 0)
                conn = accept(m_listen, nullptr, nullptr);
            std::lock_guard<std::mutex> g(m_mutex);
            m_conn = conn;
            if (m_stop || m_listen < 0)
                break;
        }
        auto next = std::chrono::steady_clock::now();
        int serial = 0;
        uint16_t sequence = 0;
        while (conn >= 0) {
            Pass pass;
            {
                std::unique_lock<std::mutex> g(m_mutex);
                const int period = m_owner.m_periodMs.load();
                auto ready = [&] { return m_stop || !m_queue.empty(); };
                if (period > 0)
                    m_wake.wait_until(g, next, ready);
                else
                    m_wake.wait(g, ready);
                if (m_stop)
                    break;
                if (!m_queue.empty()) {
                    pass = m_queue.front();
                    m_queue.pop_front();
                } else {
                    next += std::chrono::milliseconds(period);
                    pass = MakePass(m_channelId, ++serial);
                }
            }
            bool sent = true;
            for (const std::string& packet : Packets(pass, sequence))
                if (::send(conn, packet.data(), packet.size(), MSG_NOSIGNAL) !=
                    static_cast<ssize_t>(packet.size()))
                    sent = false;
            if (!sent)
                break;
            m_owner.Record(pass);
        }
        if (conn >= 0) {
            std::lock_guard<std::mutex> g(m_mutex);
            m_conn = -1;
            close(conn);
        }
    }

    SimAnprServer& m_owner;
    const std::string m_channelId;
    int m_listen = -1;
    int m_port = 0;
    int m_conn = -1;  // the client's connection, under m_mutex
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::deque<Pass> m_queue;
    std::thread m_thread;
};

SimAnprServer::SimAnprServer() : m_role(CFLCULoginRequest::kOperation, 6001)
{
    m_role.SetHandler(CFLCULoginRequest::kOperation, [](CFLMessage* request) {
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* answer = dynamic_cast<CFLCULoginResponse*>(made))
            answer->m_nExpires = 30;
        return made;
    });
    m_role.SetHandler(CFLCUCarInfoRequest::kOperation, [this](CFLMessage* request) -> CFLMessageResponse* {
        auto* start = dynamic_cast<CFLCUCarInfoRequest*>(request);
        const std::string camera =
            start ? std::string(start->m_szCameraId, strnlen(start->m_szCameraId, 64)) : "";
        if (camera.empty())
            return CFLMessage::CreateResponseFor(request, 400, "no camera");
        std::function<void()> hold;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            hold = m_beforeStartAnswer;
        }
        if (hold)
            hold();
        const uint32_t session = m_nextSession++;
        auto stream = std::make_unique<Stream>(*this, camera);
        if (stream->Port() <= 0)
            return CFLMessage::CreateResponseFor(request, 500, "no stream");
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* answer = dynamic_cast<CFLCUCarInfoResponse*>(made)) {
            snprintf(answer->m_szIp, sizeof answer->m_szIp, "127.0.0.1");
            answer->m_nPort = static_cast<uint32_t>(stream->Port());
            answer->m_nSession = session;
        }
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_streams[session] = std::move(stream);
        }
        m_changed.notify_all();
        return made;
    });
    // The client asks the states of its bay devices after each log-in; it hears them
    // as one batch, which brings back the bays it closed at the outage.
    m_role.SetHandler(CFLCUBatchGetStatusRequest::kOperation, [this](CFLMessage* request) {
        StatusSource source;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            source = m_statusSource;
        }
        const std::string document =
            StatusDocument(source ? source() : std::vector<std::pair<std::string, int>>());
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* answer = dynamic_cast<CFLCUBatchGetStatusResponse*>(made);
        if (answer) {
            answer->SetData(static_cast<uint32_t>(document.size() + 1), document.c_str());
            if (answer->BuildBody() == 0)
                answer->Http().SetBody(answer->GetBody(), answer->GetBodyLen());
        }
        return made;
    });
    m_role.SetHandler(CFLCUStopCarInfoRequest::kOperation, [this](CFLMessage* request) {
        std::unique_ptr<Stream> gone;
        if (auto* stop = dynamic_cast<CFLCUStopCarInfoRequest*>(request)) {
            std::lock_guard<std::mutex> g(m_mutex);
            auto it = m_streams.find(stop->m_nSession);
            if (it != m_streams.end()) {
                gone = std::move(it->second);
                m_streams.erase(it);
            }
        }
        gone.reset();  // joined outside the lock: its thread records under it
        m_changed.notify_all();
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
}

void SimAnprServer::SetBeforeStartAnswer(std::function<void()> hold)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_beforeStartAnswer = std::move(hold);
}

void SimAnprServer::SetStatusSource(StatusSource source)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_statusSource = std::move(source);
}

std::string SimAnprServer::StatusDocument(const std::vector<std::pair<std::string, int>>& states)
{
    std::string text = "<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>\n<DevStatus>\n";
    for (const auto& state : states) {
        // Ids are the organisation's own: letters, digits and "$-_."; anything else is left out.
        bool plain = !state.first.empty();
        for (char c : state.first)
            plain = plain && (isalnum(static_cast<unsigned char>(c)) || strchr("$-_.", c) != nullptr);
        if (plain)
            text += "\t<DevStatus devId=\"" + state.first + "\" status=\"" + std::to_string(state.second) +
                    "\" />\n";
    }
    return text + "</DevStatus>\n";
}

int SimAnprServer::PushWantedAlarm(const WantedAlarm& alarm)
{
    auto* push = new CFLCURwAlarmRequest;
    push->AddRef();
    snprintf(push->m_szId, sizeof push->m_szId, "%s", alarm.deviceId.c_str());
    push->m_nType = static_cast<uint32_t>(alarm.type);
    push->m_nStatus = 1;
    push->m_nChannelno = static_cast<uint32_t>(alarm.channel);
    push->m_nAlarmTime = static_cast<uint32_t>(alarm.time);
    // The client reads the plate from the message and the way from the logo field.
    snprintf(push->m_szMessage, sizeof push->m_szMessage, "%s", alarm.plate.c_str());
    push->m_nCarNumColor = static_cast<uint32_t>(alarm.plateColor);
    push->m_nCarColor = static_cast<uint32_t>(alarm.carColor);
    push->m_nLogo = static_cast<uint32_t>(alarm.way);
    push->m_nWayNo = static_cast<uint32_t>(alarm.way);
    snprintf(push->m_szPtsIp, sizeof push->m_szPtsIp, "%s", alarm.pictureHost.c_str());
    snprintf(push->m_szPtsIpy, sizeof push->m_szPtsIpy, "%s", alarm.pictureHost.c_str());
    push->m_nPicPort = static_cast<uint32_t>(alarm.picturePort);
    push->m_nPicPorty = static_cast<uint32_t>(alarm.picturePort);
    char* paths[6] = {push->m_szImg0Path, push->m_szImg1Path, push->m_szImg2Path,
                      push->m_szImg3Path, push->m_szImg4Path, push->m_szImg5Path};
    for (size_t i = 0; i < alarm.pictures.size() && i < 6; ++i)
        snprintf(paths[i], sizeof push->m_szImg0Path, "%s", alarm.pictures[i].c_str());
    const int sent = m_role.Push(push);
    push->Release();
    return sent;
}

SimAnprServer::~SimAnprServer()
{
    Stop();
}

int SimAnprServer::Start()
{
    return m_role.Start();
}

void SimAnprServer::Stop()
{
    std::map<uint32_t, std::unique_ptr<Stream>> streams;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        streams.swap(m_streams);
    }
    streams.clear();
    m_changed.notify_all();
    m_role.Stop();
}

bool SimAnprServer::Push(const Pass& pass)
{
    bool any = false;
    std::lock_guard<std::mutex> g(m_mutex);
    for (auto& entry : m_streams)
        if (entry.second->Channel() == pass.channelId) {
            entry.second->Queue(pass);
            any = true;
        }
    return any;
}

std::vector<SimAnprServer::Pass> SimAnprServer::Sent()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_sent;
}

int SimAnprServer::OpenStreams()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return static_cast<int>(m_streams.size());
}

void SimAnprServer::Record(const Pass& pass)
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_sent.push_back(pass);
        if (m_sent.size() > 1000)
            m_sent.erase(m_sent.begin());
    }
    m_changed.notify_all();
}

bool SimAnprServer::WaitForSent(size_t count, int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_sent.size() >= count; });
}

bool SimAnprServer::WaitForOpenStreams(int count, int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                              [&] { return static_cast<int>(m_streams.size()) == count; });
}

SimAnprServer::Pass SimAnprServer::MakePass(const std::string& channelId, int serial)
{
    // The bay's own letters, then a running number.
    unsigned hash = 0;
    for (char c : channelId)
        hash = hash * 31 + static_cast<unsigned char>(c);
    char plate[16];
    snprintf(plate, sizeof plate, "K%c%c-%04d", 'A' + hash % 26, 'A' + (hash / 26) % 26, serial % 10000);
    Pass pass;
    pass.channelId = channelId;
    pass.plate = plate;
    pass.plateColor = 1 + serial % 4;
    pass.carColor = 1 + serial % 9;
    pass.speed = 30 + (serial * 7) % 50;
    pass.time = static_cast<int32_t>(time(nullptr));
    pass.pictures.push_back(DrawCar(pass.plate, serial, 640, 360));
    pass.pictures.push_back(DrawCar(pass.plate, serial, 320, 180));
    return pass;
}

std::string SimAnprServer::DrawCar(const std::string& plate, int serial, int width, int height)
{
    static const Rgb kBodies[] = {
        {190, 30, 40}, {30, 80, 170}, {230, 230, 230}, {40, 40, 40}, {200, 160, 20}};
    Canvas canvas(width, height);
    canvas.Fill(0, 0, width, height, {90, 95, 100});            // road
    canvas.Fill(0, height * 3 / 4, width, 4, {240, 240, 240});  // stop line
    const Rgb body = kBodies[static_cast<size_t>(serial) % (sizeof kBodies / sizeof *kBodies)];
    canvas.Fill(width / 6, height / 5, width * 2 / 3, height / 2, body);             // car
    canvas.Fill(width / 4, height / 5 + 6, width / 2, height / 6, {150, 190, 220});  // windscreen
    const int scale = std::max(1, width / 110);
    const int textW = static_cast<int>(plate.size()) * 6 * scale;
    const int px = (width - textW) / 2;
    const int py = height / 5 + height / 2 - 10 * scale;
    canvas.Fill(px - 2 * scale, py - 2 * scale, textW + 3 * scale, 11 * scale, {250, 250, 250});
    canvas.Text(px, py, scale, plate, {10, 10, 10});
    return canvas.Jpeg();
}

std::vector<std::string> SimAnprServer::Packets(const Pass& pass, uint16_t& sequence)
{
    std::string header(kHeaderSize, '\0');
    memcpy(&header[0], pass.plate.data(), std::min<size_t>(pass.plate.size(), 16));
    PutInt(header, 16, pass.plateColor);
    PutInt(header, 20, pass.carColor);
    PutInt(header, 316, pass.speed);
    PutInt(header, 324, 60);
    PutInt(header, 328, pass.time);
    PutInt(header, 340, static_cast<int32_t>(pass.pictures.size()));
    std::vector<std::string> packets;
    packets.push_back(RtpPacket(13, false, ++sequence, header.data(), header.size()));
    for (const std::string& picture : pass.pictures) {
        for (size_t at = 0; at < picture.size() || at == 0; at += kPiece) {
            const size_t n = std::min(kPiece, picture.size() - at);
            packets.push_back(RtpPacket(26, at + n >= picture.size(), ++sequence, picture.data() + at, n));
            if (picture.empty())
                break;
        }
    }
    return packets;
}

}  // namespace platformsim
