// The demo site in the operator's language: every name of the demo files has
// an English and a Chinese form, the simulator serves the set asked for and
// without a language the names the files have, never the language attributes;
// so do the names the demo makes itself and its e-map page.
#include <QFile>
#include <QRegularExpression>

#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "cfl/client/CFLLogin.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/ServerRoleSim.h"
#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"
#include "platformsim/SimDoorDemo.h"
#include "platformsim/SimEmapServer.h"
#include "platformsim/SimEntranceDemo.h"
#include "platformsim/SimIvsDemo.h"
#include "platformsim/SimPictureServer.h"
#include "platformsim/SimTvWallDemo.h"

namespace {

// A file that cannot be opened gives an empty string, which is why the caller asserts that the
// text is not empty before it counts names.
std::string ReadDemo(const char* pszName)
{
    QFile file(QString(KVA_SOURCE_DIR) + "/platformsim/demo/" + pszName);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Collects the values in document order, so two lists from the same file can be compared entry by
// entry. The leading space and the "=" straight after "name" keep out attributes such as username,
// name_en and name_zh.
QStringList Names(const std::string& xml)
{
    QStringList names;
    static const QRegularExpression name(QStringLiteral(" name=\"([^\"]*)\""));
    auto it = name.globalMatch(QString::fromStdString(xml));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// One character from U+3400 to U+9FFF is enough: a mixed name such as "Control Room Wall 监控墙"
// counts as Chinese, and so would fail as an English one.
bool HasChinese(const QString& strText)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3400}-\\x{9fff}]"));
    return cjk.match(strText).hasMatch();
}

TEST(DemoNames, EachDemoFileServesItsNamesInTheLanguageAskedFor)
{
    for (const char* pszFile : {"org.xml", "favorite.xml", "task.xml"}) {
        SCOPED_TRACE(pszFile);
        const std::string xml = ReadDemo(pszFile);
        ASSERT_FALSE(xml.empty());
        const QStringList original = Names(xml);
        ASSERT_FALSE(original.isEmpty());
        const QString strText = QString::fromStdString(xml);
        // Only totals are compared: with 12 names there must be 12 name_en and 12 name_zh
        // attributes in the file.
        EXPECT_EQ(original.size(), strText.count(" name_en=\"")) << "every name has its English form";
        EXPECT_EQ(original.size(), strText.count(" name_zh=\"")) << "every name has its Chinese form";

        // The test a served name must pass, with the words that end the failure message when it
        // does not.
        struct Case {
            const char* pszLanguage;
            std::function<bool(const QString&)> fits;
            const char* pszWhat;
        };
        const Case cases[] = {
            {"en", [](const QString& s) { return !HasChinese(s); }, "English"},
            {"zh", [](const QString& s) { return HasChinese(s); }, "Chinese"},
            {"", [&](const QString&) { return true; }, "as the file has it"},
        };
        for (const Case& c : cases) {
            // A new simulator for each case, so that no language set for an earlier case can carry
            // over.
            platformsim::PlatformSim sim;
            sim.SetNameLanguage(c.pszLanguage);
            const std::string served = sim.LocalisedNames(xml);
            EXPECT_EQ(std::string::npos, served.find("name_en")) << c.pszLanguage;
            EXPECT_EQ(std::string::npos, served.find("name_zh")) << c.pszLanguage;
            const QStringList names = Names(served);
            // The number of names must survive the translation; a dropped or doubled one stops the
            // test here, before the names themselves are judged.
            ASSERT_EQ(original.size(), names.size()) << c.pszLanguage;
            for (const QString& strName : names)
                EXPECT_TRUE(c.fits(strName)) << "\"" << strName.toStdString() << "\" is not " << c.pszWhat;
            // The empty language accepts any name in the loop above, so its real check is here:
            // the same names in the same order as in the file.
            if (*c.pszLanguage == '\0') {
                EXPECT_EQ(original, names);
            }
        }
    }
    // The organisation takes the set too; text that does not parse stays as it is.
    platformsim::PlatformSim sim;
    sim.SetNameLanguage("en");
    EXPECT_TRUE(sim.SetOrganisation(ReadDemo("org.xml")));
    // Text that is not well-formed XML must come back unchanged, even though it holds the very
    // attribute that is otherwise taken out.
    EXPECT_EQ("<broken name_en=", sim.LocalisedNames("<broken name_en="));
}

TEST(DemoNames, ThePlansMarkersAreNamedInTheLanguage)
{
    for (const auto& item : platformsim::SimEmapServer::DemoItems("en"))
        EXPECT_FALSE(HasChinese(QString::fromStdString(item.name))) << item.name;
    for (const auto& item : platformsim::SimEmapServer::DemoItems("zh"))
        EXPECT_TRUE(HasChinese(QString::fromStdString(item.name))) << item.name;
}

// The texts of the elements named, in the page or document.
QStringList Texts(const std::string& text, const QString& strElement)
{
    QStringList texts;
    // The opening tag may carry attributes, but the content must be free of child elements:
    // "<title>Plan</title>" gives "Plan", while a text broken up by an inner tag is passed over.
    // Both %1 places are filled by the one arg call.
    const QRegularExpression element(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(strElement));
    auto it = element.globalMatch(QString::fromStdString(text));
    while (it.hasNext())
        texts << it.next().captured(1);
    return texts;
}

// Every name the demo makes itself (walls and screens, card holders, schemes and
// time templates, alarms and their history, car owners, analysis rules) and the
// e-map page's and plan's words, as served in a language.
QStringList MadeNames(const std::string& language)
{
    QStringList names;
    // Empty fields are left out, since an optional remark that is blank would fail the Chinese
    // check. A field filled in only one language therefore shows up as a difference between the
    // two totals.
    const auto add = [&names](const std::string& name) {
        if (!name.empty())
            names << QString::fromStdString(name);
    };
    platformsim::PlatformSim sim;
    // The language has to be set before the Install calls, which are given the group state alone
    // and no language of their own.
    sim.SetNameLanguage(language);
    platformsim::GroupState& groups = sim.Groups();
    platformsim::InstallDemoTvWall(groups);
    platformsim::InstallDemoMeetingWall(groups);
    platformsim::InstallDemoCardHolders(groups);
    platformsim::InstallDemoAlarmScheme(groups);
    platformsim::InstallDemoTimeTemplates(groups);
    platformsim::InstallDemoWantedScheme(groups);
    {
        // The group state is read under its mutex, and the block ends the lock before the other
        // simulators are asked for their names.
        std::lock_guard<std::mutex> guard(groups.mutex);
        for (const auto& wall : groups.walls)
            add(wall.name);
        // A wall's configuration is a text with name attributes, so its screen names are picked
        // out with the same pattern as those of the demo files.
        for (const auto& config : groups.wallConfigs)
            names << Names(config.second);
        for (const auto& holder : groups.holders) {
            add(holder.second.name);
            add(holder.second.department);
            add(holder.second.remark);
        }
        for (const auto& scheme : groups.schemes) {
            add(scheme.second.name);
            add(scheme.second.desc);
            // The alternatives stand in a non-capturing group, so captured(1) is the value
            // whichever of the two attributes matched.
            static const QRegularExpression named(QStringLiteral("(?:schemeName|devicename)=\"([^\"]*)\""));
            auto it = named.globalMatch(QString::fromStdString(scheme.second.file));
            while (it.hasNext())
                names << it.next().captured(1);
        }
        for (const auto& entry : groups.timeTemplates) {
            add(entry.name);
            add(entry.remark);
        }
    }
    platformsim::SimAlarmServer ads;
    ads.SetNameLanguage(language);
    for (int i = 0; i < 11; ++i) {
        const platformsim::SimAlarmServer::Alarm alarm = ads.NextDemoAlarm();
        // A face or tripwire alarm's message names its picture.
        if (alarm.type != 579 && alarm.type != 302)
            add(alarm.message);
        add(alarm.deviceName);
        add(alarm.channelName);
        // Four bytes come before the name, so a record of four bytes or fewer has none. Passing
        // the pointer rather than the whole string ends the name at the first NUL and leaves out
        // any bytes behind it.
        if (alarm.data.size() > 4)
            add(alarm.data.c_str() + 4);  // the rule's name in the event record
    }
    ads.KeepDemoHistory(0);
    const std::vector<platformsim::SimAlarmServer::Alarm> kept = ads.Kept();
    // Takes five kept alarms at most, and fewer without reading past the end when the history is
    // shorter.
    for (size_t i = 0; i < 5 && i < kept.size(); ++i) {
        add(kept[i].message);
        add(kept[i].deviceName);
        add(kept[i].channelName);
        add(kept[i].dealText);
    }
    platformsim::ServerRoleSim pcs(CFLLoginRequest::kOperation, 1);
    platformsim::SimPictureServer pictures;
    platformsim::SimEntranceDemo entrance(pcs, pictures);
    entrance.SetNameLanguage(language);
    for (int serial = 1; serial <= 4; ++serial)
        add(entrance.MakeCar("DEMO-ENT-01$1$0$0", serial).owner);
    for (const auto& [device, channel] : std::vector<std::pair<const char*, int>>{
             {"DEMO-IVSB-01", 0}, {"DEMO-IVSB-01", 1}, {"DEMO-PC-01", 0}, {"DEMO-IVSF-01", 0}}) {
        // Drops the first character of the text and then reads one rule a line. The substr(1)
        // needs a text that is not empty, as it throws on an empty one.
        std::istringstream rules(platformsim::DemoIvsRules(device, channel, language).substr(1));
        for (std::string rule; std::getline(rules, rule);)
            add(rule.substr(rule.rfind(':') + 1));
    }
    const std::string page = platformsim::SimEmapServer::PageHtml(language);
    names << Texts(page, QStringLiteral("title")) << Texts(page, QStringLiteral("button"));
    static const QRegularExpression wallWord(QStringLiteral("var wallWord = \"([^\"]*)\""));
    // This word sits in the page's script, out of reach of Texts. It is added without the empty
    // check, so a page that lacks the variable leaves an empty entry, which fails the Chinese
    // check.
    names << wallWord.match(QString::fromStdString(page)).captured(1).trimmed();
    names << Texts(platformsim::SimEmapServer::PlanSvg(language), QStringLiteral("text"));
    return names;
}

TEST(DemoNames, TheNamesTheDemoMakesAndItsMapPageSpeakTheLanguageAskedFor)
{
    const QStringList english = MadeNames("en");
    // A lower bound on the collection, because the loops below would pass without checking
    // anything if the lists were empty.
    EXPECT_GT(english.size(), 60);
    for (const QString& strName : english)
        EXPECT_FALSE(HasChinese(strName)) << "\"" << strName.toStdString() << "\" in English";
    const QStringList chinese = MadeNames("zh");
    // Both runs walk the same sources, so a name that is blank in one language makes that list
    // shorter.
    EXPECT_EQ(english.size(), chinese.size()) << "each name in both";
    for (const QString& strName : chinese)
        EXPECT_TRUE(HasChinese(strName)) << "\"" << strName.toStdString() << "\" in Chinese";
    // Without a language, as the demo has always named them.
    EXPECT_TRUE(MadeNames("").contains(QString::fromUtf8("Control Room Wall 监控墙")));
}

}  // namespace
