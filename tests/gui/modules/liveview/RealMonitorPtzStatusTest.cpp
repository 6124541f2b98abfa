// The PTZ status slots of the live-view page: pointer-mode codes (from its PTZ
// panel or given directly) become the live grid's marks, which the cells show
// as mouse PTZ (first mark: the wheel zooms) and rectangle selection (second
// mark: a drag selects a range).
#include "PageFixture.h"

#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

using page_test::PageTest;

class PtzStatus : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
        Open(0, "DEV1$1$0$0");
        Open(1, "DEV1$1$0$0");
        Open(2, "DEV2$1$0$0");
        Grid()->SelectWnd(3);
    }
    void Open(int n, const QString& strChannel) { page_test::Open(*m_pPage, n, strChannel); }
    bool WheelSteers(int n) { return page_test::Wheel(Grid(), n).first == 1; }
    bool DragSelects(int n) { return page_test::DragSelects(Grid(), n); }
    // The marks the cells of DEV1's camera 0 (cells 0 and 1) and of DEV2's (cell 2) show.
    std::string Shown()
    {
        std::string text;
        for (int n = 0; n < 3; ++n)
            text +=
                std::string(n == 0 ? "" : " ") + (WheelSteers(n) ? "1" : "-") + (DragSelects(n) ? "2" : "-");
        return text;
    }
};

TEST_F(PtzStatus, TheChannelCodesMarkEveryCellOfTheChannelAndKeepTheTwoMarksApart)
{
    const struct {
        int nType;
        const char* pszShown;
    } rows[] = {
        {1, "1- 1- --"}, {3, "-2 -2 --"}, {1, "1- 1- --"}, {2, "-- -- --"},
        {3, "-2 -2 --"}, {5, "-2 -2 --"}, {4, "-- -- --"}, {2, "-- -- --"},
    };
    for (const auto& row : rows) {
        m_pPage->OnPtzStatusEx(row.nType, -1, "DEV1$1$0$0");
        EXPECT_EQ(Shown(), row.pszShown) << row.nType;
        EXPECT_EQ(Grid()->IsChannelMarked1("DEV1$1$0$0"), row.pszShown[0] == '1') << row.nType;
        EXPECT_EQ(Grid()->IsChannelMarked2("DEV1$1$0$0"), row.pszShown[1] == '2') << row.nType;
    }
}

TEST_F(PtzStatus, TheCellCodesMarkOneCellAndThePanelsCodesReachThePage)
{
    const struct {
        int nType;
        int nWnd;
        const char* pszShown;
    } rows[] = {
        {1, 2, "-- -- 1-"}, {3, 2, "-- -- 1-"}, {2, 2, "-- -- --"},
        {1, 1, "-- 1- --"}, {0, 1, "-- 1- --"}, {2, 1, "-- -- --"},
    };
    for (const auto& row : rows) {
        m_pPage->OnPtzStatus(row.nType, row.nWnd);
        EXPECT_EQ(Shown(), row.pszShown) << row.nType << " " << row.nWnd;
    }
    Grid()->SelectWnd(3);
    m_pPage->OnPtzStatus(1, -1);
    EXPECT_TRUE(WheelSteers(3)) << "-1 is the focused cell";
    m_pPage->OnPtzStatus(2, 3);

    // The PTZ panel's pointer-mode signal is connected to the page.
    GXM::QPtzCtrl* pPanel = m_pPage->PtzCtrl();
    emit pPanel->sgnPtzStatusEx(3, -1, "DEV2$1$0$0");
    EXPECT_EQ(Shown(), "-- -- -2");
    emit pPanel->sgnPtzStatusEx(4, -1, "DEV2$1$0$0");
    EXPECT_EQ(Shown(), "-- -- --");
}

}  // namespace
