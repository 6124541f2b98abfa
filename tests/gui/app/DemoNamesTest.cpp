// The demo site in the operator's language: every name of the demo files has
// an English and a Chinese form, the simulator serves the set asked for and
// without a language the names the files have, never the language attributes.
#include <QFile>
#include <QRegularExpression>

#include "AppTestSupport.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimEmapServer.h"

namespace {

std::string ReadDemo(const char* pszName)
{
    QFile file(QString(KVA_SOURCE_DIR) + "/platformsim/demo/" + pszName);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

QStringList Names(const std::string& xml)
{
    QStringList names;
    static const QRegularExpression name(QStringLiteral(" name=\"([^\"]*)\""));
    auto it = name.globalMatch(QString::fromStdString(xml));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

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
        EXPECT_EQ(original.size(), strText.count(" name_en=\"")) << "every name has its English form";
        EXPECT_EQ(original.size(), strText.count(" name_zh=\"")) << "every name has its Chinese form";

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
            platformsim::PlatformSim sim;
            sim.SetNameLanguage(c.pszLanguage);
            const std::string served = sim.LocalisedNames(xml);
            EXPECT_EQ(std::string::npos, served.find("name_en")) << c.pszLanguage;
            EXPECT_EQ(std::string::npos, served.find("name_zh")) << c.pszLanguage;
            const QStringList names = Names(served);
            ASSERT_EQ(original.size(), names.size()) << c.pszLanguage;
            for (const QString& strName : names)
                EXPECT_TRUE(c.fits(strName)) << "\"" << strName.toStdString() << "\" is not " << c.pszWhat;
            if (*c.pszLanguage == '\0') {
                EXPECT_EQ(original, names);
            }
        }
    }
    // The organisation takes the set too; text that does not parse stays as it is.
    platformsim::PlatformSim sim;
    sim.SetNameLanguage("en");
    EXPECT_TRUE(sim.SetOrganisation(ReadDemo("org.xml")));
    EXPECT_EQ("<broken name_en=", sim.LocalisedNames("<broken name_en="));
}

TEST(DemoNames, ThePlansMarkersAreNamedInTheLanguage)
{
    for (const auto& item : platformsim::SimEmapServer::DemoItems("en"))
        EXPECT_FALSE(HasChinese(QString::fromStdString(item.name))) << item.name;
    for (const auto& item : platformsim::SimEmapServer::DemoItems("zh"))
        EXPECT_TRUE(HasChinese(QString::fromStdString(item.name))) << item.name;
}

}  // namespace
