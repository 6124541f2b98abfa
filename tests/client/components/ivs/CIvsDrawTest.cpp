/*
 * Tests the overlay that CIvsDraw paints over a playing picture, along with the event record
 * builder and the parsers of stream data and rules. Alarms, rules, texts and stream data are
 * handed in by port number; DrawCallback then paints that port's state into a frame held in
 * memory, and the tests look for pixels of the expected colours. A port must be attached before it
 * takes input. Port state is also read through IvsOverlay::Instance(), which the separate
 * component objects share.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/components/ivs/CIvsDraw.h"
#include "client/components/ivs/IvsEventRecord.h"
#include "ivsoverlay/IvsOverlay.h"
#include "platformsim/SimIvsDemo.h"

using namespace GXM;

namespace {

// Copies the bytes because an offset in the vector need not be aligned for an int; offset + 4 must
// lie within it.
int32_t IntAt(const std::vector<uint8_t>& r, size_t offset)
{
    int32_t v;
    memcpy(&v, &r[offset], 4);
    return v;
}

void PutInt(std::vector<uint8_t>& d, size_t offset, int32_t v)
{
    memcpy(&d[offset], &v, 4);
}

// An event as a device sends it: the rule name at 4, objects filled with
// their index so that copies can be told apart.
std::vector<uint8_t> Event(const char* rule)
{
    std::vector<uint8_t> e(IVS_EVENT_DATA_SIZE, 0);
    strcpy(reinterpret_cast<char*>(&e[4]), rule);
    return e;
}

// The player's numbers, as a stream that plays at 25 frames a second.
struct Numbers : CIvsDraw::FrameQuery {
    // Atomic because the detaching test draws, and so reads these, from a second thread.
    std::atomic<int> rate{25};
    std::atomic<int> frame{1};
    int Rate(PlayerAX*, int* v) override
    {
        *v = rate;
        return 0;
    }
    int FrameValue(PlayerAX*, int* v) override
    {
        *v = frame;
        return 0;
    }
};

// Records what the component asks of the configuration parser, and answers
// people-counting data with one record of (in, out) counts.
struct Parser : IIvsConfigParser {
    std::string rulesText;
    int calls = 0;
    int ParseRules(const char* command, const char* text, void* result, int size, int*) override
    {
        EXPECT_STREQ("VideoAnalyseRule", command);
        EXPECT_EQ(static_cast<int>(sizeof(ivsoverlay::RuleParseResult)), size);
        rulesText = text;
        // Reports two rules without writing any, which is enough to make the port's rules count as
        // active.
        static_cast<ivsoverlay::RuleParseResult*>(result)->count = 2;
        return 0;
    }
    int ParseData(const char*, int, RecordCallback callback, void* user) override
    {
        ++calls;
        std::vector<uint8_t> record(256, 0);
        int32_t in = 3, out = 1;
        memcpy(&record[176], &in, 4);
        memcpy(&record[196], &out, 4);
        // Both records carry the same counts, but their types differ. The counts must be taken
        // from type 16777216 alone, so one call adds 3 in and 1 out.
        callback(16777216, record.data(), 0, 0, 0, user);
        callback(5, record.data(), 0, 0, 0, user);
        return 1;
    }
};

// A black picture of four bytes a pixel, without padding between rows.
struct Frame {
    Frame(int w, int h) : pixels(static_cast<size_t>(w * h * 4), 0), dc{pixels.data(), w, h, w * 4} {}
    uint32_t At(int x, int y) const
    {
        uint32_t v;
        memcpy(&v, &pixels[static_cast<size_t>((y * dc.nWidth + x) * 4)], 4);
        // Drops the top byte, so the alpha value plays no part in the comparisons.
        return v & 0xFFFFFF;
    }
    // Whether a pixel of the rows [y0, y1) has that colour, give or take the
    // blending of a glyph's edge with the black frame.
    bool Any(int y0, int y1, uint32_t rgb) const
    {
        // Each colour channel may be off by up to 79. White and yellow stay apart, since their
        // blue values differ by 255.
        auto near = [](uint32_t a, uint32_t b, int shift) {
            int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
            return d > -80 && d < 80;
        };
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < dc.nWidth; ++x) {
                uint32_t p = At(x, y);
                if (near(p, rgb, 16) && near(p, rgb, 8) && near(p, rgb, 0))
                    return true;
            }
        return false;
    }
    // Declared before dc, whose initialiser takes the address of these pixels. A copied Frame
    // would have a dc that still points at the pixels of the original, so frames are used in
    // place.
    std::vector<uint8_t> pixels;
    ZepDrawContext dc;
};

class IvsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Lets the tests run without a display, unless the caller has chosen a Qt platform
        // already.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "ivs";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            s_app = new QGuiApplication(argc, argv);
    }
    void SetUp() override
    {
        m_ivs = static_cast<CIvsDraw*>(m_holder.CreateIvsDrawInstance());
        // Replaces the player's numbers and the parser before the port is attached, as kPlayer is
        // not a real object and must not be dereferenced.
        m_ivs->SetFrameQuery(&m_numbers);
        m_ivs->SetConfigParser(&m_parser);
        // The last argument is the device type: 404 draws the free text, while 405 counts people.
        ASSERT_EQ(0, m_ivs->AttachPort(3, 77, kPlayer, 404));
    }
    // Any non-null player: the numbers come from m_numbers.
    PlayerAX* const kPlayer = reinterpret_cast<PlayerAX*>(uintptr_t(0x1000));
    static QGuiApplication* s_app;
    CIvsDrawInstance m_holder;
    CIvsDraw* m_ivs = nullptr;
    Numbers m_numbers;
    Parser m_parser;
};
QGuiApplication* IvsTest::s_app = nullptr;

}  // namespace

TEST(IvsEventRecord, ObjectsAndNamesByEventType)
{
    struct Case {
        int type;
        std::function<void(std::vector<uint8_t>&)> fill;
        int32_t count;
        // Offset in the event of the first object. Its first byte must show up at 300 in the
        // record.
        size_t objectFrom;  // 0: no object copied
        int32_t eventByte;
    };
    auto none = [](std::vector<uint8_t>&) {};
    const Case cases[] = {
        {302,
         [](std::vector<uint8_t>& e) {
             // Type 302 has one object at 184 and no count. Its event byte, at 1076 here, lands at
             // 288 in the record; the source offset differs from type to type.
             e[1076] = 9;
             e[184] = 0x11;
         },
         1, 184, 9},
        {303,
         [](std::vector<uint8_t>& e) {
             // A count of 0 at 1888 still means one object, the one at 184.
             PutInt(e, 1888, 0);
             e[184] = 0x11;
         },
         1, 184, 0},
        {303,
         [](std::vector<uint8_t>& e) {
             // With a count above 0 the objects start at 1892. The next case gives 16, which is
             // reported as the count although no object is copied.
             PutInt(e, 1888, 3);
             e[1892] = 0x22;
         },
         3, 1892, 0},
        {303, [](std::vector<uint8_t>& e) { PutInt(e, 1888, 16); }, 16, 0, 0},
        {307, [](std::vector<uint8_t>& e) { PutInt(e, 232, 0); }, 0, 0, 0},
        {307,
         [](std::vector<uint8_t>& e) {
             // Here a count of 0 really means no object, unlike type 303.
             PutInt(e, 232, 2);
             e[236] = 0x33;
             e[228] = 4;
         },
         2, 236, 4},
        {311,
         [](std::vector<uint8_t>& e) {
             PutInt(e, 184, 15);
             e[188] = 0x44;
         },
         15, 188, 0},
        {579,
         [](std::vector<uint8_t>& e) {
             // The event byte sits far into the data, and 200 shows that it is widened without a
             // sign: a signed byte would give -56.
             e[104456] = 200;
             e[172] = 0x55;
         },
         1, 172, 200},
        {999, none, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> e = Event("line A");
        c.fill(e);
        std::vector<uint8_t> r;
        ASSERT_TRUE(BuildIvsEventRecord(c.type, e.data(), static_cast<int>(e.size()), r)) << c.type;
        // The record has one size for all event types, however many objects were copied.
        ASSERT_EQ(static_cast<size_t>(IVS_EVENT_RECORD_SIZE), r.size());
        EXPECT_EQ(1, IntAt(r, 0));
        EXPECT_EQ(c.type, IntAt(r, 292));
        EXPECT_EQ(c.count, IntAt(r, 296)) << c.type;
        EXPECT_EQ(c.eventByte, IntAt(r, 288)) << c.type;
        if (c.type == 999) {
            EXPECT_EQ(0, r[132]) << "no name for an unknown type";
            continue;
        }
        EXPECT_STREQ("line A", reinterpret_cast<const char*>(&r[132]));
        if (c.objectFrom)
            EXPECT_EQ(e[c.objectFrom], r[300]) << c.type;
        else
            EXPECT_EQ(0, r[300]) << c.type;
    }
    std::vector<uint8_t> r;
    std::vector<uint8_t> big(IVS_EVENT_DATA_SIZE + 1, 0);
    EXPECT_FALSE(BuildIvsEventRecord(302, big.data(), static_cast<int>(big.size()), r))
        << "longer than an event";
    // The name is the last byte and has no closing null, so the string check works only if the
    // bytes after it read as zero.
    std::vector<uint8_t> shortEvent = {0, 0, 0, 0, 'x'};
    ASSERT_TRUE(BuildIvsEventRecord(302, shortEvent.data(), 5, r))
        << "a short event reads zeros past its end";
    EXPECT_STREQ("x", reinterpret_cast<const char*>(&r[132]));
}

TEST_F(IvsTest, PortsRulesAndSwitches)
{
    EXPECT_EQ(-1, m_ivs->AttachPort(3, 1, kPlayer, 405)) << "bound already";
    EXPECT_NE(nullptr, m_ivs->GetPortUserData(3));
    EXPECT_EQ(nullptr, m_ivs->GetPortUserData(4));
    // The first byte is the number of rules; 0 must end the call before the text behind it reaches
    // the parser.
    const char none[] = {0, 'x', 0};
    EXPECT_EQ(0, m_ivs->SetRuleConfig(3, none, 1));
    EXPECT_EQ("", m_parser.rulesText) << "no rules: nothing parsed";
    const char two[] = {2, 'r', 'u', 'l', 'e', 0};
    EXPECT_EQ(0, m_ivs->SetRuleConfig(3, two, 1));
    EXPECT_EQ("rule", m_parser.rulesText) << "skip 1 starts after the count byte";
    EXPECT_EQ(0, m_ivs->SetRuleConfig(3, two, 0));
    EXPECT_EQ(std::string(two), m_parser.rulesText) << "skip 0 starts at the count byte";
    // Read as a signed char, 0x90 is -112, a count below zero.
    const char negative[] = {static_cast<char>(0x90), 0};
    EXPECT_EQ(-1, m_ivs->SetRuleConfig(3, negative, 0));
    EXPECT_EQ(-1, m_ivs->SetRuleConfig(3, nullptr, 0));
    EXPECT_EQ(-1, m_ivs->SetRuleConfig(4, two, 0));
    // The refused calls just before must not have cleared the rules set earlier.
    EXPECT_EQ(1, m_ivs->QueryOverlay(3, 0, 0)) << "the rules are active";

    struct Case {
        int type;
        int flag;
        int tail;
    };
    // Switch 3 sets the track tail: flag 7 gives 25, so the flag is not itself the length, and
    // flag 0 gives 0. Switch 9 leaves the tail as it was.
    const Case switches[] = {{3, 7, 25}, {3, 0, 0}, {9, 1, 0}};
    for (const Case& c : switches) {
        EXPECT_EQ(0, m_ivs->SetIvsShowFlag(3, c.type, c.flag));
        ivsoverlay::IvsOverlay::PortState s;
        ASSERT_TRUE(ivsoverlay::IvsOverlay::Instance().GetPortState(3, s));
        EXPECT_EQ(c.tail, s.trackTail) << c.type << " " << c.flag;
    }
    EXPECT_EQ(-1, m_ivs->SetIvsShowFlag(8, 1, 1));
    EXPECT_EQ(-1, m_ivs->InputAlarm(3, 302, nullptr, 0));
    EXPECT_EQ(0, m_ivs->DetachPort(3));
    EXPECT_EQ(-1, m_ivs->DetachPort(3));
    EXPECT_EQ(-1, m_ivs->SetOverlayText(3, "x"));
}

TEST_F(IvsTest, ATextCountAndEventDrawnIntoTheFrame)
{
    ASSERT_EQ(0, m_ivs->SetOverlayText(3, "HELLO WORLD"));
    Frame frame(320, 240);
    CIvsDraw::DrawCallback(3, &frame.dc, m_ivs);
    // The text height scales with the picture: 40 rows at a height of 768, so 240 * 40 / 768 gives
    // 12 here. White may appear in rows 0 to 11 but not from row 13 on.
    int font = 240 * 40 / 768;
    EXPECT_TRUE(frame.Any(0, font, 0xFFFFFF)) << "white text in the first line";
    EXPECT_FALSE(frame.Any(font + 1, 240, 0xFFFFFF)) << "one line of 18 characters";
    // The far corner is untouched, so drawing does not repaint the whole picture.
    EXPECT_EQ(0u, frame.At(319, 239));

    std::vector<uint8_t> e = Event("gate line");
    ASSERT_EQ(0, m_ivs->InputAlarm(3, 302, e.data(), static_cast<int>(e.size())));
    Frame withEvent(320, 240);
    CIvsDraw::DrawCallback(3, &withEvent.dc, m_ivs);
    EXPECT_TRUE(withEvent.Any(200, 240, 0xFFFF00)) << "the event's rule name, in yellow, at the foot";
    // Switch 1 is the one for rules, and it hides the event's name as well.
    ASSERT_EQ(0, m_ivs->SetIvsShowFlag(3, 1, 0));
    Frame rulesOff(320, 240);
    CIvsDraw::DrawCallback(3, &rulesOff.dc, m_ivs);
    EXPECT_FALSE(rulesOff.Any(0, 240, 0xFFFF00)) << "rules switched off";
    m_numbers.frame = 0;
    Frame noFrame(320, 240);
    CIvsDraw::DrawCallback(3, &noFrame.dc, m_ivs);
    EXPECT_TRUE(noFrame.Any(0, font, 0xFFFFFF)) << "frame value 0 skips the overlay, not the text";

    // A people-counting device draws its counts instead of the text.
    ASSERT_EQ(0, m_ivs->AttachPort(5, 78, kPlayer, 405));
    ASSERT_EQ(0, m_ivs->SetOverlayText(5, "not shown"));
    m_numbers.frame = 1;
    char data[16] = {};
    // The fake parser ignores the zero bytes and reports 3 in and 1 out for each call. Two calls
    // must add up to 6 and 2.
    CIvsDraw::IvsInfoCallback(data, 5, sizeof(data), sizeof(data), m_ivs->GetPortUserData(5));
    CIvsDraw::IvsInfoCallback(data, 5, sizeof(data), sizeof(data), m_ivs->GetPortUserData(5));
    int in = -1, out = -1;
    ASSERT_EQ(0, m_ivs->GetPeopleCount(5, &in, &out));
    EXPECT_EQ(6, in);
    EXPECT_EQ(2, out);
    Frame counts(1024, 768);
    CIvsDraw::DrawCallback(5, &counts.dc, m_ivs);
    EXPECT_TRUE(counts.Any(0, 32, 0x00FFFF)) << "line 1 at the top";
    // 768 / 16 is 48, the row where the second line starts.
    EXPECT_TRUE(counts.Any(48, 80, 0x00FFFF)) << "line 2 at one sixteenth of the height";
    EXPECT_FALSE(counts.Any(0, 768, 0xFFFFFF)) << "no free text";
    ivsoverlay::IvsOverlay::PortState s;
    ASSERT_TRUE(ivsoverlay::IvsOverlay::Instance().GetPortState(5, s));
    EXPECT_EQ(75, s.frameCount[1]) << "three times the rate";

    in = out = -1;
    // The call succeeds but must leave both numbers untouched, hence the -1 set before it.
    ASSERT_EQ(0, m_ivs->GetPeopleCount(3, &in, &out));
    EXPECT_EQ(-1, in) << "a device of type 404 has no counts";
    EXPECT_EQ(-1, m_ivs->GetPeopleCount(3, nullptr, &out));
}

// No value is checked: the test passes if both threads reach the end without a crash or a
// sanitizer report.
TEST_F(IvsTest, DetachingWhileFramesAreDrawnIsSafe)
{
    std::atomic<bool> stop{false};
    std::thread player([&] {
        Frame frame(64, 48);
        while (!stop) {
            CIvsDraw::DrawCallback(3, &frame.dc, m_ivs);
            char data[8] = {};
            // The port may be detached at this moment, and then the user data is null, so the
            // callback has to cope with that too.
            CIvsDraw::IvsInfoCallback(data, 6, 8, 8, m_ivs->GetPortUserData(3));
        }
    });
    for (int i = 0; i < 200; ++i) {
        m_ivs->SetOverlayText(3, "text");
        m_ivs->DetachPort(3);
        m_ivs->AttachPort(3, 77, kPlayer, 404);
    }
    // The thread uses stop and the fixture through references, so it has to be joined before they
    // go away.
    stop = true;
    player.join();
}

// Fontconfig keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks up this function by its name and skips leaks whose stack passes through
    // the named library.
    return "leak:libfontconfig.so\n";
}

// The objects of the last event drawn on a port: the id of the one whose box
// (8192 grid) holds a point of the 1024 grid.
TEST_F(IvsTest, TheObjectUnderAPointIsOneOfTheLastEventsObjects)
{
    EXPECT_EQ(-1, m_ivs->GetObjectAtPoint(3, 100, 100)) << "no event yet";
    // A wander event with three objects; the second has no id.
    std::vector<uint8_t> e = Event("wander");
    PutInt(e, 232, 3);
    // Each row is an id, then left, top, right and bottom.
    const int32_t boxes[3][5] = {
        {7, 0, 0, 1024, 1024}, {-1, 2048, 2048, 4096, 4096}, {9, 3000, 3000, 8192, 8192}};
    for (int i = 0; i < 3; ++i) {
        PutInt(e, 236 + i * IVS_OBJECT_SIZE, boxes[i][0]);
        for (int k = 0; k < 4; ++k)
            PutInt(e, 236 + i * IVS_OBJECT_SIZE + IVS_OBJECT_BOX_OFFSET + 4 * k, boxes[i][k + 1]);
    }
    ASSERT_EQ(0, m_ivs->InputAlarm(3, 307, e.data(), static_cast<int>(e.size())));
    const struct {
        // One step of the 1024 grid is 8 of the 8192 grid. 128 becomes 1024, which is still on the
        // edge of box 7, and 129 becomes 1032, just outside. 300 becomes 2400, inside the second
        // box, but that object has no id. 1024 maps to the last edge of box 9, while 1025 and -1
        // are off the grid.
        int x, y, id;
    } points[] = {{0, 0, 7},     {128, 128, 7},   {129, 128, -1}, {300, 300, -1},
                  {400, 400, 9}, {1024, 1024, 9}, {1025, 10, -1}, {-1, 10, -1}};
    for (const auto& p : points)
        EXPECT_EQ(p.id, m_ivs->GetObjectAtPoint(3, p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(-1, m_ivs->GetObjectAtPoint(4, 0, 0)) << "an unbound port";

    // A later event replaces them; one without objects leaves none.
    PutInt(e, 232, 0);
    // The old boxes are still in the buffer, but the count is now 0, so none of them may be found.
    ASSERT_EQ(0, m_ivs->InputAlarm(3, 307, e.data(), static_cast<int>(e.size())));
    EXPECT_EQ(-1, m_ivs->GetObjectAtPoint(3, 0, 0));

    // The stream's IVS data reaches the overlay port unchanged in length.
    const char data[] = "ivsdata";
    // These bytes are no valid unit, yet the call returns 0: it reports that the data was passed
    // on, not that it could be read.
    EXPECT_EQ(0, m_ivs->InputIvsData(3, data, 7));
    EXPECT_EQ(-1, m_ivs->InputIvsData(4, data, 7));
    EXPECT_EQ(-1, m_ivs->InputIvsData(3, nullptr, 7));
    EXPECT_EQ(-1, m_ivs->InputIvsData(3, data, 0));
    ivsoverlay::IvsOverlay::PortState s;
    ASSERT_TRUE(ivsoverlay::IvsOverlay::Instance().GetPortState(3, s));
    EXPECT_EQ(7, s.ivsBytes);
}

namespace {

// A unit of stream data as an analysis camera sends it: the key, a two-byte BER
// length, then (type, length, bytes) records.
std::string Unit(const std::vector<std::pair<int32_t, std::vector<uint8_t>>>& records)
{
    std::string body;
    for (const auto& r : records) {
        int32_t head[2] = {r.first, static_cast<int32_t>(r.second.size())};
        body.append(reinterpret_cast<const char*>(head), 8);
        body.append(r.second.begin(), r.second.end());
    }
    std::string unit(ivsoverlay::IVS_DATA_KEY, 16);
    unit += static_cast<char>(0x82);
    unit += static_cast<char>((body.size() >> 8) & 0xFF);
    unit += static_cast<char>(body.size() & 0xFF);
    return unit + body;
}

// An object record of 680 bytes with its id at 0 and its box at 140 to 155, in 8192 grid units.
std::vector<uint8_t> Walker(int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    std::vector<uint8_t> o(680, 0);
    PutInt(o, 0, id);
    PutInt(o, 140, left);
    PutInt(o, 144, top);
    PutInt(o, 148, right);
    PutInt(o, 152, bottom);
    return o;
}

// The counts sit at 176 and 196, the same places the fake Parser uses.
std::vector<uint8_t> Counted(int32_t in, int32_t out)
{
    std::vector<uint8_t> c(200, 0);
    PutInt(c, 176, in);
    PutInt(c, 196, out);
    return c;
}

// Counts the records reported; user must point to an int.
int Records(int, const uint8_t*, int, int, int, void* user)
{
    ++*static_cast<int*>(user);
    return 0;
}

}  // namespace

// What the overlay library reads of a unit, and what it refuses without reading past it.
TEST(IvsStreamData, UnitsAndBadUnits)
{
    const std::string good = Unit({{1, Walker(4, 0, 0, 100, 100)}, {16777216, Counted(1, 0)}});
    int n = 0;
    EXPECT_EQ(2, ivsoverlay::ParseIvsData(good.data(), static_cast<int>(good.size()), &Records, &n));
    EXPECT_EQ(2, n);
    std::string shortForm(ivsoverlay::IVS_DATA_KEY, 16);
    // The length 0x08 covers exactly one record head: type 7 with 0 bytes of data.
    shortForm += std::string("\x08\x07\x00\x00\x00\x00\x00\x00\x00", 9);
    std::string trailing(ivsoverlay::IVS_DATA_KEY, 16);
    // The length is 9, so one byte remains after the 8-byte head, and the whole unit is refused.
    trailing += std::string("\x09\x07\x00\x00\x00\x00\x00\x00\x00\x00", 10);
    std::string wrongKey = good;
    wrongKey[0] = 'X';
    std::string overLong = good;
    // The key takes 16 bytes, the BER length 3 and the record type 4, so the record length starts
    // at 23. Its low byte 0xA8 stays, and 0x7F above it turns 680 into 32680.
    overLong[24] = 0x7F;  // first record's length past the unit
    std::string wideLength(ivsoverlay::IVS_DATA_KEY, 16);
    // The five length bytes spell 2 to the power of 32, which a 32-bit number cannot hold.
    wideLength += std::string("\x85\x01\x00\x00\x00\x00", 6);
    const struct {
        const char* what;
        std::string bytes;
        int records;
    } rows[] = {
        {"one-byte length, a record of no bytes", shortForm, 1},
        {"trailing byte past the records", trailing, -1},
        {"wrong key", wrongKey, -1},
        {"record longer than the unit", overLong, -1},
        {"cut in the middle", good.substr(0, good.size() - 3), -1},
        {"only the key", good.substr(0, 16), -1},
        {"five-byte BER length", wideLength, -1},
        {"no records", Unit({}), -1},
    };
    for (const auto& row : rows) {
        int calls = 0;
        EXPECT_EQ(row.records, ivsoverlay::ParseIvsData(row.bytes.data(), static_cast<int>(row.bytes.size()),
                                                        &Records, &calls))
            << row.what;
    }
    EXPECT_EQ(-1, ivsoverlay::ParseIvsData(nullptr, 10, &Records, &n));
}

// With no parser of its own the component reads the stream's units: boxes of
// the objects over the picture (off with the track switch) and, for a people
// counter, the counts its records add.
TEST_F(IvsTest, StreamDataDrawsObjectBoxesAndCountsPeople)
{
    CIvsDrawInstance holder;
    // No SetConfigParser here, unlike in the fixture, so the units go through the library's own
    // reader.
    auto* fresh = static_cast<CIvsDraw*>(holder.CreateIvsDrawInstance());
    fresh->SetFrameQuery(&m_numbers);
    ASSERT_EQ(0, fresh->AttachPort(7, 79, kPlayer, 405));
    // A box over the middle of the picture: x 2048..6144, y 2048..6144 of 8192.
    std::string unit = Unit({{1, Walker(9, 2048, 2048, 6144, 6144)}, {16777216, Counted(2, 1)}});
    CIvsDraw::IvsInfoCallback(&unit[0], 5, static_cast<long>(unit.size()), static_cast<long>(unit.size()),
                              fresh->GetPortUserData(7));
    // This unit adds 1 and 1 to the 2 and 1 from before, giving 3 in and 2 out.
    unit = Unit({{16777216, Counted(1, 1)}});
    CIvsDraw::IvsInfoCallback(&unit[0], 5, static_cast<long>(unit.size()), static_cast<long>(unit.size()),
                              fresh->GetPortUserData(7));
    int in = -1, out = -1;
    ASSERT_EQ(0, fresh->GetPeopleCount(7, &in, &out));
    EXPECT_EQ(3, in);
    EXPECT_EQ(2, out);

    Frame frame(400, 300);
    CIvsDraw::DrawCallback(7, &frame.dc, fresh);
    // Looks at the point and its eight neighbours, so rounding by one pixel does not matter. At
    // 400 by 300 the box runs from 100 to 300 across and from 75 to 225 down.
    auto orange = [](const Frame& f, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (f.At(x + dx, y + dy) == 0xFFA000u)
                    return true;
        return false;
    };
    EXPECT_TRUE(orange(frame, 200, 75)) << "the box's top edge";
    EXPECT_TRUE(orange(frame, 100, 150)) << "its left edge";
    EXPECT_FALSE(orange(frame, 200, 150)) << "its inside stays the picture";
    EXPECT_TRUE(frame.Any(0, 20, 0x00FFFF)) << "the counts at the top";

    // Switch 2 is the one for tracked objects.
    ASSERT_EQ(0, fresh->SetIvsShowFlag(7, 2, 0));
    Frame hidden(400, 300);
    CIvsDraw::DrawCallback(7, &hidden.dc, fresh);
    EXPECT_FALSE(orange(hidden, 200, 75)) << "objects switched off";

    // Bad data is refused and leaves the counts as they were.
    std::string cut = unit.substr(0, unit.size() - 1);
    CIvsDraw::IvsInfoCallback(&cut[0], 5, static_cast<long>(cut.size()), static_cast<long>(cut.size()),
                              fresh->GetPortUserData(7));
    ASSERT_EQ(0, fresh->GetPeopleCount(7, &in, &out));
    EXPECT_EQ(3, in);
}

// The rule configuration a device answers: one rule a line, written into the
// parse result while they fit; lines that are no rule are passed over.
TEST(IvsRuleText, RulesAndLinesThatAreNone)
{
    // Room for exactly two records. The 0xEE filling makes sure that a name's closing null and the
    // numbers checked below were really written.
    std::vector<uint8_t> buffer(2 * ivsoverlay::IVS_RULE_RECORD_SIZE, 0xEE);
    auto parse = [&](const std::string& text, int32_t size) {
        ivsoverlay::RuleParseResult result{0, buffer.data(), size};
        const int n = ivsoverlay::ParseRuleText(text.data(), text.size(), &result);
        // A result of -1 must come with a count of 0.
        EXPECT_EQ(n < 0 ? 0 : n, result.count) << text;
        return n;
    };
    const int32_t whole = static_cast<int32_t>(buffer.size());
    // A rule is its kind, then its points, then its name, with colons between them.
    ASSERT_EQ(2, parse("line:0,4096;8191,4096:Fence line\nregion:10,10;20,10;20,20:Zone\n", whole));
    EXPECT_STREQ("Fence line", reinterpret_cast<const char*>(buffer.data()));
    // At 64 stands the kind, 1 for a line and 2 for a region, and at 68 the number of points. The
    // points follow from 72 as pairs of ints, so 80 holds the x of the second point.
    EXPECT_EQ(1, IntAt(buffer, 64));
    EXPECT_EQ(2, IntAt(buffer, 68));
    EXPECT_EQ(8191, IntAt(buffer, 80));
    EXPECT_EQ(2, IntAt(buffer, ivsoverlay::IVS_RULE_RECORD_SIZE + 64)) << "a region";
    // The second rule is valid but has no room left; it is dropped without an error.
    EXPECT_EQ(1, parse("line:0,0;1,1:a\nline:0,0;1,1:b\n", ivsoverlay::IVS_RULE_RECORD_SIZE)) << "what fits";
    // Coordinates must lie between 0 and 8191, a line needs two points and a region three, and 17
    // points are too many. A text in which no line is a rule gives -1, not 0.
    const char* const none[] = {
        "",
        "line:0,0:one point",
        "region:0,0;1,1:two points are no region",
        "line:0,0;8192,0:off the grid",
        "line:0,0;-1,5:negative",
        "line:0,0;1,1x:trailing letters",
        "circle:0,0;1,1:unknown kind",
        "line:0,0;1,1",
        "line:0,0;1,1;2,2;3,3;4,4;5,5;6,6;7,7;8,8;9,9;10,10;11,11;12,12;13,13;14,14;15,15;16,16:17 points",
    };
    for (const char* text : none)
        EXPECT_EQ(-1, parse(text, whole)) << text;
    ivsoverlay::RuleParseResult noBuffer{0, nullptr, whole};
    // 14 is the length of the text, so the missing buffer is what makes the call fail.
    EXPECT_EQ(-1, ivsoverlay::ParseRuleText("line:0,0;1,1:a", 14, &noBuffer));
}

// The demo analyser's answer to a cell's rule request, handed on as the cell's
// data: its rules are drawn in blue with the rule switch on.
TEST_F(IvsTest, ARuleAnswerDrawsTheDevicesRules)
{
    CIvsDrawInstance holder;
    auto* fresh = static_cast<CIvsDraw*>(holder.CreateIvsDrawInstance());
    fresh->SetFrameQuery(&m_numbers);
    ASSERT_EQ(0, fresh->AttachPort(8, 80, kPlayer, 402));
    const std::string rules = platformsim::DemoIvsRules("DEMO-IVSB-01", 0);
    ASSERT_FALSE(rules.empty());
    // Rules arrive by the same call as stream data, and the component has to tell the two apart by
    // their content.
    ASSERT_EQ(0, fresh->InputIvsData(8, rules.data(), static_cast<int>(rules.size())));
    ivsoverlay::IvsOverlay::PortState s;
    ASSERT_TRUE(ivsoverlay::IvsOverlay::Instance().GetPortState(8, s));
    ASSERT_EQ(2u, s.ruleShapes.size());
    EXPECT_EQ("Fence line", s.ruleShapes[0].name);
    // Counts the pixels of a row that have exactly the rule colour.
    auto blueRow = [](const Frame& f, int y) {
        int n = 0;
        for (int x = 0; x < f.dc.nWidth; ++x)
            n += f.At(x, y) == 0x50A0FFu;
        return n;
    };
    Frame frame(400, 300);
    CIvsDraw::DrawCallback(8, &frame.dc, fresh);
    // The fence runs across the middle (y 4096 of 8192).
    EXPECT_GT(blueRow(frame, 150) + blueRow(frame, 149), 300) << "the fence line";
    // Switch 1 hides the device's rules, as it hides the event name in the earlier test.
    ASSERT_EQ(0, fresh->SetIvsShowFlag(8, 1, 0));
    Frame hidden(400, 300);
    CIvsDraw::DrawCallback(8, &hidden.dc, fresh);
    EXPECT_EQ(0, blueRow(hidden, 150) + blueRow(hidden, 149)) << "rules switched off";
    EXPECT_TRUE(platformsim::DemoIvsRules("DEMO-IPC-01", 0).empty()) << "a camera without analysis";
}
