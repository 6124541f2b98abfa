#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DGP/DGPAttrs.h"
#include "DGP/DGPDifferential.h"
#include "DGP/DGPXmlReader.h"
#include "DGP/DGroupParser.h"
#include "DGP/OrgDocumentGenerator.h"
#include "wbl/doc/pugi.h"

namespace {

using std::string;

string Nested(int depth)
{
    string s;
    for (int i = 0; i < depth; ++i)
        s += "<d>";
    for (int i = 0; i < depth; ++i)
        s += "</d>";
    return s;
}

struct TextCase {
    const char* what;
    string text;
    bool ok;
};

// Each text is read by the reader and by the XML library: both accept or
// both refuse it, and list the same elements and attribute values.
const TextCase kTexts[] = {
    {"empty element", "<a/>", true},
    {"open and close", "<a></a>", true},
    {"declaration, comment, PI", "<?xml version=\"1.0\"?><!-- c --><?pi x?><a/><!-- d -->", true},
    {"byte order mark", "\xEF\xBB\xBF<a/>", true},
    {"CDATA and text", "<a>text<![CDATA[<b>]]>more &bogus; <c/></a>", true},
    {"document type", "<!DOCTYPE a [<!ENTITY x \"y\"><!-- > --><?p >?>]><a/>", true},
    {"document type ignore section", "<!DOCTYPE a [<![IGNORE[ <![ ]]> ]]>]><a/>", true},
    {"five entities", "<a b=\"&lt;&gt;&amp;&apos;&quot;\"/>", true},
    {"numeric references", "<a b=\"&#65;&#x42;&#xe9;&#x20AC;&#x10FFFF;&#1114112;\"/>", true},
    {"broken references stay", "<a b=\"&unknown; &amp &#xZ; &#; &#x; &#X41; &\"/>", true},
    {"reference to zero ends the value", "<a b=\"x&#0;y\" c=\"z\"/>", true},
    {"blanks in values", "<a b=\"l1\nl2\tt\r\nz\rq\"/>", true},
    {"other quote in a value", "<a b='\"' c=\"'\"/>", true},
    {"spaces around =", "<a  b = \"1\"\n\tc\t=\t'2' />", true},
    {"two top elements and text", "text<a/>tail<b x=\"1\"/>", true},
    {"close with space", "<a></a >", true},
    {"trailing zero byte", string("<a/>\0", 5), true},
    {"zero byte ends the text", string("<a/>\0<b/>", 9), true},
    {"zero byte inside an element", string("<a>\0</a>", 8), false},
    {"zero byte in a value", string("<a b=\"x\0y\"/>", 12), false},
    {"zero byte after a name", string("<a><b\0/></a>>", 12), false},
    {"zero byte in a comment", string("<a/><!-- \0 -->", 14), false},
    {"names with odd characters", "<a:b-c.d_e f.g=\"1\" \xC3\xA9=\"2\"/>", true},
    {"less-than in a value", "<a b=\"<\"/>", true},
    {"deep", Nested(300), true},
    {"nothing", "", false},
    {"blanks only", "  \n", false},
    {"text only", "text", false},
    {"declaration only", "<?xml version=\"1.0\"?>", false},
    {"unclosed", "<a>", false},
    {"mismatched close", "<a></b>", false},
    {"longer close", "<a></ab>", false},
    {"shorter close", "<ab></a>", false},
    {"close without open", "</a>", false},
    {"unquoted value", "<a b=1/>", false},
    {"attributes run together", "<a b=\"1\"c=\"2\"/>", false},
    {"attribute without value", "<a b/>", false},
    {"unterminated value", "<a b=\"1/>", false},
    {"unterminated comment", "<a/><!-- x", false},
    {"unterminated CDATA", "<a><![CDATA[x</a>", false},
    {"unterminated PI", "<a/><?pi", false},
    {"name starting with a digit", "<1/>", false},
    {"space after <", "< a/>", false},
    {"stray < at the end", "<a/><", false},
    {"document type inside an element", "<a><!DOCTYPE b></a>", false},
    {"PI with a bad target", "<?1?><a/>", false},
    {"bad comment start", "<!-x--><a/>", false},
    {"space inside />", "<a/ >", false},
    {"close cut short", "<a></a", false},
    {"bad character after a value", "<a b=\"1\"?>", false},
    {"bad CDATA start", "<a><![CDATX[x]]></a>", false},
    {"unclosed document type", "<!DOCTYPE a [<!ENTITY x \"y\">", false},
};

TEST(XmlReader, AcceptsRefusesAndListsAsTheLibraryDoes)
{
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.what);
        dgptest::Listing ours = dgptest::ListWithReader(c.text);
        dgptest::Listing theirs = dgptest::ListWithLibrary(c.text);
        EXPECT_EQ(c.ok, theirs.ok);
        EXPECT_EQ(theirs.ok, ours.ok);
        if (ours.ok && theirs.ok) {
            EXPECT_EQ(theirs.text, ours.text);
        }
    }
}

TEST(XmlReader, DecodesValuesInPlace)
{
    string text = "<a b=\"&lt;x&#x20AC;&amp;\" c=\"t\r\nu\"/>";
    DGP::DGPXmlReader r(text.data(), text.size());
    ASSERT_TRUE(r.NextChild(0));
    ASSERT_TRUE(r.NameIs("a"));
    const DGP::DGPAttrList& attrs = r.Attrs();
    ASSERT_EQ(2u, attrs.size());
    EXPECT_STREQ("<x\xE2\x82\xAC&", attrs.Value("b"));
    EXPECT_EQ(6u, attrs.Find("b")->valueLength);
    EXPECT_STREQ("t u", attrs.Value("c"));
    EXPECT_FALSE(r.NextChild(1));
    EXPECT_FALSE(r.NextChild(0));
    EXPECT_TRUE(r.Ok());
}

// Every prefix of a document, each in a heap block of exactly its size: the
// reader reads nothing past it (AddressSanitizer checks) and refuses or
// accepts it as the library does.
TEST(XmlReader, EveryPrefixStaysInsideItsBuffer)
{
    const string doc =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE o [<!ENTITY e \"v\">]><!-- c -->"
        "<Organization><Department coding=\"001\" name=\"a&amp;b&#x41;\"><Device id='d'/></Department>"
        "<Devices><Device id=\"d\"><![CDATA[x]]><?p q?><UnitNodes type=\"1\"><Channel id=\"d$1$0$1\" "
        "channelType=\"1\"/></UnitNodes></Device></Devices></Organization>\n";
    for (size_t n = 0; n <= doc.size(); ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<char[]> exact(new char[n]);
        memcpy(exact.get(), doc.data(), n);
        DGP::DGPXmlReader r(exact.get(), n);
        std::string listing;
        dgptest::ListAll(r, listing);
        EXPECT_EQ(dgptest::ListWithLibrary(doc.substr(0, n)).ok, r.Ok());
    }
}

// A zero byte planted at every place of a document past the first four
// bytes: the reader, which now reads such texts, ends there as the library
// does, and a load answers as the library's tree load.
TEST(XmlReader, ZeroByteAnywhereEndsTheTextAsInTheLibrary)
{
    const string doc =
        "<?xml version=\"1.0\"?><!-- c --><Organization><Department coding=\"001\" name=\"a&amp;b\">"
        "<Device id='d'/></Department><Devices><Device id=\"d\"><![CDATA[x]]><UnitNodes type=\"1\">"
        "<Channel id=\"d$1$0$1\" channelType=\"1\" name=\"c\"/></UnitNodes></Device></Devices>"
        "</Organization>\n";
    for (size_t at = 4; at < doc.size(); ++at) {
        SCOPED_TRACE(at);
        string text = doc;
        text[at] = '\0';
        ASSERT_FALSE(DGP::DGPXmlReader::WantsLibrary(text.data(), text.size()));
        dgptest::Listing ours = dgptest::ListWithReader(text);
        dgptest::Listing theirs = dgptest::ListWithLibrary(text);
        ASSERT_EQ(theirs.ok, ours.ok);
        if (ours.ok) {
            EXPECT_EQ(theirs.text, ours.text);
        }
        dgptest::Loads loads = dgptest::LoadBothWays(text, 0);
        EXPECT_EQ(loads.treeResult, loads.textResult);
        EXPECT_EQ(loads.tree, loads.text);
    }
}

TEST(XmlReader, ConvertsIntegersAsTheLibraryDoes)
{
    const char* values[] = {"",
                            "0",
                            "42",
                            "  17",
                            "\t-5",
                            "+8",
                            "007",
                            "12abc",
                            "abc",
                            "0x1F",
                            "0X1f",
                            "-0x10",
                            "0x",
                            "0xFFFFFFFF",
                            "0x100000000",
                            "2147483647",
                            "2147483648",
                            "-2147483648",
                            "-2147483649",
                            "4294967295",
                            "4294967296",
                            "99999999999",
                            "00000000000000000001",
                            "-0",
                            "- 1",
                            "1 2",
                            "0x0000000000000001"};
    for (const char* v : values) {
        SCOPED_TRACE(v);
        wbl::pugi::xml_document doc;
        doc.append_child("a").append_attribute("b").set_value(v);
        EXPECT_EQ(doc.child("a").attribute("b").as_int(), DGP::XmlValueToInt(v));
        DGP::DGPAttr a{"b", v, 1, strlen(v)};
        EXPECT_EQ(doc.child("a").attribute("b").as_int(), a.AsInt());
    }
}

string ReadFile(const string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* kSmall = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
<Department coding="001" name="root" orgExtType="4" MaxDepID="3">
  <Department coding="001001" name="a &amp; b" modifytime="t1" isPlatform="1">
    <Device id="d"/><Channel id="d$1$0$1" optPrePoint="2" sort="9"/><Channel id="d$1$0$2"/>
    <Customer type="1" address="x" login_pass="p"/><Net node_code="n" urgent_phone="1"/>
    <Department coding="001001001" name="aa"/>
  </Department>
  <Department coding="001002" name="b"/>
</Department>
<Department coding="002" name="second"><Department coding="002001" name="s1"><Device id="e"/></Department></Department>
<Department coding="003" name="third, ignored"/>
<ChannelRight><Channel id="d$1$0$1" right="101"/><Device id="e" right="11"/><Channel id="q$1$0$1" right="1"/></ChannelRight>
<Devices MaxDevID="77">
  <Device id="d" name="cam" ip="10.0.0.1" port="37777" type="65541" status="1" rights="1011" password="pw">
    <UnitNodes type="1" index="0" channelnum="4" streamType="2" subType="1" zeroChnEncode="1">
      <Channel id="d$1$0$2" channelType="3" name="bay" status="2" direct="n" linkChl2="l"/>
      <Channel id="d$1$0$1" channelType="1" name="one" status="1" cmsXmlExt="YWI=">
        <sortInfo coding="001001" sort="4"/><sortInfo sort="5"/><other/><sortInfo coding="001002"/>
      </Channel>
      <Channel id="d$1$0$3" channelType="4" remoteName="r" remotePort="0x10"/>
    </UnitNodes>
    <UnitNodes type="3" index="0"><Channel id="d$3$0$1" alarmType="2"/></UnitNodes>
    <UnitNodes type="7" DoorController="1" fingerprintValidate="2"/>
    <UnitNodes type="8" index="0" voiceip="v" voiceport="5" statusport="6" voiceclientip="c"/>
  </Device>
  <Device id="e" rights="10000000000000000000000000000000" status="2"/>
</Devices>
<Devices><Device id="ignored"/></Devices>
</Organization>
<Organization><Devices><Device id="second document, ignored"/></Devices></Organization>)";

// For the committed documents and a generated organisation, every query
// answers the same after the text reader's load as after the tree's.
TEST(XmlReaderLoad, AnswersAsTheTreeLoadDoes)
{
    std::vector<std::pair<string, string>> docs = {
        {"small", kSmall},
        {"generated", dgptest::GenerateOrganisation(4, 20, 6)},
        {"change notice", dgptest::GenerateChange()},
    };
    for (const char* name : {"two_trees.xml", "units.xml"})
        docs.emplace_back(name, ReadFile(string(KVA_SOURCE_DIR) + "/tests/fuzz/dgp_document/corpus/" + name));
    for (const auto& doc : docs) {
        ASSERT_FALSE(doc.second.empty()) << doc.first;
        for (int reset : {0, 1}) {
            SCOPED_TRACE(doc.first + " reset " + std::to_string(reset));
            dgptest::Loads l = dgptest::LoadBothWays(doc.second, reset);
            EXPECT_EQ(0, l.textResult);
            EXPECT_EQ(0, l.treeResult);
            EXPECT_EQ(l.tree, l.text);
        }
    }
}

TEST(XmlReaderLoad, GeneratedOrganisationAnswersTheSame)
{
    dgptest::Loads l = dgptest::LoadBothWays(dgptest::GenerateOrganisation(20, 200, 50), 1);
    EXPECT_EQ(0, l.textResult);
    EXPECT_EQ(0, l.treeResult);
    EXPECT_TRUE(l.tree == l.text);
    EXPECT_GT(l.text.size(), 1000000u);
}

// A text found bad half-way leaves the empty parser as it was, the root's
// own fields included.
TEST(XmlReaderLoad, RefusedTextLeavesAnEmptyParserAsItWas)
{
    const string bad[] = {
        "<Organization><Department coding=\"001\" name=\"changed\" MaxDepID=\"9\"><Device "
        "id=\"d\"/></Department>"
        "<Devices MaxDevID=\"5\"><Device id=\"d\"/></Devices><Oops></Organization>",
        "<Organization><Department coding=\"001\"/><Department coding=\"002\"/><Devices><Device id=\"x\"/>",
        "<Organization><Devices><Device id=\"d\"><UnitNodes type=\"1\"><Channel id=\"d$1$0$1\" "
        "channelType=\"1\"/></UnitNodes></Device></Devices></Organization><",
    };
    for (const string& text : bad) {
        DGP::DGroupParser p;
        // A first load sets the root's own fields, which a clear keeps.
        string first = "<Organization><Department coding=\"001\" name=\"kept\" memo=\"m\"/></Organization>";
        ASSERT_EQ(0, p.LoadBuffer(first.data(), first.size(), 1));
        p.Clear();
        const string before = dgptest::Dump(p);
        std::vector<char> copy(text.begin(), text.end());
        EXPECT_EQ(-102, p.LoadBuffer(copy.data(), copy.size(), 1));
        EXPECT_EQ(before, dgptest::Dump(p));
        EXPECT_FALSE(p.IsLoaded());
        EXPECT_FALSE(p.HasSecondTree());
    }
}

// Texts the library converts first are loaded through it.
TEST(XmlReaderLoad, ConvertedEncodingsGoThroughTheLibrary)
{
    const string utf8 =
        "<Organization><Devices><Device id=\"d\" name=\"caf\xC3\xA9\"/></Devices></Organization>";
    // UTF-16 with its byte order mark: each Latin-1 byte and a zero.
    string utf16 = "\xFF\xFE";
    for (char c :
         string("<Organization><Devices><Device id=\"d\" name=\"caf\xE9\"/></Devices></Organization>")) {
        utf16 += c;
        utf16 += '\0';
    }
    const string latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Organization><Devices><Device id=\"d\" "
        "name=\"caf\xE9\"/>"
        "</Devices></Organization>";
    EXPECT_TRUE(DGP::DGPXmlReader::WantsLibrary(utf16.data(), utf16.size()));
    EXPECT_TRUE(DGP::DGPXmlReader::WantsLibrary(latin1.data(), latin1.size()));
    EXPECT_FALSE(DGP::DGPXmlReader::WantsLibrary(utf8.data(), utf8.size()));
    // A zero among the first four bytes may tell the library a wider
    // encoding; one further on is the reader's as any other text.
    EXPECT_TRUE(DGP::DGPXmlReader::WantsLibrary(string("<\0a\0/\0>\0", 8).data(), 8));
    EXPECT_FALSE(DGP::DGPXmlReader::WantsLibrary(string("<a/>\0<b/>", 9).data(), 9));
    for (const string& text : {utf8, utf16, latin1}) {
        DGP::DGroupParser p;
        std::vector<char> copy(text.begin(), text.end());
        ASSERT_EQ(0, p.LoadBuffer(copy.data(), copy.size(), 0));
        DGP::DeviceInfo info;
        ASSERT_EQ(0, p.GetDeviceInfo("d", &info));
        EXPECT_EQ("caf\xC3\xA9", info.m_strName);
    }
}

}  // namespace
