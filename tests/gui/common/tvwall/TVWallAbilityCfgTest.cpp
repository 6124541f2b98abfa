/*
 * Checks how the per-device-type screen abilities are read from settings text, looked up and
 * handed on to the matrix task component. The table-driven cases feed text straight to Parse and
 * query the result. Other tests go through Load with an ini file, including one whose content
 * changes between loads. The last test passes the parsed entries to a recording task component and
 * compares the calls it received. A lookup answers 0 for an open entry, 1 for a split entry and 2
 * when neither fits.
 */
#include "gui/common/tvwall/TVWallAbilityCfg.h"

#include "client/components/TVMatrixTask.h"

#include "../GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using GXM::TVWallAbilityCfg;

// One row holds the two settings texts, the device type and combined flag to ask for, and the
// expected answers. pszCounts is the expected count list joined by commas, empty when no entry
// fits.
struct AbilityCase {
    const char* pszName;
    const char* pszOpen;
    const char* pszSplit;
    int nDevType;
    int nCombined;
    int nAbility;
    const char* pszCounts;
};

// Entries are separated by # and their fields by $. An open entry is type, flag, limit and counts,
// as in 301$0$16$1,4; a split entry has no limit, as in 205$0$4,9. The rows cover precedence
// between the two texts as well as texts with too few fields.
const AbilityCase kAbilityCases[] = {
    {"open wins over split", "301$0$16$1,4,9,16", "301$0$4,9", 301, 0, 0, "1,4,9,16"},
    {"open for the other flag, split for this one", "301$1$36$1,4", "301$0$4,9", 301, 0, 1, "4,9"},
    {"last read comes first", "301$0$16$1,4#301$0$9$9", "", 301, 0, 0, "9"},
    {"combined flag 2 never matches", "301$2$16$1,4", "", 301, 1, 2, ""},
    {"three fields are too few for open", "205$0$4,9", "", 205, 0, 2, ""},
    {"three fields make a split entry", "", "205$0$4,9", 205, 0, 1, "4,9"},
    {"no entry for the type", "301$0$16$1,4", "", 101, 0, 2, ""},
    {"empty texts", "", "", 0, 0, 2, ""},
};

TEST(TVWallAbilityCfgTest, AbilityAndCountsByTypeAndFlag)
{
    for (const AbilityCase& c : kAbilityCases) {
        // A new object for each row keeps entries of an earlier row from answering a later lookup.
        TVWallAbilityCfg cfg;
        cfg.Parse(c.pszOpen, c.pszSplit, QString(), false);
        EXPECT_EQ(c.nAbility, cfg.GetScreenWndAbility(c.nDevType, uint8_t(c.nCombined))) << c.pszName;
        EXPECT_EQ(QString(c.pszCounts), cfg.GetScreenWndNumList(c.nDevType, uint8_t(c.nCombined)).join(','))
            << c.pszName;
    }
}

TEST(TVWallAbilityCfgTest, AddFrameTypes)
{
    TVWallAbilityCfg cfg;
    cfg.Parse(QString(), QString(), QString(), false);
    EXPECT_TRUE(cfg.IsAddFrameDevType(0));  // an empty text gives the single type 0
    EXPECT_FALSE(cfg.IsAddFrameDevType(301));
    // Parsing again replaces the earlier result: type 0, accepted after the empty text, has to be
    // gone now.
    cfg.Parse(QString(), QString(), "301#101", false);
    EXPECT_TRUE(cfg.IsAddFrameDevType(101));
    EXPECT_FALSE(cfg.IsAddFrameDevType(0));
}

TEST(TVWallAbilityCfgTest, ReadsTheIniFile)
{
    guitest::ProgramDir dir(false);
    dir.WriteFile("Localcfg.ini",
                  "[OpenWindows]\nDeviceConfig=\"301$0$16$1,4,9,16#301$1$36$1,4,9,16,36\"\n"
                  "[SpiteWindows]\nDeviceConfig=\"101$0$1,4,9,16\"\nNVDBigSrcCapBySub=true\n"
                  "[AddFrame]\nDeviceType=301\n");
    TVWallAbilityCfg cfg;
    cfg.Load(dir.File("Localcfg.ini"));
    EXPECT_EQ(0, cfg.GetScreenWndAbility(301, 1));
    EXPECT_EQ("1,4,9,16,36", cfg.GetScreenWndNumList(301, 1).join(','));
    EXPECT_EQ(1, cfg.GetScreenWndAbility(101, 0));
    EXPECT_TRUE(cfg.IsAddFrameDevType(301));
    EXPECT_FALSE(cfg.BigSrcCapBySub());  // "true" reads as 0

    // The rewritten file has no open entries, so the reload must also forget 301, which then
    // answers 2.
    dir.WriteFile("Localcfg.ini", "[SpiteWindows]\nNVDBigSrcCapBySub=1\n");
    cfg.Load(dir.File("Localcfg.ini"));
    EXPECT_TRUE(cfg.BigSrcCapBySub());
    EXPECT_EQ(2, cfg.GetScreenWndAbility(301, 0));

    // A file that does not exist must reset the flag set by the load before it, not leave it
    // standing.
    cfg.Load(dir.File("missing.ini"));
    EXPECT_EQ(2, cfg.GetScreenWndAbility(301, 0));
    EXPECT_FALSE(cfg.BigSrcCapBySub());
}

}  // namespace

namespace {

// The shipped settings give the decoders of the demo site what their screens need.
TEST(TVWallAbilityCfgTest, ShippedSettingsParse)
{
    GXM::TVWallAbilityCfg cfg;
    cfg.Load(QString(KVA_SOURCE_DIR) + "/gui/app/Localcfg.ini");
    EXPECT_EQ(0, cfg.GetScreenWndAbility(301, 0));
    EXPECT_TRUE(cfg.GetScreenWndNumList(301, 1).contains("36"));
    EXPECT_EQ(1, cfg.GetScreenWndAbility(101, 0));
    EXPECT_EQ(2, cfg.GetScreenWndAbility(0, 0));
    EXPECT_TRUE(cfg.IsAddFrameDevType(301));
    EXPECT_FALSE(cfg.BigSrcCapBySub());
}

}  // namespace

namespace {

// The real component, with what the options hand it written down.
class RecordingTask : public GXM::TVMatrixTask {
public:
    // Notes the call, then forwards it, so that the real component still decides the return value.
    int SetDecoderWndCount(int channelType, int windowCount, uint8_t combined) override
    {
        calls.push_back({channelType, windowCount, combined});
        return GXM::TVMatrixTask::SetDecoderWndCount(channelType, windowCount, combined);
    }
    // Only notes the value; the base class is not called here.
    void SetCompactSplit(bool on) override { compact.push_back(on); }

    struct Call {
        int nType, nLimit, nCombined;
    };
    std::vector<Call> calls;
    std::vector<bool> compact;
};

TEST(TVWallAbilityCfgTest, OptionsHandedToTheTaskComponent)
{
    GXM::TVWallAbilityCfg cfg;
    // The text order is 302, 301 combined, 301 single, while the calls must come as 301 with limit
    // 36, 301 with limit 16, then 302. Flag 2 of 302 is handed over as 1, although a lookup for
    // flag 1 does not match such an entry.
    cfg.Parse("302$2$9$1,4#301$1$36$1,4#301$0$16$1,4", "101$0$1,4", QString(), true);
    RecordingTask task;
    cfg.SetOpenWindowsCfgToTask(&task);
    cfg.SetBigSrcCapToTask(&task);
    // A null task must be tolerated and add nothing to the three calls and the one compact value.
    cfg.SetOpenWindowsCfgToTask(nullptr);
    cfg.SetBigSrcCapToTask(nullptr);
    // Ascending device type, split entries left out, any non-zero flag a combined screen.
    ASSERT_EQ(3u, task.calls.size());
    EXPECT_EQ(301, task.calls[0].nType);
    EXPECT_EQ(36, task.calls[0].nLimit);
    EXPECT_EQ(1, task.calls[0].nCombined);
    EXPECT_EQ(16, task.calls[1].nLimit);
    EXPECT_EQ(0, task.calls[1].nCombined);
    EXPECT_EQ(302, task.calls[2].nType);
    EXPECT_EQ(1, task.calls[2].nCombined);
    EXPECT_EQ(std::vector<bool>{true}, task.compact);
}

}  // namespace
