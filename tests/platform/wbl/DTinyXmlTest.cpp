/*
 * Checks the wrapper that parses TinyXML documents from a counted text or a file, mainly with
 * input that is cut short or is not valid UTF-8. Each parse fills a fresh TiXmlDocument, whose
 * elements and error state are then inspected. Bad bytes in the middle of a text are expected to
 * be replaced and parsing to go on, while a text that ends inside a character is expected to fail.
 */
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
    // The encoding decides how the parser steps over bytes, so every cut text is tried under all
    // three.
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
    // Ten bytes cover "<a>", the three-byte character and "</a>", so the b element lies just
    // outside the given length.
    ASSERT_TRUE(DTinyXml::Parse(doc, text.c_str(), 10, TIXML_ENCODING_UTF8));
    EXPECT_STREQ("\xe4\xb8\xad", doc.FirstChildElement("a")->GetText());
    EXPECT_EQ(nullptr, doc.FirstChildElement("b"));
    TiXmlDocument none;
    EXPECT_FALSE(DTinyXml::Parse(none, nullptr, 5));
    TiXmlDocument zero;
    // The 8 bytes are "<a/>", a zero and "<b>". The unclosed b after the zero must cause neither
    // an element nor an error.
    EXPECT_TRUE(DTinyXml::Parse(zero, std::string("<a/>\0<b>", 8))) << "a zero ends the text";
    EXPECT_EQ(nullptr, zero.FirstChildElement("b"));
}

TEST(DTinyXml, LoadsAFileWithItsLineEndsMadeNewlines)
{
    kva_test::TempDir dir;
    // Both a carriage return with a newline and a lone carriage return become one newline. A null
    // value marks the rows that fail to parse and have no attribute to compare.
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
        if (r.value) {
            EXPECT_STREQ(r.value, doc.FirstChildElement("a")->Attribute("v"));
        }
    }
    TiXmlDocument missing;
    EXPECT_FALSE(DTinyXml::LoadFile(missing, dir.File("missing.xml")));
    EXPECT_EQ(TiXmlBase::TIXML_ERROR_OPENING_FILE, missing.ErrorId());
}

// Read as UTF-8, a broken character is one U+FFFD and never takes the markup
// after it as text: the value prints and reads back the same.
TEST(DTinyXml, BrokenCharactersReadAsReplacementsAndKeepTheMarkupAfterThem)
{
    // Each byte that cannot be part of a valid character gives one replacement: the surrogate
    // \xed\xa0\x80 gives three, and \xf4\x90\x80\x80, beyond U+10FFFF, gives four. In the first
    // row the lead byte announces four bytes, yet the reference after it must still be read as
    // "A". That expected text is split in two because a hex escape would otherwise take the A as a
    // further digit.
    const struct {
        const char* pszValue;
        const char* pszRead;
    } rows[] = {
        {"\xf0&#x41;",
         "\xef\xbf\xbd"
         "A"},
        {"\xe4&amp;", "\xef\xbf\xbd&"},
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xf4\x90\x80\x80x", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdx"},
        {"\x80\xff", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xe4\xb8\xad\xf0\x9f\x98\x80", "\xe4\xb8\xad\xf0\x9f\x98\x80"},
    };
    for (const auto& row : rows) {
        const std::string text = std::string("<a n=\"") + row.pszValue + "\" m=\"1\"/>";
        TiXmlDocument doc;
        ASSERT_TRUE(DTinyXml::Parse(doc, text, TIXML_ENCODING_UTF8)) << text;
        const TiXmlElement* a = doc.RootElement();
        ASSERT_NE(nullptr, a);
        EXPECT_STREQ(row.pszRead, a->Attribute("n")) << text;
        // The second attribute is found only if the broken character did not swallow the closing
        // quote.
        EXPECT_STREQ("1", a->Attribute("m")) << text;
        TiXmlPrinter printer;
        // Printing and parsing again must give the same value, so the replacements have to be
        // written out as valid text.
        doc.Accept(&printer);
        TiXmlDocument again;
        ASSERT_TRUE(DTinyXml::Parse(again, std::string(printer.CStr()), TIXML_ENCODING_UTF8));
        EXPECT_STREQ(row.pszRead, again.RootElement()->Attribute("n")) << text;
    }
}
