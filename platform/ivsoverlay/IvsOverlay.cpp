#include "ivsoverlay/IvsOverlay.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstring>

#include "player/ZepTypes.h"

namespace ivsoverlay {

namespace {

// The frame as a picture QPainter can draw on (B, G, R, 0xFF in memory).
QImage Frame(ZepDrawContext* dc)
{
    return QImage(dc->pPixels, dc->nWidth, dc->nHeight, dc->nStride, QImage::Format_RGB32);
}

bool Usable(const ZepDrawContext* dc)
{
    return dc && dc->pPixels && dc->nWidth > 0 && dc->nHeight > 0 && dc->nStride >= dc->nWidth * 4;
}

}  // namespace

IvsOverlay& IvsOverlay::Instance()
{
    static IvsOverlay overlay;
    return overlay;
}

int IvsOverlay::Start()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_bStarted = true;
    return 0;
}

int IvsOverlay::Stop()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_bStarted = false;
    m_ports.clear();
    return 0;
}

int IvsOverlay::OpenPort(int port)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_ports[port] = PortState();
    return 0;
}

int IvsOverlay::ClosePort(int port)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_ports.erase(port) ? 0 : -1;
}

int IvsOverlay::SetDrawParam(int port, int kind, int, int, int)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_ports.count(port) && kind >= 1 && kind <= 3 ? 0 : -1;
}

int IvsOverlay::SetEnable(int port, int kind, int flag)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return -1;
    if (kind == DRAW_RULE)
        it->second.ruleOn = flag != 0;
    else if (kind == DRAW_TRACK)
        it->second.trackOn = flag != 0;
    else
        return -1;
    return 0;
}

int IvsOverlay::Ioctl(int port, int command, void* buffer, int size)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !buffer)
        return -1;
    if (command == IVS_TRACKTAIL && size == 4) {
        memcpy(&it->second.trackTail, buffer, 4);
        return 0;
    }
    if (command == IVS_QUERY && size >= 4) {
        int32_t active = (it->second.eventFramesLeft > 0 ? 1 : 0) + (it->second.rules > 0 ? 1 : 0);
        memcpy(buffer, &active, 4);
        return 0;
    }
    return -1;
}

int IvsOverlay::SetFrameCount(int port, int kind, int count)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || kind < 0 || kind > 3)
        return -1;
    it->second.frameCount[kind] = count;
    return 0;
}

int IvsOverlay::InputIvsData(int port, const char* data, int length, int)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !data || length < 0)
        return -1;
    it->second.ivsBytes += length;
    return 0;
}

int IvsOverlay::InputTrackData(int port, int, const char* data, int length, int)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !data || length < 0)
        return -1;
    it->second.trackBytes += length;
    return 0;
}

int IvsOverlay::Refresh(int port)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_ports.count(port) ? 0 : -1;
}

int IvsOverlay::InputRules(int port, int, const RuleParseResult* rules, int)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !rules)
        return -1;
    it->second.rules = rules->count;
    return 0;
}

int IvsOverlay::InputEvent(int port, int, const uint8_t* record, int size)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !record || size != EVENT_RECORD_SIZE)
        return -1;
    PortState& s = it->second;
    const char* name = reinterpret_cast<const char*>(record + EVENT_NAME_OFFSET);
    s.eventName.assign(name, strnlen(name, 128));
    memcpy(&s.eventType, record + EVENT_TYPE_OFFSET, 4);
    memcpy(&s.eventObjects, record + EVENT_COUNT_OFFSET, 4);
    // An event stays on screen for the frame count of kind 2.
    s.eventFramesLeft = s.frameCount[2] > 0 ? s.frameCount[2] : 1;
    return 0;
}

int IvsOverlay::Draw(int port, ZepDrawContext* dc, uintptr_t, int frameValue)
{
    std::string name;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_ports.find(port);
        if (it == m_ports.end() || !Usable(dc))
            return -1;
        if (frameValue == 0)
            return 0;
        PortState& s = it->second;
        if (s.eventFramesLeft <= 0 || !s.ruleOn)
            return 0;
        --s.eventFramesLeft;
        name = s.eventName;
    }
    if (name.empty())
        return 0;
    // The event's rule name, in yellow, at the foot of the frame.
    int font = std::max(10, dc->nHeight * 32 / 768);
    DrawTextLines(dc, &name, 1, 2, dc->nHeight - font - 2, font, 0xFFFF00);
    return 0;
}

bool IvsOverlay::GetPortState(int port, PortState& out)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return false;
    out = it->second;
    return true;
}

void DrawTextLines(ZepDrawContext* dc, const std::string* lines, int count, int x, int y, int fontPixels,
                   uint32_t rgb)
{
    if (!Usable(dc) || !lines || count <= 0)
        return;
    QImage frame = Frame(dc);
    QPainter painter(&frame);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(Qt::NoBrush);
    QFont font;
    font.setPixelSize(std::max(1, fontPixels));
    painter.setFont(font);
    painter.setPen(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    for (int i = 0; i < count; ++i) {
        QRect line(x, y + i * fontPixels, dc->nWidth - x, fontPixels);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromUtf8(lines[i].data(), static_cast<int>(lines[i].size())));
    }
}

}  // namespace ivsoverlay
