#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/CXmlDocument.h"
#include "wbl/doc/DTinyXml.h"

namespace {

// The text thrown by fn, or "" when it did not throw.
std::string Thrown(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::string& message) {
        return message;
    }
    return "";
}

TEST(CXmlDocument, WritesTheDocumentFormOfParams)
{
    CXmlDocument doc;
    doc.NewDoc("1.0", "UTF-8", "");
    doc.AddNode("Params");
    doc.SetAttrInt("count", -2);
    doc.SetItem("name", "a&b<c>\"d'");
    doc.SetItemUInt("n", 4294967295u);
    doc.SetItemInt64("big", -5000000000ll);
    doc.AddNode("Child");
    doc.LeaveNode();
    doc.LeaveNode();
    std::string text;
    doc.SaveString(text);
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<Params count=\"-2\">\n"
              "  <name>a&amp;b&lt;c&gt;&quot;d&apos;</name>\n"
              "  <n>4294967295</n>\n"
              "  <big>-5000000000</big>\n"
              "  <Child />\n"
              "</Params>\n");
}

TEST(CXmlDocument, ReadsBackWhatItWrote)
{
    CXmlDocument out;
    out.NewDoc("1.0", "UTF-8", "");
    out.AddNode("Params");
    out.AddNode("List");
    for (int i = 0; i < 3; ++i) {
        out.AddNode("Item");
        out.SetAttr("name", ("n&" + std::to_string(i)).c_str());
        out.SetItemInt("id", i);
        out.LeaveNode();
    }
    std::string text;
    out.SaveString(text);

    CXmlDocument in;
    in.LoadString(text.c_str());
    in.EnterNode("Params");
    in.EnterNode("List");
    in.EnterNode("Item");
    int i = 0;
    do {
        EXPECT_EQ(in.GetAttr("name"), "n&" + std::to_string(i));
        EXPECT_EQ(in.GetItemInt("id"), i);
        ++i;
    } while (in.NextNode("Item"));
    EXPECT_EQ(i, 3);
    in.LeaveNode();
    in.LeaveNode();
    EXPECT_TRUE(in.HasNode("List"));
}

TEST(CXmlDocument, CursorEdgeCases)
{
    CXmlDocument doc;
    doc.LoadString("<body><a>12abc</a><e></e><t>text</t></body>");
    doc.EnterNode("body");  // at document level: nothing pushed
    EXPECT_EQ(doc.GetItemInt("a"), 12);
    EXPECT_EQ(doc.GetItem("e"), "");
    EXPECT_EQ(Thrown([&] { doc.GetItemInt("e"); }), "NONE firstChild found for item=e");
    EXPECT_EQ(doc.GetItemInt64("e"), 0);
    char small[3];
    doc.GetItemText("t", small, sizeof(small));
    EXPECT_STREQ(small, "te");
    doc.SetItem("t", "new");
    EXPECT_EQ(doc.GetItem("t"), "new");
    doc.SetItem("e", "filled");
    EXPECT_EQ(doc.GetItem("e"), "filled");
    std::string text;
    doc.SaveString(text);
    EXPECT_EQ(text.find("<t>"), text.rfind("<t>"));  // replaced, not added
    doc.LeaveNode();
    EXPECT_EQ(Thrown([&] { doc.LeaveNode(); }), "node stack is empty");
}

TEST(CXmlDocument, ErrorTexts)
{
    CXmlDocument closed;
    CXmlDocument open;
    open.NewDoc("1.0", "UTF-8", "");
    CXmlDocument loaded;
    loaded.LoadString("<body x=\"1\"><i>1</i></body>");
    loaded.EnterNode("body");

    struct Case {
        std::function<void()> fn;
        const char* message;
    } cases[] = {
        {[&] {
             std::string s;
             closed.SaveString(s);
         },
         "xml doc is not opened"},
        {[&] { closed.EnterNode("a"); }, "xml doc is not opened"},
        {[&] { open.NewDoc("1.0", "UTF-8", ""); }, "xml doc is already opened"},
        {[&] { open.LoadString("<a/>"); }, "xml doc is already opened"},
        {[&] {
             CXmlDocument d;
             d.LoadString("<a>");
         },
         "loadString parse failed"},
        {[&] {
             CXmlDocument d;
             d.LoadString("");
         },
         "loadString parse failed"},
        {[&] {
             CXmlDocument d;
             d.LoadString(nullptr);
         },
         "loadString parse failed"},
        {[&] { open.EnterNode(nullptr); }, "nodeName is NULL"},
        {[&] { open.NextNode(nullptr); }, "nodeName is NULL"},
        {[&] { open.HasNode(nullptr); }, "nodeName is NULL"},
        {[&] { open.AddNode(nullptr); }, "item name is NULL"},
        {[&] { open.EnterNode("zz"); }, "zz not found"},
        {[&] { open.NextNode("zz"); }, "current node is NULL when found next which name=zz"},
        {[&] { open.HasAttr("x"); }, "current node is NULL when hasAttr,attr=x"},
        {[&] { open.GetAttr("x"); }, "current node is NULL when getAttrValue,attr=x"},
        {[&] { open.SetAttr("x", "1"); }, "current node is NULL when setAttrValue,attr=x"},
        {[&] { open.GetItem("x"); }, "current node is NULL when get string value,item=x"},
        {[&] { open.GetItemInt("x"); }, "current node is NULL when get int value,item=x"},
        {[&] { open.GetItemUInt("x"); }, "current node is NULL when get int value,item=x"},
        {[&] { open.SetItem("x", "1"); }, "current node is NULL when set_string,item=x"},
        {[&] { loaded.GetAttr("y"); }, "could not found attr,item=y"},
        {[&] { loaded.GetItem("y"); }, "not found item =y"},
        {[&] { loaded.GetItemInt("y"); }, "not found item =y"},
        {[&] { loaded.SetItem("y", nullptr); }, "item value is NULL"},
        {[&] { loaded.SetAttr("y", nullptr); }, "item value is NULL"},
        {[&] { loaded.GetItemText("i", nullptr, 4); }, "item value is NULL"},
        {[&] { loaded.GetItem(nullptr); }, "item name is NULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Thrown(c.fn), c.message);
    EXPECT_TRUE(loaded.HasAttr("x"));
    EXPECT_EQ(loaded.GetAttrUInt("x"), 1u);
}

TEST(CXmlDocument, SaveRefusesTextsAboveTenMebibytes)
{
    CXmlDocument doc;
    doc.NewDoc("1.0", "UTF-8", "");
    doc.AddNode("Params");
    doc.SetItem("big", std::string(CXmlDocument::kMaxSavedLength, 'x').c_str());
    std::string text;
    EXPECT_EQ(Thrown([&] { doc.SaveString(text); }), "saveString failed");
    EXPECT_TRUE(text.empty());

    CXmlDocument fits;
    fits.NewDoc("1.0", "UTF-8", "");
    fits.AddNode("Params");
    fits.SetItem("big", std::string(CXmlDocument::kMaxSavedLength - 200, 'x').c_str());
    fits.SaveString(text);
    EXPECT_LE(text.size(), CXmlDocument::kMaxSavedLength);
}

}  // namespace

TEST(CXmlDocument, AUtf8LeadByteAtTheEndNeverReadsPastTheText)
{
    // What follows the terminating zero is another message's bytes; a parser
    // that stepped over the zero would find the closing tags there.
    static const char memory[] = "<?xml version=\"1.0\"?><a>x\xc3\0<b>seen</b></a>";
    static const char lead4[] = "<?xml version=\"1.0\"?><a>x\xf0\0\0\0<b>seen</b></a>";
    for (const char* text : {memory, lead4}) {
        TiXmlDocument raw;
        wbl::DTinyXml::Parse(raw, text, strlen(text));
        EXPECT_TRUE(raw.Error());
        CXmlDocument doc;
        EXPECT_THROW(doc.LoadString(text), std::string);
    }
}
