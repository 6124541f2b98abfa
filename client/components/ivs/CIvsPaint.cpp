#include "client/components/ivs/CIvsPaint.h"

#include <vector>

#include "ivsoverlay/IvsOverlay.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kIvsPaintMod[] = "";

// Pieces of n characters (not bytes) of a UTF-8 text.
std::vector<std::string> Pieces(const std::string& text, size_t n)
{
    std::vector<std::string> out;
    std::string piece;
    size_t chars = 0;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        piece += text.substr(i, len);
        i += len;
        if (++chars == n) {
            out.push_back(piece);
            piece.clear();
            chars = 0;
        }
    }
    if (!piece.empty())
        out.push_back(piece);
    return out;
}
}  // namespace

CIvsPaint::CIvsPaint(int port, PlayWnd window, PlayerAX* player, int deviceType)
    : m_nPort(port), m_window(window), m_pPlayer(player), m_nDeviceType(deviceType)
{
    std::lock_guard<std::mutex> guard(m_lock);
    ivsoverlay::IvsOverlay& overlay = ivsoverlay::IvsOverlay::Instance();
    overlay.OpenPort(port);
    for (int kind = 1; kind <= 3; ++kind)
        overlay.SetDrawParam(port, kind, -1, 0, 0);
}

CIvsPaint::~CIvsPaint()
{
    Unbind();
}

void CIvsPaint::Unbind()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_nPort > 0)
        ivsoverlay::IvsOverlay::Instance().ClosePort(m_nPort);
    m_nPort = 0;
    m_window = 0;
    m_pPlayer = nullptr;
    m_nDeviceType = 0;
    m_strText.clear();
}

int CIvsPaint::Port() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nPort;
}

int CIvsPaint::DeviceType() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nDeviceType;
}

PlayerAX* CIvsPaint::Player() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pPlayer;
}

PlayWnd CIvsPaint::Window() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_window;
}

void CIvsPaint::SetText(const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_strText = text;
}

std::string CIvsPaint::Text()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_strText;
}

PeopleCount* CIvsPaint::Counts(bool create)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pCounts && create)
        m_pCounts.reset(new PeopleCount);
    return m_pCounts.get();
}

void CIvsPaint::SetIvsShowFlag(int overlayType, int flag)
{
    ivsoverlay::IvsOverlay& overlay = ivsoverlay::IvsOverlay::Instance();
    int port = Port();
    if (overlayType == 1) {
        if (overlay.SetEnable(port, ivsoverlay::DRAW_RULE, flag) != 0)
            WBL_LOG(kIvsPaintMod, wbl::DPrintLog::LEVEL_ERROR,
                    "SetIvsShowFlag(port=>flag)(%d==>%d):DRAW_SetEnable DRAW_RULE failed", port, flag);
    } else if (overlayType == 2) {
        if (overlay.SetEnable(port, ivsoverlay::DRAW_TRACK, flag) != 0)
            WBL_LOG(kIvsPaintMod, wbl::DPrintLog::LEVEL_ERROR,
                    "SetIvsShowFlag(port=>flag)(%d==>%d):DRAW_SetEnable DRAW_TRACK failed", port, flag);
    } else if (overlayType == 3) {
        int32_t tail = flag ? 25 : 0;
        if (overlay.Ioctl(port, ivsoverlay::IVS_TRACKTAIL, &tail, 4) != 0)
            WBL_LOG(kIvsPaintMod, wbl::DPrintLog::LEVEL_ERROR,
                    "SetIvsShowFlag(port=>nLocus)(%d==>%d):DRAW_Ioctl IVS_TRACKTAIL failed", port, tail);
    }
}

void CIvsPaint::SetObjects(std::vector<IvsObject> objects)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_objects = std::move(objects);
}

std::vector<IvsObject> CIvsPaint::Objects()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_objects;
}

void CIvsPaint::DrawTexts(ZepDrawContext* dc, const PeopleCountStyle& style)
{
    int width = dc->nWidth;
    int height = dc->nHeight;
    if (width <= 0 || height <= 0)
        return;
    PeopleCount* counts = Counts(false);
    if (counts) {
        counts->height = height;
        counts->width = width;
        int font = std::max(10, width * style.fontScale / 1024);
        std::string first = std::string(style.first) + std::to_string(counts->entered.load());
        std::string second = std::string(style.second) + std::to_string(counts->left.load());
        ivsoverlay::DrawTextLines(dc, &first, 1, width * style.x1 / 1024, height * style.y1 / 768, font,
                                  style.rgb);
        ivsoverlay::DrawTextLines(dc, &second, 1, width * style.x2 / 1024, height * style.y2 / 768, font,
                                  style.rgb);
        return;
    }
    std::string text = Text();
    if (text.empty())
        return;
    int font = std::max(10, height * 40 / 768);
    std::vector<std::string> lines = Pieces(text, width < 200 ? 12 : 18);
    ivsoverlay::DrawTextLines(dc, lines.data(), static_cast<int>(lines.size()), 1, 0, font, 0xFFFFFF);
}

}  // namespace GXM
