/*
 * Keeps the objects, rules and last event of each play port and paints them over the frames passed
 * to Draw. The input methods turn bytes into a PortState under one mutex; Draw copies out what is
 * due, counts down how long it stays, and paints with the lock released. OpenPort comes first, as
 * calls that name a port not in the map fail. ParseRuleText writes fixed-size records that
 * InputRules reads back through ReadRule, so both must agree on the layout. Coordinates stay on
 * the 8192 grid until they are scaled to the frame being drawn.
 */
#include "ivsoverlay/IvsOverlay.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "player/ZepTypes.h"

namespace ivsoverlay {

// Sixteen characters with no terminating zero, so it has to be compared by size and not as a
// string.
const char IVS_DATA_KEY[16] = {'K', 'V', 'A', '.', 'I', 'V', 'S', '.',
                               'D', 'A', 'T', 'A', '.', 'v', '0', '1'};

namespace {

int32_t IntAt(const uint8_t* p)
{
    int32_t v;
    // Copied because a record may start at any address, where a direct int32 read could be
    // misaligned. The bytes are taken in the host's order.
    memcpy(&v, p, 4);
    return v;
}

int32_t OnGrid(int32_t v)
{
    // Clamps to 0..8191: -5 becomes 0 and 9000 becomes 8191.
    return std::min(8191, std::max(0, v));
}

// Reads a rule record; false for one that is not.
bool ReadRule(const uint8_t* record, int length, IvsOverlay::PortState::Rule& rule)
{
    // The name, kind and point count fill the first 72 bytes, which must be there before the next
    // two reads.
    if (length < 72)
        return false;
    const int32_t kind = IntAt(record + 64);
    const int32_t count = IntAt(record + 68);
    // The count is bounded before it is multiplied, so count * 8 cannot overflow; 16 points need
    // 72 + 128 = 200 bytes.
    if ((kind != 1 && kind != 2) || count < 2 || count > IVS_RULE_MAX_POINTS || length < 72 + count * 8)
        return false;
    const char* name = reinterpret_cast<const char*>(record);
    // A name that fills all 64 bytes has no zero after it, so the search is bounded.
    rule.name.assign(name, strnlen(name, 64));
    rule.region = kind == 2;
    for (int32_t i = 0; i < count; ++i)
        rule.points.emplace_back(OnGrid(IntAt(record + 72 + i * 8)), OnGrid(IntAt(record + 76 + i * 8)));
    return true;
}

// Gathers the object records of a unit.
int CollectObject(int type, const uint8_t* record, int length, int, int, void* user)
{
    // The box ends at byte 156, which is all this needs of the record. Other records are passed
    // over without stopping the walk.
    if (type != IVS_RECORD_OBJECT || length < IVS_OBJECT_BOX + 16)
        return 0;
    const uint8_t* box = record + IVS_OBJECT_BOX;
    IvsOverlay::PortState::Box b{IntAt(record), OnGrid(IntAt(box)), OnGrid(IntAt(box + 4)),
                                 OnGrid(IntAt(box + 8)), OnGrid(IntAt(box + 12))};
    // Tested after clamping, so a box wholly off the grid goes too: left 9000 and right 9500 both
    // become 8191, which leaves no width.
    if (b.right > b.left && b.bottom > b.top)
        static_cast<std::vector<IvsOverlay::PortState::Box>*>(user)->push_back(b);
    return 0;
}

// The frame as a picture QPainter can draw on (B, G, R, 0xFF in memory).
QImage Frame(ZepDrawContext* dc)
{
    // Wraps the frame's memory without a copy, so painting on the image changes the frame itself.
    // The image must not outlive dc's pixels.
    return QImage(dc->pPixels, dc->nWidth, dc->nHeight, dc->nStride, QImage::Format_RGB32);
}

bool Usable(const ZepDrawContext* dc)
{
    // A row needs four bytes per pixel, so a stride below width * 4 would let rows overlap.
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
    // Drops the state of every port, so each one needs OpenPort again before it takes input.
    m_ports.clear();
    return 0;
}

int IvsOverlay::OpenPort(int port)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Opening a port that is already open resets it: its switches go back on and its objects,
    // rules, event and counts are lost.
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
        // Rules count as one overlay however many there are: a running event and five rules give
        // 2.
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
    // Kinds 0 to 3 match the four array slots. A new count applies from the next InputIvsData or
    // InputEvent; what is already on screen keeps its remaining frames.
    it->second.frameCount[kind] = count;
    return 0;
}

int ParseIvsData(const char* data, int length, IvsRecordCallback callback, void* user)
{
    const int keyBytes = static_cast<int>(sizeof IVS_DATA_KEY);
    // Requiring more than the key's length guarantees that the first length byte can be read.
    if (!data || length <= keyBytes || length > IVS_MAX_DATA ||
        memcmp(data, IVS_DATA_KEY, sizeof IVS_DATA_KEY) != 0)
        return -1;
    const auto* p = reinterpret_cast<const uint8_t*>(data);
    int at = keyBytes;
    int64_t valueBytes = p[at++];
    // With the top bit clear the byte is the length itself. With it set, the low seven bits say
    // how many big-endian length bytes follow: 0x82 0x01 0x2C gives (1 << 8) | 0x2C = 300.
    if (valueBytes & 0x80) {
        const int n = static_cast<int>(valueBytes & 0x7F);
        if (n < 1 || n > 4 || at + n > length)
            return -1;
        valueBytes = 0;
        for (int i = 0; i < n; ++i)
            valueBytes = (valueBytes << 8) | p[at++];
    }
    // Bytes after the unit are allowed, but a value that runs past the input is not.
    if (valueBytes > length - at)
        return -1;
    const int end = at + static_cast<int>(valueBytes);
    int records = 0;
    while (end - at >= 8) {
        const int32_t type = IntAt(p + at);
        const int32_t bytes = IntAt(p + at + 4);
        // Compared with what is left instead of adding to at, which a huge length could overflow.
        // With 20 bytes left, a record may hold at most 12 after its 8-byte header.
        if (bytes < 0 || bytes > end - at - 8)
            return -1;
        if (callback)
            callback(type, p + at + 8, bytes, 0, 0, user);
        at += 8 + bytes;
        ++records;
    }
    // The records must fill the value exactly: one to seven bytes left over make the unit fail,
    // and so does an empty value.
    return at == end && records > 0 ? records : -1;
}

int ParseRuleText(const char* text, size_t length, RuleParseResult* result)
{
    if (!text || !result || !result->buffer || result->size < 0)
        return -1;
    auto* buffer = static_cast<uint8_t*>(result->buffer);
    // Text ends at its first zero byte or at length, whichever comes first.
    const std::string all(text, strnlen(text, length));
    int written = 0;
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find('\n', at);
        if (end == std::string::npos)
            end = all.size();
        const std::string line = all.substr(at, end - at);
        at = end + 1;
        const size_t colon = line.find(':');
        // Only the first two colons separate fields, so a name may contain colons. Lines with
        // fewer are skipped.
        const size_t second = colon == std::string::npos ? std::string::npos : line.find(':', colon + 1);
        if (second == std::string::npos)
            continue;
        const std::string kind = line.substr(0, colon);
        if (kind != "line" && kind != "region")
            continue;
        std::vector<std::pair<int32_t, int32_t>> points;
        const std::string list = line.substr(colon + 1, second - colon - 1);
        bool good = true;
        // The bound is <= so that an empty list or a trailing semicolon yields an empty pair,
        // which fails. For "0,0;8191,4000" (13 characters) p goes 0, 4, 14 and the loop ends with
        // two points.
        for (size_t p = 0; p <= list.size() && good;) {
            size_t q = list.find(';', p);
            if (q == std::string::npos)
                q = list.size();
            int x = 0, y = 0, used = 0;
            const std::string pair = list.substr(p, q - p);
            // %n reports how many characters were read and is not counted in sscanf's result.
            // "5,6x" reads 3 of 4 characters and is refused. Off-grid points are refused here,
            // whereas ReadRule clamps them.
            good = sscanf(pair.c_str(), "%d,%d%n", &x, &y, &used) == 2 && size_t(used) == pair.size() &&
                   x >= 0 && x <= 8191 && y >= 0 && y <= 8191;
            points.emplace_back(x, y);
            p = q + 1;
        }
        const size_t fewest = kind == "line" ? 2 : 3;
        if (!good || points.size() < fewest || points.size() > IVS_RULE_MAX_POINTS)
            continue;
        // Worked out in 64 bits, as 6188 records already exceed the int range. The first rule that
        // does not fit ends the parse, and the ones written before it stay.
        if (int64_t(written + 1) * IVS_RULE_RECORD_SIZE > result->size)
            break;
        uint8_t* record = buffer + int64_t(written) * IVS_RULE_RECORD_SIZE;
        // Clears only the header and the points in use, 96 bytes for three points; the rest of the
        // large record keeps what the buffer held.
        memset(record, 0, 72 + points.size() * 8);
        // At most 63 bytes are taken, so the cleared 64th byte always ends the name.
        const std::string name = line.substr(second + 1, 63);
        memcpy(record, name.data(), name.size());
        const int32_t head[2] = {kind == "line" ? 1 : 2, static_cast<int32_t>(points.size())};
        memcpy(record + 64, head, 8);
        for (size_t i = 0; i < points.size(); ++i) {
            const int32_t xy[2] = {points[i].first, points[i].second};
            memcpy(record + 72 + i * 8, xy, 8);
        }
        ++written;
    }
    // Set even when nothing was written, so the count is 0 when this last return gives -1. The
    // early return above leaves it untouched.
    result->count = written;
    return written > 0 ? written : -1;
}

int IvsOverlay::InputIvsData(int port, const char* data, int length, int)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end() || !data || length < 0)
        return -1;
    PortState& s = it->second;
    s.ivsBytes += length;
    // Gathered apart from the port's list because ParseIvsData may call back good records before
    // it meets a bad one. A unit that fails, or holds no usable box, leaves the old objects and
    // their countdown alone.
    std::vector<PortState::Box> objects;
    // Data of another form is taken and not drawn.
    if (ParseIvsData(data, length, &CollectObject, &objects) > 0 && !objects.empty()) {
        s.objects = std::move(objects);
        // Boxes stay for the frame count of kind 1 when no newer data comes.
        s.objectFramesLeft = s.frameCount[1] > 0 ? s.frameCount[1] : 75;
    }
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
    // The count as given, which IVS_QUERY looks at; ruleShapes may hold fewer when records are
    // unreadable or lie past the buffer.
    it->second.rules = rules->count;
    // The rules the parser wrote, as many as its buffer holds.
    std::vector<PortState::Rule> shapes;
    const auto* buffer = static_cast<const uint8_t*>(rules->buffer);
    // Only whole records inside the buffer are read: with a size of 700000 two fit (694096 bytes)
    // and a third is left out.
    for (int32_t i = 0; buffer && i < rules->count && int64_t(i + 1) * IVS_RULE_RECORD_SIZE <= rules->size;
         ++i) {
        PortState::Rule rule;
        if (ReadRule(buffer + int64_t(i) * IVS_RULE_RECORD_SIZE, IVS_RULE_RECORD_SIZE, rule))
            shapes.push_back(std::move(rule));
    }
    // Replaces the whole set, so a result with no readable rule clears what was drawn before.
    it->second.ruleShapes = std::move(shapes);
    return 0;
}

int IvsOverlay::InputEvent(int port, int, const uint8_t* record, int size)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    // The exact size is what makes the fixed offsets below valid without further checks.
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
    std::vector<PortState::Box> objects;
    std::vector<PortState::Rule> rules;
    {
        // Held only while the state is copied, so input for any port need not wait for the
        // painting.
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_ports.find(port);
        if (it == m_ports.end() || !Usable(dc))
            return -1;
        // Returns before the countdowns, so such a call uses up none of the remaining frames.
        if (frameValue == 0)
            return 0;
        PortState& s = it->second;
        // Objects age even while the track switch is off, so switching it on later does not bring
        // back old boxes. The event below differs: its countdown pauses while the rule switch is
        // off.
        if (s.objectFramesLeft > 0) {
            --s.objectFramesLeft;
            if (s.trackOn)
                objects = s.objects;
        }
        if (s.ruleOn)
            rules = s.ruleShapes;
        if (s.eventFramesLeft > 0 && s.ruleOn) {
            --s.eventFramesLeft;
            name = s.eventName;
        }
    }
    // Painting order decides what ends up on top: rules first, then boxes, then the event's name.
    if (!rules.empty())
        DrawRules(dc, rules);
    if (!objects.empty())
        DrawObjects(dc, objects);
    if (name.empty())
        return 0;
    // The event's rule name, in yellow, at the foot of the frame.
    int font = std::max(10, dc->nHeight * 32 / 768);
    // At a height of 1080 the font is 1080 * 32 / 768 = 45 pixels, so the line starts at 1080 - 45
    // - 2 = 1033.
    DrawTextLines(dc, &name, 1, 2, dc->nHeight - font - 2, font, 0xFFFF00);
    return 0;
}

void IvsOverlay::DrawObjects(ZepDrawContext* dc, const std::vector<PortState::Box>& objects)
{
    QImage frame = Frame(dc);
    QPainter painter(&frame);
    const int w = dc->nWidth;
    const int h = dc->nHeight;
    // The pen grows with the picture, 6 pixels at a height of 1080, and never gets thinner than 2.
    const int line = std::max(2, h / 180);
    const QColor orange(0xFF, 0xA0, 0x00);
    painter.setPen(QPen(orange, line));
    painter.setBrush(Qt::NoBrush);
    QFont font;
    font.setPixelSize(std::max(10, h * 20 / 768));
    painter.setFont(font);
    for (const PortState::Box& b : objects) {
        // Scales from the grid to pixels, in 64 bits so that the product cannot overflow. At a
        // width of 1920, 4096 becomes 960 and 8191 becomes 1919, the last column.
        const QRect r(QPoint(int(int64_t(b.left) * w / 8192), int(int64_t(b.top) * h / 8192)),
                      QPoint(int(int64_t(b.right) * w / 8192), int(int64_t(b.bottom) * h / 8192)));
        painter.drawRect(r);
        // The object's id over its box, inside the picture.
        const int fontPixels = font.pixelSize();
        const int y = r.top() - fontPixels - line >= 0 ? r.top() - fontPixels - line : r.top() + line;
        painter.drawText(QRect(r.left(), y, std::max(1, w - r.left()), fontPixels),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::number(b.id));
    }
}

void IvsOverlay::DrawRules(ZepDrawContext* dc, const std::vector<PortState::Rule>& rules)
{
    QImage frame = Frame(dc);
    QPainter painter(&frame);
    const int w = dc->nWidth;
    const int h = dc->nHeight;
    const QColor blue(0x50, 0xA0, 0xFF);
    painter.setPen(QPen(blue, std::max(2, h / 180)));
    painter.setBrush(Qt::NoBrush);
    QFont font;
    font.setPixelSize(std::max(10, h * 20 / 768));
    painter.setFont(font);
    for (const PortState::Rule& rule : rules) {
        QPolygon shape;
        for (const auto& p : rule.points)
            shape << QPoint(int(int64_t(p.first) * w / 8192), int(int64_t(p.second) * h / 8192));
        // drawPolygon joins the last point to the first; drawPolyline leaves the shape open.
        if (rule.region)
            painter.drawPolygon(shape);
        else
            painter.drawPolyline(shape);
        // first() needs a point to return; ReadRule accepts no rule with fewer than two.
        const QPoint at = shape.first();
        // The name sits above the rule's first point and is held at the top edge: at a height of
        // 1080 a point at y = 10 gives 10 - 28 - 2 = -20, which becomes 0.
        painter.drawText(QRect(at.x() + 4, std::max(0, at.y() - font.pixelSize() - 2),
                               std::max(1, w - at.x() - 4), font.pixelSize() + 2),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromUtf8(rule.name.c_str()));
    }
}

bool IvsOverlay::GetPortState(int port, PortState& out)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_ports.find(port);
    if (it == m_ports.end())
        return false;
    // A full copy, so the caller can read it without the lock while the port changes. When the
    // port is not found, out is left as it was.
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
    // Splits 0xRRGGBB into its parts: 0xFFFF00 gives red 255, green 255 and blue 0.
    painter.setPen(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    for (int i = 0; i < count; ++i) {
        // Lines follow at steps of fontPixels: from y = 10 with a font of 20 they start at 10, 30
        // and 50. Each reaches to the right edge of the frame.
        QRect line(x, y + i * fontPixels, dc->nWidth - x, fontPixels);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromUtf8(lines[i].data(), static_cast<int>(lines[i].size())));
    }
}

}  // namespace ivsoverlay
