// The program-wide constants: node-type bit sets, direction tangents, the
// people-counting captions and the cell button names.
#include <gtest/gtest.h>

#include <cmath>

#include "gui/common/QGlobalObjects.h"
#include "gui/common/TreeItemType.h"

using namespace GXM;

namespace {

// Node type k is a single bit in three 32-bit words: word k / 32, bit k % 32. Type 48 is therefore
// bit 16 of word 1, which is 0x10000.
TEST(GlobalObjects, SingleBitNodeTypes)
{
    const struct {
        int k;
        uint32_t w0, w1, w2;
    } cases[] = {
        {0, 1u, 0, 0},        {2, 4u, 0, 0},           {31, 0x80000000u, 0, 0}, {32, 0, 1u, 0},
        {48, 0, 0x10000u, 0}, {63, 0, 0x80000000u, 0}, {64, 0, 0, 1u},          {69, 0, 0, 0x20u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        const TreeItemType& t = kTreeItemTypes[c.k];
        EXPECT_EQ(c.w0, t.words[0]);
        EXPECT_EQ(c.w1, t.words[1]);
        EXPECT_EQ(c.w2, t.words[2]);
        EXPECT_TRUE(t.Has(c.k));
        // For 31 and 63 the neighbouring type lies in the next word, so this also catches a bit
        // that spills over the word border.
        EXPECT_FALSE(t.Has(c.k + 1));
    }
    for (int k = 0; k < kTreeItemTypeCount; ++k)
        EXPECT_EQ(TreeItemType::Bit(k), kTreeItemTypes[k]) << k;
    // Out of range: empty, never a shift past the word.
    EXPECT_TRUE(TreeItemType::Bit(-1).IsEmpty());
    // Three words hold bits 0 to 95, which makes 96 the first index out of range.
    EXPECT_TRUE(TreeItemType::Bit(96).IsEmpty());
    EXPECT_FALSE(kTreeItemTypes[5].Has(200));
    // A filter joined from bits, as the channel chooser builds it.
    const TreeItemType filter = kTreeItemTypes[0] | kTreeItemTypes[1] | kTreeItemTypes[2] |
                                kTreeItemTypes[6] | kTreeItemTypes[10] | kTreeItemTypes[22] |
                                kTreeItemTypes[48];
    // The filter includes type 48 in the second word but not type 9, so a match must look beyond
    // the first word and still be exact.
    EXPECT_TRUE(filter.Intersects(kTreeItemTypes[48]));
    EXPECT_FALSE(filter.Intersects(kTreeItemTypes[9]));
}

TEST(GlobalObjects, DirectionTangentsAndCaptions)
{
    // The tangents of 22.5 and 67.5 degrees are the square root of 2 minus 1 and plus 1.
    EXPECT_NEAR(0.41421356, g_dTan22_5, 1e-6);
    EXPECT_NEAR(2.41421356, g_dTan67_5, 1e-5);
    EXPECT_NE(std::tan(M_PI * 0.125), g_dTan22_5);  // from the stored pi, not the exact one

    const PeopleCountCaptions& captions = DefaultPeopleCountCaptions();
    EXPECT_EQ(32, captions.nFontFactor);
    EXPECT_EQ(48, captions.nOutY);
    EXPECT_EQ(QString::fromUtf8("进入人数:"), captions.strIn);
    EXPECT_EQ(QString::fromUtf8("出去人数:"), captions.strOut);
    EXPECT_EQ(QColor(0, 255, 255), captions.colour);
    // The height is the picture's divided by the font factor: 1920 / 32 = 60. For 200 that would
    // be 6, so the lower limit of 10 applies, as it does for 0.
    EXPECT_EQ(60, captions.FontHeight(1920));
    EXPECT_EQ(10, captions.FontHeight(200));
    EXPECT_EQ(10, captions.FontHeight(0));
}

TEST(GlobalObjects, CellButtonNames)
{
    // Each constant's text must equal its own identifier, for the playback buttons here and the
    // live ones below.
    const QString playback[] = {BTN_BACK, BTN_TAG_MGR, BTN_TAG, BTN_DOWNLOAD, BTN_PIC, BTN_CLOSE};
    const char* const playbackNames[] = {"BTN_BACK",     "BTN_TAG_MGR", "BTN_TAG",
                                         "BTN_DOWNLOAD", "BTN_PIC",     "BTN_CLOSE"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(QString(playbackNames[i]), playback[i]);
    const QString live[] = {BTN_VIDEOSEISE, BTN_VOICE, BTN_TALK,      BTN_RECORD,
                            BTN_PIC,        BTN_CLOSE, BTN_QUICKPLAY, BTN_PAUSETASK};
    const char* const liveNames[] = {"BTN_VIDEOSEISE", "BTN_VOICE", "BTN_TALK",      "BTN_RECORD",
                                     "BTN_PIC",        "BTN_CLOSE", "BTN_QUICKPLAY", "BTN_PAUSETASK"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(QString(liveNames[i]), live[i]);
}

}  // namespace
