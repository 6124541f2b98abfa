// Every text an operator sees, in Chinese and in English: logged in to the
// simulator with the demo site, the home page, the live view and playback pages,
// their cell menus, the log-in dialog, a message box and a notice are walked, and
// each label, button, tab, menu entry, tool tip, header and combo item must be a
// translated sentence: no identifier, no English word under Chinese, no Chinese
// under English, apart from data (names of the site, numbers, times, the product).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QInputNewPasswdDlg.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/app/QUnlockDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTalkMediaTranDlg.h"
#include "gui/common/playwnd/QPlaybackMenu.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"
#include "gui/modules/liveview/QLinkVideoWnd.h"
#include "gui/modules/liveview/QMultiVideoPreview.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QSaveTaskCtrl.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

// Names the code uses that must never reach the screen, whatever their form.
const char* const kIdentifiers[] = {
    "SendAlarmInfo", "VideoAdjust", "Fisheye_FitMode", "ElcFocus",   "CloseWnd", "PlaybackMatrix",
    "FourSlip",      "RealPlay",    "PlayBack",        "IVSB",       "IVSF",     "IVSD",
    "IVSPC",         "IVSM",        "QueryTagCtrl",    "DynamicEnv", "Back2home"};
// Short forms an operator reads as words in both languages.
const char* const kAcronyms[] = {"PTZ",   "IP",   "ID",  "IVS", "PCM", "AMR",
                                 "H.264", "JPEG", "AVI", "MP4", "OSD", "G.711"};

// Gives an empty string if the file cannot be opened; SetUp() stops on that.
QString ReadDemoSite()
{
    QFile file(QString(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Checks texts and collects every one that is not a translated sentence.
class TextCheck {
public:
    // data holds strings that may appear in either language, such as site names; they are cut out
    // of a text before it is judged.
    TextCheck(bool bChinese, QStringList data) : m_bChinese(bChinese), m_data(std::move(data))
    {
        // Longest first, so that "Lobby Camera" goes before "Lobby".
        std::sort(m_data.begin(), m_data.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // Judges one text: markup is reduced to plain text, data and mnemonic signs are taken out, and
    // Problem() looks at the rest. With "Lobby" as data, "Lobby 3" leaves just a number and passes
    // in both languages. Empty texts are ignored.
    void Text(const QString& strWhere, QString strText)
    {
        if (strText.isEmpty())
            return;
        if (Qt::mightBeRichText(strText))
            strText = QTextDocumentFragment::fromHtml(strText).toPlainText();
        // Kept from before the data is cut out, so a failure quotes the text as it is shown.
        const QString strShown = strText;
        for (const QString& strData : m_data)
            strText.replace(strData, QStringLiteral(" "));
        // Mnemonics, numbers, times, dates and punctuation are no words.
        strText.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
        const QString strProblem = Problem(strText);
        // The pages are walked more than once; the same text at the same place is reported a
        // single time.
        if (!strProblem.isEmpty() && !m_seen.contains(strWhere + strShown)) {
            m_seen.insert(strWhere + strShown);
            m_failures << QString("%1: \"%2\" (%3)").arg(strWhere, strShown, strProblem);
        }
    }

    // The widget and its shown children.
    void Widget(QWidget* pWidget, const QString& strPlace)
    {
        // A hidden widget ends the walk for its whole subtree, so what lies on a page must be
        // shown before it is checked.
        if (pWidget == nullptr || !pWidget->isVisible())
            return;
        // The place grows with each level of the recursion, so a failure names the path from the
        // window down to the widget.
        const QString strWhere = strPlace + " " + Name(pWidget);
        Text(strWhere + " tool tip", pWidget->toolTip());
        if (pWidget->isWindow())
            Text(strWhere + " window title", pWidget->windowTitle());
        // Asked before the general button case, so a tile is judged by FullText() and its text()
        // is not looked at.
        if (auto* pTile = qobject_cast<PixmapButtonEx*>(pWidget))
            Text(strWhere, pTile->FullText());
        else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            Text(strWhere, pButton->text());
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            Text(strWhere, pLabel->text());
            Fits(strWhere, pLabel);
        }
        if (auto* pBox = qobject_cast<QGroupBox*>(pWidget))
            Text(strWhere, pBox->title());
        if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
            Text(strWhere + " place holder", pEdit->placeholderText());
        // An editable field holds what the user typed, so just read-only ones are checked.
        if (auto* pEdit = qobject_cast<QTextEdit*>(pWidget); pEdit && pEdit->isReadOnly())
            Text(strWhere, pEdit->toPlainText());
        if (auto* pTabs = qobject_cast<QTabBar*>(pWidget)) {
            for (int i = 0; i < pTabs->count(); ++i) {
                Text(strWhere + QString(" tab %1").arg(i), pTabs->tabText(i));
                Text(strWhere + QString(" tab %1 tool tip").arg(i), pTabs->tabToolTip(i));
            }
        }
        // All items are read from the box, since its list is not open during the walk. Editable
        // boxes are left out.
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget); pCombo && !pCombo->isEditable())
            for (int i = 0; i < pCombo->count(); ++i)
                Text(strWhere + QString(" item %1").arg(i), pCombo->itemText(i));
        // i is a logical index, as both isSectionHidden() and headerData() expect, so columns the
        // user has moved do not matter.
        if (auto* pHeader = qobject_cast<QHeaderView*>(pWidget); pHeader && pHeader->model())
            for (int i = 0; i < pHeader->count(); ++i)
                if (!pHeader->isSectionHidden(i))
                    Text(strWhere + QString(" section %1").arg(i),
                         pHeader->model()->headerData(i, pHeader->orientation()).toString());
        // A button's menu is normally closed and would be dropped as invisible, so it goes to
        // Menu(), which reads entries without showing them.
        if (auto* pTool = qobject_cast<QToolButton*>(pWidget); pTool && pTool->menu())
            Menu(pTool->menu(), strWhere);
        if (auto* pButton = qobject_cast<QPushButton*>(pWidget); pButton && pButton->menu())
            Menu(pButton->menu(), strWhere);
        // Children that are windows of their own are left out here; WalkWindows() reaches them
        // through the application's list of top-level widgets.
        for (QObject* pChild : pWidget->children())
            if (auto* pChildWidget = qobject_cast<QWidget*>(pChild);
                pChildWidget && !pChildWidget->isWindow())
                Widget(pChildWidget, strWhere);
    }

    // Every entry of the menu and of its sub-menus, shown or not.
    void Menu(QMenu* pMenu, const QString& strPlace)
    {
        const QString strWhere = strPlace + " menu \"" + pMenu->title() + "\"";
        Text(strWhere, pMenu->title());
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->isSeparator())
                continue;
            // The entry that opens a sub-menu carries that menu's title, which the recursive call
            // checks, so the rest of the loop is skipped.
            if (pAction->menu() != nullptr) {
                Menu(pAction->menu(), strWhere);
                continue;
            }
            Text(strWhere + " entry", pAction->text());
            // Without a tool tip of its own, an action returns one made from its text. Such a
            // copy, with or without the mnemonic sign, was checked with the entry itself.
            if (pAction->toolTip() != pAction->text() &&
                pAction->toolTip() != QString(pAction->text()).remove('&'))
                Text(strWhere + " entry tool tip", pAction->toolTip());
        }
    }

    // A one-line label shows its whole text in its font.
    void Fits(const QString& strWhere, QLabel* pLabel)
    {
        const QString strText = pLabel->text();
        // Wrapped, rich and multi-line texts are not laid out on one line, so their plain width
        // says nothing about being cut.
        if (strText.isEmpty() || pLabel->wordWrap() || Qt::mightBeRichText(strText) || strText.contains('\n'))
            return;
        const int nText = pLabel->fontMetrics().horizontalAdvance(strText);
        // QLabel's indent is negative when not set, hence the qMax(). It is taken off on both
        // sides: 100 px of contents with an indent of 5 leave 90, and a text 95 px wide is
        // reported.
        const int nRoom = pLabel->contentsRect().width() - 2 * qMax(0, pLabel->indent());
        if (nText > nRoom)
            m_failures
                << QString("%1: \"%2\" is cut (%3 px in %4 px)").arg(strWhere, strText).arg(nText).arg(nRoom);
    }

    const QStringList& Failures() const { return m_failures; }

private:
    // Gives the class and, if set, the object name, as in "QLabel#title".
    static QString Name(const QWidget* pWidget)
    {
        const QString strName = pWidget->objectName();
        return QString("%1%2").arg(pWidget->metaObject()->className(),
                                   strName.isEmpty() ? QString() : "#" + strName);
    }

    // Returns the first problem found, or an empty string for none. Listed identifiers come first,
    // because some of them, such as "IVSB", have no form that the later pattern would notice. Then
    // each word is judged by its form and, under Chinese, by being a Latin word at all. Chinese
    // characters are looked for last, under English only.
    QString Problem(const QString& strText) const
    {
        // A word may have dots, colons and underscores inside but ends in a letter or digit:
        // "H.264" stays whole and can match the acronym list, while "Ready." gives "Ready". The
        // second alternative takes single letters.
        static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_:.]*[A-Za-z0-9]|[A-Za-z]"));
        // "VideoAdjust" matches at "oA"; "Playback" and "PTZ" do not match.
        static const QRegularExpression camel(QStringLiteral("^[A-Za-z]*[a-z][A-Z]|^[A-Z]{2,}[a-z]"));
        // The ranges cover ideographs and also Chinese punctuation and full-width forms, so a
        // full-width comma left in an English text is found too.
        static const QRegularExpression cjk(
            QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        for (const char* pszName : kIdentifiers)
            if (strText.contains(QRegularExpression(QString("\\b%1\\b").arg(pszName))))
                return QString("the identifier %1").arg(pszName);
        auto it = word.globalMatch(strText);
        while (it.hasNext()) {
            const QString strWord = it.next().captured();
            if (strWord.contains('_') || strWord.contains("::") || camel.match(strWord).hasMatch())
                return QString("%1 looks like an identifier").arg(strWord);
            // Single letters pass under Chinese, as do the listed acronyms.
            if (m_bChinese && strWord.size() > 1 && !IsAcronym(strWord))
                return QString("the English word %1 under Chinese").arg(strWord);
        }
        if (!m_bChinese && cjk.match(strText).hasMatch())
            return QString("Chinese under English");
        return QString();
    }

    // Compared exactly, case included: "PTZ" is accepted and "Ptz" is not.
    static bool IsAcronym(const QString& strWord)
    {
        for (const char* pszAcronym : kAcronyms)
            if (strWord == QLatin1String(pszAcronym))
                return true;
        return false;
    }

    bool m_bChinese;
    QStringList m_data;
    // Place and text together, as added by Text().
    QSet<QString> m_seen;
    QStringList m_failures;
};

// Reads from the program folder, not the source tree. A sheet that cannot be opened gives an empty
// string.
QString ReadSheet(const QString& strRelative)
{
    QFile file(QAppPaths::ProgramFile(strRelative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The whole title shows: its text in the label's font is no wider than the label.
void ExpectWholeTitle(QLabel* pTitle, const char* pszWhat)
{
    ASSERT_NE(nullptr, pTitle);
    // Applies the style sheet's font now; measured earlier, the text could have the width of
    // another font.
    pTitle->ensurePolished();
    const int nText = pTitle->fontMetrics().horizontalAdvance(pTitle->text());
    EXPECT_FALSE(pTitle->text().isEmpty()) << pszWhat;
    EXPECT_LE(nText, pTitle->contentsRect().width())
        << pszWhat << " \"" << pTitle->text().toStdString() << "\" is cut: " << nText << " px in "
        << pTitle->contentsRect().width() << " px";
}

// Installed before the program's translations, so Qt asks it last: what it is
// asked for, no translation file had.
class MissingTranslations : public QTranslator {
public:
    // Records the question and returns a null string, which Qt takes as "no translation" and so
    // goes on to show the source text. The recording therefore changes nothing on the screen.
    QString translate(const char* pszContext, const char* pszSource, const char* pszDisambiguation,
                      int n) const override
    {
        Q_UNUSED(pszDisambiguation);
        Q_UNUSED(n);
        const QString strContext = QString::fromUtf8(pszContext);
        const QString strSource = QString::fromUtf8(pszSource);
        // Qt's own classes ask in their names; their texts are Qt's.
        static const QStringList qtContexts{"QWidgetTextControl", "QLineEdit",        "QShortcut",
                                            "QPlatformTheme",     "QAbstractSpinBox", "QScrollBar",
                                            "QMessageBox",        "QGuiApplication",  "QImageWriter"};
        // Blank texts need no translation, and those of Qt's own classes are not in this program's
        // files.
        if (!strSource.trimmed().isEmpty() && !qtContexts.contains(strContext)) {
            // Texts can be translated from threads other than the GUI's, so the set is guarded
            // here and in Missing().
            QMutexLocker lock(&m_mutex);
            m_missing.insert(strContext + " / \"" + strSource + "\"");
        }
        return QString();
    }
    // No file is loaded into this object, so the inherited function would call it empty although
    // translate() has work to do.
    bool isEmpty() const override { return false; }
    QStringList Missing() const
    {
        QMutexLocker lock(&m_mutex);
        // A set has no fixed order; sorting makes the failure message the same from run to run.
        QStringList missing = m_missing.values();
        missing.sort();
        return missing;
    }

private:
    // Mutable, as translate() is const in QTranslator and still has to record.
    mutable QMutex m_mutex;
    mutable QSet<QString> m_missing;
};

// One run of the test. nType is written to the settings and also selects the rules: 1 makes
// TextCheck apply the Chinese ones, any other value the English ones.
struct Language {
    const char* pszName;  // the artefact suffix and the folder's language
    const char* pszFolder;
    int nType;  // Localcfg.ini Language/type
};

// GoogleTest finds this by argument type and prints the name in place of the struct's bytes.
void PrintTo(const Language& language, std::ostream* pOut)
{
    *pOut << language.pszName;
}

// Prepares what the test body walks through: a simulator with the demo site, the language in the
// settings file, the translators, the style sheets and the TextCheck that gathers failures from
// windows, menus and message boxes. The state it sets on the application object is shared with the
// other tests of the process, so TearDown() takes it back.
class VisibleTexts : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "Texts-pass1");
        const QString strSite = ReadDemoSite();
        ASSERT_FALSE(strSite.isEmpty());
        ASSERT_TRUE(m_sim.SetOrganisation(strSite.toStdString()));
        m_sim.SetDemoRecords(true);
        // Runs for each message box the program opens: the box is checked, photographed and
        // answered with Ok, so nobody has to close it. It uses m_pCheck, which is made further
        // down, so no box may open before SetUp() is done.
        m_checkBox = guitest::AsOperator([this](QMessageBoxEx& box) {
            m_pCheck->Widget(&box, "message box");
            ExpectWholeTitle(box.m_labelTitle, "the message box's title");
            QCoreApplication::processEvents();
            apptest::GrabScreen(QString("message-box-") + GetParam().pszName);
            return GXM::Answer::Ok;
        });
        RegisterBuiltInModules();
        QIniSettings ini(m_dir.ConfigFile("Localcfg.ini"));
        // Written before any app object exists, so the program finds the language when it starts.
        ini.WriteInt("Language", "type", GetParam().nType);
        QCoreApplication::installTranslator(&m_missing);
        // The log-in dialog is tested before there is an app to load translations, so the fixture
        // installs them itself.
        QDirIterator it(QString(KVA_CLIENT_DIR) + "/Language/" + GetParam().pszFolder, {"*.qm"}, QDir::Files);
        while (it.hasNext()) {
            auto pTranslator = std::make_unique<QTranslator>();
            ASSERT_TRUE(pTranslator->load(it.next()));
            QCoreApplication::installTranslator(pTranslator.get());
            // installTranslator() does not take ownership; the vector keeps the objects alive
            // until TearDown() has removed them.
            m_translators.push_back(std::move(pTranslator));
        }
        ASSERT_GE(m_translators.size(), 4u)
            << "the program's, the foundation's and the modules' translations";

        // The demo site's names, the account, the server and the product are data.
        QStringList data{"admin", "127.0.0.1", QString::number(m_sim.Port()), "KVAClient", "KVA3.0", "KVA"};
        // Takes the value of each name attribute straight from the site's XML, so a name added to
        // the demo counts as data without a change here.
        const QRegularExpression name(QStringLiteral("name=\"([^\"]+)\""));
        auto it2 = name.globalMatch(strSite);
        while (it2.hasNext())
            data << it2.next().captured(1);
        // Made after the simulator has started, because the data includes its port.
        m_pCheck = std::make_unique<TextCheck>(GetParam().nType == 1, data);
        // As the program starts: its name and version, its style sheets.
        m_strOldName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("KVA3.0");
        // The sheets also decide fonts and margins, on which the checks for cut labels depend.
        qApp->setStyleSheet(QSkinPalette::Fill(ReadSheet("skin/theme/style.qss") +
                                               ReadSheet("skin/theme/QKVAClient/QKVAClient.qss")));
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        QCoreApplication::setApplicationName(m_strOldName);
        // Removed while the objects still exist; the members are destroyed after TearDown().
        for (auto& pTranslator : m_translators)
            QCoreApplication::removeTranslator(pTranslator.get());
        QCoreApplication::removeTranslator(&m_missing);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    // Every shown window of the program.
    void WalkWindows(const QString& strPlace)
    {
        // The list includes hidden windows too; Widget() returns at once for those.
        for (QWidget* pWindow : QApplication::topLevelWidgets())
            m_pCheck->Widget(pWindow, strPlace);
    }

    apptest::ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    MissingTranslations m_missing;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    std::unique_ptr<TextCheck> m_pCheck;
    // Kept as a member because the app that receives it is created later, in the test body.
    QMessageBoxEx::Answerer m_checkBox;
    QString m_strOldName;
};

// Follows an operator's way through the program: log-in dialog, home page, live view, playback,
// then the dialogs, a message box and a notice. Text problems are only collected on the way and
// judged at the end, so one run lists them together. Steps whose failure would leave nothing to
// walk use ASSERT.
TEST_P(VisibleTexts, EveryShownTextIsASentenceOfTheLanguage)
{
    const QString strLanguage = GetParam().pszName;
    {
        // The block destroys this dialog before the app is created, so it cannot be among the
        // windows walked later.
        QClientInitCtrl dlg;
        dlg.show();
        ASSERT_TRUE(apptest::WaitFor([&] { return dlg.isVisible(); }));
        m_pCheck->Widget(&dlg, "log-in dialog");
        apptest::GrabScreen("login-dialog-" + strLanguage);
    }

    QKVAClientApp app;
    // Set before InitInstance(), so a box opened during log-in is answered too and does not wait
    // for an operator.
    app.PageServices().SetAnswerer(m_checkBox);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Texts-pass1"});
    ASSERT_TRUE(app.InitInstance());
    QKVAHomePage* pHome = app.HomePage();
    ASSERT_NE(nullptr, pHome);
    // Every tile of the rows, on whichever page of its row it is.
    for (QHomeTileRow* pRow : {pHome->Basic(), pHome->Extended(), pHome->Setting()})
        for (PixmapButtonEx* pTile : pRow->findChildren<PixmapButtonEx*>())
            m_pCheck->Text(QString("home tile %1").arg(pTile->objectName()), pTile->FullText());
    const QColor window = QSkinPalette::Color(QSkinPalette::Window);
    QImage home;
    // The screen is grabbed again until the pixel at (640, 1010) is within 6 of the theme's window
    // colour, a sign that the page has been painted. Each grab uses the same file name.
    EXPECT_TRUE(apptest::WaitFor([&] {
        home = apptest::GrabScreen("home-" + strLanguage);
        return !home.isNull() && apptest::Near(home.pixelColor(640, 1010), window, 6);
    })) << "see artefacts/home-"
        << strLanguage.toStdString() << ".png";
    WalkWindows("home page");

    ASSERT_EQ(0, pHome->Basic()->ClickTile(0)) << "the live view";
    WalkWindows("live view");
    {
        // A refused video: the cell says why in a sentence of the language, at the text size.
        auto* pModule = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
        ASSERT_TRUE(pModule != nullptr && pModule->Page() != nullptr);
        QRealMonitorWnd* pGrid = pModule->Page()->PlayerWnd();
        // Set before the video is opened. OpenVideo() still returns 0: the refusal arrives
        // afterwards and shows as the cell's title, which is why the title is waited for.
        m_sim.RefuseVideo("DEMO-NVR-01$0", 555);
        ASSERT_EQ(0, pGrid->OpenVideo("DEMO-NVR-01$1$0$0", 1, 1, 0, true));
        // Looked up through the installed translators, so one comparison serves both languages.
        const QString strLocked =
            QCoreApplication::translate("GXM::QRealMonitorWnd", "video has been locked");
        EXPECT_TRUE(apptest::WaitFor([&] { return pGrid->CellTitle(0) == strLocked; }))
            << pGrid->CellTitle(0).toStdString();
        m_pCheck->Text("live cell 0 state", pGrid->CellTitle(0));
        QSmartWndVideo* pSurface = pGrid->SmartWnd()->Cell(0)->MainVideo();
        EXPECT_EQ(pSurface->TitlePointSize(), 10) << "a cell " << pSurface->height() << " px high";
        apptest::GrabScreen("live-refused-" + strLanguage);
    }
    {
        // Built from a hand-made state and never shown; with a playing video in it, the menu is
        // the one of a cell in use.
        QRealMonitorMenu menu(nullptr, true);
        RealMonitorMenuState state;
        state.bAnyVideo = true;
        state.nVideoState = Grid::OpenVideo_Result_Complete;
        state.strChannelId = "DEMO-NVR-01$1$0$0";
        menu.BuildMenu(state);
        m_pCheck->Menu(&menu, "live cell");
    }
    ASSERT_EQ(0, pHome->Basic()->ClickTile(1)) << "the playback page";
    ASSERT_NE(nullptr, app.Module("GXM::QTimePlayBackCtrl"));
    EXPECT_TRUE(apptest::WaitFor([&] { return app.Module("GXM::QTimePlayBackCtrl")->isVisible(); }))
        << "waited for the playback page";
    {
        // The demo day of one channel: the list and the status of the query.
        auto* pPlayback = qobject_cast<QTimePlayBackCtrl*>(app.Module("GXM::QTimePlayBackCtrl"));
        ASSERT_NE(nullptr, pPlayback);
        // Repeated until it succeeds, since the channel may not be in the page's tree yet.
        ASSERT_TRUE(apptest::WaitFor([&] { return pPlayback->SelectChannel("DEMO-NVR-01$1$0$1"); }));
        QQueryRecordCtrl* pEntry = pPlayback->QueryEntry();
        pEntry->SourceButton(2)->click();
        const qint64 nNow = QDateTime::currentSecsSinceEpoch();
        // The range is the last 86400 seconds, one day, up to now. Both ends come from the same
        // nNow, so they cannot drift apart.
        pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nNow - 86400));
        pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nNow));
        // Created before the click, so a result that arrives during the click is counted as well.
        QSignalSpy found(pPlayback, &QTimePlayBackCtrl::sgnRecordsFound);
        pEntry->QueryButton()->click();
        ASSERT_TRUE(apptest::WaitFor([&] { return found.count() == 1; }));
        EXPECT_EQ(found[0][0].toInt(), 0);
        EXPECT_GT(pPlayback->RowRecords(0).size(), 0u);
    }
    // Lets the new rows be painted before the screen is grabbed.
    QCoreApplication::processEvents();
    apptest::GrabScreen("playback-" + strLanguage);
    WalkWindows("playback");
    {
        QPlaybackMenu menu;
        PlaybackMenuState state;
        state.bAnyPlaying = true;
        state.nPlayStatus = 1;
        menu.BuildMenu(state);
        m_pCheck->Menu(&menu, "playback cell");
    }
    {
        // The dialogs the pages and the tool bar open.
        CWndSplitStore store;
        IClientInitComponent* pInit = app.LoginComponent()->Component();
        // Functions and not ready dialogs: each dialog is created when its turn comes and
        // destroyed before the next, so none covers or influences another. store and pInit are
        // declared first because some of the dialogs use them.
        const std::pair<const char*, std::function<QDialog*(QWidget*)>> dialogs[] = {
            {"change password", [&](QWidget* p) { return new QInputNewPasswdDlg(pInit, p); }},
            {"unlock", [&](QWidget* p) { return new QUnlockDlg(pInit, p); }},
            {"custom split", [&](QWidget* p) { return new QCustomSplitDlg(&store, p, 64); }},
            {"picture colours", [](QWidget* p) { return new QVideoColorAdjustCtrl(p); }},
            {"save task", [](QWidget* p) { return new QSaveTaskCtrl(p); }},
            {"talk", [](QWidget* p) { return new QTalkMediaTranDlg(p); }},
            {"multi-video preview", [](QWidget* p) { return new QMultiVideoPreview(p); }},
            {"alarm outputs", [](QWidget* p) { return new QAlarmManageAlarmOutListDlg(p); }},
            {"linked video", [](QWidget* p) { return new QLinkVideoWnd(p, 1); }},
            {"add device", [](QWidget* p) { return new QAddDevInfoDlg(p); }},
            {"TV wall", [](QWidget* p) { return new QEmapTVMatrixWnd(p); }},
            {"alarm counts", [](QWidget* p) { return new QAlarmSuspendCtrl(p); }},
        };
        for (const auto& dialog : dialogs) {
            // Owned here although it has a parent; deleting it takes it out of the main window's
            // children, so it is not deleted twice.
            std::unique_ptr<QDialog> pDialog(dialog.second(app.MainWindow()));
            pDialog->show();
            m_pCheck->Widget(pDialog.get(), dialog.first);
        }
    }
    // A refusal the live view reports in a box.
    ShowMessageBoxEx(app.MainWindow(), QCoreApplication::translate("QObject", "Device have not talk right!"),
                     3);
    {
        QNotifyDlg notice;
        notice.AddNotifyText(QCoreApplication::translate("QObject", "Warning information"));
        notice.show();
        // The notice is created by the test and not by a page, so it is walked here directly,
        // after its text has been added.
        m_pCheck->Widget(&notice, "notice");
        ExpectWholeTitle(notice.TitleLabel(), "the notice's title");
    }

    EXPECT_TRUE(m_pCheck->Failures().isEmpty())
        << m_pCheck->Failures().size() << " texts are not " << strLanguage.toStdString() << " sentences:\n"
        << m_pCheck->Failures().join("\n").toStdString();
    // Complements the walk: it also finds texts that were asked for but shown in no window checked
    // above. It comes last, when the pages and dialogs have made their requests.
    EXPECT_TRUE(m_missing.Missing().isEmpty())
        << "asked for but in no " << strLanguage.toStdString() << " translation file:\n"
        << m_missing.Missing().join("\n").toStdString();
    app.ExitInstance();
}

INSTANTIATE_TEST_SUITE_P(Languages, VisibleTexts,
                         ::testing::Values(Language{"zh_CN", "Language_zh", 1},
                                           Language{"en", "Language_en", 2}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // Becomes part of the test's name, where GoogleTest accepts letters,
                             // digits and underscores.
                             return std::string(info.param.nType == 1 ? "Chinese" : "English");
                         });

}  // namespace
