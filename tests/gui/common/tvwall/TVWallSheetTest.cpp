#include "TVWallScreenTest.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/tvwall/QCommonTitleDlg.h"
#include "gui/common/tvwall/QOpenWndTitleDlg.h"

namespace {

const char kScreenSheet[] = "QCommonScreenDlg { font-size: 11pt; }";
const char kTitleSheet[] = "QLabel#m_labelScreenName { color: @accent; }";
const char kWndTitleSheet[] = "QPushButton { border: none; }";

// Each folder's sheets reach the widgets built while it is the program's
// folder, though the sheets are read once: a folder without them leaves the
// default look, and the first folder still gives its own afterwards.
TEST(TVWallSheet, EachProgramFolderGivesItsOwnSheets)
{
    tvwalltest::LoadAbilities();
    guitest::ProgramDir skinned(false);
    skinned.WriteFile("skin/theme/QTVMatrixTaskCtrl/QCommonScreenDlg.qss", kScreenSheet);
    skinned.WriteFile("skin/theme/QTVMatrixTaskCtrl/QCommonTitleDlg.qss", kTitleSheet);
    skinned.WriteFile("skin/theme/QTVMatrixTaskCtrl/QOpenWndTitleDlg.qss", kWndTitleSheet);
    const QString strSkinned = skinned.Path();
    guitest::ProgramDir bare(false);
    const QString strBare = bare.Path();

    struct Case {
        const char* pszName;
        QString strDir;
        QString strScreen;
        QString strTitle;
        QString strWndTitle;
    };
    const QString strTitle = GXM::QSkinPalette::Fill(QString::fromLatin1(kTitleSheet));
    const Case cases[] = {
        {"skinned", strSkinned, kScreenSheet, strTitle, kWndTitleSheet},
        {"bare", strBare, QString(), QString(), QString()},
        {"skinned again", strSkinned, kScreenSheet, strTitle, kWndTitleSheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        GXM::QAppPaths::SetProgramDir(c.strDir);
        GXM::QCommonScreenDlg screen(GXM::WallPictureMode::EditTasks);
        GXM::QOpenWndTitleDlg title;
        EXPECT_EQ(screen.styleSheet(), c.strScreen);
        EXPECT_EQ(screen.TitleBar()->styleSheet(), c.strTitle);
        EXPECT_EQ(title.styleSheet(), c.strWndTitle);
    }
}

}  // namespace
