// The sweep of every page, tab and dialog the home tiles reach, in Chinese and
// in English: the demo platform (the simulator program with the demo site, as
// scripts/run starts it) serves the shell, which logs in as admin; each tile's
// page is opened and each of its tabs and stacked pages shown, then each dialog
// of the table below; every shown text must be whole in its widget and stand
// out of its background (SweepCheck says how each is measured).
#include <QApplication>
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeView>

#include <signal.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../AppTestSupport.h"
#include "SweepCheck.h"
#include "SweepDialogs.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/TestPageServices.h"
#include "support/Process.h"

using namespace GXM;

namespace {

const std::string kDemo = std::string(KVA_SOURCE_DIR) + "/platformsim/demo";

struct Language {
    const char* pszName;
    const char* pszFolder;
    const char* pszSite;  // the demo's names
    int nType;            // Localcfg.ini Language/type
};

void PrintTo(const Language& language, std::ostream* pOut)
{
    *pOut << language.pszName;
}

// Every item of the tree that has children is expanded.
bool AllOpen(const QTreeView* pTree, const QModelIndex& parent = QModelIndex())
{
    const QAbstractItemModel* pModel = pTree->model();
    if (pModel == nullptr)
        return true;
    for (int nRow = 0; nRow < pModel->rowCount(parent); ++nRow) {
        const QModelIndex index = pModel->index(nRow, 0, parent);
        if (pModel->hasChildren(index) && (!pTree->isExpanded(index) || !AllOpen(pTree, index)))
            return false;
    }
    return true;
}

QString ReadSheet(const QString& strRelative)
{
    QFile file(QAppPaths::ProgramFile(strRelative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Texts operators found cut or unreadable once, each the start of a text the sweep has to
// reach and measure (a name the demo counts may go on with its numbers).
QStringList NamedTexts(const Language& language)
{
    const QString strToday = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (language.nType == 2)
        return {"Cancel",
                "Daily maintenance",
                "Window1 Channel:",
                "Downloaded",
                "Stream Type",
                "OSD On",
                "Stay Time (s)",
                "Control Room Wall",
                "Running",
                "By time of day",
                "Spin time (min)",
                "Entrance",
                "3D positioning",
                "Mouse steering",
                "Rename",
                "North Gate",
                "Vehicle passing",
                "Alarm type",
                "People Counter",
                "Lobby Camera",
                "Head Office (",
                "Open a file...",
                strToday,
                "Search by name",
                "Finish Downloading"};
    return {QString::fromUtf8("停留时间(秒)"),
            QString::fromUtf8("OSD启用"),
            QString::fromUtf8("打开本地文件..."),
            QString::fromUtf8("车辆过车"),
            strToday + " ",
            QString::fromUtf8("按名称或拼音"),
            QString::fromUtf8("通道名称"),
            QString::fromUtf8("客流统计"),
            QString::fromUtf8("报警源"),
            QString::fromUtf8("报警类型"),
            QString::fromUtf8("日常维护"),
            QString::fromUtf8("运行中"),
            QString::fromUtf8("重命名"),
            QString::fromUtf8("取消"),
            QString::fromUtf8("码流类型"),
            QString::fromUtf8("下载完成")};
}

class Sweep : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        // The demo platform as scripts/run starts it, without its cameras and record server.
        ASSERT_TRUE(m_sim.Start({KVA_PLATFORMSIM_EXE, "--port", "0", "--language", GetParam().pszSite,
                                 "--users", kDemo + "/users.txt", "--org", kDemo + "/org.xml", "--favourites",
                                 kDemo + "/favorite.xml", "--tasks", kDemo + "/task.xml", "--demo-records",
                                 "--alarms", "3000"}));
        m_nPort = m_sim.WaitForListening(60000);
        ASSERT_GT(m_nPort, 0) << m_sim.Errors();
        RegisterBuiltInModules();
        QIniSettings ini(m_dir.ConfigFile("Localcfg.ini"));
        ini.WriteInt("Language", "type", GetParam().nType);
        ini.WriteInt("IVSModule", "enable", 1);
        QDirIterator it(QString(KVA_CLIENT_DIR) + "/Language/" + GetParam().pszFolder, {"*.qm"}, QDir::Files);
        while (it.hasNext()) {
            auto pTranslator = std::make_unique<QTranslator>();
            ASSERT_TRUE(pTranslator->load(it.next()));
            QCoreApplication::installTranslator(pTranslator.get());
            m_translators.push_back(std::move(pTranslator));
        }
        ASSERT_GE(m_translators.size(), 4u);
        // As the program starts: its name, its font and its style sheets.
        m_strOldName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("KVA3.0");
        m_oldFont = QApplication::font();
        QApplication::setFont(QFont("DejaVu Sans", 9));
        m_oldPalette = QApplication::palette();
        QApplication::setPalette(QSkinPalette::Palette());
        qApp->setStyleSheet(QSkinPalette::Fill(ReadSheet("skin/theme/style.qss") +
                                               ReadSheet("skin/theme/QKVAClient/QKVAClient.qss")));
        sweep::AllowPartEliding(m_check);
        m_check.ExpectChinese(GetParam().nType == 1);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(m_oldFont);
        QApplication::setPalette(m_oldPalette);
        QCoreApplication::setApplicationName(m_strOldName);
        for (auto& pTranslator : m_translators)
            QCoreApplication::removeTranslator(pTranslator.get());
        if (m_sim.Pid() > 0) {
            kill(m_sim.Pid(), SIGTERM);
            m_sim.Wait(20000);
        }
    }

    // What has arrived taken in, the layouts done and the windows to be grabbed again.
    void Settle()
    {
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        // What the last round brought may have asked for layouts: none is left undone when the
        // page is measured, whatever the machine's speed.
        sweep::SweepCheck::FinishLayouts();
        m_check.Regrab();
    }
    // Each tab and stacked page of the widget in turn, and the pages inside those.
    void WalkPages(QWidget* pRoot, const QString& strPlace, int nDepth = 0)
    {
        m_strPlace = strPlace;
        m_check.SetPlace(strPlace);
        // Every device tree built from what its worker holds and every tree opened, so that each
        // name in it is measured. An organisation answer that another page asked for builds the
        // trees again, closed: then they are opened once more.
        bool bOpen = false;
        for (int nTry = 0; nTry < 20 && !bOpen; ++nTry) {
            for (QDeviceTreeCtrl* pTree : pRoot->findChildren<QDeviceTreeCtrl*>()) {
                if (pTree->isVisible()) {
                    EXPECT_TRUE(guitest::TreeBuilt(pTree)) << strPlace.toStdString();
                }
            }
            for (QTreeView* pTree : pRoot->findChildren<QTreeView*>())
                if (pTree->isVisible())
                    pTree->expandAll();
            Settle();
            bOpen = true;
            for (QTreeView* pTree : pRoot->findChildren<QTreeView*>())
                bOpen = bOpen && (!pTree->isVisible() || AllOpen(pTree));
        }
        EXPECT_TRUE(bOpen) << strPlace.toStdString()
                           << ": its trees were built again each time they were opened";
        const int nBefore = m_check.Failures().size();
        m_check.Walk(pRoot);
        // What a reader opens to see the findings of a place.
        if (m_check.Failures().size() > nBefore || qEnvironmentVariableIsSet("KVA_SWEEP_SHOTS")) {
            QDir().mkpath(KVA_ARTEFACT_DIR);
            pRoot->window()->grab().save(QString("%1/sweep-%2-%3.png")
                                             .arg(KVA_ARTEFACT_DIR, GetParam().pszName)
                                             .arg(++m_nShots, 3, 10, QLatin1Char('0')));
            m_shots << QString("sweep-%1-%2.png: %3")
                           .arg(GetParam().pszName)
                           .arg(m_nShots, 3, 10, QLatin1Char('0'))
                           .arg(strPlace);
        }
        if (nDepth > 3)
            return;
        for (QStackedWidget* pStack : pRoot->findChildren<QStackedWidget*>()) {
            if (!pStack->isVisible() || pStack->count() < 2)
                continue;
            auto* pTabs = qobject_cast<QTabWidget*>(pStack->parentWidget());
            const int nShown = pStack->currentIndex();
            for (int i = 0; i < pStack->count(); ++i) {
                if (i == nShown)
                    continue;
                if (pTabs != nullptr)
                    pTabs->setCurrentIndex(i);
                else
                    pStack->setCurrentIndex(i);
                const QString strName = pTabs != nullptr
                                            ? QString("tab \"%1\"").arg(pTabs->tabText(i))
                                            : QString("%1 page %2").arg(pStack->objectName()).arg(i);
                WalkPages(pStack->widget(i), strPlace + " > " + strName, nDepth + 1);
            }
            if (pTabs != nullptr)
                pTabs->setCurrentIndex(nShown);
            else
                pStack->setCurrentIndex(nShown);
        }
    }

    apptest::ProgramDir m_dir;
    kva_test::Process m_sim;
    int m_nPort = 0;
    int m_nShots = 0;
    QString m_strPlace;
    QStringList m_shots;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    sweep::SweepCheck m_check;
    QString m_strOldName;
    QFont m_oldFont;
    QPalette m_oldPalette;
};

TEST_P(Sweep, EveryPageTabAndDialogShowsItsTextsWholeAndReadable)
{
    QKVAClientApp app;
    // Every box the pages and the cases bring up is swept too, then answered.
    app.PageServices().SetAnswerer(guitest::AsOperator([this](QMessageBoxEx& box) {
        const QString strPlace = m_strPlace;
        WalkPages(&box, "message box \"" + box.m_txtMsg->text() + "\"");
        m_check.SetPlace(strPlace);
        return GXM::Answer::Ok;
    }));
    app.SetArguments({"-i", "127.0.0.1", "-p", QString::number(m_nPort), "-u", "admin", "-w", "admin"});
    ASSERT_TRUE(app.InitInstance());
    QKVAHomePage* pHome = app.HomePage();
    ASSERT_NE(nullptr, pHome);
    // The size of the screen the other GUI suites run on (the offscreen one is 800 x 600).
    app.MainWindow()->setGeometry(0, 0, 1280, 1024);
    WalkPages(app.MainWindow(), "home page");

    QStringList notOpened;
    for (QHomeTileRow* pRow : {pHome->Basic(), pHome->Extended(), pHome->Setting()}) {
        for (int i = 0; i < pRow->Count(); ++i) {
            const QString strClass = QString::fromLatin1(pRow->Tile(i).pszModuleClass);
            if (!pRow->IsTileEnabled(i) || pRow->ClickTile(i) != 0) {
                notOpened << strClass;
                continue;
            }
            QWidget* pModule = nullptr;
            if (!apptest::WaitFor([&] {
                    pModule = app.Module(strClass);
                    return pModule != nullptr && pModule->isVisible();
                })) {
                notOpened << strClass;
                continue;
            }
            sweep::PreparePage(app, strClass, pModule);
            // The TV wall page asks for its walls as it opens: measured once the answer has shown one.
            // (Here rather than in PreparePage: its editor's header clashes with the step dialogs'.)
            if (auto* pWall = qobject_cast<QTVMatrixTaskCtrl*>(pModule)) {
                QSetMatrixTaskDlg* pEditor = pWall->Editor();
                EXPECT_TRUE(
                    apptest::WaitFor([&] { return pEditor->WallCount() > 0 && pEditor->CurWallId() >= 0; },
                                     "the TV wall page's walls", [&] { return pEditor->WallCount(); }));
            }
            WalkPages(app.MainWindow(), QString("%1 (%2)").arg(strClass, pRow->Tile(i).pszText));
        }
    }
    EXPECT_TRUE(notOpened.isEmpty()) << "not opened: " << notOpened.join(", ").toStdString();

    for (const sweep::DialogCase& dialog : sweep::Dialogs()) {
        SCOPED_TRACE(dialog.pszName);
        QWidget* pPage = sweep::ShowPage(app, dialog.pszPage);
        ASSERT_NE(nullptr, pPage) << dialog.pszPage;
        Settle();
        std::unique_ptr<QWidget> pOwned;
        QWidget* pDialog = dialog.open(app, pPage, &pOwned);
        if (pDialog == nullptr) {
            ADD_FAILURE() << dialog.pszName << " did not open";
            continue;
        }
        if (auto* pMenu = qobject_cast<QMenu*>(pDialog)) {
            m_check.SetPlace(QString("%1 > %2").arg(dialog.pszPage, dialog.pszName));
            m_check.Menu(pMenu, dialog.pszName);
            pOwned.reset();
            continue;
        }
        // A panel at the size its layout asks for, in a window of its own over the page.
        if (!pDialog->isWindow()) {
            pDialog->setWindowFlag(Qt::Tool);
            pDialog->resize(pDialog->sizeHint().expandedTo(pDialog->size()));
        }
        pDialog->show();
        pDialog->raise();
        EXPECT_TRUE(apptest::WaitFor([&] { return pDialog->isVisible(); })) << dialog.pszName;
        WalkPages(pDialog, QString("%1 > %2").arg(dialog.pszPage, dialog.pszName));
        if (pOwned == nullptr || pOwned.get() != pDialog)
            pDialog->close();
        pOwned.reset();
    }

    {
        QFile shots(QString("%1/sweep-%2-screenshots.txt").arg(KVA_ARTEFACT_DIR, GetParam().pszName));
        if (shots.open(QIODevice::WriteOnly))
            shots.write(m_shots.join("\n").toUtf8());
        QFile classes(QString("%1/sweep-%2-classes.txt").arg(KVA_ARTEFACT_DIR, GetParam().pszName));
        if (classes.open(QIODevice::WriteOnly)) {
            QStringList names = m_check.Classes().values();
            names.sort();
            classes.write(names.join("\n").toUtf8());
        }
        QFile tips(QString("%1/sweep-%2-tips.txt").arg(KVA_ARTEFACT_DIR, GetParam().pszName));
        if (tips.open(QIODevice::WriteOnly)) {
            QStringList all = m_check.Tips().values();
            all.sort();
            tips.write(all.join("\n").toUtf8());
        }
        QFile texts(QString("%1/sweep-%2-texts.txt").arg(KVA_ARTEFACT_DIR, GetParam().pszName));
        if (texts.open(QIODevice::WriteOnly)) {
            QStringList all = m_check.Texts().values();
            all.sort();
            texts.write(all.join("\n").toUtf8());
        }
    }
    EXPECT_GT(m_check.Measured(), 1000) << "the sweep measured too little";
    QStringList notReached;
    for (const QString& strNamed : NamedTexts(GetParam()))
        if (std::none_of(m_check.Texts().cbegin(), m_check.Texts().cend(),
                         [&](const QString& strText) { return strText.startsWith(strNamed); }))
            notReached << strNamed;
    EXPECT_TRUE(notReached.isEmpty())
        << "texts the sweep did not reach: " << notReached.join(" | ").toStdString();
    EXPECT_TRUE(m_check.Failures().isEmpty())
        << m_check.Failures().size() << " texts cut or unreadable in " << GetParam().pszName << ":\n"
        << m_check.Failures().join("\n").toStdString() << "\nscreenshots:\n"
        << m_shots.join("\n").toStdString();
    app.ExitInstance();
}

INSTANTIATE_TEST_SUITE_P(Languages, Sweep,
                         ::testing::Values(Language{"zh_CN", "Language_zh", "zh", 1},
                                           Language{"en", "Language_en", "en", 2}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.nType == 1 ? "Chinese" : "English");
                         });

}  // namespace
