// The alarm server role: reports pushed, handling updates kept, history
// answered as fixed records.
#include "platformsim/SimAlarmServer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#include <jpeglib.h>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUAlarmUpdate.h"
#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLLogin.h"
#include "cfl/client/CFLReportAlarm.h"
#include "platformsim/SimDemoNames.h"
#include "platformsim/SimIvsDemo.h"

namespace platformsim {

namespace {
const uint32_t kAdsSession = 8001;

// The record layout the client reads (4776 bytes): offsets of the fields
// the history shows.
constexpr size_t kRecordSize = 4776;
// The gaps between these fields stay zero in the records sent. Text fields are followed closely by
// the next field, for example 96 + 4096 = 4192, so a size given to PutText must not exceed the one
// noted here.
constexpr size_t kOffType = 0;
constexpr size_t kOffStatus = 4;
constexpr size_t kOffAlarmId = 8;  // 64 bytes
constexpr size_t kOffTime = 80;
constexpr size_t kOffMessage = 96;     // 4096 bytes
constexpr size_t kOffDealText = 4192;  // 256 bytes
constexpr size_t kOffLevel = 4448;
constexpr size_t kOffDealMask = 4452;
constexpr size_t kOffChannelId = 4456;  // 64 bytes

// Writes the lowest byte first whatever the host's own byte order: 302 (0x12E) becomes 2E 01 00
// 00. The buffer must already reach four bytes past the offset, as nothing is appended.
void PutInt(std::string& out, size_t at, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Copies at most size - 1 bytes and writes no terminator. The text ends properly because the
// record buffers start out filled with zeros, so a field must be written once into a fresh buffer.
void PutText(std::string& out, size_t at, size_t size, const std::string& text)
{
    memcpy(&out[at], text.data(), std::min(text.size(), size - 1));
}

// The device-alarm record (types 201 to 299, 4544 bytes).
constexpr size_t kDevRecordSize = 4544;
constexpr size_t kDevOffAlarmId = 16;   // 64 bytes
constexpr size_t kDevOffDealText = 80;  // 64 bytes
constexpr size_t kDevOffType = 144;
constexpr size_t kDevOffTime = 148;
constexpr size_t kDevOffMessage = 152;  // 4096 bytes
constexpr size_t kDevOffStatus = 4324;
constexpr size_t kDevOffDeviceName = 4332;  // 64 bytes
constexpr size_t kDevOffChannelId = 4396;   // 64 bytes
constexpr size_t kDevOffDealMask = 4460;

// Decides which of the two record layouts a history query gets: 205 takes the device layout, 200
// and 300 the ordinary one.
bool IsDeviceAlarmType(uint32_t type)
{
    return type >= 201 && type <= 299;
}

// One step of the demo round; NextDemoAlarm turns it into an alarm and, for types 302 and 579,
// replaces the message with a picture's path.
struct DemoSource {
    const char* device;
    uint32_t channel;
    uint32_t type;
    DemoName message;
    DemoName deviceName;
    DemoName channelName;
};

const DemoName kOfficeRecorder{"Office Recorder", "Office Recorder", "办公室录像机"};
const DemoName kAlarmHost{"Alarm Host", "Alarm Host", "报警主机"};
const DemoName kReception{"Reception", "Reception", "前台"};
const DemoName kCorridor{"Corridor", "Corridor", "走廊"};

// Motion, video loss, alarm input, intelligent video and a device alarm, in turn.
const DemoSource kDemoSources[] = {
    {"DEMO-NVR-01",
     0,
     3,
     {"Motion in the reception area", "Motion in the reception area", "前台区域有移动"},
     kOfficeRecorder,
     kReception},
    {"DEMO-NVR-01",
     1,
     1,
     {"Video signal lost", "Video signal lost", "视频信号丢失"},
     kOfficeRecorder,
     kCorridor},
    {"DEMO-AH-01",
     0,
     2,
     {"Door contact opened", "Door contact opened", "门磁打开"},
     kAlarmHost,
     {"防区 1", "Zone 1", "防区 1"}},
    {"DEMO-NVR-01",
     2,
     302,
     {"Tripwire crossed", "Tripwire crossed", "越过绊线"},
     kOfficeRecorder,
     {"Meeting Room", "Meeting Room", "会议室"}},
    {"DEMO-NVR-01",
     3,
     3,
     {"Motion in the corridor", "Motion in the corridor", "走廊有移动"},
     kOfficeRecorder,
     {"Server Room", "Server Room", "服务器机房"}},
    {"DEMO-AH-01",
     1,
     2,
     {"Smoke detector", "Smoke detector", "烟感报警"},
     kAlarmHost,
     {"防区 2", "Zone 2", "防区 2"}},
    {"DEMO-NVR-01",
     0,
     205,
     {"Recorder reports a device fault", "Recorder reports a device fault", "录像机报告设备故障"},
     kOfficeRecorder,
     {"", "", ""}},
    {"DEMO-AH-01",
     2,
     85,
     {"Zone 3 intrusion", "Zone 3 intrusion", "防区 3 入侵"},
     kAlarmHost,
     {"Zone 3", "Zone 3", "防区 3"}},
    {"DEMO-NVR-01",
     0,
     579,
     {"Face recognised at the reception", "Face recognised at the reception", "前台识别到人脸"},
     kOfficeRecorder,
     kReception},
    // The analysis devices: a face seen at the visitors' door, the fence's tripwire.
    {"DEMO-IVSF-01",
     0,
     579,
     {"Face recognised at the visitors' door", "Face recognised at the visitors' door", "访客门识别到人脸"},
     {"Face Camera", "Face Camera", "人脸摄像机"},
     {"Visitors 访客", "Visitors", "访客"}},
    {"DEMO-IVSB-01",
     0,
     302,
     {"Tripwire crossed at the fence", "Tripwire crossed at the fence", "围界越过绊线"},
     {"Behaviour Analyser", "Behaviour Analyser", "行为分析"},
     {"Fence 围界", "Fence", "围界"}},
};

// Declared ahead because FaceJpeg calls it before its definition.
std::string EncodeJpeg(const std::vector<uint8_t>& px, int w, int h);

// A drawn face, its colours picked by n: a skin oval with eyes and mouth on a backdrop, as JPEG.
std::string FaceJpeg(int n)
{
    const int w = 96;
    const int h = 112;
    static const uint8_t kBackdrops[][3] = {{70, 110, 160}, {150, 90, 60}, {80, 140, 90}, {120, 80, 140}};
    // The backdrop is the one thing that varies with n, so faces 1 and 5 are the same picture.
    // FacePicturePath and DemoPictures count on this cycle of four; n must not be negative.
    const uint8_t* back = kBackdrops[n % 4];
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances are scaled by the half axes, 34 across and 44 down, so the oval is where
            // the squares add up to 1 or less. Its centre is (48, 56).
            const double dx = (x - w / 2.0) / 34.0;
            const double dy = (y - h / 2.0) / 44.0;
            const bool face = dx * dx + dy * dy <= 1.0;
            const bool eye = (y > 40 && y < 50) && ((x > 30 && x < 40) || (x > 56 && x < 66));
            const bool mouth = y > 74 && y < 80 && x > 36 && x < 60;
            uint8_t c[3] = {back[0], back[1], back[2]};
            if (face) {
                c[0] = 232;
                c[1] = 190;
                c[2] = 160;
            }
            if (face && (eye || mouth)) {
                c[0] = 40;
                c[1] = 30;
                c[2] = 30;
            }
            // Pixels lie row by row, three bytes each: x 2, y 1 starts at byte (96 + 2) * 3 = 294.
            std::memcpy(&px[(static_cast<size_t>(y) * w + x) * 3], c, 3);
        }
    return EncodeJpeg(px, w, h);
}

// Expects w * h * 3 bytes of RGB, top row first, and returns the finished JPEG file as bytes. The
// error manager is libjpeg's standard one, which ends the process on a fatal error instead of
// returning.
std::string EncodeJpeg(const std::vector<uint8_t>& px, int w, int h)
{
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself and enlarges it as needed; it belongs
    // to this function afterwards.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    // The library moves next_scanline on as it takes each row, which is what ends the loop. The
    // const_cast is there because the row type is not const; the pixels are just read.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(&px[static_cast<size_t>(info.next_scanline) * w * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Pointer and size are final only after jpeg_finish_compress. The bytes are copied out before
    // the buffer is freed, and destroying the compressor does not free it.
    std::string jpeg(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&info);
    free(out);
    return jpeg;
}

// Copies the value in the host's byte order, unlike PutInt. The string must already be long
// enough.
void PutFaceInt(std::string& bytes, size_t at, int32_t v)
{
    std::memcpy(&bytes[at], &v, 4);
}

// A face alarm's event record and picture blob: the seen face and one
// candidate of the watch list, with its name and similarity.
void FillFaceAlarm(SimAlarmServer::Alarm& alarm, int n)
{
    static const char* const kNames[] = {"Li Wei", "Anna Berg", "Zhang Min", "Tom Reed"};
    // The candidate is drawn from n + 1, so its backdrop differs from that of the seen face.
    const std::string face = FaceJpeg(n);
    const std::string candidate = FaceJpeg(n + 1);
    // Offsets of the device's face event record.
    const size_t kDetect = 600, kCount = 852, kCandidates = 856, kPicture = 56, kSimilarity = 1656;
    // Sized up front to 856 + 2072 = 2928 bytes of zeros, room for the one candidate, because the
    // writes below are made in place and the fields not set must read as zero.
    alarm.data.assign(kCandidates + 2072, '\0');
    PutFaceInt(alarm.data, kDetect, 0);
    PutFaceInt(alarm.data, kDetect + 4, static_cast<int32_t>(face.size()));
    PutFaceInt(alarm.data, kCount, 1);
    std::strncpy(&alarm.data[kCandidates], kNames[n % 4], 19);
    // Each picture is given as an offset and a length within the blob. The seen face starts at 0
    // and the candidate right after it, at the face's size.
    PutFaceInt(alarm.data, kCandidates + kPicture, static_cast<int32_t>(face.size()));
    PutFaceInt(alarm.data, kCandidates + kPicture + 4, static_cast<int32_t>(candidate.size()));
    // One byte holding 80 to 98: n = 20 gives 80 + 1 = 81.
    alarm.data[kCandidates + kSimilarity] = static_cast<char>(80 + n % 19);
    // A head of 6 + 122 = 128 bytes goes before the pictures. The offsets recorded above count
    // from the end of this head, so the pictures must follow in the order face, candidate.
    alarm.picture = "IVSPIC" + std::string(122, '\0') + face + candidate;
}
}  // namespace

// Wraps n so that any round of the demo names a picture DemoPictures also supplies; path and
// drawing use the same remainder.
std::string SimAlarmServer::TripwirePicturePath(int n)
{
    return "ivs/tripwire-" + std::to_string(n % kTripwirePictures) + ".jpg";
}

std::string SimAlarmServer::TripwireJpeg(int n)
{
    // A room seen from above the door: floor, a back wall, the red tripwire
    // across the floor and a walker who crossed it, further along each picture.
    const int w = 640;
    const int h = 360;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 3);
    // The walker stands at x 120, 230, 340 and so on. With half a width of 26 he stays inside the
    // 640 pixels for up to five pictures; the fifth is at 560.
    const int nWalker = 120 + (n % kTripwirePictures) * 110;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t c[3] = {96, 104, 112};
            if (y < 110) {
                c[0] = 176;
                c[1] = 168;
                c[2] = 150;
            }
            // The tripwire climbs slowly to the right, from y 250 at the left edge to 250 - 79 =
            // 171 at the right, five pixels thick. The walker is painted after it and so covers it
            // where they meet.
            const int nLine = 250 - x / 8;
            if (y >= nLine - 2 && y <= nLine + 2) {
                c[0] = 230;
                c[1] = 40;
                c[2] = 40;
            }
            const double dx = (x - nWalker) / 22.0;
            const double dy = (y - 150) / 22.0;
            const bool head = dx * dx + dy * dy <= 1.0;
            const bool body = x > nWalker - 26 && x < nWalker + 26 && y > 172 && y < 300;
            if (head || body) {
                c[0] = head ? 232 : 40;
                c[1] = head ? 190 : 70;
                c[2] = head ? 160 : 150;
            }
            std::memcpy(&px[(static_cast<size_t>(y) * w + x) * 3], c, 3);
        }
    return EncodeJpeg(px, w, h);
}

std::string SimAlarmServer::FacePicturePath(int n)
{
    return "faces/face-" + std::to_string(n % 4) + ".jpg";
}

// Pairs each path with its JPEG for a picture server to offer. The indexes run over one full cycle
// of each path function, so a path named in a demo alarm has an entry here.
std::vector<std::pair<std::string, std::string>> SimAlarmServer::DemoPictures()
{
    std::vector<std::pair<std::string, std::string>> pictures;
    for (int i = 0; i < kTripwirePictures; ++i)
        pictures.emplace_back(TripwirePicturePath(i), TripwireJpeg(i));
    // The face drawn for n repeats every four.
    for (int i = 0; i < 4; ++i)
        pictures.emplace_back(FacePicturePath(i), FaceJpeg(i));
    return pictures;
}

// The handlers are in place before Start can open the role to clients.
SimAlarmServer::SimAlarmServer() : m_role(CFLLoginRequest::kOperation, kAdsSession)
{
    InstallHandlers();
}

SimAlarmServer::~SimAlarmServer()
{
    Stop();
}

int SimAlarmServer::Start()
{
    return m_role.Start();
}

// The demo thread is joined before the role stops because it pushes through that role. The flag is
// seen after a sleep of at most 100 ms, plus any push under way. The destructor relies on this,
// since destroying a thread that is still joinable ends the program. It must not be called from
// the demo filter, which can run on that very thread and cannot join itself.
void SimAlarmServer::Stop()
{
    m_bStop = true;
    if (m_demo.joinable())
        m_demo.join();
    m_role.Stop();
}

void SimAlarmServer::InstallHandlers()
{
    m_role.SetHandler(
        CFLCUAlarmUpdateRequest::kOperation, [this](CFLMessage* request) -> CFLMessageResponse* {
            auto* update = dynamic_cast<CFLCUAlarmUpdateRequest*>(request);
            if (!update)
                return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
            // The length is bounded by the field's size, so a text that fills the field without a
            // terminator is not read past its end.
            const std::string id(update->m_szAlarmId,
                                 strnlen(update->m_szAlarmId, sizeof update->m_szAlarmId));
            std::lock_guard<std::mutex> guard(m_mutex);
            for (Alarm& a : m_kept)
                if (a.alarmId == id) {
                    // The handling mask arrives in the request's m_nAlarmLevel, while the level
                    // proper comes in m_nAlarmNewLevel; the two must not be swapped.
                    a.dealMask = update->m_nAlarmLevel;
                    a.newLevel = update->m_nAlarmNewLevel;
                    a.dealText.assign(update->m_szMessage,
                                      strnlen(update->m_szMessage, sizeof update->m_szMessage));
                    return CFLMessage::CreateResponseFor(request, 200, "OK");
                }
            const std::string device(update->m_szDevId, strnlen(update->m_szDevId, sizeof update->m_szDevId));
            // An alarm this server never pushed is accepted just for devices named to
            // AcceptHandlingsOf. It goes into a list of its own, so it does not turn up in the
            // history, and each update adds an entry even when the id repeats. An empty id falls
            // through to the 404.
            if (!id.empty() && std::find(m_foreignDevices.begin(), m_foreignDevices.end(), device) !=
                                   m_foreignDevices.end()) {
                Alarm a;
                a.alarmId = id;
                a.deviceId = device;
                a.channel = update->m_nChannelNo;
                a.type = update->m_nType;
                a.dealMask = update->m_nAlarmLevel;
                a.dealText.assign(update->m_szMessage,
                                  strnlen(update->m_szMessage, sizeof update->m_szMessage));
                m_foreign.push_back(a);
                return CFLMessage::CreateResponseFor(request, 200, "OK");
            }
            // The server knows no such alarm.
            return CFLMessage::CreateResponseFor(request, 404, "Not Found");
        });
    m_role.SetBodyHandler(
        CFLCUQueryAlarmRequest::kOperation,
        [this](CFLMessage* request, std::string& body) -> CFLMessageResponse* {
            auto* query = dynamic_cast<CFLCUQueryAlarmRequest*>(request);
            if (!query)
                return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
            const std::string device(query->m_szDevId, strnlen(query->m_szDevId, sizeof query->m_szDevId));
            std::vector<Alarm> found;
            // Type 0 asks for all types.
            const uint32_t type = query->m_nType;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                // Paging counts matching alarms, not positions in the list: a first number of 10
                // with a count of 5 skips ten matches and returns the 11th to the 15th, in the
                // order they were kept. A count of 0 returns none. Both ends of the time range are
                // included.
                size_t nSkip = query->m_nFirstNo;
                for (const Alarm& a : m_kept) {
                    if (a.deviceId != device || a.channel != query->m_nChannelNo ||
                        a.time < query->m_nStartTime || a.time > query->m_nEndTime ||
                        (type != 0 && a.type != type))
                        continue;
                    if (nSkip) {
                        --nSkip;
                        continue;
                    }
                    if (found.size() >= query->m_nCount)
                        break;
                    found.push_back(a);
                }
            }
            // The layout follows the type asked for, not that of each alarm, so a query for type 0
            // gets the ordinary records even for device alarms. No match gives an empty body with
            // a 200. The records are built from copies, outside the lock.
            body = IsDeviceAlarmType(type) ? DeviceAlarmRecords(found) : AlarmRecords(found, std::string());
            return CFLMessage::CreateResponseFor(request, 200, "OK");
        });
}

// Keeps the alarm for the history first and then reports it, so a client that handles it at once
// finds it by its id. An empty id and a zero time are filled in here; values set by the caller
// stay. Returns what the role's Push returns, or 0 if the body could not be built, in which case
// the alarm is still kept.
int SimAlarmServer::Push(Alarm alarm)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (alarm.alarmId.empty())
            alarm.alarmId = "SIM-" + std::to_string(m_nNextId++);
        if (alarm.time == 0)
            alarm.time = static_cast<int64_t>(::time(nullptr));
        m_kept.push_back(alarm);
    }
    auto* report = new CFLReportAlarmRequest;
    // Holds a reference of its own across the push; the Release at the end gives it back on every
    // path.
    report->AddRef();
    report->m_strAlarmID = alarm.alarmId;
    report->m_strDeviceID = alarm.deviceId;
    report->m_strDeviceName = alarm.deviceName;
    report->m_nChannel = alarm.channel;
    report->m_strChannelName = alarm.channelName;
    report->m_nType = alarm.type;
    report->m_nStatus = alarm.status;
    report->m_nTime = alarm.time;
    report->m_nAlarmLevel = alarm.level;
    report->m_strMessage = alarm.message;
    if (!alarm.data.empty())
        report->SetData(alarm.data.data(), static_cast<int32_t>(alarm.data.size()));
    if (!alarm.picture.empty())
        report->SetPicData(alarm.picture.data(), static_cast<int32_t>(alarm.picture.size()));
    int sent = 0;
    if (report->BuildBody() == 0) {
        // A report with pictures outgrows the packet's own body buffer: it follows the head.
        if (report->GetBodyLength() >= HTTPCommon::kBodySize) {
            sent = m_role.Push(report, std::string(report->GetBody(), size_t(report->GetBodyLength())));
        } else {
            // A smaller body is placed in the packet itself, so its length has to be set by hand
            // to match. A body of exactly kBodySize already takes the other way.
            report->Http().SetBody(report->GetBody(), report->GetBodyLength());
            report->Http().m_nContentLength = report->GetBodyLength();
            sent = m_role.Push(report);
        }
    }
    report->Release();
    return sent;
}

// Ends what is still open on a device by pushing a matching end report for each. The count
// returned is of alarms ended, whether or not a client received the reports.
int SimAlarmServer::EndAlarmsOf(const std::string& deviceId)
{
    std::vector<Alarm> open;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Later entries overwrite earlier ones, leaving the newest alarm per channel and type. If
        // channel 0 has a status 1 and after it a status 2 of the same type, it counts as ended
        // and is passed over. The pointers lead into m_kept and hold only while the lock does,
        // hence the copies in open.
        std::map<std::pair<uint32_t, uint32_t>, const Alarm*> last;
        for (const Alarm& a : m_kept)
            if (a.deviceId == deviceId)
                last[{a.channel, a.type}] = &a;
        for (const auto& entry : last)
            if (entry.second->status == 1)
                open.push_back(*entry.second);
    }
    // Runs after the lock is released because Push takes the same mutex. The cleared id and time
    // make Push give the end report a new id and the current time; status 2 marks the end.
    for (Alarm& a : open) {
        a.alarmId.clear();
        a.time = 0;
        a.status = 2;
        a.dealMask = 16;
        a.dealText.clear();
        Push(a);
    }
    return static_cast<int>(open.size());
}

SimAlarmServer::Alarm SimAlarmServer::NextDemoAlarm()
{
    const size_t n = sizeof kDemoSources / sizeof kDemoSources[0];
    // The step counts on without wrapping and the remainder picks the row: with 11 rows, step 13
    // is the third row again.
    const DemoSource& s = kDemoSources[m_nDemoStep++ % n];
    Alarm a;
    a.deviceId = s.device;
    a.channel = s.channel;
    a.type = s.type;
    a.message = InLanguage(s.message, m_strNameLanguage);
    a.deviceName = InLanguage(s.deviceName, m_strNameLanguage);
    a.channelName = InLanguage(s.channelName, m_strNameLanguage);
    a.level = 2;
    // The step has already moved on, so dividing it by the 11 rows gives the round, except that
    // the last row counts one ahead. In the first round the fourth row gets 4 / 11 = 0 and the
    // eleventh 11 / 11 = 1. Faces and tripwire pictures change with this number.
    if (a.type == 579) {
        FillFaceAlarm(a, static_cast<int>(m_nDemoStep / n));
        a.message = FacePicturePath(static_cast<int>(m_nDemoStep / n));
    }
    // An intelligent-video alarm names its picture on the platform's picture server.
    if (a.type == 302)
        a.message = TripwirePicturePath(static_cast<int>(m_nDemoStep / n));
    // The analysis devices' behaviour alarms carry the rule and the object a client draws.
    if (a.data.empty())
        a.data =
            DemoBehaviourRecord(a.deviceId, a.type, static_cast<int>(m_nDemoStep / n), m_strNameLanguage);
    return a;
}

// Tries at most one full round, so a filter that turns everything down ends in false and not in an
// endless loop. Alarms turned down still use up their step and are neither kept nor pushed. With
// no filter set, the first one is taken.
bool SimAlarmServer::NextAllowedDemoAlarm(Alarm& alarm)
{
    for (size_t n = 0; n < sizeof kDemoSources / sizeof kDemoSources[0]; ++n) {
        alarm = NextDemoAlarm();
        if (!m_demoFilter || m_demoFilter(alarm))
            return true;
    }
    return false;
}

bool SimAlarmServer::PushNextDemoAlarm()
{
    Alarm a;
    if (!NextAllowedDemoAlarm(a))
        return false;
    Push(a);
    return true;
}

// Does nothing while a demo thread has not been joined, or when the period is 0 or less, which
// also rules out bursts. After a Stop it can be started again, which is why the flag is cleared
// before the thread begins.
void SimAlarmServer::StartDemo(int periodMs, int burst, int burstPeriodMs)
{
    if (m_demo.joinable() || periodMs <= 0)
        return;
    m_bStop = false;
    m_demo = std::thread([=] { DemoLoop(periodMs, burst, burstPeriodMs); });
}

void SimAlarmServer::DemoLoop(int periodMs, int burst, int burstPeriodMs)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now() + std::chrono::milliseconds(periodMs);
    // Without a burst period the 60000 merely gives the deadline a value; the check in the loop
    // keeps bursts off.
    Clock::time_point nextBurst =
        Clock::now() + std::chrono::milliseconds(burstPeriodMs > 0 ? burstPeriodMs : 60000);
    while (!m_bStop) {
        // Short sleeps so a stop is seen at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(periodMs, 100)));
        const Clock::time_point now = Clock::now();
        if (now >= next) {
            PushNextDemoAlarm();
            // Moves on from the planned time, not from now, so late wake-ups do not add up. With a
            // period of 250 the loop looks every 100 ms, pushes near 300 and again near 500. After
            // a long delay it catches up by one alarm per pass.
            next += std::chrono::milliseconds(periodMs);
        }
        if (burst > 0 && burstPeriodMs > 0 && now >= nextBurst) {
            // The flag is checked between pushes too, so a long burst does not hold up Stop.
            for (int i = 0; i < burst && !m_bStop; ++i)
                PushNextDemoAlarm();
            nextBurst += std::chrono::milliseconds(burstPeriodMs);
        }
    }
}

// Fills the history without reporting anything to clients. Meant to run once: a second call would
// keep another set under the same ids, and a handling update changes the first match alone.
void SimAlarmServer::KeepDemoHistory(int64_t now)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // Oldest first, a motion report every two minutes up to an hour ago, and
    // a lost video signal a minute after every third of them.
    for (int n = 0; n < kDemoHistoryCount; ++n) {
        Alarm a;
        a.alarmId = "HIST-" + std::to_string(n + 1);
        a.deviceId = "DEMO-NVR-01";
        a.channel = 1;
        a.type = 3;
        a.status = n % 4 == 3 ? 2 : 1;
        a.level = 2;
        // The last report, with n one below the count, lies 3600 + 120 seconds back; the earlier
        // ones step back by 120 each.
        a.time = now - 3600 - int64_t(kDemoHistoryCount - n) * 120;
        a.message = InLanguage(kDemoSources[4].message, m_strNameLanguage);
        a.deviceName = InLanguage(kOfficeRecorder, m_strNameLanguage);
        a.channelName = InLanguage(kCorridor, m_strNameLanguage);
        if (n % 5 == 0) {
            a.dealMask = 2;
            a.dealText =
                InLanguage({"Checked on the night round", "Checked on the night round", "夜间巡查已核实"},
                           m_strNameLanguage);
        }
        m_kept.push_back(a);
        // The loss is made from the motion alarm just kept, so it inherits device, status and
        // level. Its 60 seconds put it before the next motion report, which keeps the list in time
        // order. The handling is cleared because n = 0 or 15 also had one set above.
        if (n % 3 == 0) {
            a.alarmId = "HIST-LOST-" + std::to_string(n / 3 + 1);
            a.type = 1;
            a.time += 60;
            a.message = InLanguage(kDemoSources[1].message, m_strNameLanguage);
            a.dealMask = 0;
            a.dealText.clear();
            m_kept.push_back(a);
        }
    }
}

// Returns a copy made under the lock, so the caller can go through it while alarms keep arriving.
std::vector<SimAlarmServer::Alarm> SimAlarmServer::Kept()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_kept;
}

// Updates for this device's unknown alarms are answered with 200 from now on and can be read back
// through ForeignHandlings.
void SimAlarmServer::AcceptHandlingsOf(const std::string& deviceId)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_foreignDevices.push_back(deviceId);
}

std::vector<SimAlarmServer::Alarm> SimAlarmServer::ForeignHandlings()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_foreign;
}

// Packs the alarms one after the other, so the body's length is the number of alarms times 4776. A
// non-empty channelId is written into every record; an empty one has the id made up from each
// alarm's own device and channel.
std::string AlarmRecords(const std::vector<SimAlarmServer::Alarm>& alarms, const std::string& channelId)
{
    std::string out(alarms.size() * kRecordSize, '\0');
    for (size_t i = 0; i < alarms.size(); ++i) {
        const SimAlarmServer::Alarm& a = alarms[i];
        const size_t base = i * kRecordSize;
        PutInt(out, base + kOffType, static_cast<int32_t>(a.type));
        PutInt(out, base + kOffStatus, static_cast<int32_t>(a.status));
        PutText(out, base + kOffAlarmId, 64, a.alarmId);
        PutInt(out, base + kOffTime, static_cast<int32_t>(a.time));
        PutText(out, base + kOffMessage, 4096, a.message);
        PutText(out, base + kOffDealText, 256, a.dealText);
        PutInt(out, base + kOffLevel, static_cast<int32_t>(a.level));
        PutInt(out, base + kOffDealMask, static_cast<int32_t>(a.dealMask));
        // Alarm inputs (type 2) use another middle part than cameras: input 0 of DEMO-AH-01 is
        // "DEMO-AH-01$3$0$0", channel 2 of DEMO-NVR-01 is "DEMO-NVR-01$1$0$2".
        PutText(out, base + kOffChannelId, 64,
                channelId.empty() ? a.deviceId + (a.type == 2 ? "$3$0$" : "$1$0$") + std::to_string(a.channel)
                                  : channelId);
    }
    return out;
}

// Same packing as AlarmRecords with the 4544-byte layout. This one also carries the device's name,
// holds just 63 bytes of handling text instead of 255, and has no field for the level.
std::string DeviceAlarmRecords(const std::vector<SimAlarmServer::Alarm>& alarms)
{
    std::string out(alarms.size() * kDevRecordSize, '\0');
    for (size_t i = 0; i < alarms.size(); ++i) {
        const SimAlarmServer::Alarm& a = alarms[i];
        const size_t base = i * kDevRecordSize;
        PutText(out, base + kDevOffAlarmId, 64, a.alarmId);
        PutText(out, base + kDevOffDealText, 64, a.dealText);
        PutInt(out, base + kDevOffType, static_cast<int32_t>(a.type));
        PutInt(out, base + kDevOffTime, static_cast<int32_t>(a.time));
        PutText(out, base + kDevOffMessage, 4096, a.message);
        PutInt(out, base + kDevOffStatus, static_cast<int32_t>(a.status));
        PutText(out, base + kDevOffDeviceName, 64, a.deviceName);
        PutText(out, base + kDevOffChannelId, 64, a.deviceId + "$1$0$" + std::to_string(a.channel));
        PutInt(out, base + kDevOffDealMask, static_cast<int32_t>(a.dealMask));
    }
    return out;
}

}  // namespace platformsim
