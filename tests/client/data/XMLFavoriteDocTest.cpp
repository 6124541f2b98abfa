/*
 * Checks the favourites document from outside: trees are built through the Add calls, saved as
 * text, into a caller's buffer or to a file, then loaded again and walked. Saving and loading are
 * checked against each other, so the text a document writes must reproduce itself after a round
 * trip. First and Next move a cursor kept in the document or directory, so a walk starts with
 * First. The remaining tests feed in faulty, overlong, deeply nested and cut-off input and pin
 * down the result code, the error text and which nodes survive.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "client/data/ToolKit/XMLFavoriteDoc.h"
#include "support/GuardedText.h"
#include "support/Process.h"

using namespace RWSdkToolKit;

namespace {

// The save's result is dropped here, so a failed save shows up only as text that does not match.
std::string Text(XMLFavoriteDoc& doc)
{
    std::string text;
    doc.SaveToString(text);
    return text;
}

}  // namespace

TEST(XMLFavoriteDoc, WritesTheFormatAndReadsItBack)
{
    XMLFavoriteDoc doc;
    EXPECT_EQ(nullptr, doc.AddDirectory(nullptr, 1, nullptr));
    XMLDirectory* dir = doc.AddDirectory("Front door", 1, "d1");
    ASSERT_NE(nullptr, dir);
    dir->AddFavorite("cam & co", 2, "DEV1$1$0$3", 44, 3);
    dir->AddDirectory("inner", 1, nullptr)->AddFavorite("deep", 2, "DEV2$1$0$1", 45, 1);
    doc.AddFavorite("top cam", 2, "DEV3$1$0$2", 46, 2);
    // Added last but put at the front: it has to come before "Front door" both in the text and in
    // the walk after loading.
    doc.AddDirectoryFront("first", 1, nullptr);

    std::string text = Text(doc);
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")) << text;
    EXPECT_NE(std::string::npos, text.find("<favorite name=\"cam &amp; co\" xmltype=\"2\" id=\"DEV1$1$0$3\" "
                                           "favtype=\"44\" chlnum=\"3\" />"));
    EXPECT_NE(std::string::npos, text.find("<favorite name=\"first\" xmltype=\"1\" id=\"\" />"));
    EXPECT_LT(text.find("first"), text.find("Front door"));

    std::string path = testing::TempDir() + "/fav-" + std::to_string(getpid()) + ".xml";
    ASSERT_EQ(0, doc.SaveFile(path.c_str()));
    // A parser independent of the class judges the file; xmllint exits with 0 only for well-formed
    // XML.
    EXPECT_EQ(0, system(("xmllint --noout '" + path + "'").c_str()));
    XMLFavoriteDoc back;
    ASSERT_EQ(0, back.LoadFile(path.c_str()));
    // Comparing the whole text covers names, ids, order and nesting at once, including "&amp;"
    // read back as "&" and escaped again on saving.
    EXPECT_EQ(text, Text(back));
    XMLHistoryBase* node = back.First();
    ASSERT_NE(nullptr, node);
    EXPECT_STREQ("first", node->m_szName);
    node = back.Next();
    // The cast is unchecked and relies on the order above: the second top node is the directory
    // "Front door".
    auto* front = static_cast<XMLDirectory*>(node);
    auto* fav = static_cast<XMLFavorite*>(front->First());
    EXPECT_STREQ("DEV1$1$0$3", fav->m_szChannelId);
    EXPECT_EQ(front, fav->m_pParent);
    EXPECT_EQ(44, fav->m_nFavType);
    EXPECT_EQ(-101, back.SaveFile(nullptr));
    EXPECT_EQ(-101, back.LoadFile(nullptr));
    EXPECT_EQ(-102, back.LoadFile("/nonexistent.xml"));
    EXPECT_STREQ("Load File Failed", back.GetErrorText());
    remove(path.c_str());
}

TEST(XMLFavoriteDoc, ReadingFailures)
{
    // One faulty input with the load's result, the error text and the number of top nodes left
    // afterwards.
    struct Row {
        const char* text;
        int result;
        const char* error;
        size_t topNodes;
    } rows[] = {
        {"<history/>", 0, "", 0},
        {"<history><a></b></history>", -102, "Document Parse Data Failed, Maybe Invalid XML Format", 0},
        {"<other/>", -201, "Not Found Root Node", 0},
        {R"(<history><favorite name="a" xmltype="1"/><favorite name="c" xmltype="2" id="x" chlnum="1"/><favorite name="d" xmltype="1"/></history>)",
         -202, "Not Found Attribute=[favtype]", 1},
        {R"(<history><favorite xmltype="1"/></history>)", -202, "Not Found Attribute=[name]", 0},
        {R"(<history><favorite name="a" xmltype="1"><favorite name="ok" xmltype="2" id="i" favtype="44" chlnum="0"/><favorite name="bad" xmltype="2"/><favorite name="lost" xmltype="1"/></favorite><skip/><favorite name="b" xmltype="1"/></history>)",
         0, "Not Found Attribute=[favtype]", 2},
    };
    // In the fourth row "a" is kept, "c" lacks favtype and ends the load with -202, so "d" is not
    // read: one top node. In the last row the fault lies inside directory "a": the load still
    // gives 0 with the error text set, and "b" is read after the unknown element, which makes two.
    for (const Row& r : rows) {
        XMLFavoriteDoc doc;
        // An earlier node that would be counted below if a load, failed or not, left the old
        // content in place.
        doc.AddDirectory("old", 1, nullptr);
        EXPECT_EQ(r.result, doc.LoadFromText(r.text)) << r.text;
        EXPECT_STREQ(r.error, doc.GetErrorText()) << r.text;
        size_t n = 0;
        for (XMLHistoryBase* node = doc.First(); node; node = doc.Next())
            ++n;
        EXPECT_EQ(r.topNodes, n) << r.text;
    }
    XMLFavoriteDoc doc;
    doc.LoadFromText(rows[5].text);
    auto* dir = static_cast<XMLDirectory*>(doc.First());
    ASSERT_NE(nullptr, dir->First());
    // "ok" was read before the faulty "bad", and "lost" after it is dropped.
    EXPECT_EQ(nullptr, dir->Next()) << "a faulty child ends its directory";
    EXPECT_EQ(-101, doc.LoadFromText(nullptr));
}

TEST(XMLFavoriteDoc, TextBufferAndCutFields)
{
    XMLFavoriteDoc doc;
    std::string longName(300, 'n');
    // 62 + 3 = 65 bytes. The expected 62 shows that the character is dropped whole, not split.
    std::string longId = std::string(62, 'i') + "\xe4\xb8\xad";  // a 3-byte character across the end
    doc.AddFavorite(longName.c_str(), 2, longId.c_str(), 44, 0);
    auto* fav = static_cast<XMLFavorite*>(doc.First());
    EXPECT_EQ(255u, strlen(fav->m_szName));
    EXPECT_EQ(std::string(62, 'i'), fav->m_szChannelId) << "cut before the character, terminated";

    std::vector<char> buffer(64, 'x');
    // Starts at a wrong value so that the reset to 0 on failure can be seen.
    size_t length = 99;
    EXPECT_EQ(-102, doc.SaveToText(buffer.data(), buffer.size(), length));
    EXPECT_EQ(0u, length);
    EXPECT_EQ('\0', buffer[0]) << "nothing cut is handed on";
    buffer.assign(4096, 'x');
    EXPECT_EQ(0, doc.SaveToText(buffer.data(), buffer.size(), length));
    // The length leaves out the terminator, just as a string's size does.
    EXPECT_EQ(Text(doc).size(), length);
    EXPECT_EQ(-101, doc.SaveToText(nullptr, 10, length));

    XMLFavoriteDoc empty;
    EXPECT_NE(std::string::npos, Text(empty).find("<history />"));
}

TEST(XMLFavoriteDoc, DeepNestingIsBounded)
{
    std::string text = "<history>";
    for (int i = 0; i < 2000; ++i)
        text += "<favorite name=\"d\" xmltype=\"1\">";
    for (int i = 0; i < 2000; ++i)
        text += "</favorite>";
    text += "</history>";
    XMLFavoriteDoc doc;
    // Levels beyond the limit are dropped without failing the load: 2000 go in, 256 remain.
    EXPECT_EQ(0, doc.LoadFromText(text.c_str()));
    int depth = 0;
    // Each node here is a directory, which makes the downcast valid; the walk follows the first
    // child down to an empty level.
    for (XMLHistoryBase* node = doc.First(); node; node = static_cast<XMLDirectory*>(node)->First())
        ++depth;
    EXPECT_EQ(256, depth);
}

TEST(XMLFavoriteDoc, ADocumentEndingInsideACharacterIsRefusedWithoutReadingPastIt)
{
    kva_test::TempDir dir;
    // The cuts leave one byte of a four-byte character, two of a three-byte one and one of a
    // two-byte one, in element text and in an attribute value.
    for (const char* cut : {"<a>\xf0", "<history><favorite name=\"\xe4\xb8", "<history>\xc3"}) {
        kva_test::GuardedText text(cut);
        ASSERT_NE(nullptr, text.c_str());
        XMLFavoriteDoc doc;
        EXPECT_EQ(-102, doc.LoadFromText(text.c_str())) << cut;
        const std::string path = dir.File("favorite.xml");
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before LoadFile opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << cut;
        EXPECT_EQ(-102, doc.LoadFile(path.c_str())) << cut;
    }
}
