// The tree documents: element formats, the organisation, change and status
// documents written from a real group parser.
#include <map>

#include "OrgFixture.h"

using namespace GXM;
using devicetree_test::AttrNames;
using devicetree_test::ChildIds;
using devicetree_test::LoadOrg;
using Ids = std::vector<std::string>;

namespace {

// Gives the documents a status source whose bits a test sets by id, with no worker behind it.
class Tracked : public ITreeStatusSource {
public:
    // A base of -1 means no status is known, so the tracked bits are returned alone, or 0 for an
    // id without any. Otherwise the bits are added to the base: base 1 with bits 0x02 gives 3, and
    // base 1 without bits stays 1. The device kind plays no part.
    int GetItemStatus(const char* pszId, int nBase, int) override
    {
        auto it = m_bits.find(pszId);
        if (it == m_bits.end())
            return nBase == -1 ? 0 : nBase;
        return nBase == -1 ? it->second : (nBase | it->second);
    }
    std::map<std::string, int> m_bits;
};

class TreeXml : public ::testing::Test {
protected:
    // A failed load becomes a fatal failure of SetUp, and the test body is then not run against an
    // empty parser.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(LoadOrg(m_parser)); }
    // Prints the written document and parses it again, so the checks see what a reader of the text
    // would get. A document without elements is accepted, since some writes are expected to
    // produce none. The text can go out of scope because load_string parses a copy of it.
    wbl::pugi::xml_document Reparse()
    {
        wbl::pugi::xml_document doc;
        const std::string text = m_doc.ToString();
        const wbl::pugi::xml_parse_result result = doc.load_string(text.c_str());
        EXPECT_TRUE(result || result.status == wbl::pugi::status_no_document_element) << text;
        return doc;
    }

    DGP::DGroupParser m_parser;
    Tracked m_tracked;
    // Declared after m_tracked, whose address it keeps, so it is destroyed first.
    CTreeXmlDocument m_doc{&m_tracked};
};

TEST_F(TreeXml, OrganisationElementsInOrderWithoutPassword)
{
    m_tracked.m_bits["100$1$0$0"] = 0x02;  // live video open
    m_doc.WriteGroup(&m_parser, false);
    const std::string text = m_doc.ToString();
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Department"));
    EXPECT_NE(std::string::npos, text.find("\n\t<Department id=\"001001\""));
    // Both the attribute name and the value are searched for, so a password written under another
    // name would be caught too.
    EXPECT_EQ(std::string::npos, text.find("password"));
    EXPECT_EQ(std::string::npos, text.find("secret-pw"));

    CTreeXmlDocument reader;
    ASSERT_TRUE(reader.LoadXml(text));
    wbl::pugi::xml_node root = reader.FirstChild();
    EXPECT_EQ(CTreeXmlDocument::kDepartment, CTreeXmlDocument::GetNodeKind(root));
    EXPECT_EQ((Ids{"Department:001001", "Department:001002", "Device:200"}), ChildIds(root));
    // The search goes down through the levels: device 100 is not a child of the root but lies
    // inside department 001001.
    wbl::pugi::xml_node camera = CTreeXmlDocument::FindNodeById(root, "100");
    // The lists are compared in order, so moving an attribute fails this as surely as adding or
    // dropping one.
    EXPECT_EQ((Ids{"id", "name", "ip", "port", "type", "provider", "sn", "model", "user", "status"}),
              AttrNames(camera));
    EXPECT_EQ(2, CTreeXmlDocument::Int(camera, "type"));
    // The live bit was set for the channel's id, so the device above it keeps its plain 1.
    EXPECT_EQ(1, CTreeXmlDocument::Int(camera, "status"));
    EXPECT_EQ("admin", CTreeXmlDocument::Text(camera, "user"));
    EXPECT_EQ((Ids{"Channel:100$1$0$0", "Channel:100$1$0$1", "Channel:100$3$0$0"}), ChildIds(camera));
    wbl::pugi::xml_node front = camera.first_child();
    EXPECT_EQ((Ids{"id", "name", "type", "camera_type", "chnl_no", "chnl_right", "sn", "chnl_dev_id",
                   "unit_type", "device_type", "provider", "chnl_dev_ip", "status", "ip"}),
              AttrNames(front));
    EXPECT_EQ(3, CTreeXmlDocument::Int(front, "status"));  // online and live
    // The second channel has no tracked bits and shows the organisation's status unchanged.
    EXPECT_EQ(1, CTreeXmlDocument::Int(front.next_sibling(), "status"));
    wbl::pugi::xml_node sensor = CTreeXmlDocument::FindNodeById(root, "100$3$0$0");
    // An alarm input has no camera_type attribute at all. Int reads a missing number as 0 and Text
    // a missing string as empty, so a caller that must tell missing from 0 has to look at the
    // attribute itself.
    EXPECT_TRUE(sensor.attribute("camera_type").empty());
    EXPECT_EQ(0, CTreeXmlDocument::Int(sensor, "camera_type"));
    EXPECT_EQ("", CTreeXmlDocument::Text(sensor, "ip"));
    // The offline alarm host and its zones.
    EXPECT_EQ(0, CTreeXmlDocument::Int(CTreeXmlDocument::FindNodeById(root, "200"), "status"));
    // Zones of an offline device read 0 as well.
    EXPECT_EQ(0, CTreeXmlDocument::Int(CTreeXmlDocument::FindNodeById(root, "200$3$0$1"), "status"));
}

TEST_F(TreeXml, ReadersAndKinds)
{
    CTreeXmlDocument reader;
    // An empty text and a text cut off inside a tag both fail to load, and nothing of the cut one
    // can be read afterwards.
    EXPECT_FALSE(reader.LoadXml(""));
    EXPECT_FALSE(reader.LoadXml("<Department id=\"1\"><Device"));
    EXPECT_FALSE(reader.FirstChild());
    ASSERT_TRUE(
        reader.LoadXml("<department/><Devices/><Channel id=\"x\" chnl_right=\"18446744073709551615\""
                       " status=\"abc\"/>"));
    wbl::pugi::xml_node node = reader.FirstChild();
    // Element names must match exactly: neither the lower-case "department" nor the plural
    // "Devices" counts as a tree node.
    EXPECT_EQ(CTreeXmlDocument::kNotNode, CTreeXmlDocument::GetNodeKind(node));
    EXPECT_EQ(CTreeXmlDocument::kNotNode, CTreeXmlDocument::GetNodeKind(node.next_sibling()));
    node = node.next_sibling().next_sibling();
    EXPECT_EQ(CTreeXmlDocument::kChannel, CTreeXmlDocument::GetNodeKind(node));
    // The text is 2 to the power 64 less 1, the largest unsigned 64-bit value, so all the bits
    // must come through the reader.
    EXPECT_EQ(UINT64_MAX, CTreeXmlDocument::Right(node));
    // Text that is not a number and an attribute that is missing both read as 0.
    EXPECT_EQ(0, CTreeXmlDocument::Int(node, "status"));
    EXPECT_EQ(0, CTreeXmlDocument::Int(node, "port"));

    // A right mask with the top bit set survives a write and a read.
    DGP::EncChannelInfo channel;
    channel.m_strChannelId = "9$1$0$0";
    // Bits 63 and 0 are set. Reading through a signed or floating-point number could lose one of
    // them.
    channel.m_nRight = 0x8000000000000001ull;
    // Append calls add to whatever the document holds, so it is emptied first. The Write calls
    // used in the other tests start a new document themselves.
    m_doc.Reset();
    // An empty parent node puts the channel at the top level of the document.
    m_doc.AppendChannel(wbl::pugi::xml_node(), channel, DGP::DeviceInfo(), 1, true);
    ASSERT_TRUE(reader.LoadXml(m_doc.ToString()));
    EXPECT_EQ(0x8000000000000001ull, CTreeXmlDocument::Right(reader.FirstChild()));
    // The ip attribute is left out here, not written with an empty value.
    EXPECT_TRUE(reader.FirstChild().attribute("ip").empty());
}

TEST_F(TreeXml, NamesReadTheSameUnprintedAsPrintedAndReadBack)
{
    // Tabs and line ends read as spaces in a printed document: the written
    // one, handed on unprinted, holds the same names.
    DGP::EncChannelInfo channel;
    channel.m_strChannelId = "9$1$0$0";
    // Holds each kind of line end. The tab, the CR LF pair, the lone CR and the final LF each
    // become one space, which gives "yard 1 north gate " with a space at the end.
    channel.m_strName = "yard\t1\r\nnorth\rgate\n";
    DGP::DeviceInfo device;
    device.m_strName = "rec\torder";
    DGP::DepInfo dep;
    dep.m_strName = "east\nside";
    m_doc.Reset();
    m_doc.AppendChannel(wbl::pugi::xml_node(), channel, device, 1, false);
    m_doc.AppendDevice(wbl::pugi::xml_node(), device, 0);
    m_doc.AppendDepartment(wbl::pugi::xml_node(), dep);
    CTreeXmlDocument reader;
    ASSERT_TRUE(reader.LoadXml(m_doc.ToCompactString()));
    const std::vector<std::string> expected{"yard 1 north gate ", "rec order", "east side"};
    // The written document is read directly and the other after printing and parsing, so a change
    // of characters made only by the parser would show up as a difference between the two.
    for (CTreeXmlDocument* pDoc : {&m_doc, &reader}) {
        std::vector<std::string> names;
        // Nodes that are not elements are passed over, so an XML declaration would not add an
        // empty name to the list.
        for (wbl::pugi::xml_node node = pDoc->FirstChild(); node; node = node.next_sibling())
            if (node.type() == wbl::pugi::node_element)
                names.push_back(CTreeXmlDocument::Text(node, "name"));
        EXPECT_EQ(expected, names);
    }
}

TEST_F(TreeXml, SecondOrganisationOrders)
{
    // Without a second organisation the orders below would have nothing to check, so its presence
    // is asserted first.
    ASSERT_TRUE(m_parser.HasSecondTree());
    m_doc.WriteGroup(&m_parser, true);
    wbl::pugi::xml_document doc = Reparse();
    wbl::pugi::xml_node root = doc.first_child();
    // Sub-departments by sort number, then the encoder channels by their
    // sort number for this department (10 before 20).
    EXPECT_EQ((Ids{"Department:002001", "Department:002002", "Department:002003", "Channel:100$1$0$1",
                   "Channel:100$1$0$0"}),
              ChildIds(root));
    // Equal sort numbers, and alarm inputs beside them: enumeration order,
    // alarm inputs first.
    EXPECT_EQ((Ids{"Channel:200$3$0$0", "Channel:200$3$0$1", "Channel:100$1$0$0", "Channel:100$1$0$1"}),
              ChildIds(CTreeXmlDocument::FindNodeById(root, "002002")));
    // No Device element stands above a channel in this organisation, so a reader has to learn the
    // unit type and the device type from the channel's own attributes.
    wbl::pugi::xml_node zone = CTreeXmlDocument::FindNodeById(root, "200$3$0$0");
    EXPECT_EQ(3, CTreeXmlDocument::Int(zone, "unit_type"));
    EXPECT_EQ(601, CTreeXmlDocument::Int(zone, "device_type"));
    EXPECT_TRUE(CTreeXmlDocument::FindNodeById(root, "100$1$0$1").attribute("ip").empty());
}

// An item takes at least its first character before a comma can end it. In "a,,b" the first comma
// ends "a" and the second becomes the start of ",b"; in the same way ",b" stays whole. A trailing
// comma adds an empty last item, while an empty text gives no items.
TEST(TreeXmlItems, SplitRule)
{
    const struct {
        const char* text;
        Ids items;
    } cases[] = {
        {"", {}}, {"a", {"a"}}, {"a,b", {"a", "b"}}, {"a,", {"a", ""}}, {"a,,b", {"a", ",b"}}, {",b", {",b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.items, CTreeXmlDocument::SplitItems(c.text)) << c.text;
    // Long items are cut: the first item of a text of 300 characters keeps 199.
    EXPECT_EQ(199u, CTreeXmlDocument::SplitItems(std::string(300, 'x'))[0].size());
}

TEST_F(TreeXml, ChangeDocuments)
{
    // Device items read as device id, "$", department id. An added or changed device the parser
    // does not know still gets its department written, while an item without "$" adds nothing. A
    // changed item needs a third part for its department to be read: "100$001001$x" gives 001001,
    // "100$001001" an empty id. Deleted devices are not merged when repeated. Added departments
    // appear below their topmost ancestor, so "001001,001" gives a single 001 at the top.
    const struct {
        int kind;
        const char* items;
        Ids top;
    } cases[] = {
        {1, "100$001001,200$001001,x", {"Department:001001"}},
        {2, "100$001001,200$001001", {"Department:"}},
        {2, "100$001001$x", {"Department:001001"}},
        {1, "999$001001", {"Department:001001"}},
        {2, "999$001002$x,100$001002$y", {"Department:001002"}},
        {3, "100$001001,100$001001", {"Device:100", "Device:100"}},
        {4, "001001,001", {"Department:001"}},
        {4, "002002", {"Department:002"}},
        {5, "001001,002001,nothing", {"Department:001001", "Department:002001"}},
        {6, "a,b,", {"Department:a", "Department:b", "Department:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.items);
        // The kind serves here just to pick the writer to run.
        switch (c.kind) {
            case 1:
                m_doc.WriteDevicesAdded(c.items, &m_parser);
                break;
            case 2:
                m_doc.WriteDevicesChanged(c.items, &m_parser);
                break;
            case 3:
                m_doc.WriteDevicesDeleted(c.items, &m_parser);
                break;
            case 4:
                m_doc.WriteDepartmentsAdded(c.items, &m_parser);
                break;
            case 5:
                m_doc.WriteDepartmentsChanged(c.items, &m_parser);
                break;
            default:
                // The one writer that takes no parser: ids are copied from the list unchecked, so
                // the trailing comma in "a,b," yields a department with an empty id.
                m_doc.WriteDepartmentsDeleted(c.items);
                break;
        }
        wbl::pugi::xml_document doc = Reparse();
        EXPECT_EQ(c.top, ChildIds(doc));
    }
    // Two devices of one department share a single Department element.
    m_doc.WriteDevicesAdded("100$001001,200$001001", &m_parser);
    wbl::pugi::xml_document doc = Reparse();
    EXPECT_EQ((Ids{"Device:100", "Device:200"}), ChildIds(doc.first_child()));
    // The channels under a deleted device are looked up in the parser, so the document has to be
    // written while the parser still holds the device. Each channel carries its id and nothing
    // more.
    m_doc.WriteDevicesDeleted("100$001001", &m_parser);
    doc = Reparse();
    EXPECT_EQ((Ids{"Channel:100$1$0$0", "Channel:100$1$0$1", "Channel:100$3$0$0"}),
              ChildIds(doc.first_child()));
    EXPECT_EQ((Ids{"id"}), AttrNames(doc.first_child().first_child()));
    // A department already written is not written again.
    m_doc.WriteDepartmentsAdded("001001,001001", &m_parser);
    doc = Reparse();
    // An added department comes with its parent above it and its devices below, so 001001 is found
    // inside 001 and device 100 inside 001001.
    EXPECT_EQ((Ids{"Department:001001"}), ChildIds(CTreeXmlDocument::FindNodeById(doc, "001")));
    EXPECT_EQ((Ids{"Device:100"}), ChildIds(CTreeXmlDocument::FindNodeById(doc, "001001")));
    // A changed department is written with its id and name alone.
    m_doc.WriteDepartmentsChanged("001001", &m_parser);
    EXPECT_EQ((Ids{"id", "name"}), AttrNames(Reparse().first_child()));
}

TEST_F(TreeXml, StatusDocuments)
{
    CTreeXmlDocument plain;
    // Without a parser the id is written as given, and the code is joined with the online bit: 4 |
    // 1 = 5.
    plain.WriteDeviceStatus("100", 4, nullptr);
    EXPECT_NE(std::string::npos, plain.ToString().find("<Device id=\"100\" status=\"5\""));

    m_doc.WriteDeviceStatus("100", 16, &m_parser);
    wbl::pugi::xml_document doc = Reparse();
    EXPECT_EQ((Ids{"id", "status"}), AttrNames(doc.first_child()));
    // Again the code with the online bit: 16 | 1 = 17. With a parser the device's three channels
    // are listed below it.
    EXPECT_EQ(17, doc.first_child().attribute("status").as_int());
    EXPECT_EQ(3u, ChildIds(doc.first_child()).size());

    // Code 2 means offline: the device and its channels drop to 0 whatever the organisation says,
    // and the type is written as well.
    m_doc.WriteDeviceStatus("100", 2, &m_parser);
    doc = Reparse();
    EXPECT_EQ((Ids{"id", "type", "status"}), AttrNames(doc.first_child()));
    EXPECT_EQ(0, doc.first_child().attribute("status").as_int());
    EXPECT_EQ(0, doc.first_child().first_child().attribute("status").as_int());
    // Code 0 takes the organisation's status.
    m_doc.WriteDeviceStatus("100", 0, &m_parser);
    EXPECT_EQ(1, Reparse().first_child().attribute("status").as_int());

    // With a parser, a device it does not know produces no element at all.
    m_doc.WriteDeviceStatus("nobody", 1, &m_parser);
    EXPECT_FALSE(Reparse().first_child());

    m_tracked.m_bits["100$1$0$1"] = 0x04;
    m_doc.WriteChannelStatus("100$1$0$1", &m_parser);
    // The organisation's 1 joined with the tracked 0x04 gives 5.
    EXPECT_EQ(5, Reparse().first_child().attribute("status").as_int());
    m_doc.WriteChannelStatus("200$3$0$0", &m_parser);  // an offline device's zone
    EXPECT_EQ(0, Reparse().first_child().attribute("status").as_int());
}

TEST_F(TreeXml, TrafficDevices)
{
    std::string org = devicetree_test::OrgXml();
    // 13 is the length of the replaced attribute, quotes included. Both numbers have six digits,
    // so the rest of the text is untouched. If the attribute were not found, replace would throw
    // and the test would fail here.
    org.replace(org.find("type=\"524289\""), 13, "type=\"327682\"");  // the door controller becomes a 502
    DGP::DGroupParser parser;
    ASSERT_NO_FATAL_FAILURE(LoadOrg(parser, org));
    m_doc.WriteTrafficDevices(&parser);
    wbl::pugi::xml_document doc = Reparse();
    // The other devices of the organisation are left out, so the document holds the changed one
    // and no more.
    EXPECT_EQ((Ids{"Device:300"}), ChildIds(doc));
    EXPECT_EQ((Ids{"id", "type", "status"}), AttrNames(doc.first_child()));
    // The number written is the tree's own type, 502, and not the 327682 stored in the
    // organisation.
    EXPECT_EQ(502, doc.first_child().attribute("type").as_int());
}

}  // namespace

namespace {

// A recorder with every kind of unit, listed out of document order, and a
// second organisation whose sort numbers repeat.
const char kUnitsOrg[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="root"><Device id="400"/></Department>
  <Department coding="002" name="logic">
    <Department coding="002001" name="x" depsort="2"/>
    <Department coding="002002" name="y" depsort="1"/>
    <Department coding="002003" name="z" depsort="2"/>
    <Department coding="002004" name="same" depsort="3">
      <Department coding="002004001" name="p" depsort="5"/>
      <Department coding="002004002" name="q" depsort="5"/>
      <Department coding="002004003" name="r" depsort="5"/>
      <Channel id="400$1$0$2"/><Channel id="400$2$0$0"/>
    </Department>
    <Channel id="400$1$0$0"/><Channel id="400$1$0$1"/>
  </Department>
  <Devices>
    <Device id="400" type="65538" name="recorder" status="1" ip="10.0.0.5">
      <UnitNodes type="10"><Channel id="400$10$0$0" name="humidity" rights="1"/></UnitNodes>
      <UnitNodes type="3"><Channel id="400$3$0$0" name="door contact" rights="1"/></UnitNodes>
      <UnitNodes type="1">
        <Channel id="400$1$0$0" channelType="1" name="a" rights="1" cameraType="1" NvrChnlIp="10.0.0.8">
          <sortInfo coding="009" sort="1"/></Channel>
        <Channel id="400$1$0$2" channelType="3" name="lane" rights="1" cameraType="3" direct="n"/>
        <Channel id="400$1$0$1" channelType="1" name="b" rights="1" cameraType="0"/>
      </UnitNodes>
      <UnitNodes type="2"><Channel id="400$2$0$0" name="wall out" rights="1"/></UnitNodes>
    </Device>
  </Devices>
</Organization>)";

TEST(TreeXmlUnits, ChannelOrderBayChannelsAndRepeatedSortNumbers)
{
    DGP::DGroupParser parser;
    ASSERT_NO_FATAL_FAILURE(LoadOrg(parser, kUnitsOrg));
    // Built without a status source, so each status below comes from the organisation alone.
    CTreeXmlDocument doc;
    CTreeXmlDocument reader;

    doc.WriteGroup(&parser, false);
    ASSERT_TRUE(reader.LoadXml(doc.ToString()));
    wbl::pugi::xml_node recorder = CTreeXmlDocument::FindNodeById(reader.FirstChild(), "400");
    // Encoders, the bay channel once, decoders, alarm inputs, then the
    // dynamic-environment units, whatever order the organisation lists them in.
    EXPECT_EQ((Ids{"Channel:400$1$0$0", "Channel:400$1$0$1", "Channel:400$1$0$2", "Channel:400$2$0$0",
                   "Channel:400$3$0$0", "Channel:400$10$0$0"}),
              ChildIds(recorder));
    wbl::pugi::xml_node lane = CTreeXmlDocument::FindNodeById(recorder, "400$1$0$2");
    EXPECT_EQ("lane", CTreeXmlDocument::Text(lane, "name"));
    // The organisation lists this channel with cameraType 3, but the document says 2 because a bay
    // channel is written from its bay record and not from its encoder entry.
    EXPECT_EQ(2, CTreeXmlDocument::Int(lane, "camera_type"));
    EXPECT_EQ(1, CTreeXmlDocument::Int(lane, "unit_type"));
    // Unlike the first channel, this one has no address of its own in the organisation, so the
    // attribute is missing.
    EXPECT_TRUE(lane.attribute("ip").empty());
    EXPECT_TRUE(CTreeXmlDocument::FindNodeById(recorder, "400$2$0$0").attribute("camera_type").empty());

    // The list for a deleted device keeps the same order but stops after the alarm inputs: the
    // unit 400$10$0$0 that the full organisation shows is not in it.
    doc.WriteDevicesDeleted("400$001", &parser);
    ASSERT_TRUE(reader.LoadXml(doc.ToString()));
    EXPECT_EQ((Ids{"Channel:400$1$0$0", "Channel:400$1$0$1", "Channel:400$1$0$2", "Channel:400$2$0$0",
                   "Channel:400$3$0$0"}),
              ChildIds(reader.FirstChild()));

    doc.WriteGroup(&parser, true);
    ASSERT_TRUE(reader.LoadXml(doc.ToString()));
    wbl::pugi::xml_node logic = reader.FirstChild();
    // 2, 1, 2, 3: the 1 first, the two 2s in parser order. The channel with
    // sort numbers for another department only is left out.
    EXPECT_EQ((Ids{"Department:002002", "Department:002001", "Department:002003", "Department:002004",
                   "Channel:400$1$0$1"}),
              ChildIds(logic));
    // Equal numbers keep parser order; the decoder comes before the bay
    // channel, which is written from its bay record.
    wbl::pugi::xml_node same = CTreeXmlDocument::FindNodeById(logic, "002004");
    EXPECT_EQ((Ids{"Department:002004001", "Department:002004002", "Department:002004003",
                   "Channel:400$2$0$0", "Channel:400$1$0$2"}),
              ChildIds(same));
    lane = CTreeXmlDocument::FindNodeById(same, "400$1$0$2");
    EXPECT_EQ("lane", CTreeXmlDocument::Text(lane, "name"));
    EXPECT_EQ(2, CTreeXmlDocument::Int(lane, "camera_type"));
    // The channel has no status in the organisation text; the recorder it belongs to is online,
    // which gives 1.
    EXPECT_EQ(1, CTreeXmlDocument::Int(lane, "status"));
    // The address is the recorder's, so a reader can find the device although no Device element
    // stands above the channel.
    EXPECT_EQ("10.0.0.5", CTreeXmlDocument::Text(lane, "chnl_dev_ip"));
}

}  // namespace
