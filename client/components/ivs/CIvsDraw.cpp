#include "client/components/ivs/CIvsDraw.h"

#include <cstring>
#include <string>
#include <vector>

#include "client/components/CopyField.h"
#include "client/components/ivs/IvsEventRecord.h"
#include "client/media/PlayerAX.h"
#include "ivsoverlay/IvsOverlay.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kIvsDrawMod[] = "";
const int kRuleSize = 347048;
const int kPeopleRecord = 16777216;

// The overlay library's own reading of stream data, for a program that sets no parser of its own.
struct OverlayDataParser : IIvsConfigParser {
    int ParseRules(const char*, const char* text, void* result, int size, int* returned) override
    {
        if (returned)
            *returned = 0;
        if (!text || !result || size != static_cast<int>(sizeof(ivsoverlay::RuleParseResult)))
            return -1;
        auto* rules = static_cast<ivsoverlay::RuleParseResult*>(result);
        const int n = ivsoverlay::ParseRuleText(text, strlen(text), rules);
        if (returned && n > 0)
            *returned = n * ivsoverlay::IVS_RULE_RECORD_SIZE;
        return n > 0 ? 0 : -1;
    }
    int ParseData(const char* data, int length, RecordCallback callback, void* user) override
    {
        return ivsoverlay::ParseIvsData(data, length, callback, user);
    }
};

IIvsConfigParser* OverlayParser()
{
    static OverlayDataParser parser;
    return &parser;
}
}  // namespace

#define IVS_LOG(...) WBL_LOG(kIvsDrawMod, wbl::DPrintLog::LEVEL_ERROR, __VA_ARGS__)

CIvsDraw::CIvsDraw() : m_pParser(OverlayParser())
{
    ivsoverlay::IvsOverlay::Instance().Start();
}

CIvsDraw::~CIvsDraw()
{
    ivsoverlay::IvsOverlay::Instance().Stop();
    wbl::DMutexGuard guard(m_lock);
    for (auto& p : m_ports)
        p.second->Unbind();
    m_ports.clear();
}

std::shared_ptr<CIvsPaint> CIvsDraw::Find(int port)
{
    wbl::DMutexGuard guard(m_lock);
    auto it = m_ports.find(port);
    return it == m_ports.end() ? nullptr : it->second;
}

void* CIvsDraw::GetPortUserData(int port)
{
    wbl::DMutexGuard guard(m_lock);
    if (!m_ports.count(port))
        return nullptr;
    std::unique_ptr<PortToken>& token = m_tokens[port];
    if (!token)
        token.reset(new PortToken{this, port});
    return token.get();
}

int CIvsDraw::AttachPort(int port, PlayWnd window, PlayerAX* player, int deviceType)
{
    wbl::DMutexGuard guard(m_lock);
    if (m_ports.count(port))
        return -1;
    m_ports[port] = std::make_shared<CIvsPaint>(port, window, player, deviceType);
    return 0;
}

int CIvsDraw::DetachPort(int port)
{
    std::shared_ptr<CIvsPaint> painter;
    {
        wbl::DMutexGuard guard(m_lock);
        auto it = m_ports.find(port);
        if (it == m_ports.end())
            return -1;
        painter = it->second;
        m_ports.erase(it);
    }
    // A callback still drawing holds its own share until it returns.
    painter->Unbind();
    return 0;
}

int CIvsDraw::SetRuleConfig(int port, const char* config, int skip)
{
    if (!config)
        return -1;
    wbl::DMutexGuard guard(m_lock);
    if (!m_ports.count(port))
        return -1;
    int count = static_cast<signed char>(config[0]);
    if (count == 0)
        return 0;
    // A negative count byte is no rule set a device sends.
    if (count < 0)
        return -1;
    std::vector<uint8_t> buffer(static_cast<size_t>(count) * kRuleSize, 0);
    ivsoverlay::RuleParseResult result{0, buffer.data(), static_cast<int32_t>(buffer.size())};
    int returned = 0;
    if (m_pParser)
        m_pParser->ParseRules("VideoAnalyseRule", skip ? config + 1 : config, &result, sizeof(result),
                              &returned);
    return ivsoverlay::IvsOverlay::Instance().InputRules(port, 0, &result, 0);
}

int CIvsDraw::InputAlarm(int port, int type, const uint8_t* data, int length)
{
    if (!data)
        return -1;
    wbl::DMutexGuard guard(m_lock);
    if (!m_ports.count(port))
        return -1;
    std::vector<uint8_t> record;
    if (!BuildIvsEventRecord(type, data, length, record))
        return -1;
    ivsoverlay::IvsOverlay& overlay = ivsoverlay::IvsOverlay::Instance();
    overlay.SetFrameCount(port, 2, 75);
    const int result = overlay.InputEvent(port, 0, record.data(), static_cast<int>(record.size()));
    if (result == 0)
        m_ports[port]->SetObjects(IvsEventObjects(record));
    return result;
}

int CIvsDraw::InputIvsData(int port, const char* data, int length)
{
    if (!data || length <= 0)
        return -1;
    // The platform's answer to a cell's rule request is the device's rule
    // configuration: its count byte, then the text.
    if (length > 1 && data[0] > 0 &&
        (strncmp(data + 1, "line:", 5) == 0 || strncmp(data + 1, "region:", 7) == 0)) {
        const std::string config(data, static_cast<size_t>(length));
        return SetRuleConfig(port, config.c_str(), 1);
    }
    std::shared_ptr<CIvsPaint> painter = Find(port);
    if (!painter)
        return -1;
    int frame = 0;
    if (PlayerAX* player = painter->Player())
        FrameValue(player, &frame);
    return ivsoverlay::IvsOverlay::Instance().InputIvsData(port, data, length, frame);
}

int CIvsDraw::GetObjectAtPoint(int port, int x, int y)
{
    if (x < 0 || y < 0 || x > 1024 || y > 1024)
        return -1;
    std::shared_ptr<CIvsPaint> painter = Find(port);
    if (!painter)
        return -1;
    // The boxes lie on the 8192 grid, the point on the 1024 one.
    const int gx = x * 8;
    const int gy = y * 8;
    for (const IvsObject& o : painter->Objects()) {
        if (o.id >= 0 && gx >= o.left && gx <= o.right && gy >= o.top && gy <= o.bottom)
            return o.id;
    }
    return -1;
}

int CIvsDraw::SetIvsShowFlag(int port, int overlayType, int flag)
{
    wbl::DMutexGuard guard(m_lock);
    auto it = m_ports.find(port);
    if (it == m_ports.end()) {
        IVS_LOG("SetIvsShowFlag(%d==>%d==>%d):not find port", port, overlayType, flag);
        return -1;
    }
    it->second->SetIvsShowFlag(overlayType, flag);
    return 0;
}

int CIvsDraw::GetPeopleCount(int port, int* entered, int* left)
{
    if (!entered || !left)
        return -1;
    wbl::DMutexGuard guard(m_lock);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    if (PeopleCount* counts = it->second->Counts(false)) {
        *entered = counts->entered;
        *left = counts->left;
    }
    return 0;
}

int CIvsDraw::QueryOverlay(int port, int value1, int value2)
{
    wbl::DMutexGuard guard(m_lock);
    if (!m_ports.count(port))
        return -1;
    int32_t buffer[32] = {value1, value2};
    ivsoverlay::IvsOverlay& overlay = ivsoverlay::IvsOverlay::Instance();
    if (overlay.Ioctl(port, ivsoverlay::IVS_QUERY, buffer, sizeof(buffer)) >= 0)
        return buffer[0];
    overlay.Refresh(port);
    return -1;
}

int CIvsDraw::SetOverlayText(int port, const char* text)
{
    if (!text)
        return -1;
    wbl::DMutexGuard guard(m_lock);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    it->second->SetText(text);
    return 0;
}

int CIvsDraw::SetPeopleCountLabels(const char* first, const char* second)
{
    if (!first || !second)
        return -1;
    std::lock_guard<std::mutex> guard(m_styleLock);
    m_style = PeopleCountStyle();
    CopyField(m_style.first, first);
    CopyField(m_style.second, second);
    return 0;
}

int CIvsDraw::Rate(PlayerAX* player, int* value)
{
    return m_pQuery ? m_pQuery->Rate(player, value) : player->QueryPlayInfoType2(value);
}

int CIvsDraw::FrameValue(PlayerAX* player, int* value)
{
    return m_pQuery ? m_pQuery->FrameValue(player, value) : player->QueryPlayInfoType4(value);
}

void CIvsDraw::IvsInfoCallback(char* data, long type, long length, long length2, void* user)
{
    auto* token = static_cast<PortToken*>(user);
    if (token && token->owner)
        token->owner->OnIvsData(token->port, data, type, length, length2);
}

void CIvsDraw::OnIvsData(int port, char* data, long type, long length, long length2)
{
    std::shared_ptr<CIvsPaint> painter = Find(port);
    PlayerAX* player = painter ? painter->Player() : nullptr;
    if (!player)
        return;
    int rate = 0;
    if (Rate(player, &rate) == -1 || rate == 0)
        return;
    int frame = 0;
    if (FrameValue(player, &frame) != 0 || frame == 0)
        return;
    ivsoverlay::IvsOverlay& overlay = ivsoverlay::IvsOverlay::Instance();
    overlay.SetFrameCount(port, 1, rate * 3);
    overlay.SetFrameCount(port, 2, rate * 3);
    if (type == 5) {
        if (length2 <= 0)
            return;
        overlay.InputIvsData(port, data, static_cast<int>(length), frame);
        if (painter->DeviceType() == 405 || painter->DeviceType() == 407) {
            PeopleCount* counts = painter->Counts(true);
            if (!m_pParser || m_pParser->ParseData(data, static_cast<int>(length2),
                                                   &CIvsDraw::PeopleCountCallback, counts) <= 0)
                IVS_LOG("CLIENT_ParseDataByCallback failed.");
        }
    } else if (type == 6) {
        if (length2 <= 0)
            return;
        overlay.InputTrackData(port, 0, data, static_cast<int>(length), frame);
        overlay.Refresh(port);
    }
}

int CIvsDraw::PeopleCountCallback(int type, const uint8_t* record, int length, int, int, void* user)
{
    if (type != kPeopleRecord || !record || !user)
        return -1;
    // Our own parser hands the record's length; a short one has no counts.
    if (length > 0 && length < 200)
        return -1;
    auto* counts = static_cast<PeopleCount*>(user);
    int32_t in, out;
    memcpy(&in, record + 176, 4);
    memcpy(&out, record + 196, 4);
    counts->entered += in;
    counts->left += out;
    return 0;
}

void CIvsDraw::DrawCallback(long port, ZepDrawContext* dc, void* user)
{
    if (user && dc)
        static_cast<CIvsDraw*>(user)->OnDraw(static_cast<int>(port), dc);
}

void CIvsDraw::OnDraw(int port, ZepDrawContext* dc)
{
    std::shared_ptr<CIvsPaint> painter = Find(port);
    PlayerAX* player = painter ? painter->Player() : nullptr;
    if (!player)
        return;
    int frame = 0;
    if (FrameValue(player, &frame) == 0 && frame != 0)
        ivsoverlay::IvsOverlay::Instance().Draw(port, dc, painter->Window(), frame);
    PeopleCountStyle style;
    {
        std::lock_guard<std::mutex> guard(m_styleLock);
        style = m_style;
    }
    painter->DrawTexts(dc, style);
}

CIvsDrawInstance::CIvsDrawInstance() = default;

CIvsDrawInstance::~CIvsDrawInstance() = default;

IIvsDrawComponent* CIvsDrawInstance::CreateIvsDrawInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new CIvsDraw);
    return m_pComponent.get();
}

}  // namespace GXM
