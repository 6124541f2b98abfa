// Attribute-XML bodies as field tables: the printed form, and how a received
// document is read (counts, missing attributes, nested lists).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLXmlAttrForm.h"

namespace {

struct Leaf {
    int32_t m_nValue = 0;
};
struct Item {
    uint32_t m_nId = 0;
    char m_szLabel[4] = {};
    std::vector<Leaf> m_leaves;
};
struct Inner {
    int32_t m_nLevel = 0;
    std::vector<Leaf> m_leaves;
};
struct Owner {
    char m_szName[8] = {};
    Inner m_inner;
    std::vector<Item> m_items;
};

const CFLXmlAttr kLeafAttrs[] = {CFL_XML_ATTR(Leaf, "v", m_nValue)};
const CFLXmlAttrTable kLeafTable = CFLMakeXmlAttrTable(kLeafAttrs);
const CFLXmlAttrList kItemLeaves = CFLMakeXmlAttrList<&Item::m_leaves>("Leaf", kLeafTable);
const CFLXmlAttrList kInnerLeaves = CFLMakeXmlAttrList<&Inner::m_leaves>("Leaf", kLeafTable);
const CFLXmlAttr kItemAttrs[] = {
    CFL_XML_ATTR(Item, "id", m_nId),
    CFL_XML_ATTR(Item, "label", m_szLabel),
    CFL_XML_ATTR_LIST("count", kItemLeaves),
};
const CFLXmlAttrTable kItemTable = CFLMakeXmlAttrTable(kItemAttrs);
const CFLXmlAttrList kItems = CFLMakeXmlAttrList<&Owner::m_items>("Item", kItemTable);
const CFLXmlAttr kInnerAttrs[] = {
    CFL_XML_ATTR(Inner, "level", m_nLevel),
    CFL_XML_ATTR_LIST("leaves", kInnerLeaves),
};
const CFLXmlAttrTable kInnerTable = CFLMakeXmlAttrTable(kInnerAttrs);
const CFLXmlAttr kOwnerAttrs[] = {
    CFL_XML_ATTR(Owner, "name", m_szName),
    CFL_XML_ATTR_RECORD(Owner, m_inner, kInnerTable),
    CFL_XML_ATTR_LIST("count", kItems),
};
const CFLXmlAttrForm kForm = CFLMakeXmlAttrForm("Root", kOwnerAttrs);

int32_t Parse(Owner& owner, const std::string& text)
{
    return CFLXmlAttrFormParse(kForm, &owner, text.c_str(), text.size());
}

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

TEST(CFLXmlAttrForm, PrintsAttributesInTableOrderAndRecordsAfterThem)
{
    Owner owner;
    strcpy(owner.m_szName, "a&<\"");
    owner.m_inner.m_nLevel = -3;
    owner.m_inner.m_leaves = {{7}};
    owner.m_items.resize(2);
    owner.m_items[0].m_nId = 4294967295u;
    strcpy(owner.m_items[0].m_szLabel, "x");
    owner.m_items[0].m_leaves = {{-1}, {2}};
    std::string text;
    ASSERT_EQ(CFLXmlAttrFormBuild(kForm, &owner, text), 0);
    // The printer quotes a value holding '"' with single quotes.
    EXPECT_EQ(text, std::string(kDeclaration) +
                        "<Root name='a&amp;&lt;&quot;' level=\"-3\" leaves=\"1\" count=\"2\">\n"
                        "  <Leaf v=\"7\" />\n"
                        "  <Item id=\"4294967295\" label=\"x\" count=\"2\">\n"
                        "    <Leaf v=\"-1\" />\n"
                        "    <Leaf v=\"2\" />\n"
                        "  </Item>\n"
                        "  <Item id=\"0\" label=\"\" count=\"0\" />\n"
                        "</Root>\n");

    // What was printed reads back.
    Owner back;
    ASSERT_EQ(Parse(back, text), 0);
    EXPECT_STREQ(back.m_szName, "a&<\"");
    EXPECT_EQ(back.m_inner.m_nLevel, -3);
    ASSERT_EQ(back.m_inner.m_leaves.size(), 1u);
    ASSERT_EQ(back.m_items.size(), 2u);
    EXPECT_EQ(back.m_items[0].m_nId, 4294967295u);
    ASSERT_EQ(back.m_items[0].m_leaves.size(), 2u);
    EXPECT_EQ(back.m_items[0].m_leaves[0].m_nValue, -1);
    EXPECT_TRUE(back.m_items[1].m_leaves.empty());
}

TEST(CFLXmlAttrForm, CountsSayOnlyWhetherRecordsFollow)
{
    const std::string head = std::string(kDeclaration) + "<Root name=\"n\" level=\"1\" leaves=\"0\" count=\"";
    const std::string items =
        "<Item id=\"1\" label=\"a\" count=\"0\"/><Item id=\"2\" label=\"b\" count=\"0\"/>"
        "<Item id=\"3\" label=\"c\" count=\"0\"/>";
    struct Case {
        const char* count;
        bool withItems;
        size_t records;
    } cases[] = {
        {"0", true, 0}, {"1", true, 3}, {"5", true, 3}, {"-2", true, 0}, {"5", false, 0}, {"x", true, 0},
    };
    for (const Case& c : cases) {
        Owner owner;
        owner.m_items.resize(4);  // emptied first
        std::string text = head + c.count + "\">" + (c.withItems ? items : "") + "</Root>";
        EXPECT_EQ(Parse(owner, text), 0) << c.count;
        EXPECT_EQ(owner.m_items.size(), c.records) << c.count;
    }
    // A nested count of 0 skips the leaves that are there.
    Owner owner;
    ASSERT_EQ(Parse(owner,
                    "<Root name=\"\" level=\"0\" leaves=\"0\" count=\"1\"><Leaf v=\"1\"/>"
                    "<Item id=\"1\" label=\"\" count=\"0\"><Leaf v=\"1\"/></Item></Root>"),
              0);
    EXPECT_TRUE(owner.m_inner.m_leaves.empty());
    ASSERT_EQ(owner.m_items.size(), 1u);
    EXPECT_TRUE(owner.m_items[0].m_leaves.empty());
}

TEST(CFLXmlAttrForm, ReadFailures)
{
    struct Case {
        const char* what;
        std::string text;
        int32_t result;
        size_t records;  // kept from before the failure
    } cases[] = {
        {"no text", "", -1, 0},
        {"not XML", "<Root", -2, 0},
        {"other root", "<Other/>", -2, 0},
        {"root attribute missing", "<Root name=\"n\" leaves=\"0\" count=\"0\"/>", -2, 0},
        {"record attribute missing",
         "<Root name=\"n\" level=\"1\" leaves=\"0\" count=\"3\"><Item id=\"1\" label=\"a\" count=\"0\"/>"
         "<Item id=\"2\" count=\"0\"/><Item id=\"3\" label=\"c\" count=\"0\"/></Root>",
         -2, 1},
        {"nested attribute missing",
         "<Root name=\"n\" level=\"1\" leaves=\"0\" count=\"1\"><Item id=\"1\" label=\"a\" count=\"1\">"
         "<Leaf/></Item></Root>",
         -2, 0},
    };
    for (const Case& c : cases) {
        Owner owner;
        EXPECT_EQ(Parse(owner, c.text), c.result) << c.what;
        EXPECT_EQ(owner.m_items.size(), c.records) << c.what;
    }
    Owner owner;
    EXPECT_EQ(CFLXmlAttrFormParse(kForm, &owner, nullptr, 4), -1);
    EXPECT_EQ(CFLXmlAttrFormParse(kForm, &owner, "<Root/>", 0), -1);
}

TEST(CFLXmlAttrForm, ReadsEachFieldAtItsWidth)
{
    Owner owner;
    ASSERT_EQ(Parse(owner,
                    "<Root name=\"abcdefghij\" level=\"-2147483649\" leaves=\"0\" count=\"1\">"
                    "<Item id=\"-1\" label=\"long\" count=\"0\"/></Root>"),
              0);
    EXPECT_STREQ(owner.m_szName, "abcdefg");
    EXPECT_EQ(owner.m_inner.m_nLevel, INT32_MIN);  // the signed reader saturates
    ASSERT_EQ(owner.m_items.size(), 1u);
    EXPECT_EQ(owner.m_items[0].m_nId, 4294967295u);  // the unsigned reader wraps
    EXPECT_STREQ(owner.m_items[0].m_szLabel, "lon");

    // Only the first length bytes count.
    std::string text = "<Root name=\"n\" level=\"1\" leaves=\"0\" count=\"0\"/>";
    Owner cut;
    EXPECT_EQ(CFLXmlAttrFormParse(kForm, &cut, text.c_str(), text.size() - 3), -2);
}

// The heap body: the document and its zero, counted.
struct Body : CFLXmlAttrBody<Body> {
    char m_szName[8] = {};
    Inner m_inner;
    std::vector<Item> m_items;
    static const CFLXmlAttrForm kBodyForm;
};
const CFLXmlAttrList kBodyItems = CFLMakeXmlAttrList<&Body::m_items>("Item", kItemTable);
const CFLXmlAttr kBodyAttrs[] = {
    CFL_XML_ATTR(Body, "name", m_szName),
    CFL_XML_ATTR_LIST("count", kBodyItems),
};
const CFLXmlAttrForm Body::kBodyForm = CFLMakeXmlAttrForm("Root", kBodyAttrs);

TEST(CFLXmlAttrForm, HeapBodyCountsItsZero)
{
    Body body;
    EXPECT_EQ(body.GetBody(), nullptr);
    ASSERT_EQ(body.BuildBody(), 0);
    std::string expected = std::string(kDeclaration) + "<Root name=\"\" count=\"0\" />\n";
    ASSERT_EQ(body.GetBodyLen(), static_cast<int32_t>(expected.size() + 1));
    EXPECT_EQ(std::string(body.GetBody()), expected);

    Body read;
    EXPECT_EQ(read.ParseBody(body.GetBody(), body.GetBodyLen()), 0);
    EXPECT_EQ(read.ParseBody(body.GetBody(), 0), -1);
    EXPECT_EQ(read.ParseBody(body.GetBody(), -5), -1);
}

}  // namespace
