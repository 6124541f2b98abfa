// The module window, the loading window after the log-in and the settings row
// of the home page, each on its own.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

#include "AppTestSupport.h"
#include "gui/app/QHomeSetting.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QLoadProgressPane.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"

using namespace GXM;

TEST(ModuleWindow, ClosesOnlyWhenToldAndSizesEveryModule)
{
    apptest::ProgramDir dir;
    QSingleMainDlg window(false, nullptr);
    QSignalSpy closing(&window, &QSingleMainDlg::sgnCloseWindow);
    // The two have different size hints of their own, yet both must end up with the size the
    // window gives them.
    auto* pFirst = new QLabel;
    auto* pSecond = new QTextEdit;
    auto* pButton = new PixmapButtonEx("A", nullptr);
    // Refused calls must leave nothing behind: no tab, and pFirst still without a parent, so the
    // same widgets can be added properly just after.
    EXPECT_EQ(-1, window.AddModule(nullptr, pFirst, 0));
    EXPECT_EQ(-1, window.AddModule(pButton, nullptr, 0));
    EXPECT_EQ(-1, window.RemoveModule(nullptr, true, false));
    EXPECT_EQ(0, window.TabCount());
    EXPECT_EQ(nullptr, pFirst->parentWidget());
    ASSERT_EQ(0, window.AddModule(pButton, pFirst, 0));
    ASSERT_EQ(0, window.AddModule(new PixmapButtonEx("B", nullptr), pSecond, 1));
    window.resize(800, 600);
    window.show();
    // The window system may apply the size late, so the geometry is checked once it has arrived.
    ASSERT_TRUE(apptest::WaitFor([&] { return window.isVisible() && window.size() == QSize(800, 600); }));
    // Every module, shown or not, takes the window below the 66 px bar.
    EXPECT_EQ(QSize(800, 534), pFirst->size());
    EXPECT_EQ(QSize(800, 534), pSecond->size());
    auto* pBackground = window.findChild<QWidget*>("QSingleMainDlgBg");
    ASSERT_NE(nullptr, pBackground);
    // The background lies under the bar as well, so it has the full 600 and not 534.
    EXPECT_EQ(QRect(0, 0, 800, 600), pBackground->geometry());

    // A close from the window system and the bar's close both ask; only CloseWindow closes.
    window.close();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(1, closing.size());
    // The signal carries the window that asks, so a receiver can tell which one to close.
    EXPECT_EQ(&window, closing[0][0].value<QSingleMainDlg*>());
    emit window.GetToolBar()->sgnWantToClose();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(2, closing.size());
    window.CloseWindow();
    EXPECT_FALSE(window.isVisible());
    // CloseWindow does not ask again: the count stays at 2, so a receiver may call it in answer to
    // the signal.
    EXPECT_EQ(2, closing.size());
}

TEST(ModuleWindow, TitleIsTheInstallsNameAndVersion)
{
    apptest::ProgramDir dir;
    const QString strIni = QAppPaths::SettingsFile();
    // With no settings file both parts of the title fall back to their defaults, "KVA" and "3.0".
    QFile::remove(strIni);
    EXPECT_EQ(QString("KVA3.0"), QSingleMainDlg(true, nullptr).windowTitle());
    {
        // The block closes the settings before the next window is made, as each window reads its
        // title when constructed.
        QIniSettings ini(strIni);
        ini.WriteString("OEM", "app", "Acme");
    }
    // Each part falls back on its own: the name is now set, the version is still the default. The
    // constructor's first argument varies between the checks and must not change the title.
    EXPECT_EQ(QString("Acme3.0"), QSingleMainDlg(false, nullptr).windowTitle());
    {
        QIniSettings ini(strIni);
        ini.WriteString("OEM", "version", "7.1");
    }
    // The name written by the earlier block is still in the file, so both parts now come from it.
    EXPECT_EQ(QString("Acme7.1"), QSingleMainDlg(true, nullptr).windowTitle());
}

TEST(LoadProgressPane, ShowsTheTextAndFigureAndTheBarKeepsItsRange)
{
    apptest::ProgramDir dir;
    QLoadProgressPane pane;
    auto* pText = pane.findChild<QLabel*>("label");
    auto* pPercent = pane.findChild<QLabel*>("labelPercent");
    auto* pBar = pane.findChild<QProgressBar*>("progressBar");
    ASSERT_TRUE(pText && pPercent && pBar);
    EXPECT_EQ(QSize(581, 176), pane.size());
    EXPECT_EQ(QString("loading...."), pane.windowTitle());
    EXPECT_EQ(QString("loading...."), pText->text());
    EXPECT_TRUE(pPercent->text().isEmpty());
    // A QProgressBar left alone starts at -1, so the 0 has to be set by the pane.
    EXPECT_EQ(0, pBar->value());
    EXPECT_EQ(QRect(162, 120, 399, 16), pBar->geometry());
    pane.SetProgress(40, "Init Device");
    EXPECT_EQ(QString("Init Device"), pText->text());
    EXPECT_EQ(QString("40%"), pPercent->text());
    EXPECT_EQ(40, pBar->value());
    // Outside the bar's range: the figure says so, the bar stays where it was.
    pane.SetProgress(150, "more");
    EXPECT_EQ(QString("150%"), pPercent->text());
    EXPECT_EQ(40, pBar->value());
}

TEST(HomeTiles, TheSettingsRowStartsWithItsFirstAndLastTile)
{
    // The language moves the prompt's left edge: type 2 puts it at 70, types 0 and 1 at 63.
    struct Case {
        int nLanguage;
        int nDetailX;
    } cases[] = {{1, 63}, {2, 70}, {0, 63}};
    for (const Case& c : cases) {
        apptest::ProgramDir dir;
        {
            // Written and closed before the row is made, so the row finds the language in the
            // file.
            QIniSettings ini(QAppPaths::SettingsFile());
            ini.WriteInt("Language", "type", c.nLanguage);
        }
        QHomeSetting row;
        EXPECT_EQ(QString("QHomeSetting"), row.objectName());
        EXPECT_TRUE(row.IsTileEnabled(0));
        EXPECT_FALSE(row.IsTileEnabled(1));
        EXPECT_FALSE(row.IsTileEnabled(2));
        EXPECT_TRUE(row.IsTileEnabled(3));
        row.resize(500, 250);
        // The row has to be on screen for the check on tile 1 to mean anything, since a child of a
        // hidden parent is never visible.
        row.show();
        ASSERT_TRUE(apptest::WaitFor([&] { return row.isVisible(); }));
        // Tile 3 takes the place right after tile 0.
        EXPECT_EQ(QRect(42, 45, 92, 100), row.Button(0)->geometry());
        EXPECT_EQ(QRect(152, 45, 92, 100), row.Button(3)->geometry());
        EXPECT_FALSE(row.Button(1)->isVisible());
        auto* pDetail = row.findChild<QLabel*>("HomeMoudulePrompt");
        ASSERT_NE(nullptr, pDetail);
        // The prompt follows the row's size: 32 above the bottom gives y = 218, and 110 less than
        // the width gives 390. Only x depends on the language.
        EXPECT_EQ(QRect(c.nDetailX, 250 - 32, 500 - 110, 20), pDetail->geometry()) << c.nLanguage;
    }
}
