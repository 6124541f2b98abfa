#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GuardedText.h"
#include "support/Process.h"
#include "wbl/doc/DTinyXml.h"

using wbl::DTinyXml;

namespace {

// Texts ending inside a character: TinyXML steps over the lead byte whole.
const char* const kCutTexts[] = {
    "<a>\xc3",
    "<a>\xe4\xb8",
    "<a>\xf0",
    "<a>\xf0\x9f\x98",
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>x\xf0",
    "<a b=\"\xf0",
    "<a>\xef\xbb",
    "\xef\xbb\xbf<a>\xf0",
    "<\xf0",
    "<a><!--\xf0",
    "<a>&\xf0",
};

}  // namespace

TEST(DTinyXml, ATextEndingInsideACharacterNeverReadsPastItsEnd)
{
    for (TiXmlEncoding encoding : {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_UTF8, TIXML_ENCODING_LEGACY}) {
        for (const char* cut : kCutTexts) {
            kva_test::GuardedText text(cut);
            ASSERT_NE(nullptr, text.c_str());
            TiXmlDocument doc;
            EXPECT_FALSE(DTinyXml::Parse(doc, text.c_str(), strlen(cut), encoding)) << cut;
            EXPECT_TRUE(doc.Error());
        }
    }
}

TEST(DTinyXml, ParsesTheGivenLengthOnly)
{
    const std::string text = "<a>\xe4\xb8\xad</a><b/>";
    TiXmlDocument doc;
    ASSERT_TRUE(DTinyXml::Parse(doc, text.c_str(), 10, TIXML_ENCODING_UTF8));
    EXPECT_STREQ("\xe4\xb8\xad", doc.FirstChildElement("a")->GetText());
    EXPECT_EQ(nullptr, doc.FirstChildElement("b"));
    TiXmlDocument none;
    EXPECT_FALSE(DTinyXml::Parse(none, nullptr, 5));
    TiXmlDocument zero;
    EXPECT_TRUE(DTinyXml::Parse(zero, std::string("<a/>\0<b>", 8))) << "a zero ends the text";
    EXPECT_EQ(nullptr, zero.FirstChildElement("b"));
}

TEST(DTinyXml, LoadsAFileWithItsLineEndsMadeNewlines)
{
    kva_test::TempDir dir;
    struct Row {
        const char* bytes;
        bool parsed;
        const char* value;
    } rows[] = {
        {"<a v=\"1\r\n2\r3\"/>", true, "1\n2\n3"},
        {"<a v=\"x\"/>\r\n", true, "x"},
        {"<a v=\"\xf0", false, nullptr},
        {"", false, nullptr},
    };
    for (const Row& r : rows) {
        const std::string path = dir.File("doc.xml");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << r.bytes;
        TiXmlDocument doc;
        ASSERT_EQ(r.parsed, DTinyXml::LoadFile(doc, path, TIXML_ENCODING_UTF8)) << r.bytes;
        if (r.value)
            EXPECT_STREQ(r.value, doc.FirstChildElement("a")->Attribute("v"));
    }
    TiXmlDocument missing;
    EXPECT_FALSE(DTinyXml::LoadFile(missing, dir.File("missing.xml")));
    EXPECT_EQ(TiXmlBase::TIXML_ERROR_OPENING_FILE, missing.ErrorId());
}
