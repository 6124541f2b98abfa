// The home page lays its three rows, the log-in panel and the bottom label out
// by its own size.
#include <QLabel>
#include <QPushButton>

#include "AppTestSupport.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/common/PixmapButtonEx.h"

using namespace GXM;

namespace {

TEST(HomePage, RowsAndPanelFollowThePageSize)
{
    struct Case {
        QSize page;
        int nPanel;
        int nText;
        QKVAHomePage::Geometry want;
    } cases[] = {
        // Rows of (900 - 105) / 3 = 265; the panel right of the basic row.
        {{1280, 900},
         0,
         0,
         {QRect(34, 25, 1000, 265), QRect(1037, 25, 208, 265), QRect(34, 295, 1212, 265),
          QRect(34, 565, 1212, 265), QRect(638, 875, 3, 25)}},
        // 105 high: rows of height 0, the label still at the bottom edge.
        {{1280, 105},
         0,
         0,
         {QRect(34, 25, 1000, 0), QRect(1037, 25, 208, 0), QRect(34, 30, 1212, 0), QRect(34, 35, 1212, 0),
          QRect(638, 80, 3, 25)}},
        // A panel whose texts need 250: the basic row gives it the room.
        {{1280, 900},
         250,
         40,
         {QRect(34, 25, 958, 265), QRect(995, 25, 250, 265), QRect(34, 295, 1212, 265),
          QRect(34, 565, 1212, 265), QRect(618, 875, 43, 25)}},
    };
    for (const Case& c : cases) {
        const QKVAHomePage::Geometry got = QKVAHomePage::PlaceRows(c.page, c.nPanel, c.nText);
        const std::string at = std::to_string(c.page.width()) + "x" + std::to_string(c.page.height());
        EXPECT_EQ(c.want.basic, got.basic) << at;
        EXPECT_EQ(c.want.loginInfo, got.loginInfo) << at;
        EXPECT_EQ(c.want.extended, got.extended) << at;
        EXPECT_EQ(c.want.setting, got.setting) << at;
        EXPECT_EQ(c.want.bottom, got.bottom) << at;
    }
}

TEST(HomePage, ResizePlacesTheRowsAndTheBottomLabel)
{
    apptest::ProgramDir dir;
    QKVAHomePage page;
    page.EnableAllTiles();
    page.resize(1280, 900);
    page.show();
    const int nPanel = qMax(208, page.LoginInfo()->minimumSizeHint().width());
    EXPECT_EQ(QRect(34, 25, 1280 - 72 - nPanel, 265), page.Basic()->geometry());
    EXPECT_EQ(QRect(1245 - nPanel, 25, nPanel, qMax(265, page.LoginInfo()->minimumHeight())),
              page.LoginInfo()->geometry());
    EXPECT_EQ(QRect(34, 295, 1212, 265), page.Extended()->geometry());
    EXPECT_EQ(QRect(34, 565, 1212, 265), page.Setting()->geometry());
    QLabel* pBottom = page.findChild<QLabel*>("TarselLogFontStyle");
    ASSERT_NE(nullptr, pBottom);
    EXPECT_EQ(pBottom, page.BottomLabel());
    EXPECT_TRUE(pBottom->text().isEmpty());
    EXPECT_EQ(QRect(638, 875, 3, 25), pBottom->geometry());
    EXPECT_TRUE(page.Basic()->Button(1)->isVisible());

    // Too low for any tile: the rows are 0 high and show none; nothing breaks.
    page.resize(1280, 105);
    EXPECT_EQ(0, page.Basic()->height());
    EXPECT_EQ(QRect(34, 30, 1212, 0), page.Extended()->geometry());
    for (QHomeTileRow* pRow : {page.Basic(), page.Extended(), page.Setting()})
        for (int i = 0; i < pRow->Count(); ++i)
            EXPECT_FALSE(pRow->Button(i)->isVisible()) << pRow->objectName().toStdString() << " " << i;
    EXPECT_EQ(QRect(638, 80, 3, 25), pBottom->geometry());
}

}  // namespace
