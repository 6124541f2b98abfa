// The TV-wall scheme document, root "TVWallScheme".
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "client/components/CopyField.h"
#include "client/components/MonitorProjScheme.h"
#include "wbl/file/DWholeFile.h"

namespace GXM {

namespace {

// Writes into a caller's buffer and keeps counting past its end.
class xml_memory_writer : public pugi::xml_writer {
public:
    // The buffer is borrowed and has to outlive the writer.
    xml_memory_writer(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}
    void write(const void* data, size_t size) override
    {
        // The text arrives in pieces, and one may cross the end: with capacity 10 and 8 bytes
        // written, a piece of 5 copies 2 bytes and raises the count to 13. The test must come
        // before the subtraction, since 10 - 13 in size_t would wrap to a huge length.
        if (m_written < m_capacity)
            memcpy(m_buffer + m_written, data, std::min(size, m_capacity - m_written));
        m_written += size;
    }
    size_t Written() const { return m_written; }

private:
    char* m_buffer;
    size_t m_capacity;
    size_t m_written = 0;
};

// Grows with the text, so a saved file is not cut the way a fixed buffer is.
class xml_string_writer : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

// Unsigned values are written as 32-bit unsigned text; reading them back as
// unsigned and narrowing keeps -1 as -1.
int AsInt32(pugi::xml_attribute a, int missing = 0)
{
    // A stored -1 reads 4294967295 in the document, beyond the range of int; as_uint takes it
    // whole and the cast turns it into -1 again.
    return a ? static_cast<int>(a.as_uint()) : missing;
}

// Separates an absent attribute from one that holds 0: only the absent one yields the fallback.
int Int(pugi::xml_node n, const char* name, int missing = 0)
{
    pugi::xml_attribute a = n.attribute(name);
    return a ? a.as_int() : missing;
}

float Float(pugi::xml_node n, const char* name)
{
    return n.attribute(name).as_float();
}

// The writing half of AsInt32. An attribute written with this must be read with AsInt32, or
// negative values do not come back.
void SetUnsigned(pugi::xml_node n, const char* name, int value)
{
    n.append_attribute(name).set_value(static_cast<unsigned>(value));
}

// Widening a float to double is exact, so no precision is lost before the value is turned into
// text.
void SetDouble(pugi::xml_node n, const char* name, float value)
{
    n.append_attribute(name).set_value(static_cast<double>(value));
}

// Screens and windows beyond these come from a broken document.
const int kMaxScreens = TVWallTask::MAX_SCREENS;
// Both limits are tested before CreateScreens or CreateWindows runs, so a damaged count is refused
// before objects are made for it.
const int kMaxWindows = TVWallTaskScreen::MAX_WINDOWS;

// The base attributes of a "Task" element.
TVWallTaskBase ReadBase(pugi::xml_node t)
{
    // Absent attributes read as 0, false or empty text. The screen count is taken as written, even
    // when negative; callers clamp it before they create screens.
    TVWallTaskBase base;
    CopyField(base.name, t.attribute("name").value());
    base.screenCount = Int(t, "screen");
    base.tvWallCfgId = AsInt32(t.attribute("tvWallCfgId"));
    CopyField(base.desc, t.attribute("desc").value());
    base.isOnlineSend = t.attribute("isOnlineSend").as_bool();
    base.isAlarmTime = Int(t, "isAlarmTime");
    base.prefTime = Int(t, "prefTime");
    base.recordType = Int(t, "recordType");
    base.taskType = Int(t, "taskType");
    return base;
}

// The "Screen" elements of a task element; ERR_RECORD past the limits.
int ReadScreens(pugi::xml_node t, TVWallTask* task)
{
    // Only fills screens that already exist, so CreateScreens must have run. A failure can leave
    // earlier screens filled, which is why both callers clear up on a non-zero result.
    for (pugi::xml_node s = t.child("Screen"); s; s = s.next_sibling("Screen")) {
        int wndNo = Int(s, "wndNo");
        // The sign is tested before the cast, because -1 as size_t would be a huge index. An
        // element whose number has no screen is skipped, and one without wndNo goes to screen 0.
        TVWallTaskScreen* screen = wndNo >= 0 ? task->ScreenAt(static_cast<size_t>(wndNo)) : nullptr;
        if (!screen)
            continue;
        TVWallTaskScreenInfo info;
        CopyField(info.decodeId, s.attribute("decodeId").value());
        info.tvIdx = Int(s, "tvIdx");
        // A screen without this attribute gets one window; a negative number makes none.
        info.splitNum = Int(s, "splitNum", 1);
        info.visitorMode = Int(s, "visitorMode");
        info.screenId = Int(s, "screenId");
        info.screenMode = Int(s, "screenMode");
        info.isCombined = s.attribute("isCombined").as_bool();
        CopyField(info.name, s.attribute("name").value());
        info.left = Float(s, "left");
        info.top = Float(s, "top");
        info.width = Float(s, "width");
        info.height = Float(s, "height");
        info.screenAlarmWall = Int(s, "screenAlarmWall");
        info.screenSeq = Int(s, "screenSeq");
        if (info.splitNum > kMaxWindows)
            return MonitorProjScheme::ERR_RECORD;
        screen->SetInfo(info);
        // Clearing comes before creating, so a second Screen element with the same wndNo replaces
        // the windows of the first instead of adding to them.
        screen->ClearWindows();
        screen->CreateWindows(std::max(0, info.splitNum));
        // Windows are matched by position, not by their id attribute. With splitNum 4, a fifth
        // SubTv element ends the loop, while two elements leave the last two windows as
        // CreateWindows made them.
        int n = 0;
        for (pugi::xml_node w = s.child("SubTv"); w; w = w.next_sibling("SubTv"), ++n) {
            TVWallTaskWnd* wnd = screen->WindowAt(n);
            if (!wnd)
                break;
            wnd->id = Int(w, "id");
            wnd->info.left = Float(w, "left");
            wnd->info.top = Float(w, "top");
            wnd->info.width = Float(w, "width");
            wnd->info.height = Float(w, "height");
            wnd->info.zorder = Int(w, "zorder");
            CopyField(wnd->info.name, w.attribute("name").value());
            wnd->info.isAlarm = Int(w, "isAlarm");
            // An absent flag becomes -1, which keeps it apart from a stored 0; the same goes for
            // isOpenAudio.
            wnd->info.isHighLight = Int(w, "isHighLight", -1);
            wnd->info.isOpenAudio = Int(w, "isOpenAudio", -1);
            for (pugi::xml_node c = w.child("Channel"); c; c = c.next_sibling("Channel")) {
                TVWallTaskChannelAttrs a;
                a.id = c.attribute("id").value();
                a.subStream = Int(c, "subStream");
                a.timeSpan = AsInt32(c.attribute("timeSpan"));
                a.presetPos = Int(c, "presetPos");
                a.deviceId = c.attribute("deviceId").value();
                a.no = Int(c, "no");
                // Absent devType reads as 1 and absent trackID as 701, while the other channel
                // numbers read as 0.
                a.devType = Int(c, "devType", 1);
                a.alarmType = Int(c, "alarmType");
                a.manufacturerType = Int(c, "manufacturerType");
                a.trackID = Int(c, "trackID", 701);
                a.OsdText = c.attribute("OsdText").value();
                a.enableOsd = c.attribute("enableOsd").as_bool();
                a.connType = Int(c, "connType");
                a.patrolMode = Int(c, "patrolMode");
                a.fishFitMode = Int(c, "fishFitMode");
                a.fishShowMode = Int(c, "fishShowMode");
                a.groupId = c.attribute("groupId").value();
                wnd->AddChannel(a);
            }
        }
        for (pugi::xml_node c = s.child("CombinedScreenTV"); c; c = c.next_sibling("CombinedScreenTV")) {
            // The local info above carries no entries of this kind; they are added one by one
            // after SetInfo has run.
            CombinedScreenTV tv;
            tv.tvIdx = Int(c, "tvIdx");
            tv.screenId = Int(c, "screenId");
            tv.left = Float(c, "left");
            tv.top = Float(c, "top");
            tv.width = Float(c, "width");
            tv.height = Float(c, "height");
            screen->AddCombinedTV(tv);
        }
    }
    return 0;
}
// One "Task" element under parent; with a decoder id only its screens.
void WriteTask(pugi::xml_node parent, const TVWallTask& task, const char* decoderId)
{
    // The parent is the Tasks element of a scheme or, from TVWallTask::toStream, the document
    // itself, which makes Task the root.
    const TVWallTaskBase& b = task.base;
    pugi::xml_node t = parent.append_child("Task");
    SetUnsigned(t, "id", task.id);
    t.append_attribute("name") = b.name;
    // This is the stored count, not the number of Screen elements that follow. Filtered by
    // decoder, a task of 4 screens may list only the one with wndNo 2 and still say 4; the reader
    // then creates four and fills number 2.
    t.append_attribute("screen") = b.screenCount;
    SetUnsigned(t, "tvWallCfgId", b.tvWallCfgId);
    t.append_attribute("desc") = b.desc;
    t.append_attribute("isOnlineSend") = b.isOnlineSend;
    t.append_attribute("isAlarmTime") = b.isAlarmTime;
    t.append_attribute("prefTime") = b.prefTime;
    t.append_attribute("recordType") = b.recordType;
    t.append_attribute("taskType") = b.taskType;
    for (size_t i = 0; i < task.ScreenCount(); ++i) {
        TVWallTaskScreen* screen = task.ScreenAt(i);
        if (!screen)
            continue;
        const TVWallTaskScreenInfo& in = screen->info;
        // An empty decoderId selects nothing: a screen without a decoder fails the first test, and
        // one with a decoder differs from the empty text.
        if (decoderId && (!in.decodeId[0] || strcmp(in.decodeId, decoderId) != 0))
            continue;
        pugi::xml_node s = t.append_child("Screen");
        s.append_attribute("wndNo") = screen->wndNo;
        s.append_attribute("decodeId") = in.decodeId;
        s.append_attribute("tvIdx") = in.tvIdx;
        s.append_attribute("splitNum") = in.splitNum;
        s.append_attribute("visitorMode") = in.visitorMode;
        s.append_attribute("screenId") = in.screenId;
        s.append_attribute("screenMode") = in.screenMode;
        s.append_attribute("isCombined") = in.isCombined;
        s.append_attribute("name") = in.name;
        SetDouble(s, "left", in.left);
        SetDouble(s, "top", in.top);
        SetDouble(s, "width", in.width);
        SetDouble(s, "height", in.height);
        s.append_attribute("screenAlarmWall") = in.screenAlarmWall;
        s.append_attribute("screenSeq") = in.screenSeq;
        for (size_t n = 0; n < screen->WindowCount(); ++n) {
            // The index stays below WindowCount, so the window is used without the null test that
            // screens get above.
            TVWallTaskWnd* wnd = screen->WindowAt(static_cast<int>(n));
            pugi::xml_node w = s.append_child("SubTv");
            w.append_attribute("id") = wnd->id;
            SetDouble(w, "left", wnd->info.left);
            SetDouble(w, "top", wnd->info.top);
            SetDouble(w, "width", wnd->info.width);
            SetDouble(w, "height", wnd->info.height);
            w.append_attribute("name") = wnd->info.name;
            w.append_attribute("zorder") = wnd->info.zorder;
            w.append_attribute("isAlarm") = wnd->info.isAlarm;
            w.append_attribute("isHighLight") = wnd->info.isHighLight;
            w.append_attribute("isOpenAudio") = wnd->info.isOpenAudio;
            for (const auto& ch : wnd->Channels()) {
                pugi::xml_node c = w.append_child("Channel");
                c.append_attribute("id") = ch->id;
                c.append_attribute("subStream") = ch->subStream;
                // Unsigned like the task id, because the reader takes timeSpan through AsInt32.
                SetUnsigned(c, "timeSpan", ch->timeSpan);
                c.append_attribute("presetPos") = ch->presetPos;
                c.append_attribute("deviceId") = ch->deviceId;
                c.append_attribute("no") = ch->no;
                c.append_attribute("devType") = ch->devType;
                c.append_attribute("alarmType") = ch->alarmType;
                c.append_attribute("manufacturerType") = ch->manufacturerType;
                c.append_attribute("trackID") = ch->trackID;
                c.append_attribute("OsdText") = ch->OsdText;
                c.append_attribute("enableOsd") = ch->enableOsd;
                c.append_attribute("connType") = ch->connType;
                c.append_attribute("patrolMode") = ch->patrolMode;
                c.append_attribute("fishFitMode") = ch->fishFitMode;
                c.append_attribute("fishShowMode") = ch->fishShowMode;
                c.append_attribute("groupId") = ch->groupId;
            }
        }
        for (const CombinedScreenTV& tv : in.combined) {
            pugi::xml_node c = s.append_child("CombinedScreenTV");
            c.append_attribute("tvIdx") = tv.tvIdx;
            c.append_attribute("screenId") = tv.screenId;
            SetDouble(c, "left", tv.left);
            SetDouble(c, "top", tv.top);
            SetDouble(c, "width", tv.width);
            SetDouble(c, "height", tv.height);
            c.append_attribute("screenAlarmWall") = tv.screenAlarmWall;
            c.append_attribute("screenSeq") = tv.screenSeq;
        }
    }
}
}  // namespace

int MonitorProjScheme::Fail(int code, const char* text)
{
    // Null text keeps the message of an earlier failure. The code is passed through so that
    // callers can record the text and return in one statement.
    if (text)
        CopyField(m_szError, text);
    return code;
}

// A null path leaves the scheme as it was. Past that check the old tasks, plans and channels are
// dropped before the file is opened, so a file that fails to load leaves them empty.
int MonitorProjScheme::loadFromFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    ClearProjects();
    ClearTasks();
    ClearExternChannels();
    pugi::xml_document doc;
    if (!doc.load_file(path, pugi::parse_default, pugi::encoding_auto))
        return Fail(ERR_LIBRARY, "Load File Failed");
    return Read(doc);
}

// Tasks and plans are dropped before parsing, so malformed text leaves none. External channels
// already held remain, and for an id that is also in the text the held entry stays in force.
int MonitorProjScheme::fromStream(const char* text)
{
    if (!text)
        return Fail(ERR_PARAM, "Invalid Param");
    ClearProjects();
    ClearTasks();
    pugi::xml_document doc;
    if (!doc.load_string(text, pugi::parse_default))
        return Fail(ERR_LIBRARY, "Document Parse Data Failed, Maybe Invalid XML Format");
    return Read(doc);
}

int MonitorProjScheme::Read(pugi::xml_document& doc)
{
    m_nNextTaskId = 0;
    // Tasks are read first, then plans, then channels, and a bad task ends the read before the
    // other two. An absent section needs no test: pugixml lets child() be called on a null node,
    // and the loop then has nothing to visit.
    pugi::xml_node root = doc.child("TVWallScheme");
    if (!root)
        return Fail(ERR_NO_ROOT, "Not Found Root Node");
    for (pugi::xml_node t = root.child("Tasks").child("Task"); t; t = t.next_sibling("Task")) {
        TVWallTaskBase base = ReadBase(t);
        // A task without an id gets 0, and 4294967295 becomes -1.
        int id = AsInt32(t.attribute("id"));
        if (id == INT_MAX) {
            // No id would be left for the next task.
            ClearTasks();
            return Fail(ERR_RECORD, "Bad Task Id");
        }
        std::unique_ptr<TVWallTask> owned(new TVWallTask(id));
        owned->SetBase(base);
        int screens = std::max(0, base.screenCount);
        // Tested while the local unique_ptr still owns the task, so returning frees it; ClearTasks
        // drops those appended before it.
        if (screens > kMaxScreens) {
            ClearTasks();
            return Fail(ERR_RECORD, "Too Many Screens");
        }
        // Ownership moves to the list here. The raw pointer stays good until ClearTasks, so it
        // must not be used after the failure branch below.
        TVWallTask* task = AppendTask(std::move(owned));
        // Keeps the counter above the ids read, in whatever order they come: ids 3 and then 1 give
        // 4 and leave it at 4. A negative id does not move it.
        if (id >= m_nNextTaskId)
            m_nNextTaskId = id + 1;
        task->CreateScreens(screens);
        // Set again after CreateScreens, so base holds the count as it was read, even a negative
        // one for which no screens were made.
        task->base.screenCount = base.screenCount;
        if (ReadScreens(t, task) != 0) {
            ClearTasks();
            return Fail(ERR_RECORD, "Too Many Windows");
        }
    }
    // Lives outside the loop, so a Project without a type takes the last one read: types 2,
    // absent, 5 become 2, 2, 5. A Project without a name is skipped before its type is looked at
    // and does not change the carried value.
    int type = 0;
    for (pugi::xml_node p = root.child("Projects").child("Project"); p; p = p.next_sibling("Project")) {
        pugi::xml_attribute name = p.attribute("name");
        if (!name)
            continue;
        TVWallProject* project = AddProject(name.value(), 0);
        if (pugi::xml_attribute t = p.attribute("type"))
            type = t.as_int();
        project->type = type;
        // Attributes an ITask leaves out are taken from the one before it in the same Project.
        // After a run with id 7, endTime 100 and span 10, an element with only beginTime 60 adds
        // another run of task 7 with endTime 100 and span 10. The next Project starts from zeros.
        int id = 0, begin = 0, end = 0, span = 0;
        for (pugi::xml_node i = p.child("ITask"); i; i = i.next_sibling("ITask")) {
            if (pugi::xml_attribute a = i.attribute("id"))
                id = AsInt32(a);
            if (pugi::xml_attribute a = i.attribute("beginTime"))
                begin = a.as_int();
            if (pugi::xml_attribute a = i.attribute("endTime"))
                end = AsInt32(a);
            if (pugi::xml_attribute a = i.attribute("span"))
                span = a.as_int();
            project->AddItem(id, begin, end, span);
        }
    }
    for (pugi::xml_node c = root.child("ChnlExtern").child("Channel"); c; c = c.next_sibling("Channel")) {
        pugi::xml_attribute id = c.attribute("id");
        if (!id)
            continue;
        // Absent port and no become -1, absent type and channelNum 0. When an id is listed twice,
        // AddExternChannel keeps the first.
        AddExternChannel(id.value(), c.attribute("ip").value(), Int(c, "port", -1),
                         c.attribute("username").value(), c.attribute("password").value(), Int(c, "no", -1),
                         Int(c, "type"), Int(c, "channelNum"));
    }
    return 0;
}

// A decoderId filters screens only: tasks left without a screen, and the plans and channels, are
// still written in full.
void MonitorProjScheme::Build(pugi::xml_document& doc, const char* decoderId)
{
    // An XML declaration is allowed only at the very start, so it is appended before the root.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("TVWallScheme");
    // An empty list writes no section at all, which Read takes as nothing to load; plans and
    // channels follow the same rule.
    if (!m_tasks.empty()) {
        pugi::xml_node tasks = root.append_child("Tasks");
        for (const auto& task : m_tasks) {
            WriteTask(tasks, *task, decoderId);
        }
    }
    if (!m_projects.empty()) {
        pugi::xml_node projects = root.append_child("Projects");
        for (const auto& project : m_projects) {
            pugi::xml_node p = projects.append_child("Project");
            p.append_attribute("name") = project->name;
            p.append_attribute("type") = project->type;
            for (const TVWallProjectItem& item : project->Items()) {
                pugi::xml_node i = p.append_child("ITask");
                SetUnsigned(i, "id", item.taskId);
                i.append_attribute("beginTime") = item.beginTime;
                // Goes out unsigned while beginTime is signed, matching how Read takes them. A run
                // with both at -1 is written with beginTime -1 and endTime 4294967295, and both
                // come back as -1.
                SetUnsigned(i, "endTime", item.endTime);
                i.append_attribute("span") = item.span;
            }
        }
    }
    if (!m_channels.empty()) {
        pugi::xml_node ext = root.append_child("ChnlExtern");
        for (const auto& ch : m_channels) {
            pugi::xml_node c = ext.append_child("Channel");
            c.append_attribute("id") = ch->id;
            c.append_attribute("ip") = ch->ip.c_str();
            c.append_attribute("port") = ch->port;
            c.append_attribute("username") = ch->username.c_str();
            // Carried as held: other clients send a task to a decoder from this
            // document, and the decoder logs in to the device with it.
            c.append_attribute("password") = ch->password.c_str();
            c.append_attribute("no") = ch->no;
            c.append_attribute("type") = ch->type;
            c.append_attribute("channelNum") = ch->channelNum;
        }
    }
}

int MonitorProjScheme::saveToFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    pugi::xml_document doc;
    Build(doc, nullptr);
    // The whole text is gathered in memory first, because DWholeFile::Write takes it in one call.
    xml_string_writer writer;
    doc.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
    if (wbl::DWholeFile::Write(path, writer.text, m_channels.empty() ? 0644 : 0600) != 0)
        return Fail(ERR_LIBRARY, "Save File Failed");
    return 0;
}

int MonitorProjScheme::Print(char* buffer, int* length, const char* decoderId)
{
    if (!buffer)
        return Fail(ERR_PARAM, "Invalid Param");
    pugi::xml_document doc;
    Build(doc, decoderId);
    // The capacity is assumed, not measured: the caller's buffer must have STREAM_CAPACITY bytes.
    xml_memory_writer writer(buffer, STREAM_CAPACITY);
    // A decoder's part travels as one value of a URL form, where a line
    // break would be refused: it is printed on one line.
    const bool oneLine = decoderId != nullptr;
    doc.print(writer, "\t", oneLine ? pugi::format_raw : pugi::format_indent, pugi::encoding_utf8);
    size_t n = writer.Written();
    // Text that fills or passes the buffer gives up its last stored byte to the terminator: with
    // 1048576 bytes or more produced, the zero goes to index 1048575. Shorter text gets it right
    // behind its last byte.
    buffer[std::min(n, static_cast<size_t>(STREAM_CAPACITY) - 1)] = '\0';
    // Counts what was produced, not what was stored, so a length of STREAM_CAPACITY or more tells
    // the caller that the text was cut. The clamp keeps the value within int.
    if (length)
        *length = static_cast<int>(std::min(n, static_cast<size_t>(INT32_MAX)));
    return 0;
}

int MonitorProjScheme::toStream(int* length, char* buffer)
{
    return Print(buffer, length, nullptr);
}

int MonitorProjScheme::toStreamOfDecoder(char* buffer, int* length, const char* decoderId)
{
    // Null must not reach Print, where it means every screen. As empty text it matches no screen,
    // and the output is still printed on one line.
    return Print(buffer, length, decoderId ? decoderId : "");
}

int TVWallTask::fromStream(const char* text)
{
    if (!text) {
        CopyField(m_szError, "Invalid Param");
        return MonitorProjScheme::ERR_PARAM;
    }
    // The old screens go before parsing, so they are gone even when the text turns out to be
    // malformed.
    ClearScreens();
    pugi::xml_document doc;
    if (!doc.load_string(text, pugi::parse_default)) {
        CopyField(m_szError, "Document Parse Data Failed, Maybe Invalid XML Format");
        return MonitorProjScheme::ERR_LIBRARY;
    }
    pugi::xml_node t = doc.child("Task");
    // Well-formed text without a Task root counts as success: the task keeps its base and has no
    // screens.
    if (!t)
        return 0;
    TVWallTaskBase read = ReadBase(t);
    // Tested before SetBase, so a refused count leaves the base as it was.
    if (std::max(0, read.screenCount) > kMaxScreens)
        return MonitorProjScheme::ERR_RECORD;
    SetBase(read);
    CreateScreens(std::max(0, read.screenCount));
    // Holds the count as read, as in MonitorProjScheme::Read. The id attribute is not read here,
    // so the task keeps its own id.
    base.screenCount = read.screenCount;
    if (ReadScreens(t, this) != 0) {
        ClearScreens();
        return MonitorProjScheme::ERR_RECORD;
    }
    return 0;
}

int TVWallTask::toStream(char* buffer, int capacity, int* length)
{
    // A capacity of 0 is refused as well, since the terminator needs one byte and capacity - 1
    // would wrap in size_t.
    if (!buffer || capacity <= 0) {
        CopyField(m_szError, "Invalid Param");
        return MonitorProjScheme::ERR_PARAM;
    }
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    WriteTask(doc, *this, nullptr);
    xml_memory_writer writer(buffer, static_cast<size_t>(capacity));
    doc.print(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
    size_t n = writer.Written();
    buffer[std::min(n, static_cast<size_t>(capacity) - 1)] = '\0';
    // As in Print, this is the full length of the text; a value equal to capacity or above it
    // means the buffer holds only the beginning.
    if (length)
        *length = static_cast<int>(n);
    return 0;
}

}  // namespace GXM
