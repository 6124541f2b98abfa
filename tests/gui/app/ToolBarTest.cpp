// The module windows and their tab bars: overflow into the menu, removing and
// selecting tabs, reordering, instance numbers, detached windows and the
// closing questions.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/IPageServices.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/support/TestPageServices.h"

using namespace GXM;

namespace {

// Modules of different classes: one instance of each may be open.
QWidget* MakeModule(int n)
{
    switch (n % 10) {
        case 0:
            return new QLabel;
        case 1:
            return new QFrame;
        case 2:
            return new QLineEdit;
        case 3:
            return new QTextEdit;
        case 4:
            return new QListWidget;
        case 5:
            return new QTreeWidget;
        case 6:
            return new QTableWidget;
        case 7:
            return new QPlainTextEdit;
        case 8:
            return new QSpinBox;
        default:
            return new QCheckBox;
    }
}

PixmapButtonEx* Tab(const QString& strText)
{
    auto* pButton = new PixmapButtonEx(strText, nullptr);
    pButton->setObjectName("BTN_TOOLBAR_" + strText.toUpper());
    return pButton;
}

class ToolBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pHome = new QKVAHomePage;
        m_pMain = m_container.AddModule(Tab("Home"), m_pHome);
        ASSERT_NE(nullptr, m_pMain);
        AttachPageServices(m_pMain, m_services);
        m_pMain->resize(1024, 700);
        m_pMain->show();
        m_pBar = m_pMain->GetToolBar();
        ASSERT_EQ(1024, m_pBar->width());
    }
    void TearDown() override { delete m_pMain; }
    QWidget* Add(int n, int nIndex = 1000)
    {
        QWidget* pModule = MakeModule(n);
        EXPECT_EQ(0, m_container.AddTab(m_pMain, Tab(QString("T%1").arg(n)), pModule, nIndex));
        return pModule;
    }
    QStringList Texts() const
    {
        QStringList out;
        for (int i = 0; i < m_pBar->Count(); ++i)
            out << m_pBar->Button(i)->FullText() + (m_pBar->Button(i)->isHidden() ? "*" : "");
        return out;
    }

    QContainManager m_container;
    QKVAHomePage* m_pHome = nullptr;
    QSingleMainDlg* m_pMain = nullptr;
    QKVAToolBar* m_pBar = nullptr;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
};

TEST_F(ToolBar, TabsOverflowIntoTheMenu)
{
    EXPECT_EQ(nullptr, m_pBar->Button(0)->findChild<QWidget*>("BTN_TOOLBAR_TOP_CLOSE"));
    EXPECT_EQ(215, m_pBar->EntryX(0));
    for (int n = 1; n <= 6; ++n)
        Add(n);
    EXPECT_TRUE(m_pBar->DropButton()->isHidden());
    EXPECT_EQ(215 + 96 * 6, m_pBar->EntryX(6));
    // The eighth tab does not fit a 1024 px bar.
    Add(7);
    EXPECT_EQ(QStringList({"Home", "T1", "T2", "T3", "T4", "T5", "T6", "T7*"}), Texts());
    EXPECT_FALSE(m_pBar->DropButton()->isHidden());
    EXPECT_EQ(887, m_pBar->DropButton()->x());
    ASSERT_EQ(1, m_pBar->Menu()->actions().size());
    EXPECT_EQ(QString("T7"), m_pBar->Menu()->actions()[0]->text());
    // A new tab at index 0 goes second, after the home tab, and is current.
    QWidget* pFront = Add(8, 0);
    EXPECT_EQ(QStringList({"Home", "T8", "T1", "T2", "T3", "T4", "T5", "T6*", "T7*"}), Texts());
    EXPECT_EQ(pFront, m_pBar->CurrentModule());
    EXPECT_TRUE(pFront->isVisible());
    EXPECT_FALSE(m_pHome->isVisible());
    EXPECT_NE(nullptr, m_pBar->Button(1)->findChild<QWidget*>("BTN_TOOLBAR_TOP_CLOSE"));

    // Removing a visible tab brings back exactly one from the menu, the first.
    EXPECT_EQ(8, m_container.RemoveTab(m_pMain, m_pBar->Button(2), m_pBar->Module(2), true, false));
    EXPECT_EQ(QStringList({"Home", "T8", "T2", "T3", "T4", "T5", "T6", "T7*"}), Texts());
    EXPECT_EQ(215 + 96 * 6, m_pBar->EntryX(6));
    EXPECT_EQ(1, m_pBar->Menu()->actions().size());
    EXPECT_EQ(pFront, m_pBar->CurrentModule());  // a non-current tab leaves the current one

    // Choosing the menu's tab moves it to the front and makes it current.
    m_pBar->ChooseMenuAction(m_pBar->Menu()->actions()[0]);
    EXPECT_EQ(QStringList({"Home", "T7", "T8", "T2", "T3", "T4", "T5", "T6*"}), Texts());
    EXPECT_EQ(QString("T7"), m_pBar->CurrentButton()->FullText());

    // Removing the current last visible tab makes its right neighbour, or the new last, current.
    m_pBar->SelectByWidget(m_pBar->Module(7));  // from the menu: to the front
    EXPECT_EQ(QString("T6"), m_pBar->CurrentButton()->FullText());
    EXPECT_EQ(1, m_pBar->IndexOfButton(m_pBar->CurrentButton())) << Texts().join(' ').toStdString();
    EXPECT_EQ(QStringList({"Home", "T6", "T7", "T8", "T2", "T3", "T4", "T5*"}), Texts());
    // Closing the current tab: the one coming into its place is current.
    m_pBar->SelectByWidget(m_pBar->Module(6));
    m_pBar->CloseCurrentTab();
    EXPECT_EQ(QStringList({"Home", "T6", "T7", "T8", "T2", "T3", "T5"}), Texts());
    EXPECT_EQ(QString("T5"), m_pBar->CurrentButton()->FullText());
    // Closing the current last tab: its left neighbour.
    m_pBar->CloseCurrentTab();
    EXPECT_EQ(QString("T3"), m_pBar->CurrentButton()->FullText());
    EXPECT_TRUE(m_pBar->DropButton()->isHidden());
}

TEST_F(ToolBar, ReorderKeepsTheHomeTabFirst)
{
    Add(1);
    Add(2);
    // T2 dragged left past half of T1's slot: they swap.
    m_pBar->SetPressX(500);
    m_pBar->MoveButtonInBar(2, 500 - 60);
    EXPECT_EQ(QStringList({"Home", "T2", "T1"}), Texts());
    // Nothing goes in front of the home tab, and the home tab never moves.
    m_pBar->SetPressX(500);
    m_pBar->MoveButtonInBar(1, 500 - 90);
    EXPECT_EQ(QStringList({"Home", "T2", "T1"}), Texts());
    const int nHomeX = m_pBar->Button(0)->x();
    m_pBar->MoveButtonInBar(0, 900);
    EXPECT_EQ(nHomeX, m_pBar->Button(0)->x());
    // A drop at the far left lands after the home tab.
    EXPECT_EQ(1, m_pBar->DropSlotAt(0));
    EXPECT_EQ(3, m_pBar->DropSlotAt(900));
}

TEST_F(ToolBar, ATabIsAsWideAsItsText)
{
    Add(1);
    const QString strLong = "Local settings and a longer name";
    auto* pWide = Tab(strLong);
    ASSERT_EQ(0, m_container.AddTab(m_pMain, pWide, MakeModule(2), 1000));
    Add(3);
    const int nWide = pWide->width();
    // The whole text is shown, the designed width the least.
    EXPECT_GT(nWide, QKVAToolBar::kSlotWidth);
    EXPECT_GE(nWide, pWide->fontMetrics().horizontalAdvance(strLong) + 1);
    EXPECT_EQ(strLong, pWide->text());
    EXPECT_TRUE(pWide->toolTip().isEmpty());
    EXPECT_EQ(96, m_pBar->Button(1)->width());
    EXPECT_EQ(215 + 96 * 2, m_pBar->EntryX(2));
    EXPECT_EQ(215 + 96 * 2 + nWide, m_pBar->EntryX(3));
    EXPECT_EQ(m_pBar->EntryX(3), m_pBar->Button(3)->x());

    // Dragged right past half of the narrow neighbour, the wide tab swaps with it; each keeps its width
    // and the narrow one now ends where the wide one begins.
    m_pBar->SetPressX(500);
    m_pBar->MoveButtonInBar(2, 500 + 60);
    EXPECT_EQ(QStringList({"Home", "T1", "T3", strLong}), Texts());
    EXPECT_EQ(215 + 96 * 2, m_pBar->EntryX(2));
    EXPECT_EQ(215 + 96 * 3, m_pBar->EntryX(3));
    emit pWide->sgnReleased();
    EXPECT_EQ(215 + 96 * 3, pWide->x());
    EXPECT_EQ(nWide, pWide->width());
    // A drop lands before the wide tab only left of its middle.
    EXPECT_EQ(3, m_pBar->DropSlotAt(215 + 96 * 3 + nWide / 2 - 2));
    EXPECT_EQ(4, m_pBar->DropSlotAt(215 + 96 * 3 + nWide / 2 + 2));

    // Put in front of a full bar, the wide tab pushes out as many tabs as it needs; the shown ones stay
    // the first, the menu keeps the order of the others.
    QWidget* pWideModule = m_pBar->Module(3);
    ASSERT_EQ(3, m_container.RemoveTab(m_pMain, pWide, pWideModule, false, false));
    for (int n = 4; n <= 8; ++n)
        Add(n);
    ASSERT_EQ(1, m_pBar->Menu()->actions().size());
    ASSERT_EQ(0, m_container.AddTab(m_pMain, pWide, pWideModule, 1));
    const QStringList texts = Texts();
    const int nShown =
        int(std::count_if(texts.begin(), texts.end(), [](const QString& s) { return !s.endsWith('*'); }));
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(i >= nShown, texts[i].endsWith('*')) << texts.join(' ').toStdString();
    EXPECT_EQ(strLong, texts[1]);
    const int nEnd = m_pBar->EntryX(nShown - 1) + m_pBar->Button(nShown - 1)->width();
    const int nRight = m_pBar->width() - QKVAToolBar::kRightReserve;
    EXPECT_LE(nEnd, nRight);
    EXPECT_GT(nEnd + QKVAToolBar::TabWidth(m_pBar->Button(nShown)), nRight);
    EXPECT_GE(m_pBar->Menu()->actions().size(), 3);  // two or more pushed out, and T8
    EXPECT_EQ(nEnd, m_pBar->DropButton()->x());
    QStringList menu;
    for (QAction* pAction : m_pBar->Menu()->actions())
        menu << pAction->text() + "*";
    EXPECT_EQ(texts.mid(nShown), menu);
}

TEST_F(ToolBar, LiveViewInstancesAreNumbered)
{
    const QString strClass = "QLabel";
    m_container.RegisterClass(strClass, 4);
    QList<QWidget*> views;
    for (int i = 0; i < 4; ++i) {
        views << new QLabel;
        ASSERT_EQ(0, m_container.AddTab(m_pMain, Tab("Live"), views.last(), 1000));
    }
    EXPECT_EQ(QStringList({"Home", "Live(1)", "Live(2)", "Live(3)", "Live(4)"}), Texts());
    EXPECT_EQ(1, m_container.IsModuleFull(strClass));
    EXPECT_EQ(-1, m_container.NextModuleInstance(strClass));
    // A fifth asked for brings the leftmost live view forward.
    ASSERT_EQ(0, m_container.ShowModuleByWidget(views[2]));
    ASSERT_EQ(0, m_container.ShowModuleByClassName(strClass));
    EXPECT_EQ(QString("Live(1)"), m_pBar->CurrentButton()->FullText());
    auto fifth = std::make_unique<QLabel>();
    auto* pFifthTab = Tab("Live");
    EXPECT_EQ(-1, m_container.AddTab(m_pMain, pFifthTab, fifth.get(), 1000));
    delete pFifthTab;
    // Closing the second for good frees its number for the next.
    ASSERT_EQ(4, m_container.RemoveTab(m_pMain, m_pBar->Button(2), views[1], true, false));
    EXPECT_EQ(2, m_container.NextModuleInstance(strClass));
    EXPECT_EQ(0, m_container.AddTab(m_pMain, Tab("Live"), fifth.release(), 1000));
    EXPECT_EQ(QString("Live(2)"), m_pBar->Button(m_pBar->Count() - 1)->FullText());

    // Any other class: one tab, its text unchanged.
    auto* pOther = new QFrame;
    ASSERT_EQ(0, m_container.AddTab(m_pMain, Tab("Frame"), pOther, 1000));
    EXPECT_EQ(QString("Frame"), m_pBar->CurrentButton()->FullText());
    EXPECT_EQ(0, m_container.NextModuleInstance("QWidget"));
    auto second = std::make_unique<QFrame>();
    auto* pSecondTab = Tab("Frame");
    EXPECT_EQ(-1, m_container.AddTab(m_pMain, pSecondTab, second.get(), 1000));
    delete pSecondTab;
    // Null and unknown arguments change nothing.
    EXPECT_EQ(-1, m_container.AddTab(nullptr, Tab("x"), pOther, 0) + 0);
    EXPECT_EQ(-1, m_container.RemoveTab(m_pMain, nullptr, pOther, true, false));
    EXPECT_EQ(-1, m_container.IsModuleFull(QString()));
}

TEST_F(ToolBar, ADetachedWindowClosesWithoutAQuestionAndKeepsItsModules)
{
    QStringList closed;
    QContainManager::Hooks hooks;
    hooks.moduleClosed = [&](const QString& strClass, QWidget*) { closed << strClass; };
    m_container.SetHooks(hooks);
    QWidget* pModule = MakeModule(3);
    QSingleMainDlg* pDetached = m_container.AddModule(Tab("Text"), pModule);
    ASSERT_NE(nullptr, pDetached);
    EXPECT_EQ(m_pMain, pDetached->parentWidget());
    EXPECT_TRUE(pDetached->isVisible());
    EXPECT_EQ(nullptr, pDetached->GetToolBar()->findChild<QPushButton*>("BTN_LOCK"));
    EXPECT_NE(nullptr, pDetached->GetToolBar()->findChild<QPushButton*>("BTN_BACK"));
    EXPECT_EQ(1, m_container.ShowModuleByWidget(pModule) + 1);
    const int nAsked = m_services->Questions().size();
    QPointer<QSingleMainDlg> watch(pDetached);
    emit pDetached->GetToolBar()->sgnWantToClose();
    EXPECT_EQ(nAsked, m_services->Questions().size()) << m_services->AskedTexts().toStdString();
    EXPECT_EQ(QStringList({"QTextEdit"}), closed);
    EXPECT_EQ(m_pMain, pModule->parentWidget());
    EXPECT_FALSE(pModule->isVisible());
    EXPECT_EQ(1, m_container.Windows().size());
    ASSERT_TRUE(apptest::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watch.isNull();
    }));
    // Its class is free again.
    EXPECT_EQ(0, m_container.IsModuleFull("QTextEdit"));
}

TEST_F(ToolBar, BackToTheMainWindow)
{
    QWidget* pModule = MakeModule(4);
    QSingleMainDlg* pDetached = m_container.AddModule(Tab("List"), pModule);
    ASSERT_NE(nullptr, pDetached);
    QPointer<QSingleMainDlg> watch(pDetached);
    pDetached->GetToolBar()->OnBtnBack2Home();
    EXPECT_EQ(1, m_pBar->IndexOfModule(pModule));
    EXPECT_EQ(pModule, m_pBar->CurrentModule());
    EXPECT_EQ(m_pMain, pModule->parentWidget());
    // The emptied window closed.
    EXPECT_EQ(1, m_container.Windows().size());
    ASSERT_TRUE(apptest::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watch.isNull();
    }));
}

// Help opens the shipped guide of the language set, through the desktop's
// opener (a stand-in on PATH that notes what it was given).
TEST(ToolBarHelp, OpensTheGuideOfTheLanguage)
{
    apptest::ProgramDir dir;
    QTemporaryDir bin;
    const QString strNoted = bin.path() + "/opened";
    {
        QFile opener(bin.path() + "/xdg-open");
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(QString("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(strNoted).toUtf8());
        opener.close();
        opener.setPermissions(opener.permissions() | QFile::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);
    QDir().mkpath(dir.User().ConfigFolder());

    QContainManager container;
    QSingleMainDlg* pMain = container.AddModule(Tab("Home"), new QKVAHomePage);
    ASSERT_NE(nullptr, pMain);
    auto* pHelp = pMain->GetToolBar()->findChild<QPushButton*>("BTN_HELP");
    ASSERT_NE(nullptr, pHelp);

    struct Case {
        const char* type;
        const char* file;  // empty: nothing opened
    };
    const Case cases[] = {{"2", "/Help/Language_en/KVAClient_help.pdf"},
                          {"1", "/Help/Language_zh/KVAClient_help.pdf"},
                          {"0", "/Help/Language_zh/KVAClient_help.pdf"},
                          {"7", ""},
                          // Opened after the unknown type: one that type started would be noted first.
                          {"2", "/Help/Language_en/KVAClient_help.pdf"}};
    const auto opened = [&] {
        QStringList lines;
        for (const QByteArray& line : apptest::ReadFile(strNoted).split('\n'))
            if (!line.isEmpty())
                lines << QString::fromUtf8(line);
        return lines;
    };
    QStringList expected;
    for (const Case& c : cases) {
        // Set as the client sets it: a rewrite of the same size within the file's
        // timestamp tick would leave the settings' shared cache unaware of it.
        GXM::QIniSettings(GXM::QAppPaths::SettingsFile()).WriteString("Language", "type", c.type);
        ASSERT_TRUE(dir.ReadConfig("Localcfg.ini").contains(QByteArray("type=") + c.type));
        pHelp->click();
        if (*c.file) {
            const QString strPath = dir.Path() + c.file;
            expected << strPath;
            const QByteArray pdf = apptest::ReadFile(strPath);
            EXPECT_TRUE(pdf.startsWith("%PDF-")) << c.file << " is shipped as a PDF";
            EXPECT_GT(pdf.size(), 4000) << c.file;
        }
        EXPECT_TRUE(apptest::WaitFor([&] { return opened().size() >= expected.size(); }))
            << "language type " << c.type << "; opened " << opened().join('|').toStdString();
    }
    EXPECT_EQ(expected, opened());
    EXPECT_NE(apptest::ReadFile(expected[0]), apptest::ReadFile(expected[1])) << "one guide per language";
    qputenv("PATH", oldPath);
    delete pMain;
}

TEST(ContainManager, ClosingQuestionsOfTheMainWindow)
{
    const struct {
        const char* pszName;
        bool bFavourites;
        bool bDownloading;
        bool bRestart;
        int nCancelAt;  // the question answered with cancel, 0 for none
        int nQuestions;
        bool bClosed;
        bool bSaved;
    } cases[] = {
        {"plain exit", false, false, false, 0, 1, true, false},
        {"exit cancelled", false, false, false, 1, 1, false, false},
        {"restart asks nothing", false, false, true, 0, 0, true, false},
        {"favourites then exit", true, false, false, 0, 2, true, true},
        {"favourites not saved, exit", true, false, false, 1, 2, true, false},
        {"download only, not the exit question", false, true, false, 0, 1, true, false},
        {"download cancelled", true, true, false, 2, 2, false, true},
        {"restart with a download", false, true, true, 0, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        QContainManager container;
        bool bSaved = false;
        bool bReleased = false;
        QContainManager::Hooks hooks;
        hooks.isFavoriteChanged = [&] { return c.bFavourites; };
        hooks.saveFavorites = [&] { bSaved = true; };
        hooks.isDownloading = [&] { return c.bDownloading; };
        hooks.isRestartRequested = [&] { return c.bRestart; };
        hooks.releaseModules = [&] { bReleased = true; };
        container.SetHooks(hooks);
        QSingleMainDlg* pMain = container.AddModule(Tab("Home"), new QKVAHomePage);
        QPointer<QSingleMainDlg> watch(pMain);
        ASSERT_NE(nullptr, pMain);
        pMain->show();
        auto pServices = guitest::TestPageServices::Make();
        AttachPageServices(pMain, pServices);
        for (int n = 1; n <= c.nQuestions; ++n)
            pServices->Answer(n == c.nCancelAt ? GXM::Answer::Cancel : GXM::Answer::Ok);
        // The window system's close goes through the same questions.
        pMain->close();
        EXPECT_EQ(c.nQuestions, pServices->Questions().size()) << pServices->AskedTexts().toStdString();
        for (const auto& question : pServices->Questions())
            EXPECT_EQ(GXM::Buttons::OkCancel, question.buttons) << question.strText.toStdString();
        EXPECT_EQ(c.bClosed, container.Windows().isEmpty());
        EXPECT_EQ(c.bClosed, bReleased);
        EXPECT_EQ(c.bSaved, bSaved);
        if (c.bClosed) {
            EXPECT_FALSE(pMain->isVisible());
            ASSERT_TRUE(apptest::WaitFor([&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return watch.isNull();
            }));
        } else {
            EXPECT_TRUE(pMain->isVisible());
            delete pMain;
        }
    }
}

}  // namespace

// A real pointer on the X server (xdotool) drags a tab out of the bar into a
// window of its own, then from that window back onto the main window's bar.
class ToolBarPointer : public ToolBar {
protected:
    // Runs one pointer script; a drag still open after 40 s is cancelled, so
    // that a lost release never keeps the drag's own loop running.
    bool RunPointer(const QStringList& script, const std::function<bool()>& done)
    {
        QProcess xdo;
        xdo.start("xdotool", script);
        if (!xdo.waitForStarted(30000))
            return false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            QProcess::execute("xdotool", {"key", "Escape", "mouseup", "1"});
        });
        watchdog.start(40000);
        const bool bDone =
            apptest::WaitFor([&] { return xdo.state() == QProcess::NotRunning && done(); }, 60000);
        watchdog.stop();
        return bDone && xdo.exitCode() == 0;
    }
    static QStringList DragScript(const QPoint& from, const QList<QPoint>& path)
    {
        QStringList script = {
            "mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.3", "mousedown",
            "1"};
        for (const QPoint& at : path)
            script << "sleep"
                   << "0.2"
                   << "mousemove" << QString::number(at.x()) << QString::number(at.y());
        script << "sleep"
               << "0.3"
               << "mouseup"
               << "1";
        return script;
    }
};

TEST_F(ToolBarPointer, ATabDraggedOutGetsItsOwnWindowAndComesBack)
{
    if (!g_bHaveX || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "no X server or no xdotool";
    m_pMain->move(0, 0);
    QWidget* pModule = Add(3);
    QWidget* pOther = Add(4);
    ASSERT_TRUE(apptest::WaitFor([&] { return m_pMain->isVisible() && m_pBar->Button(1)->isVisible(); }));
    m_pMain->activateWindow();
    const QPoint tab = m_pBar->Button(1)->mapToGlobal(m_pBar->Button(1)->rect().center());
    const QPoint away(tab.x() + 60, tab.y() + 300);

    ASSERT_TRUE(RunPointer(DragScript(tab, {{tab.x(), tab.y() + 5}, {tab.x() + 20, tab.y() + 120}, away}),
                           [&] { return m_container.Windows().size() == 2; }));
    QSingleMainDlg* pDetached = m_container.Windows().value(1);
    ASSERT_NE(nullptr, pDetached);
    EXPECT_EQ(pModule, pDetached->CurrentModule());
    EXPECT_EQ(QStringList({"Home", "T4"}), Texts());
    EXPECT_EQ(pOther, m_pBar->CurrentModule());
    ASSERT_TRUE(apptest::WaitFor([&] { return pDetached->isVisible(); }));
    apptest::GrabScreen("toolbar-drag-out");

    // Its tab dropped on the main bar past the last tab lands at the end.
    QKVAToolBar* pDetachedBar = pDetached->GetToolBar();
    ASSERT_TRUE(
        apptest::WaitFor([&] { return pDetachedBar->Button(0) && pDetachedBar->Button(0)->isVisible(); }));
    const QPoint detachedTab = pDetachedBar->Button(0)->mapToGlobal(pDetachedBar->Button(0)->rect().center());
    const QPoint onBar = m_pBar->mapToGlobal(
        QPoint(m_pBar->Button(m_pBar->Count() - 1)->geometry().right() + 40, m_pBar->height() / 2));
    QPointer<QSingleMainDlg> watch(pDetached);
    ASSERT_TRUE(RunPointer(DragScript(detachedTab, {{detachedTab.x(), detachedTab.y() + 5},
                                                    {detachedTab.x(), detachedTab.y() + 120},
                                                    {onBar.x(), onBar.y() + 40},
                                                    onBar}),
                           [&] { return m_container.Windows().size() == 1; }));
    EXPECT_EQ(QStringList({"Home", "T4", "T3"}), Texts());
    EXPECT_EQ(m_pMain, pModule->parentWidget());
    ASSERT_TRUE(apptest::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watch.isNull();
    }));
}
