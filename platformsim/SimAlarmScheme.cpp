/*
 * Builds the demo site's alarm schemes as XML text and puts them into the shared group state. Each
 * scheme installer first reads the name language, then builds its file, then stores it through
 * InstallScheme, which overwrites an earlier copy under the same id. These steps take the state's
 * mutex one after the other and never nested, since it is not recursive. The time templates come
 * last: they are tied to schemes already in the state. DemoSchemeLinks answers from the same
 * tables the first scheme is built from, so the two agree.
 */
#include "platformsim/SimAlarmScheme.h"

#include <mutex>
#include <string>

#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDemoNames.h"
#include "platformsim/SimText.h"

namespace platformsim {

namespace {
// The scheme ids are also written out as text in the XML below, so an id has to be changed in both
// places.
const uint32_t kDemoSchemeId = 901;

// The scheme's sources: these alarm types on these cameras.
struct Source {
    const char* device;
    int channel;
};
// DemoSchemeFile and DemoSchemeLinks both read these two tables; a camera or type added here
// reaches the file and the check together.
const Source kSources[] = {{"DEMO-NVR-01", 0}, {"DEMO-NVR-01", 1}, {"DEMO-NVR-01", 2}, {"DEMO-NVR-01", 3}};
const int kTypes[] = {1, 3, 302};

const DemoName kDemoWatch{"Demo watch", "Demo watch", "演示值守"};
const DemoName kWantedVehicles{"Wanted vehicles", "Wanted vehicles", "布控车辆"};
const DemoName kDemoRecords{"Demo records", "Demo records", "演示记录"};

// Copies the language under the lock and lets go of it again, so that the caller can go on to
// InstallScheme, which locks the same mutex. Calling this with the mutex held would deadlock.
std::string LanguageOf(GroupState& state)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    return state.nameLanguage;
}

// A name as the text of an attribute.
std::string Attribute(const DemoName& name, const std::string& language)
{
    // Escaping once is enough inside the CDATA part too: the outer parse hands that text on
    // unchanged, and the entities are resolved when the inner XML is parsed.
    return XmlEscaped(InLanguage(name, language));
}

// One entry per source (type on camera), each linking the same two videos.
std::string DemoSchemeFile(const std::string& language)
{
    std::string videos;
    std::string actions;
    std::string enables;
    // Rules count on through both loops, types outermost: 3 types on 4 cameras give rules 1 to 12.
    // Rule 1 is type 1 on channel 0, rule 5 is type 3 on channel 0 and rule 12 is type 302 on
    // channel 3. The video, action and enable entries of one source share the number, which is
    // what ties them together, so all three must be added in the same pass.
    int rule = 1;
    for (int type : kTypes)
        for (const Source& source : kSources) {
            const std::string r = std::to_string(rule++);
            const std::string t = std::to_string(type);
            videos += "<Video ruleID=\"" + r +
                      "\"><Content deviceid=\"DEMO-NVR-01$1$0$0\" staytime=\"10\" prepoint=\"0\" "
                      "devicename=\"" +
                      Attribute({"Reception", "Reception", "前台"}, language) +
                      "\"/><Content deviceid=\"DEMO-NVR-01$1$0$1\" staytime=\"10\" "
                      "prepoint=\"0\" devicename=\"" +
                      Attribute({"Corridor", "Corridor", "走廊"}, language) + "\"/></Video>";
            // Every source sounds the office siren; the reception camera's video loss for longer.
            actions += "<Action ruleID=\"" + r + "\"><Content deviceid=\"DEMO-NVR-01$4$0$0\" staytime=\"" +
                       (r == "1" ? "30" : "10") + "\" autoopen=\"1\" devicename=\"" +
                       Attribute({"Siren", "Siren", "警笛"}, language) + "\"/></Action>";
            enables += "<AlarmEnable schemeID=\"901\" ruleID=\"" + r +
                       "\" toDomain=\"\"><Type><AlarmType type=\"" + t + "\" baseType=\"" + t +
                       "\"/></Type><Object><Device id=\"" + source.device + "\"><Channel num=\"" +
                       std::to_string(source.channel) + "\"/></Device></Object></AlarmEnable>";
        }
    // The linkage settings travel as an XML document of their own inside CDATA, while the enable
    // entries stand outside it, directly under Alarm. The single period runs from 0:00:00 to
    // 23:59:59, so level 2 holds all day.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Alarm>"
           "<AlarmMetadata schemeID=\"901\" templateID=\"0\" toDomain=\"\" schemeName=\"" +
           Attribute(kDemoWatch, language) +
           "\" "
           "configType=\"0\"/>"
           "<AlarmLink schemeID=\"901\" ruleID=\"1\" toDomain=\"\"><Todo><![CDATA["
           "<AlarmConfig><Notice><AlarmType id=\"1\" name=\"loss\" file=\"loss.wav\"/>"
           "<AlarmType id=\"3\" name=\"motion\" file=\"motion.wav\"/></Notice>"
           "<Other><TimePeriod defaultlevel=\"2\" divide=\"1\"><Period beginhour=\"0\" beginmin=\"0\" "
           "beginsec=\"0\" endhour=\"23\" endmin=\"59\" endsec=\"59\" level=\"2\"/></TimePeriod></Other>"
           "<LinkVideo>" +
           videos + "</LinkVideo><LinkAction>" + actions +
           "</LinkAction></AlarmConfig>]]></Todo></AlarmLink>" + enables + "</Alarm>";
}
const uint32_t kRecordSchemeId = 903;

// The demo alarms no video is linked to: the alarm centre lists them and no window comes up.
struct RecordSource {
    int type;
    const char* device;
    const char* unit;  // "Channel", or "Input" for an alarm input's alarms
    int number;
};
// The position in this table gives the rule number, 1 to 5, so a row put in the middle renumbers
// those after it.
const RecordSource kRecordSources[] = {{205, "DEMO-NVR-01", "Channel", 0},
                                       {579, "DEMO-NVR-01", "Channel", 0},
                                       {85, "DEMO-AH-01", "Input", 2},
                                       {579, "DEMO-IVSF-01", "Channel", 0},
                                       {302, "DEMO-IVSB-01", "Channel", 0}};

std::string DemoRecordSchemeFile(const std::string& language)
{
    std::string enables;
    int rule = 1;
    for (const RecordSource& source : kRecordSources) {
        const std::string t = std::to_string(source.type);
        // The unit becomes the element's name: the third row yields <Input num="2"/> under
        // DEMO-AH-01, the others a Channel element.
        enables += "<AlarmEnable schemeID=\"903\" ruleID=\"" + std::to_string(rule++) +
                   "\" toDomain=\"\"><Type><AlarmType type=\"" + t + "\" baseType=\"" + t +
                   "\"/></Type><Object><Device id=\"" + source.device + "\"><" + source.unit + " num=\"" +
                   std::to_string(source.number) + "\"/></Device></Object></AlarmEnable>";
    }
    // The linkage part carries just the all-day period at level 2. With no LinkVideo or LinkAction
    // in it, the enabled alarms have a level but nothing to open.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Alarm>"
           "<AlarmMetadata schemeID=\"903\" templateID=\"0\" toDomain=\"\" schemeName=\"" +
           Attribute(kDemoRecords, language) +
           "\" configType=\"0\"/>"
           "<AlarmLink schemeID=\"903\" ruleID=\"1\" toDomain=\"\"><Todo><![CDATA["
           "<AlarmConfig><Other><TimePeriod defaultlevel=\"2\" divide=\"1\"><Period beginhour=\"0\" "
           "beginmin=\"0\" beginsec=\"0\" endhour=\"23\" endmin=\"59\" endsec=\"59\" level=\"2\"/>"
           "</TimePeriod></Other></AlarmConfig>]]></Todo></AlarmLink>" +
           enables + "</Alarm>";
}

const uint32_t kWantedSchemeId = 902;

// Wanted vehicles seen by the north gate's bays: their pictures open at once.
std::string WantedSchemeFile(const std::string& language)
{
    // Type 327 is enabled on channels 0 and 1 of the bay device under one rule, and both link the
    // video of channel 0. The level is 1 here, against 2 in the other two schemes.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Alarm>"
           "<AlarmMetadata schemeID=\"902\" templateID=\"0\" toDomain=\"\" schemeName=\"" +
           Attribute(kWantedVehicles, language) +
           "\" "
           "configType=\"0\"/>"
           "<AlarmLink schemeID=\"902\" ruleID=\"1\" toDomain=\"\"><Todo><![CDATA["
           "<AlarmConfig><Other><AutoShowPic value=\"1\"/><TimePeriod defaultlevel=\"1\" divide=\"1\">"
           "<Period beginhour=\"0\" beginmin=\"0\" beginsec=\"0\" endhour=\"23\" endmin=\"59\" endsec=\"59\" "
           "level=\"1\"/></TimePeriod></Other>"
           "<LinkVideo><Video ruleID=\"1\">"
           "<Content deviceid=\"DEMO-BAY-01$1$0$0\" staytime=\"10\" prepoint=\"0\" devicename=\"" +
           Attribute({"Gate In", "Gate In", "入口闸"}, language) +
           "\"/>"
           "</Video></LinkVideo></AlarmConfig>]]></Todo></AlarmLink>"
           "<AlarmEnable schemeID=\"902\" ruleID=\"1\" toDomain=\"\"><Type>"
           "<AlarmType type=\"327\" baseType=\"327\"/></Type>"
           "<Object><Device id=\"DEMO-BAY-01\"><Channel num=\"0\"/><Channel num=\"1\"/></Device></Object>"
           "</AlarmEnable></Alarm>";
}

// A scheme in force, its file as stored.
void InstallScheme(GroupState& state, uint32_t id, const std::string& name, const std::string& desc,
                   const std::string& file)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    // Creates the entry or reuses the one under this id, so installing twice leaves one scheme
    // with the later content.
    GroupState::Scheme& scheme = state.schemes[id];
    scheme.name = name;
    scheme.templateId = 0;
    scheme.desc = desc;
    scheme.status = 1;
    scheme.file = file;
    // Keeps the next free id above the installed ones and never lowers it: after 903 it is at
    // least 904, and installing 901 later leaves it there.
    if (state.nextSchemeId <= id)
        state.nextSchemeId = id + 1;
}
}  // namespace

void InstallDemoWantedScheme(GroupState& state)
{
    // The language is read once, so the name, the description and the file agree even if it is
    // changed meanwhile.
    const std::string language = LanguageOf(state);
    InstallScheme(
        state, kWantedSchemeId, InLanguage(kWantedVehicles, language),
        InLanguage({"Wanted vehicles at the north gate", "Wanted vehicles at the north gate", "北门布控车辆"},
                   language),
        WantedSchemeFile(language));
}

void InstallDemoRecordScheme(GroupState& state)
{
    const std::string language = LanguageOf(state);
    InstallScheme(state, kRecordSchemeId, InLanguage(kDemoRecords, language),
                  InLanguage({"Demo site alarms without linked videos",
                              "Demo site alarms without linked videos", "无联动视频的演示站点报警"},
                             language),
                  DemoRecordSchemeFile(language));
}

void InstallDemoTimeTemplates(GroupState& state)
{
    // Held to the end of the function, which is why the language is read straight from the state
    // here and not through LanguageOf.
    std::lock_guard<std::mutex> guard(state.mutex);
    bool bHasAllDay = false;
    for (const auto& entry : state.timeTemplates)
        bHasAllDay = bHasAllDay || entry.id == 1;
    // Template 1 may already be there, for instance from InstallDemoAlarmScheme; it is then kept
    // as it is and not added twice.
    if (!bHasAllDay)
        state.timeTemplates.push_back(
            {1, InLanguage({"All day", "All day", "全天"}, state.nameLanguage),
             InLanguage({"Every day, all day", "Every day, all day", "每天全天"}, state.nameLanguage),
             "1111111"});
    // A scheme not installed yet is passed over, and InstallScheme sets the template back to 0, so
    // this has to run after the installers. The wanted-vehicle scheme is not in the list and keeps
    // template 0.
    for (uint32_t id : {kDemoSchemeId, kRecordSchemeId}) {
        auto demo = state.schemes.find(id);
        if (demo != state.schemes.end())
            demo->second.templateId = 1;
    }
}

void InstallDemoAlarmScheme(GroupState& state)
{
    const std::string language = LanguageOf(state);
    InstallScheme(state, kDemoSchemeId, InLanguage(kDemoWatch, language),
                  InLanguage({"Demo site alarms", "Demo site alarms", "演示站点报警"}, language),
                  DemoSchemeFile(language));
    // The time templates a scheme is launched by.
    std::lock_guard<std::mutex> guard(state.mutex);
    // Templates already in the state are left alone, as the assignment would replace the whole
    // list. The seven digits are the days from Monday on: "1111100" is Monday to Friday.
    if (state.timeTemplates.empty())
        state.timeTemplates = {{1, InLanguage({"All day", "All day", "全天"}, language),
                                InLanguage({"every day", "every day", "每天"}, language), "1111111"},
                               {2, InLanguage({"Workdays", "Workdays", "工作日"}, language),
                                InLanguage({"mon-fri", "mon-fri", "周一至周五"}, language), "1111100"}};
}

// Type and camera are checked independently because the scheme covers every pairing of the two
// tables. Type 302 on channel 3 of DEMO-NVR-01 is linked; type 205 there, or channel 4 with any
// type, is not.
bool DemoSchemeLinks(const std::string& device, uint32_t channel, uint32_t type)
{
    bool typeLinked = false;
    for (int t : kTypes)
        typeLinked = typeLinked || uint32_t(t) == type;
    if (!typeLinked)
        return false;
    for (const Source& source : kSources)
        if (device == source.device && channel == uint32_t(source.channel))
            return true;
    return false;
}

}  // namespace platformsim
