#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "client/components/CCruiseConfig.h"
#include "support/GuardedText.h"

using namespace GXM;

namespace {
const char kDoc[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<CruiseConfig>\n"
    "\t<Cruise id=\"1\" name=\"gate &amp; yard\" pointId=\"2\">\n"
    "\t\t<PrePoint id=\"1\" code=\"5\" stay=\"10\" />\n"
    "\t\t<PrePoint id=\"2\" code=\"7\" stay=\"3\" />\n"
    "\t</Cruise>\n"
    "\t<Cruise id=\"2\" name=\"\xe5\x8c\x97\xe9\x97\xa8\" pointId=\"0\" />\n"
    "</CruiseConfig>\n";

std::string Print(const CCruiseConfig& model, int size = 7168, int* result = nullptr)
{
    std::vector<char> buffer(size);
    int length = -1;
    int ret = model.ToText(buffer.data(), size, length);
    if (result)
        *result = ret;
    return ret == 0 ? std::string(buffer.data(), length) : std::string();
}

bool XmllintAccepts(const std::string& text)
{
    char path[] = "/tmp/cruiseXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return false;
    FILE* f = fdopen(fd, "w");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    int rc = system((std::string("xmllint --noout ") + path + " 2>/dev/null").c_str());
    remove(path);
    return rc == 0;
}
}  // namespace

TEST(CCruiseConfig, ReadsAndPrintsTheDocumentByteForByte)
{
    CCruiseConfig model;
    ASSERT_EQ(0, model.ParseText(kDoc));
    ASSERT_EQ(2u, model.CruiseCount());
    CCruise* first = model.FindCruise(1);
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("gate & yard", first->Name());
    EXPECT_EQ(4, first->LastPointId()) << "pointId 2 plus the two points read";
    // Reading advances the counter; the document written back carries it.
    std::string printed = Print(model);
    std::string expected = kDoc;
    expected.replace(expected.find("pointId=\"2\""), 11, "pointId=\"4\"");
    EXPECT_EQ(expected, printed);
    EXPECT_TRUE(XmllintAccepts(printed));

    // A model that was written reads back to the same text.
    CCruiseConfig again;
    ASSERT_EQ(0, again.ParseText(printed.c_str()));
    for (CCruise* c = again.FirstCruise(); c; c = again.NextCruise())
        c->SetLastPointId(c->LastPointId() - static_cast<int>(c->PointCount()));
    EXPECT_EQ(printed, Print(again));
}

TEST(CCruiseConfig, ReaderResults)
{
    struct Case {
        const char* text;
        int result;
        size_t cruises;
    } cases[] = {
        {"", -101, 0},
        {"<CruiseConfig>", -101, 0},
        {"<Other/>", -201, 0},
        {"<CruiseConfig/>", 0, 0},
        {"<CruiseConfig><Cruise id=\"1\" name=\"a\" pointId=\"0\"/><Cruise id=\"2\" "
         "name=\"b\"/></CruiseConfig>",
         -202, 1},
        {"<CruiseConfig><Cruise id=\"1\" name=\"a\" pointId=\"0\"><PrePoint id=\"1\" code=\"2\"/></Cruise>"
         "</CruiseConfig>",
         -202, 1},
        {"<CruiseConfig><Cruise id=\"x\" name=\"a\" pointId=\"0\"><Other/></Cruise></CruiseConfig>", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCruiseConfig model;
        model.AddCruise(9, "kept unless the text parses");
        EXPECT_EQ(c.result, model.ParseText(c.text));
        if (c.result != -101)
            EXPECT_EQ(c.cruises, model.CruiseCount());
        else
            EXPECT_EQ(1u, model.CruiseCount());
    }
    EXPECT_EQ(-101, CCruiseConfig().ParseText(nullptr));
}

TEST(CCruiseConfig, ATextEndingInsideACharacterIsRefusedWithoutReadingPastIt)
{
    for (const char* cut : {"<a>\xf0", "<CruiseConfig><Cruise name=\"\xe4\xb8", "<CruiseConfig>\xc3"}) {
        kva_test::GuardedText text(cut);
        ASSERT_NE(nullptr, text.c_str());
        CCruiseConfig model;
        EXPECT_EQ(-101, model.ParseText(text.c_str())) << cut;
    }
}

TEST(CCruiseConfig, ModelOperations)
{
    CCruiseConfig model;
    EXPECT_EQ(nullptr, model.AddCruise(1, nullptr));
    CCruise* a = model.AddCruise(2, "first");
    model.AddCruise(2, "second");
    EXPECT_EQ(a, model.FindCruise(2));
    EXPECT_EQ(0, model.RemoveCruise(2));
    EXPECT_STREQ("second", model.FindCruise(2)->Name());
    EXPECT_EQ(-1, model.RemoveCruise(3));

    CCruise* long_name = model.AddCruise(4, std::string(40, 'n').c_str());
    EXPECT_EQ(std::string(31, 'n'), long_name->Name());
    for (int i = 0; i < 3; ++i)
        long_name->AddPrePoint(i + 10, 1);
    EXPECT_EQ(3, long_name->LastPointId());
    EXPECT_EQ(1, long_name->FirstPoint()->id);
    EXPECT_EQ(2, long_name->NextPoint()->id);

    CCruise* one = model.AddCruise(5, "one");
    EXPECT_EQ(nullptr, one->NextRunPoint());
    CCruisePoint* p = one->AddPrePoint(1, 1);
    EXPECT_EQ(p, one->FirstRunPoint());
    EXPECT_EQ(p, one->NextRunPoint());
    EXPECT_EQ(p, one->NextRunPoint());
}

TEST(CCruiseConfig, PrintThatDoesNotFitFails)
{
    CCruiseConfig model;
    CCruise* c = model.AddCruise(1, "big");
    for (int i = 0; i < 200; ++i)
        c->AddPrePoint(i, 5);
    int result = 0;
    EXPECT_EQ("", Print(model, 7168, &result));
    EXPECT_EQ(-102, result);
    EXPECT_FALSE(Print(model, 64 * 1024).empty());
    int length = 0;
    EXPECT_EQ(-101, model.ToText(nullptr, 10, length));
}
