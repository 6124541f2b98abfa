// Departments, devices, units and channels read and written through the
// group parser's document.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DGP/DGPChnlKinds.h"
#include "DGP/DGPDep.h"
#include "DGP/DGPDevMgr.h"
#include "DGP/DGPDevUnitKinds.h"
#include "DGP/DGroupParser.h"

namespace {

using wbl::pugi::xml_document;
using wbl::pugi::xml_node;

// The node is a handle into doc, so doc must outlive it, and parsing into the same doc again makes
// earlier nodes invalid; hence the separate documents in the tests. A parse error is recorded but
// does not stop the test.
xml_node Parse(xml_document& doc, const char* text)
{
    EXPECT_TRUE(doc.load_string(text)) << text;
    return doc.first_child();
}

// Tells a missing attribute from an empty one, for which value() alone would give the same empty
// text.
std::string Attr(xml_node e, const char* name)
{
    return e.attribute(name) ? e.attribute(name).value() : "(absent)";
}

// Raw format adds no indentation or line breaks, so tests can search the result for a run of text.
std::string Write(DGP::DGPDevMgr& devices)
{
    xml_document out;
    devices.WriteXml(out);
    std::ostringstream s;
    out.save(s, "", wbl::pugi::format_raw);
    return s.str();
}

}  // namespace

TEST(DGPDep, ReadOrderWriteOrderAndOptions)
{
    // The tree gets the address of this set and files device codes in it, so the set is declared
    // first and outlives the tree.
    DGP::CodeSet codes;
    wbl::DRefPtr<DGP::DGPDep> root(new DGP::DGPDep(&codes));
    xml_document doc;
    xml_node e = Parse(doc, R"(<Department coding="001">
        <Department coding="001003"/><Department coding="001001"><Department coding="001001001"/></Department>
        <Department coding="001002"/><Device id="D9"/><Device id="D10"/>
        <Channel id="D1$1$0$1" sort="5"/><Channel id="D1$1$0$2" optPrePoint="3"/><Channel id="x$y"/>
        <Customer node_code="Y" login_pass="secret"/><Net node_code="X"/><Other/></Department>)");
    root->ReadXml(e);
    // Document order, direct children only: 001001001 belongs to 001001 and is not listed here.
    EXPECT_EQ((std::vector<std::string>{"001003", "001001", "001002"}), root->m_order);
    // The sort value is the second half of the pair. A pre-point is filed only for a channel that
    // carries the attribute, so the first channel has no entry rather than a 0.
    EXPECT_EQ((std::pair<int32_t, int32_t>(0, 5)), root->m_options.at("D1$1$0$1"));
    EXPECT_EQ(0u, root->m_prePoints.count("D1$1$0$1"));
    EXPECT_EQ(3, root->m_prePoints.at("D1$1$0$2"));
    // The Net's node_code ends up in both records and replaces the Y read from Customer.
    EXPECT_EQ("X", root->m_customer.m_strNodeCode);
    EXPECT_EQ("X", root->m_net.m_strNodeCode);
    // D1 comes from the two channel ids and counts once, D9 and D10 from the Device elements. The
    // id x$y has too few parts to yield a device code.
    EXPECT_EQ((DGP::CodeSet{"", "D1", "D9", "D10"}), codes)
        << "a channel without a device part adds the empty code";

    xml_document out;
    root->WriteXml(out);
    std::string children;
    for (xml_node c = out.first_child().child("Department"); c; c = c.next_sibling("Department"))
        children += Attr(c, "coding") + " ";
    // Written in code order, not in the order kept in m_order, which began with 001003.
    EXPECT_EQ("001001 001002 001003 ", children);
    xml_node top = out.first_child();
    // Numbers inside codes compare as numbers: 9 comes before 10, where plain text order would put
    // D10 first.
    EXPECT_EQ("D9", Attr(top.child("Device"), "id")) << "members in code order";
    EXPECT_EQ("(absent)", Attr(top, "orgExtType"));
    EXPECT_FALSE(top.child("Customer"));
    EXPECT_EQ("(absent)", Attr(top.child("Channel"), "sort"));

    // A repeated code deeper down is updated in place and listed here too.
    xml_document again;
    // The second read merges into the tree. Afterwards m_order names a code that m_children does
    // not hold, so whoever walks m_order must look departments up by code and not expect each
    // among the direct children.
    root->ReadXml(Parse(
        again, R"(<Department coding="001"><Department coding="001001001" name="deep"/></Department>)"));
    EXPECT_EQ("deep", root->FindDep("001001001")->m_strName);
    EXPECT_EQ(0u, root->m_children.count("001001001"));
    EXPECT_EQ("001001001", root->m_order.back());
}

TEST(DGPDep, MembersAndParents)
{
    DGP::CodeSet codes;
    wbl::DRefPtr<DGP::DGPDep> root(new DGP::DGPDep(&codes));
    // Kind 0 adds a department and kind 1 a device.
    root->AddMember(0, "001002");
    root->FindDep("001002")->AddMember(0, "001002003");
    root->FindDep("001002")->AddMember(1, "D1");
    // D1 is now listed by two departments but stands once in the shared set, which matters for the
    // removal below.
    root->AddMember(1, "D1");
    // The parent follows from the code itself: 001002003 without its last three digits is 001002.
    EXPECT_EQ("001002", root->FindParentDep("001002003")->m_strCoding);
    // The root was given no code here, so 001 is what a new department starts with.
    EXPECT_EQ("001", root->FindParentDep("001002")->m_strCoding);
    // Six characters follow 001 in both odd codes. One letter among them, as in a12345, still
    // finds the root; two, as in ab1234, find nothing.
    EXPECT_EQ(root.get(), root->FindParentDep("001a12345")) << "six more with one more non-digit";
    EXPECT_EQ(nullptr, root->FindParentDep("001ab1234"));
    // The root has no parent inside its own tree, and 002001 does not begin with the root's code.
    EXPECT_EQ(nullptr, root->FindParentDep("001"));
    EXPECT_EQ(nullptr, root->FindParentDep("002001"));

    root->AddMember(0, "001002");
    EXPECT_EQ(0u, root->FindDep("001002")->m_children.size())
        << "re-adding replaces with an empty department";
    root->RemoveMember(1, "D1");
    // The set does not count how often a code was added: D1 was added twice, and one removal takes
    // it out.
    EXPECT_EQ(0u, codes.count("D1")) << "the tree's set loses the code although 001002 listed it";
    root->RemoveMember(0, "001002");
    EXPECT_EQ(nullptr, root->FindDep("001002"));
    // 001002 was added twice and removed once, so adding a known code again must leave no second
    // entry behind in m_order.
    EXPECT_TRUE(root->m_order.empty());
}

TEST(DGPDep, NestingBeyondTheLimitIsSkipped)
{
    std::string text;
    // Each department holds just the next one, so the number in a code is also its depth below c0.
    for (int i = 0; i < 400; ++i)
        text += "<Department coding=\"c" + std::to_string(i) + "\">";
    for (int i = 0; i < 400; ++i)
        text += "</Department>";
    DGP::CodeSet codes;
    wbl::DRefPtr<DGP::DGPDep> root(new DGP::DGPDep(&codes));
    xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    root->ReadElement(doc.first_child());
    // The two checks leave the exact limit open: it may move between c255 and c300 without failing
    // here.
    EXPECT_NE(nullptr, root->FindDep("c254"));
    EXPECT_EQ(nullptr, root->FindDep("c300"));
}

TEST(DGPDevice, ReadRulesAndWrittenForm)
{
    DGP::DGPDevMgr devices;
    xml_document doc;
    xml_node e = Parse(doc, R"(<Devices>
        <Device id="10" status="0" devModel="m" callNumber="c" rights="101"/>
        <Device id="9" status="1"><UnitNodes type="9"/><UnitNodes type="2" index="1"/><UnitNodes type="1"/>
            <UnitNodes type="2"/><UnitNodes type="1" index="1"/><UnitNodes index="3"/></Device>
        <Device id="100"/></Devices>)");
    devices.ReadXml(e);
    // A status of 0 in the document is kept as 2, while 1 stays 1. That leaves 0 for a device
    // whose element gives no status.
    EXPECT_EQ(2, devices.GetDevice("10", false)->m_nStatus);
    EXPECT_EQ(1, devices.GetDevice("9", false)->m_nStatus);
    EXPECT_EQ(0, devices.GetDevice("100", false)->m_nStatus) << "without status it stays";
    // Six elements make four units: type 9 and the element without a type are dropped. A missing
    // index counts as 0, so the units are types 1 and 2 with indexes 0 and 1 each.
    EXPECT_EQ(4u, devices.GetDevice("9", false)->m_units.size());

    xml_document out;
    devices.WriteXml(out);
    xml_node list = out.child("Devices");
    // The document gave no MaxDevID, so the starting value is written. Device ids found in the
    // document, such as 100, do not change it.
    EXPECT_EQ("1000", Attr(list, "MaxDevID"));
    std::string order;
    for (xml_node d = list.first_child(); d; d = d.next_sibling())
        order += Attr(d, "id") + " ";
    // Devices go out in plain text order, so 100 stands before 9, unlike the members of a
    // department.
    EXPECT_EQ("10 100 9 ", order);
    // Only the id of this device was given, so what follows are the defaults as written: -1 for
    // numbers not known, but 1 for VideoType and 0 for status and rights.
    xml_node fresh = list.find_child_by_attribute("Device", "id", "100");
    EXPECT_EQ("-1", Attr(fresh, "port"));
    EXPECT_EQ("-1", Attr(fresh, "proxyport"));
    EXPECT_EQ("-1", Attr(fresh, "unitnum"));
    EXPECT_EQ("1", Attr(fresh, "VideoType"));
    EXPECT_EQ("0", Attr(fresh, "status"));
    EXPECT_EQ("0", Attr(fresh, "rights"));
    EXPECT_EQ("rights", std::string(fresh.last_attribute().name()));
    xml_node ten = list.first_child();
    EXPECT_EQ("101", Attr(ten, "rights"));
    // These two stand in the document that was read but are not written, so a save and a new load
    // lose them.
    EXPECT_EQ("(absent)", Attr(ten, "devModel"));
    EXPECT_EQ("(absent)", Attr(ten, "callNumber"));
    std::string units;
    for (xml_node u = list.find_child_by_attribute("Device", "id", "9").first_child(); u;
         u = u.next_sibling())
        units += Attr(u, "type") + "," + Attr(u, "index") + " ";
    // Sorted by type and then by index, whatever the order in the document, which began with type
    // 2 index 1.
    EXPECT_EQ("1,0 1,1 2,0 2,1 ", units);
}

TEST(DGPDevMgr, CodesRightsAndAddresses)
{
    DGP::DGPDevMgr devices;
    std::string code;
    DGP::DeviceInfo info;
    // New codes count on from the highest number so far: 1000 at the start, so 1001 is the first
    // one handed out.
    devices.AddDevice(&info, code);
    EXPECT_EQ("1001", code);
    devices.AddDevice(&info, code);
    EXPECT_EQ("1002", code);
    xml_document doc;
    // Reading MaxDevID raises the counter, so the next new device gets 2001 and not 1003.
    devices.ReadXml(Parse(doc, R"(<Devices MaxDevID="2000"><Device id="A" ip="1.2.3.4" port="80"/>
        <Device id="B" ip="1.2.3.4" port="81"/><Device id="C" ip="1.2.3.4" port="81"/></Devices>)"));
    devices.AddDevice(&info, code);
    EXPECT_EQ("2001", code);
    // B and C share address and port; the first one in code order answers. An address nobody has
    // gives an empty code, not an error.
    EXPECT_EQ("B", devices.FindDeviceCode("1.2.3.4", 81));
    EXPECT_EQ("", devices.FindDeviceCode("1.2.3.4", 82));

    xml_document rights;
    // An id without device and channel parts is a device's own right and creates the device when
    // it is unknown. Z$1$0$1 names a channel, and no device Z is made for it.
    devices.ReadRights(Parse(
        rights,
        R"(<ChannelRight><R id="55" right="101"/><R id="Z$1$0$1" right="1"/><R id="A"/></ChannelRight>)"));
    ASSERT_TRUE(devices.GetDevice("55", false));
    // The text is read as binary digits: 101 is 4 + 1 = 5.
    EXPECT_EQ(5u, devices.GetDevice("55", false)->m_rights.m_nRights);
    EXPECT_FALSE(devices.GetDevice("Z", false));
    // The key a device is filed under and its own id are two values. Lookup goes by the key, 55,
    // while writing takes the device's id, which is still empty.
    std::string written = Write(devices);
    EXPECT_NE(std::string::npos, written.find("<Device id=\"\" type=\"\""))
        << "filed under 55 with an empty id";
    EXPECT_EQ(-1, devices.RemoveDevice("nope"));
    // Removal goes by the key as well, so the device with the empty id can still be removed as 55.
    EXPECT_EQ(0, devices.RemoveDevice("55"));
}

TEST(DGPDevice, FromInfoKeepsEmptyTextsButTakesNumbers)
{
    DGP::DGPDevice d;
    d.m_strName = "old";
    d.m_nPort = 80;
    DGP::DeviceInfo r;
    // A number has no empty value that could mean "not given", so this 0 replaces the port 80. A
    // caller who wants to change one field must fill in the other numbers too.
    r.m_nPort = 0;
    r.m_nDevType = 205;
    d.FromInfo(&r);
    EXPECT_EQ("old", d.m_strName);
    EXPECT_EQ(0, d.m_nPort);
    // The record's 205 is split into 2 and 5, that is 205 / 100 and 205 % 100, and stored as text
    // with the first part in the upper 16 bits: 131077. DeviceTypeCode puts it together again as 2
    // * 100 + 5.
    EXPECT_EQ(std::to_string(2 * 65536 + 5), d.m_strType);
    EXPECT_EQ(205, d.DeviceTypeCode());
    EXPECT_EQ(-1, d.FromInfo(nullptr));
}

TEST(DGPDevUnit, SubTypesAndKindFields)
{
    DGP::DGroupParser p;
    std::string text = R"(<Organization><Devices><Device id="d">
        <UnitNodes type="1" subType="5"/><UnitNodes type="2"/><UnitNodes type="1" index="1" subType="1" zeroChnEncode="1" assosiatedDevCode="X"/>
        <UnitNodes type="10" name="n" code="c"/><UnitNodes type="7" DoorController="4"/></Device></Devices></Organization>)";
    ASSERT_EQ(0, p.LoadBuffer(text.data(), text.size(), 0));
    int value = 0;
    // This getter answers one more than the subtype that is saved. Unit 0 came with subType 5,
    // which is not kept: it is saved as 0 further down and answered as 1. Unit 1 has subType 1 and
    // is answered as 2.
    EXPECT_EQ(0, p.GetEncUnitSubType("d", 0, value));
    EXPECT_EQ(1, value);
    EXPECT_EQ(0, p.GetEncUnitSubType("d", 1, value));
    EXPECT_EQ(2, value);
    EXPECT_EQ(0, p.GetZeroChnEncode("d", 1, value));
    EXPECT_EQ(1, value);
    std::string assoc;
    EXPECT_EQ(0, p.GetAssociatedDevCode("d", 1, assoc));
    EXPECT_EQ("X", assoc);
    // With unit type 2 the answer for the decoder is 0, although the saved text below gives the
    // same unit subType 1.
    EXPECT_EQ(0, p.GetUnitSubType("d", 0, value, 2));
    EXPECT_EQ(0, value);

    std::string saved;
    ASSERT_EQ(0, p.SaveToString(saved));
    // The searched text fixes the order of the attributes too. Counts not given in the document
    // are written as -1.
    EXPECT_NE(
        std::string::npos,
        saved.find(
            "index=\"0\" channelnum=\"-1\" streamType=\"-1\" subType=\"0\" type=\"1\" zeroChnEncode=\"0\""));
    EXPECT_NE(std::string::npos, saved.find("subType=\"1\" type=\"1\" zeroChnEncode=\"1\""));
    EXPECT_NE(std::string::npos, saved.find("subType=\"1\" type=\"2\""))
        << "a decoder without subType writes 1";
    // The associated code can be asked for while the parser holds it but is not saved, so it is
    // gone after a save and a new load.
    EXPECT_EQ(std::string::npos, saved.find("assosiatedDevCode"));

    // Read again: dynamic texts clear, door values stay, the zero flag clears.
    std::string update = R"(<Organization><Devices><Device id="d">
        <UnitNodes type="10" dynType="3"/><UnitNodes type="7"/><UnitNodes type="1" index="1"/></Device></Devices></Organization>)";
    // This load updates the units already there, matched by type and index. What a missing
    // attribute does then depends on the unit's kind, as the checks show one by one.
    ASSERT_EQ(0, p.LoadBuffer(update.data(), update.size(), 0));
    DGP::DynUnitInfo dyn;
    EXPECT_EQ(0, p.GetDynUnitInfo("d", 0, dyn));
    EXPECT_EQ(3, dyn.m_nDynType);
    EXPECT_EQ("", dyn.m_strName);
    EXPECT_EQ(0, p.GetDoorController("d", 0, value));
    EXPECT_EQ(4, value);
    EXPECT_EQ(0, p.GetZeroChnEncode("d", 1, value));
    EXPECT_EQ(0, value);
    // Only one unit of this kind exists, at index 0; index 1 is refused.
    EXPECT_EQ(-1, p.GetDoorController("d", 1, value));
}

TEST(DGPDevUnit, CheckpointChannelsAcrossTheTwoMaps)
{
    DGP::DGPEncDevUnit unit;
    xml_document doc;
    xml_node three = Parse(doc, R"(<Channel id="d$1$0$5" channelType="3" name="bay"/>)");
    // Type 3 files the channel in both maps. Reading the same element twice must update the two
    // entries and not add others.
    unit.ReadChannel(three);
    unit.ReadChannel(three);
    ASSERT_TRUE(unit.GetMainChannel("d$1$0$5"));
    ASSERT_TRUE(unit.GetBayChannel("d$1$0$5"));
    // The maps hold two separate objects, so a change made to one does not show in the other.
    EXPECT_NE(unit.GetMainChannel("d$1$0$5").get(), unit.GetBayChannel("d$1$0$5").get());
    EXPECT_EQ(1u, unit.m_mainChannels.size());
    xml_document out;
    unit.WriteXml(out.append_child("UnitNodes"));
    int written = 0;
    for (xml_node c = out.first_child().child("Channel"); c; c = c.next_sibling("Channel"))
        written += Attr(c, "id") == "d$1$0$5";
    // Each map writes its own entry, so one channel of type 3 goes out as two elements with the
    // same id.
    EXPECT_EQ(2, written);

    DGP::DGPEncDevUnit other;
    xml_document d2, d3, d4;
    other.ReadChannel(Parse(d2, R"(<Channel id="d$1$0$6" channelType="2"/>)"));
    EXPECT_FALSE(other.GetMainChannel("d$1$0$6"));
    other.ReadChannel(Parse(d3, R"(<Channel id="d$1$0$6" channelType="3"/>)"));
    EXPECT_TRUE(other.GetMainChannel("d$1$0$6"));
    // The last read decides: type 2 belongs to the checkpoint map alone, so the entry that type 3
    // made in the main map must go.
    other.ReadChannel(Parse(d4, R"(<Channel id="d$1$0$6" channelType="2"/>)"));
    EXPECT_FALSE(other.GetMainChannel("d$1$0$6"));
    EXPECT_TRUE(other.GetBayChannel("d$1$0$6"));

    xml_document d5, d6;
    // One channel has no type and one a type out of range; neither is filed. The main map is empty
    // altogether because d$1$0$6 left it above.
    other.ReadChannel(Parse(d5, R"(<Channel id="d$1$0$7"/>)"));
    other.ReadChannel(Parse(d6, R"(<Channel id="d$1$0$8" channelType="9"/>)"));
    EXPECT_EQ(0u, other.m_mainChannels.size()) << "an encoder channel needs a type of 1 to 4";
}

TEST(DGPDevUnit, EachChannelOfAUnitReadsItsOwnAttributesWhateverTheOrder)
{
    // One channel read after another: a name of a known one's length where
    // that one stood is not known, names move and a kind changes.
    DGP::DGPEncDevUnit unit;
    xml_document doc;
    // Each element departs from the one before it: nama has the length of name and stands in its
    // place, then id and channelType change places, then a checkpoint channel comes between
    // encoder channels.
    unit.ReadXml(Parse(doc, R"(<UnitNodes type="1" index="0">
        <Channel id="d$1$0$1" name="first" channelType="1" status="1" CtrlId="c1"/>
        <Channel id="d$1$0$4" nama="x" channelType="1" status="2"/>
        <Channel channelType="1" id="d$1$0$2" CtrlId="c2" name="second"/>
        <Channel id="d$1$0$3" name="third" channelType="2" linkChl1="L1" direct="up"/>
        <Channel id="d$1$0$5" name="fifth" channelType="1" status="3" latitude="30.1"/>
    </UnitNodes>)"));
    struct Row {
        const char* id;
        const char* name;
        int32_t status;
        const char* ctrlId;
        const char* latitude;
    };
    // A missing attribute must give an empty text or 0, never the value of the channel read
    // before: c1 must not reach d$1$0$4. The id d$1$0$3 is not here because type 2 is filed in the
    // other map.
    const Row rows[] = {
        {"d$1$0$1", "first", 1, "c1", ""},
        {"d$1$0$2", "second", 0, "c2", ""},
        {"d$1$0$4", "", 2, "", ""},
        {"d$1$0$5", "fifth", 3, "", "30.1"},
    };
    ASSERT_EQ(4u, unit.m_mainChannels.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // The cast yields null for a channel of another kind, and the assertion stops the test
        // before the pointer is used.
        auto* enc = dynamic_cast<DGP::DGPEncChnl*>(unit.GetMainChannel(row.id).get());
        ASSERT_TRUE(enc);
        EXPECT_EQ(row.id, enc->m_strId);
        EXPECT_EQ(row.name, enc->m_strName);
        EXPECT_EQ(row.status, enc->m_nStatus);
        EXPECT_EQ(row.ctrlId, enc->m_strCtrlId);
        EXPECT_EQ(row.latitude, enc->m_strLatitude);
    }
    auto* bay = dynamic_cast<DGP::DGPBayEncChnl*>(unit.GetBayChannel("d$1$0$3").get());
    ASSERT_TRUE(bay);
    EXPECT_EQ("third", bay->m_strName);
    // The names count from 1 and the array from 0, so linkChl1 is at index 0.
    EXPECT_EQ("L1", bay->m_strLinkChl[0]);
    EXPECT_EQ("up", bay->m_strDirect);
}

TEST(DGPDevUnit, AttributeNamesDifferingInOneByteAnywhereAreNotTaken)
{
    // Where a known name stood for the channel before, one of its length
    // that differs in its first, middle or last byte is someone else's.
    DGP::DGPEncDevUnit unit;
    xml_document doc;
    // The altered names keep their length, so only a comparison of the bytes tells them apart.
    // Status differs in its third and its last byte, channelSN in its first and seventh, CtrlId in
    // its last and its first.
    unit.ReadXml(Parse(doc, R"(<UnitNodes type="1" index="0">
        <Channel id="d$1$0$1" name="a" status="3" channelSN="sn1" channelType="1" CtrlId="c1"/>
        <Channel id="d$1$0$2" name="b" stbtus="4" xhannelSN="x" channelType="1" CtrlIe="x"/>
        <Channel id="d$1$0$3" name="c" statuS="6" channeLSN="y" channelType="1" DtrlId="y"/>
    </UnitNodes>)"));
    ASSERT_EQ(3u, unit.m_mainChannels.size());
    auto* first = dynamic_cast<DGP::DGPEncChnl*>(unit.GetMainChannel("d$1$0$1").get());
    ASSERT_TRUE(first);
    EXPECT_EQ(3, first->m_nStatus);
    EXPECT_EQ("sn1", first->m_strChannelSN);
    EXPECT_EQ("c1", first->m_strCtrlId);
    for (const char* pszId : {"d$1$0$2", "d$1$0$3"}) {
        SCOPED_TRACE(pszId);
        auto* other = dynamic_cast<DGP::DGPEncChnl*>(unit.GetMainChannel(pszId).get());
        ASSERT_TRUE(other);
        // The first channel's status is 3, and the altered names carry 4 and 6. So 0 rules out
        // both a value left over and a name wrongly matched.
        EXPECT_EQ(0, other->m_nStatus);
        EXPECT_EQ("", other->m_strChannelSN);
        EXPECT_EQ("", other->m_strCtrlId);
    }
}

TEST(DGPDevUnit, ChannelsAreWrittenInCodeOrder)
{
    DGP::DGPDecDevUnit unit;
    xml_document doc;
    unit.ReadChannel(Parse(doc, R"(<Channel id="d$2$0$10"/>)"));
    xml_document doc2;
    unit.ReadChannel(Parse(doc2, R"(<Channel id="d$2$0$9"/>)"));
    EXPECT_EQ("d$2$0$9", unit.MainChannelAt(0)->m_strId);
    EXPECT_EQ("d$2$0$10", unit.MainChannelAt(1)->m_strId);
    // A position past the end gives an empty pointer.
    EXPECT_FALSE(unit.MainChannelAt(2));
    // The argument is the channel number, the last part of the id, not a position: there are just
    // two channels, and 10 finds d$2$0$10.
    EXPECT_EQ("d$2$0$10", unit.FindMainChannel(10)->m_strId);
}

// As a unit files them: appended when the id sorts last, else inserted.
TEST(DGPChnlList, CodeOrderOneEntryPerEquivalentIdAndTheLastIdKept)
{
    DGP::DGPChnlList list;
    auto file = [&list](const std::string& id) {
        DGP::CodeParts parts;
        parts.Parse(id.c_str(), id.size());
        wbl::DRefPtr<DGP::DGPChnl> channel(new DGP::DGPDecChnl);
        channel->m_strId = id;
        // Append is called only after SortsLast has agreed for the same id and parts, because it
        // files at the end without a search. Insert finds the place itself and returns false when
        // an equivalent id is there.
        if (list.SortsLast(id.c_str(), id.size(), parts)) {
            list.Append(id.c_str(), id.size(), parts, channel);
            return true;
        }
        return list.Insert(id, channel);
    };
    auto sortsLast = [&list](const std::string& id) {
        DGP::CodeParts parts;
        parts.Parse(id.c_str(), id.size());
        return list.SortsLast(id.c_str(), id.size(), parts);
    };
    // The order takes both ways in turn: 10 goes into the empty list, 2 is inserted before it, 11
    // is appended, and 1 is inserted at the front.
    for (const char* id : {"d$1$0$10", "d$1$0$2", "d$1$0$11", "d$1$0$1"})
        EXPECT_TRUE(file(id)) << id;
    EXPECT_FALSE(file("d$1$0$2$5")) << "equivalent to d$1$0$2";
    std::vector<std::string> order;
    for (const auto& entry : list)
        order.push_back(entry.first.str());
    EXPECT_EQ((std::vector<std::string>{"d$1$0$1", "d$1$0$2", "d$1$0$10", "d$1$0$11"}), order);
    // Only the first four parts count in a comparison, so the fifth is ignored here. The entry
    // filed first stays, with its own id.
    EXPECT_EQ("d$1$0$2", list.Find("d$1$0$2$5")->m_strId);
    EXPECT_EQ(nullptr, list.At(4));

    EXPECT_TRUE(list.Erase("d$1$0$11"));
    EXPECT_FALSE(list.Erase("d$1$0$11"));
    // Erasing the last entry must also move back the id that SortsLast compares with; otherwise 11
    // would not count as last again.
    EXPECT_TRUE(sortsLast("d$1$0$11")) << "the last id is d$1$0$10 now";
    // This channel's own m_strId is left empty: the list sorts by the id it is given and does not
    // look into the channel.
    EXPECT_TRUE(list.Insert("d$1$0$20", wbl::DRefPtr<DGP::DGPChnl>(new DGP::DGPDecChnl)));
    EXPECT_FALSE(sortsLast("d$1$0$15")) << "the last id is d$1$0$20 now";
    EXPECT_TRUE(file("d$1$0$15"));
    // The ids are now 1, 2, 10, 15 and 20, so 15 is at position 3.
    EXPECT_EQ("d$1$0$15", list.At(3)->m_strId);
    list.clear();
    // An empty list remembers no last id, so even channel number 0 sorts last.
    EXPECT_TRUE(sortsLast("d$1$0$0"));
}

// Ids out of order, many more than one of the list's arrays holds.
TEST(DGPChnlList, ManyIdsOutOfOrderStayInOrderAndAreFound)
{
    DGP::DGPChnlList list;
    const int kCount = 3000;
    std::vector<int> numbers;
    // 1237 and 3000 share no factor, so the products run through 0, 1237, 2474, 711 and on, and
    // meet each number below 3000 once.
    for (int i = 0; i < kCount; ++i)
        numbers.push_back((i * 1237) % kCount);  // every number once, scattered
    auto id = [](int n) { return "dev$1$0$" + std::to_string(n); };
    for (int n : numbers)
        ASSERT_TRUE(list.Insert(id(n), wbl::DRefPtr<DGP::DGPChnl>(new DGP::DGPDecChnl)));
    // Counts down from 2999 in steps of two and so erases the odd numbers; 1500 even ones remain.
    for (int n = kCount - 1; n >= 0; n -= 2)
        ASSERT_TRUE(list.Erase(id(n)));
    ASSERT_EQ(size_t(kCount / 2), list.size());
    size_t at = 0;
    for (const auto& entry : list) {
        // With the odd numbers gone, position 5 holds channel 10. Numeric order matters here,
        // since as text 10 would come before 2.
        EXPECT_EQ(id(2 * static_cast<int>(at)), entry.first.str());
        EXPECT_EQ(entry.second.get(), list.At(at));
        // Walking, position and lookup must lead to the same channel after many erasures from the
        // middle.
        EXPECT_EQ(entry.second.get(), list.Find(entry.first.str()));
        ++at;
    }
    EXPECT_EQ(list.size(), at);
    EXPECT_EQ(nullptr, list.Find(id(1)));
    for (int n = 0; n < kCount; n += 2)
        ASSERT_TRUE(list.Erase(id(n)));
    EXPECT_TRUE(list.empty());
    // Once the last entry is erased, a walk must end at once and not step into an array left
    // without entries.
    EXPECT_TRUE(list.begin() == list.end());
}

// A unit that announces channels and lists none: its list stays searchable
// and walkable, and the first channel filed later still lands in order.
TEST(DGPChnlList, RoomReservedForChannelsThatNeverCome)
{
    DGP::DGPChnlList list;
    // Makes room but no entries: until the first insert, every question must be answered as for an
    // empty list.
    list.reserve(4);
    EXPECT_EQ(nullptr, list.Find("d$1$0$1"));
    EXPECT_EQ(nullptr, list.At(0));
    EXPECT_TRUE(list.begin() == list.end());
    EXPECT_FALSE(list.Erase("d$1$0$1"));
    ASSERT_TRUE(list.Insert("d$1$0$2", wbl::DRefPtr<DGP::DGPChnl>(new DGP::DGPEncChnl)));
    // Goes before the only entry, so the insert must shift what is there and begin() must follow.
    ASSERT_TRUE(list.Insert("d$1$0$1", wbl::DRefPtr<DGP::DGPChnl>(new DGP::DGPEncChnl)));
    EXPECT_EQ("d$1$0$1", list.begin()->first.str());
    EXPECT_EQ(2u, list.size());

    DGP::DGroupParser p;
    // The unit announces three channels and lists none, and the rights then name one of them.
    // Rights for a channel that was not listed must not create it.
    std::string text =
        "<Organization><Devices><Device id=\"d\"><UnitNodes type=\"1\" index=\"0\" channelnum=\"3\"/>"
        "</Device></Devices><ChannelRight><Channel id=\"d$1$0$1\" "
        "right=\"1\"/></ChannelRight></Organization>";
    ASSERT_EQ(0, p.LoadBuffer(text.data(), text.size(), 0));
    DGP::EncChannelInfo info;
    EXPECT_EQ(-1, p.GetChannelInfo("d$1$0$1", info));
    std::string saved;
    EXPECT_EQ(0, p.SaveToString(saved));
    // The searched text is also how ChannelRight begins, so the saved document holds no rights
    // section either.
    EXPECT_EQ(std::string::npos, saved.find("<Channel"));
}

// Numbers read as the XML reader reads them, and an element with more
// attributes than are gathered in place.
TEST(DGPChnl, NumbersAndManyAttributes)
{
    for (const char* text :
         {"7", "007", "123456789", "1234567890", "99999999999", "-3", "+4", " 5", "0x1A", "12ab", "", "x"}) {
        SCOPED_TRACE(text);
        xml_document doc;
        xml_node e = doc.append_child("Channel");
        e.append_attribute("status").set_value(text);
        DGP::DGPDecChnl c;
        c.ReadXml(e);
        // The expected value is what pugixml itself makes of the same text, so no result is
        // spelled out for inputs such as 99999999999, which does not fit 32 bits.
        EXPECT_EQ(e.attribute("status").as_int(), c.m_nStatus);
    }

    xml_document doc;
    xml_node e = doc.append_child("Channel");
    // The two known attributes come after 40 unknown ones, so a reader that stopped at a fixed
    // number would miss them.
    for (int i = 0; i < 40; ++i)
        e.append_attribute(("extra" + std::to_string(i)).c_str()).set_value(i);
    e.append_attribute("name").set_value("last of many");
    e.append_attribute("maxsplitscreen").set_value(9);
    DGP::DGPDecChnl c;
    c.ReadXml(e);
    EXPECT_EQ("last of many", c.m_strName);
    EXPECT_EQ(9, c.m_nMaxSplitScreen);
}

TEST(DGPChnl, AttributesRightsSortInfoAndExtension)
{
    DGP::DGPEncChnl c;
    xml_document doc;
    c.ReadXml(Parse(doc, R"(<Channel id="d$1$0$1" rights="110" cameraType="3" cmsXmlExt="YWI=">
        <sortInfo coding="A" sort="4"/><sortInfo coding="B"/><sortInfo coding="C" sort="0"/></Channel>)"));
    // 110 as binary digits is 4 + 2 = 6.
    EXPECT_EQ(6u, c.m_rights.m_nRights);
    // The attribute is Base64: YWI= decodes to ab and is encoded again on writing.
    EXPECT_EQ("ab", c.m_strExt);
    // B has no sort and gets the 4 of the entry before it; C, with sort 0, is not filed.
    EXPECT_EQ((std::map<std::string, int32_t>{{"A", 4}, {"B", 4}}), c.m_sortInfo);
    DGP::EncChannelInfo r;
    ASSERT_TRUE(c.ToInfo(&r));
    // The record's number is one below the document's, so 3 becomes 2.
    EXPECT_EQ(2, r.m_nCameraType);
    // The id d$1$0$1 is split for the record: the device code is its first part and the channel
    // index its last.
    EXPECT_EQ("d", r.m_strDevCode);
    EXPECT_EQ(1, r.m_nChannelIndex);
    EXPECT_EQ(c.m_sortInfo, r.m_sortInfo);

    xml_document out;
    xml_node e = out.append_child("Channel");
    c.WriteXml(e);
    EXPECT_EQ("110", Attr(e, "rights"));
    EXPECT_EQ("YWI=", Attr(e, "cmsXmlExt"));
    // The sort entries travel in the record but are not written with the channel.
    EXPECT_FALSE(e.child("sortInfo"));
    std::string names;
    for (auto a = e.first_attribute(); a; a = a.next_attribute())
        names += std::string(a.name()) + " ";
    // Compares the beginning only: these names must come first and in this order, while those
    // after CtrlId are left open here.
    EXPECT_EQ(0u, names.find("id name desc status channelType channelSN rights cmsXmlExt cameraType CtrlId"));

    r.m_nCameraType = 7;
    r.m_strName = "";
    r.m_strCtrlId = "";
    c.m_strName = "keep";
    c.m_strCtrlId = "old";
    c.FromInfo(&r);
    // A camera type of 7 in the record is out of range and becomes 1, not the 8 that adding one
    // would give.
    EXPECT_EQ("1", c.m_strCameraType);
    // Two empty texts, two rules: an empty name leaves the old one in place, while an empty CtrlId
    // clears it.
    EXPECT_EQ("keep", c.m_strName);
    EXPECT_EQ("", c.m_strCtrlId);
    EXPECT_FALSE(c.ToInfo(nullptr));

    DGP::DGPEncChnl copy;
    c.m_strSubMulticastIp = "239.1.1.1";
    c.m_nSubMulticastPort = 5000;
    // Differs from the default 0, so that a copied status would show.
    c.m_nStatus = 1;
    copy.Copy(c);
    EXPECT_EQ("239.1.1.1", copy.m_strSubMulticastIp);
    EXPECT_EQ(5000, copy.m_nSubMulticastPort);
    EXPECT_EQ(0, copy.m_nStatus) << "status is not copied";
}

TEST(DGPChnl, RemoteAndCheckpointRecords)
{
    DGP::DGPRemoteEncChnl remote;
    xml_document out;
    xml_node e = out.append_child("Channel");
    remote.WriteXml(e);
    EXPECT_EQ("4", Attr(e, "channelType"));
    EXPECT_EQ("0", Attr(e, "remotePort"));
    EXPECT_EQ("0", Attr(e, "channelRemoteType"));

    remote.m_strRemoteUser = "u";
    DGP::RemoteEncChannelInfo r;
    r.m_nRemotePort = 9;
    r.m_strRemoteUser = "";
    // As with devices, the record's number is taken and its empty text leaves the user name alone.
    remote.FromInfo(&r);
    EXPECT_EQ(9, remote.m_nRemotePort);
    EXPECT_EQ("u", remote.m_strRemoteUser);
    DGP::EncChannelInfo plain;
    EXPECT_TRUE(remote.ToInfo(&plain)) << "a plain record gets the encoder part only";

    DGP::DGPBayEncChnl bay;
    bay.m_strLinkChl[2] = "L3";
    DGP::BayChannelInfo b;
    bay.ToInfo(&b);
    EXPECT_EQ("L3", b.m_strLinkChl[2]);
    EXPECT_EQ(1, b.GetUnitType());
    // What ToInfo hands over depends on the channel's type, not only on its class: as type 1 it
    // fills in no link channels, though L3 is still held.
    bay.m_nChannelType = 1;
    DGP::BayChannelInfo none;
    bay.ToInfo(&none);
    EXPECT_EQ("", none.m_strLinkChl[2]);
}

TEST(DGPRecords, Defaults)
{
    DGP::DeviceInfo d;
    EXPECT_EQ(1, d.m_nDevType);
    EXPECT_EQ(0, d.m_nStatus);
    DGP::EncChannelInfo e;
    EXPECT_EQ(1, e.m_nChannelType);
    EXPECT_EQ("0", e.m_strChannelRemoteType);
    DGP::BayChannelInfo b;
    EXPECT_EQ(2, b.m_nChannelType);
    EXPECT_EQ(1, b.GetUnitType());
    e.m_sortInfo["a"] = 1;
    // The copy has its own map, so a change in it must not reach the original.
    DGP::EncChannelInfo copy = e;
    copy.m_sortInfo["a"] = 2;
    EXPECT_EQ(1, e.m_sortInfo["a"]);
}

namespace {

// The attributes a channel writes after the base ones, as "name=value ".
std::string OwnAttrs(xml_node e)
{
    std::string out;
    bool own = false;
    for (auto a = e.first_attribute(); a; a = a.next_attribute()) {
        const std::string name = a.name();
        if (own && name != "cmsXmlExt")
            out += name + "=" + a.value() + " ";
        // Set after the check, so rights itself is not listed, only what follows it. cmsXmlExt is
        // also written after rights but belongs to the base, hence the exclusion above.
        own = own || name == "rights";
    }
    return out;
}

// One row for each kind. Both functions return new objects the caller owns; the test holds them in
// unique_ptr, so they must not be given to a counting pointer as well.
struct KindCase {
    const char* name;
    std::function<DGP::DGPChnl*()> make;
    std::function<DGP::ChannelInfo*()> record;
    const char* channelType;
    std::string written;      // the kind's own attributes in write order, with the values read
    std::string copied = {};  // what a copy writes, when not the same
};

}  // namespace

// Each kind reads its own attributes, writes them in its order, copies them,
// and carries them through its record class and back.
TEST(DGPChnl, EveryKindReadsWritesCopiesAndRecordsItsOwnAttributes)
{
    // Shared by the checkpoint and remote kinds, which write the encoder's attributes before their
    // own. Values must not contain blanks, because the test splits the text there.
    const std::string enc =
        "cameraType=3 CtrlId=c1 latitude=30.1 longitude=120.2 viewDomain=v cameraFunctions=f "
        "multicastIp=239.0.0.1 "
        "multicastPort=5000 NvrChnlIp=10.0.0.9 channelRemoteType=2 subMulticastIp=239.0.0.2 "
        "subMulticastPort=5002 ";
    const std::vector<KindCase> cases = {
        {"encoder", [] { return new DGP::DGPEncChnl; }, [] { return new DGP::EncChannelInfo; }, "1", enc},
        {"checkpoint", [] { return new DGP::DGPBayEncChnl; }, [] { return new DGP::BayChannelInfo; }, "2",
         enc + "direct=east record_location=r linkChl1=l1 linkChl2=l2 linkChl3=l3 linkChl4=l4 "},
        {"remote", [] { return new DGP::DGPRemoteEncChnl; }, [] { return new DGP::RemoteEncChannelInfo; },
         "4",
         enc + "remoteName=rn remoteIP=10.1.1.1 remotePort=8000 remoteUser=ru remotePassword=rp "
               "remoteChnlNum=3 "
               "remoteProtocol=1 remoteDefinition=2 remoteVideoChnl=4 remoteAudioChnl=5 "},
        {"decoder", [] { return new DGP::DGPDecChnl; }, [] { return new DGP::DecChannelInfo; }, "1",
         "maxsplitscreen=16 "},
        {"alarm in", [] { return new DGP::DGPAlarmInChnl; }, [] { return new DGP::AlarmInChannelInfo; }, "1",
         "alarmType=7 alarmLevel=2 "},
        {"alarm out", [] { return new DGP::DGPAlarmOutChnl; }, [] { return new DGP::AlarmOutChannelInfo; },
         "1", "alarmType=8 "},
        {"tv-wall in", [] { return new DGP::DGPTvWallInChnl; }, [] { return new DGP::TvWallInChannelInfo; },
         "1", "cameraType=3 CtrlId=t1 channelRemoteType=1 ",
         // A copy of a TV-wall input keeps only the base attributes.
         "cameraType= CtrlId= channelRemoteType=0 "},
        {"door", [] { return new DGP::DGPDoorCtrlChnl; }, [] { return new DGP::DoorCtrlChannelInfo; }, "1",
         "DoorType=d2 "},
        {"voice", [] { return new DGP::DGPVoiceChnl; }, [] { return new DGP::VoiceChannelInfo; }, "1",
         "voicechannelcn=v3 "},
        {"road gate", [] { return new DGP::DGPRoadGateChnl; }, [] { return new DGP::RoadGateChannelInfo; },
         "1", "sluiceType=s4 "},
        {"environment", [] { return new DGP::DGPDynChnl; }, [] { return new DGP::DynChannelInfo; }, "1",
         "code=k latitude=1.5 mapID=m7 longitude=2.5 "},
        {"LED", [] { return new DGP::DGPLEDChnl; }, [] { return new DGP::EncChannelInfo; }, "1",
         "freeParkingSpace=12 LEDDesc=gate "},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The element lists the attributes in reverse: reading does not depend on order.
        std::string attrs;
        std::istringstream pairs(c.written);
        std::vector<std::string> items;
        for (std::string item; pairs >> item;)
            items.insert(items.begin(), item);
        for (const std::string& item : items) {
            // The first equals sign separates name and value.
            const size_t eq = item.find('=');
            attrs += " " + item.substr(0, eq) + "=\"" + item.substr(eq + 1) + "\"";
        }
        const std::string text =
            std::string("<Channel id=\"d$1$0$1\" channelType=\"") + c.channelType + "\"" + attrs + "/>";
        std::unique_ptr<DGP::DGPChnl> channel(c.make());
        xml_document in;
        channel->ReadXml(Parse(in, text.c_str()));
        // Takes three elements side by side: the channel as read, its copy, and the one that came
        // back through the record.
        xml_document out;
        xml_node written = out.append_child("Channel");
        channel->WriteXml(written);
        EXPECT_EQ(c.written, OwnAttrs(written));

        std::unique_ptr<DGP::DGPChnl> copy(c.make());
        copy->Copy(*channel);
        xml_node copied = out.append_child("Channel");
        copy->WriteXml(copied);
        // An empty copied means "the same as written", so a kind whose copy wrote nothing could
        // not be stated this way.
        EXPECT_EQ(c.copied.empty() ? c.written : c.copied, OwnAttrs(copied));

        std::unique_ptr<DGP::ChannelInfo> record(c.record());
        channel->ToInfo(record.get());
        std::unique_ptr<DGP::DGPChnl> back(c.make());
        // Both ends of the trip get the same type, as the type can decide which fields a record
        // carries.
        back->m_nChannelType = channel->m_nChannelType;
        back->FromInfo(record.get());
        xml_node recorded = out.append_child("Channel");
        back->WriteXml(recorded);
        // The calls above still run for the LED kind, with an encoder record; just the comparison
        // is left out.
        if (std::string(c.name) != "LED") {  // no record class: nothing travels
            EXPECT_EQ(c.written, OwnAttrs(recorded));
        }
    }
}
