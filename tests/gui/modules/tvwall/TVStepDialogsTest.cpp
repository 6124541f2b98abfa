// The step table's all-rows panels, the rows-by-columns dialog and the task
// name dialog: their checks alone, then used in the editor logged in to the
// demo wall.
#include "TVWallSimFixture.h"

#include <QComboBox>
#include <QHeaderView>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextDocument>
#include <functional>

#include "cfl/client/CFLCUMatrixControl.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/support/SkinLook.h"

namespace {

using namespace tvwall_test;

// Each panel is built alone on a bare parent widget, with no simulator or editor behind it, so
// what it needs has to come from the page services attached to that parent before the panels are
// made. Each check presses OK through the slot and reads the result back from the message boxes or
// the getter.
TEST(TVStepDialogs, TheWallsPanelsGiveTheirNamesTextsStayRangeAndFourStreams)
{
    auto pServices = std::make_shared<WallServices>();
    QWidget parent;
    AttachPageServices(&parent, pServices);
    BoxAnswers boxes(*pServices);
    QMultiDealWithTV panel(&parent);
    EXPECT_EQ("QMultiDealWithTV", panel.objectName());
    EXPECT_EQ("15", panel.GetStayTime().toStdString());
    auto* pField = panel.findChild<QLineEdit*>(QStringLiteral("m_stayTimeEdit"));
    ASSERT_NE(nullptr, pField);
    // 65535 is the last value taken and 65536 the first refused. "1.5" would lie outside the range
    // too, but it has to fail the digits check, which has its own message.
    const struct {
        const char* text;
        const char* message;  // null: taken
    } stays[] = {{"65535", nullptr},
                 {"65536", "Be true that the stay time is not in 10s-65535s"},
                 {"1.5", "Be true that the stay time is Digital"}};
    for (const auto& c : stays) {
        boxes.Clear();
        pField->setText(QString::fromLatin1(c.text));
        panel.OnBtnClickedOk();
        // The whole list is compared, so a refusal must raise exactly one box and an accepted
        // value none. Clearing the boxes at the start of each round keeps the rounds apart.
        EXPECT_EQ(c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList(), boxes.Texts())
            << c.text;
    }
    QMultiSetStreamTypeDlgTV streams(&parent);
    EXPECT_EQ("QMultiSetStreamTypeDlgTV", streams.objectName());
    auto* pCombo = streams.findChild<QComboBox*>(QStringLiteral("comboBox"));
    ASSERT_NE(nullptr, pCombo);
    QStringList items;
    // Joining text and data checks the order, the caption and the stored stream number in one
    // comparison. The data is not the row index: the last row, index 3, carries 5 and no row
    // carries 4.
    for (int i = 0; i < pCombo->count(); ++i)
        items << pCombo->itemText(i) + "=" + QString::number(pCombo->itemData(i).toInt());
    EXPECT_EQ((QStringList{"main stream=1", "assist stream=2", "sub stream 2=3", "Loacl Signal=5"}), items);
    // Row 3 is picked because its value, 5, is neither its index nor its index plus one, so the
    // getter has to read the item's data.
    pCombo->setCurrentIndex(3);
    EXPECT_EQ(5, streams.GetStreamType());
    QMultiDeleteTV remove(&parent);
    EXPECT_EQ("QMultiDeleteTV", remove.objectName());
}

TEST(TVStepDialogs, TheRowsByColumnsDialogTakesOneToNinetyNineAndReturnActsAsOk)
{
    // A parent other than the task editor gets the signal only: nothing is connected to it by name.
    static QStringList warnings;
    // The list is static because a Qt message handler is a plain function pointer and its lambda
    // can capture nothing. A static also keeps its content if the test is repeated in the same
    // process, so it is emptied first.
    warnings.clear();
    const QtMessageHandler old =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    QWidget parent;
    QTVWallSetOpenWndNumDlg dialog(&parent);
    // The old handler goes back as soon as the dialog is constructed. Only warnings raised while
    // it is built are counted, such as Qt's complaint about a slot whose name matches no child
    // object.
    qInstallMessageHandler(old);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
    QSignalSpy done(&dialog, &QTVWallSetOpenWndNumDlg::sgnSetNumFinish);
    dialog.show();
    // Only 1 to 99 can be typed.
    for (const char* text : {"0", "100", "a"}) {
        // The text is typed key by key because setText would bypass a validator on the field. For
        // "100" the check only asks that the full text does not get in; a shorter part of it may
        // remain.
        dialog.RowEdit()->clear();
        QTest::keyClicks(dialog.RowEdit(), QString::fromLatin1(text));
        EXPECT_NE(QString::fromLatin1(text), dialog.RowEdit()->text()) << text;
    }
    dialog.RowEdit()->clear();
    QTest::keyClicks(dialog.RowEdit(), "3");
    // The row holds 3 and the column is still empty, so the message has to name the column. The
    // dialog stays open for the next steps.
    dialog.OnBnClickedOk();
    EXPECT_EQ("Be true the input col is Digital", dialog.ErrorLabel()->text().toStdString());
    QTest::keyClicks(dialog.ColumnEdit(), "2");
    EXPECT_TRUE(dialog.ErrorLabel()->text().isEmpty()) << "typing clears the error";
    // A plain QDialog closes on Escape, so this holds only as long as the dialog handles that key
    // itself.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape leaves it open";
    QTest::keyClick(&dialog, Qt::Key_Return);
    // One signal in total: the refused OK above must not have sent one. Its arguments are the rows
    // first, then the columns, here 3 and 2.
    ASSERT_EQ(1, done.count());
    EXPECT_EQ(3, done.at(0).at(0).toInt());
    EXPECT_EQ(2, done.at(0).at(1).toInt());
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_TRUE(dialog.RowEdit()->text().isEmpty()) << "each opening starts empty";
    // Both fields are empty now and the message names the row, which fixes the order of the
    // checks: row before column.
    dialog.OnBnClickedOk();
    EXPECT_EQ("Be true the input row is Digital", dialog.ErrorLabel()->text().toStdString());
}

// Runs the steps on the task name dialog once it is open.
void WhenSaveDialogOpens(QWidget* pEditor, const std::function<void(QTaskSaveDlg*)>& steps)
{
    auto* pTimer = new QTimer(pEditor);
    pTimer->setInterval(20);
    // The captures are copies because this function returns long before the first timeout. A tick
    // that finds no visible dialog just waits for the next one, 20 ms later.
    QObject::connect(pTimer, &QTimer::timeout, [pEditor, pTimer, steps] {
        auto* pSave = pEditor->findChild<QTaskSaveDlg*>();
        if (pSave == nullptr || !pSave->isVisible())
            return;
        // Stopped before the steps run, since they can spin the event loop themselves and a
        // further tick would start them a second time. The timer is inside its own signal here,
        // hence deleteLater rather than delete.
        pTimer->stop();
        pTimer->deleteLater();
        steps(pSave);
    });
    pTimer->start();
}

// The editor logged in to the demo wall, whose decoder here opens windows
// (a 301) rather than splitting its screens.
class StepDialogsSim : public TVWallSim {
protected:
    // Changes the decoder's type in a copy of the demo organisation held in memory and gives that
    // to the simulator; the file on disk stays as it is for the other tests.
    void ConfigureWall() override
    {
        QFile file(QString(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::string org = file.readAll().toStdString();
        const std::string split = "id=\"DEMO-DEC-01\" type=\"131074\"";
        const size_t at = org.find(split);
        // If the demo file no longer has this exact id and type text, the test stops here instead
        // of running on against a splitting decoder.
        ASSERT_NE(std::string::npos, at);
        org.replace(at, split.size(), "id=\"DEMO-DEC-01\" type=\"393217\"");
        ASSERT_TRUE(m_sim.SetOrganisation(org));
    }
};

// The parts build on one another: the grid of six is what the refused 9 by 9 must leave alone, the
// filled screen is where the steps are bound, and the task saved here supplies the name that the
// second one may not take.
TEST_F(StepDialogsSim, ATaskNamedInItsDialogARowsByColumnsGridAndAllRowsSetFromTheHeader)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    // Three rows by two columns on the left screen.
    {
        GXM::DeviceInfo decoder;
        ASSERT_EQ(0, DeviceInfo()->GetDeviceInfo("DEMO-DEC-01", decoder));
        // Confirms that the changed type reached the client, since the buttons checked next depend
        // on what this decoder can do.
        ASSERT_EQ(0, GetScreenWndAbility(decoder.m_nDevType, 0)) << decoder.m_nDevType;
    }
    SelectWnd(1, 0);
    // The decoder's offered counts, a free grid and frames.
    for (int n : {1, 4, 6, 8, 9, 16, 36, 64})
        EXPECT_EQ(n <= 16,
                  Editor()->Button(QString("m_btnOpenWnd_%1").arg(n).toLatin1().constData())->isEnabled())
            << n;
    ASSERT_TRUE(Editor()->AddFrameCheck()->isEnabled());
    Click("m_btnCustomNum");
    QTVWallSetOpenWndNumDlg* pDialog = Editor()->OpenNumDialog();
    ASSERT_NE(nullptr, pDialog);
    ASSERT_TRUE(pDialog->isVisible());
    QTest::keyClicks(pDialog->RowEdit(), "3");
    QTest::keyClicks(pDialog->ColumnEdit(), "2");
    QTest::keyClick(pDialog, Qt::Key_Return);
    // Lets work queued by the dialog's signal run before the layout is read. Three rows by two
    // columns must give 6 windows.
    QCoreApplication::processEvents();
    EXPECT_EQ(6, Layout(1).windowCount);
    // A frame round the current window, and off again.
    SelectWnd(1, 2);
    // The same box works both ways: the first click frames the current window, number 2 counted
    // from 0, and turns the tool tip into the cancelling one; the second click takes the frame
    // off.
    QTest::mouseClick(Editor()->AddFrameCheck(), Qt::LeftButton);
    EXPECT_TRUE(Model()->Draft().Frame(1, 2));
    EXPECT_EQ("Cancel Add Frame", Editor()->AddFrameCheck()->toolTip().toStdString());
    QTest::mouseClick(Editor()->AddFrameCheck(), Qt::LeftButton);
    EXPECT_FALSE(Model()->Draft().Frame(1, 2));
    // More than the screen takes is refused with its limit.
    const int nLimit = Model()->GetScreenMaxOpenWnd(1);
    // Called directly, without the dialog. Nine is a fair value for either field, so it is the
    // product, 81 windows, that goes over the screen's limit. The refusal must leave the six
    // windows standing.
    Editor()->setMatrixOpenNum(9, 9);
    ASSERT_FALSE(boxes.Texts().isEmpty());
    EXPECT_EQ(QString("The open num should not bigger than %1.").arg(nLimit), boxes.Texts().last());
    EXPECT_EQ(6, Layout(1).windowCount);
    // A free count on a full screen tells its limit and is a change, as a count button.
    Editor()->setMatrixOpenNum(1, nLimit);
    ASSERT_EQ(nLimit, Layout(1).windowCount);
    // Settles the draft first, so that the IsModified check below speaks for the one-window
    // request alone and not for the grids opened earlier.
    Model()->Draft().Settle(true);
    const int nTold = boxes.Texts().size();
    Editor()->setMatrixOpenNum(1, 1);
    // Exactly one more box. The window count stays at the limit, yet the draft still counts as
    // modified.
    ASSERT_EQ(nTold + 1, boxes.Texts().size());
    EXPECT_EQ(QString("the max open wnd of the screen is %1.").arg(nLimit), boxes.Texts().last());
    EXPECT_TRUE(Editor()->IsModified());
    EXPECT_EQ(nLimit, Layout(1).windowCount);

    // Three steps in the first window, then one stay time and one stream for all of them.
    SelectWnd(1, 0);
    // Each call adds a step to the current window, so that window must stay selected throughout. A
    // return of 0 means the channel was bound.
    for (const char* channel : {kLane1, kLane2, kSentry})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    ASSERT_EQ(3, Editor()->StepModel()->rowCount());
    auto* pHeader = qobject_cast<QButtonHeaderTV*>(Editor()->StepTable()->horizontalHeader());
    ASSERT_NE(nullptr, pHeader);
    QSignalSpy clicks(pHeader, &QButtonHeaderTV::checkAllRows);
    // Only some header columns act on all rows: column 1 must stay silent, 3 opens the stay panel
    // and 4 the stream panel.
    pHeader->Clicked(1);
    EXPECT_EQ(0, clicks.count()) << "the channel column sets nothing";
    pHeader->Clicked(3);
    ASSERT_EQ(1, clicks.count());
    EXPECT_FALSE(clicks.at(0).at(1).toBool());
    ASSERT_TRUE(Editor()->StayPanel()->isVisible());
    EXPECT_FALSE(Editor()->StreamPanel()->isVisible());
    skin_test::Save(m_page->grab().toImage(), "tvwall-stay-panel");
    Editor()->StayPanel()->findChild<QLineEdit*>(QStringLiteral("m_stayTimeEdit"))->setText("45");
    Editor()->StayPanel()->OnBtnClickedOk();
    EXPECT_FALSE(Editor()->StayPanel()->isVisible());
    pHeader->Clicked(4);
    ASSERT_TRUE(Editor()->StreamPanel()->isVisible());
    // Row 1 is "assist stream", whose value is 2; that is the number expected in the steps below,
    // not the row's index.
    Editor()->StreamPanel()->findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(1);
    Editor()->StreamPanel()->OnBtnClickedOk();
    std::vector<MatrixWndSource> sources;
    // Read from the draft rather than the table, so the values are known to have reached the task
    // and not just the cells.
    sources = Model()->Draft().CurrentSteps();
    ASSERT_EQ(3u, sources.size());
    for (const MatrixWndSource& s : sources) {
        EXPECT_EQ(45, s.timeSpan) << s.channelId;
        EXPECT_EQ(2, s.subStream) << s.channelId;
    }
    EXPECT_TRUE(Editor()->IsModified());

    // The task's name from its dialog: refusals first, then the trimmed name is taken.
    bool bNamed = false;
    // Set up ahead of the click on the save button, which does not return until these steps have
    // closed the dialog. CheckName is called directly so that each refusal leaves the dialog open
    // for the next name.
    WhenSaveDialogOpens(Editor(), [&](QTaskSaveDlg* pSave) {
        struct Name {
            const char* text;
            const char* message;
        };
        // The three spaces count as empty because the name is trimmed first. The last name has 22
        // letters, one more than the 21 allowed.
        for (const Name& n :
             {Name{"   ", "Task name can't be empty"}, Name{"A&B", "%%&\\<>'\" can't exist in task name"},
              Name{"abcdefghijklmnopqrstuv", "Task name should be within 21"}}) {
            boxes.Clear();
            pSave->Edit()->setText(QString::fromLatin1(n.text));
            EXPECT_FALSE(pSave->CheckName()) << n.text;
            EXPECT_EQ(QStringList{QString::fromLatin1(n.message)}, boxes.Texts()) << n.text;
        }
        pSave->Edit()->setText("  Gate Watch  ");
        skin_test::Save(pSave->grab().toImage(), "tvwall-task-save-dialog");
        // Return accepts the dialog, and the tile must then show the name without its outer
        // spaces.
        QTest::keyClick(pSave->Edit(), Qt::Key_Return);
        bNamed = true;
    });
    Click("m_btnSaveTask");
    // Guards against the dialog never appearing, in which case none of the checks inside the steps
    // would have run.
    EXPECT_TRUE(bNamed);
    ASSERT_TRUE(live_test::WaitFor([&] { return int(Editor()->TaskTiles().size()) == 1; }));
    EXPECT_EQ("Gate Watch", Editor()->TaskTiles().at(0)->InfoText().toStdString());

    Click("m_btnNewTask");
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    SelectWnd(1, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane1));
    // A second task of the same name is refused by the dialog once the others pass.
    WhenSaveDialogOpens(Editor(), [&](QTaskSaveDlg* pSave) {
        // Emptied so that the list holds this refusal alone. The name is neither empty, too long
        // nor made of forbidden characters, so only the duplicate check can refuse it.
        boxes.Clear();
        pSave->Edit()->setText("Gate Watch");
        EXPECT_FALSE(pSave->CheckName());
        EXPECT_EQ(QStringList{"Task name already exists"}, boxes.Texts());
        // The refused name leaves the dialog open, so it has to be cancelled for the save click to
        // return. Nothing is stored and one tile remains.
        pSave->OnClickedCancel();
    });
    Click("m_btnSaveTask");
    EXPECT_EQ(1, int(Editor()->TaskTiles().size()));
}

// The demo decoder splits its screens: it offers its split counts only, no free grid and no frames.
TEST_F(TVWallSim, ASplittingDecodersScreenOffersItsSplitCountsOnly)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    SelectWnd(2, 0);
    for (int n : {1, 4, 6, 8, 9, 16, 36, 64})
        EXPECT_EQ(n == 1 || n == 4 || n == 9 || n == 16,
                  Editor()->Button(QString("m_btnOpenWnd_%1").arg(n).toLatin1().constData())->isEnabled())
            << n;
    EXPECT_FALSE(Editor()->Button("m_btnCustomNum")->isEnabled());
    EXPECT_FALSE(Editor()->AddFrameCheck()->isEnabled());
}

// A count button on one split screen of a stored task: a change only when the split
// count changes, and on line the wall is sent the split (code 3) with its count.
TEST_F(TVWallSim, ACountButtonSplitsTheScreenAndOnLineSendsTheSplitCount)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    SelectWnd(2, 0);
    // Answers the request for a name in place of the dialog, so the save click needs no timer to
    // serve it. Returning true stands for OK.
    Editor()->m_askTaskName = [](QString& strName) {
        strName = "Splits";
        return true;
    };
    Click("m_btnSaveTask");
    ASSERT_TRUE(live_test::WaitFor([&] { return TaskCount() == 1; }));
    ASSERT_FALSE(Editor()->IsModified());
    Click("m_btnModelLine");
    ASSERT_TRUE(Editor()->IsOnline());
    // Collects the split counts of the control requests of one type, in the order they arrived. A
    // request without a count adds an empty string, so the size is still the number of requests
    // and serves for type "1" as well.
    const auto sent = [&](const char* pszType) {
        std::vector<std::string> splits;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == CFLCUMatrixControlRequest::kOperation && r.fields.count("type") &&
                r.fields.at("type") == pszType)
                splits.push_back(r.fields.count("splitNum") ? r.fields.at("splitNum") : std::string());
        return splits;
    };
    // Taken after going on line, so that whatever saving and switching over sent is left out. The
    // later checks count from these figures.
    const size_t nSplits = sent("3").size();
    const size_t nScreens = sent("1").size();
    QSignalSpy sequences(Editor(), &QSetMatrixTaskDlg::sgnOperSequence);
    ASSERT_EQ(0, Layout(2).mode);
    ASSERT_EQ(1, Layout(2).windowCount);
    // The screen already shows one window. The wall is still sent the split, but the draft stays
    // unmodified.
    Click("m_btnOpenWnd_1");
    // The request reaches the simulator some time after the click, so its arrival is waited for
    // before its count is read.
    ASSERT_TRUE(live_test::WaitFor([&] { return sent("3").size() == nSplits + 1; }));
    EXPECT_EQ("1", sent("3").back());
    EXPECT_FALSE(Editor()->IsModified()) << "the same split is no change";
    Click("m_btnOpenWnd_4");
    EXPECT_EQ(4, Layout(2).windowCount);
    ASSERT_TRUE(live_test::WaitFor([&] { return sent("3").size() == nSplits + 2; }));
    EXPECT_EQ("4", sent("3").back());
    ASSERT_EQ(2, sequences.count()) << "each split sent reports its sequence";
    EXPECT_GT(sequences.at(1).at(0).toInt(), 0);
    EXPECT_TRUE(Editor()->IsModified());
    // Compared with the figure taken before the splits: a split goes out by itself, without the
    // screen's task being sent again.
    EXPECT_EQ(nScreens, sent("1").size()) << "no screen's task is sent for a split";
    // A split makes the screen's first cell the current one.
    SelectWnd(2, 3);
    // The key is the screen number and the window index, so "2-3" is the fourth cell of screen 2.
    // Going back to one window removes that cell, and the current key has to move to "2-0".
    ASSERT_EQ("2-3", Model()->GetCurWndKey().toStdString());
    Click("m_btnOpenWnd_1");
    EXPECT_EQ("2-0", Model()->GetCurWndKey().toStdString());
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
}

TEST(TVStepDialogs, AShortenedButtonKeepsItsWholeTextAndTheOneKeyPanelShowsItsValues)
{
    QTVPushButton button;
    // A fixed width decides both cases: "Wall" fits into 200 pixels and eighty W's do not.
    button.resize(200, 24);
    button.SetElidedText("Wall");
    EXPECT_TRUE(button.toolTip().isEmpty()) << "a text that fits";
    EXPECT_EQ("Wall", button.GetFullText().toStdString());
    const QString strLong(80, QChar('W'));
    button.SetElidedText(strLong);
    EXPECT_NE(strLong, button.text());
    EXPECT_EQ(strLong, button.GetFullText());
    EXPECT_EQ(strLong, button.toolTip()) << "a plain name is its own tool tip";
    // A wall named like markup shows its name as written, and keeps it whole.
    const QString strMarkup = QStringLiteral("<img src=\"file:///etc/hosts\"><b>Lobby</b> ") + strLong;
    button.SetElidedText(strMarkup);
    EXPECT_EQ(strMarkup, button.GetFullText());
    QTextDocument shown;
    // Qt shows a tool tip that looks like markup as rich text, so such a name must be escaped.
    // Rendering the tip as HTML and reading back the plain text has to give the name unchanged;
    // unescaped, the tags would vanish from it.
    shown.setHtml(button.toolTip());
    EXPECT_EQ(strMarkup, shown.toPlainText()) << button.toolTip().toStdString();
    QWidget parent;
    QOneKeyChangeDlg panel(&parent);
    // The stream is passed as its value, 5, and read back through the combo's data, so a row index
    // would not do here.
    panel.SetValues(5, 30);
    EXPECT_EQ(5, panel.StreamCombo()->currentData().toInt());
    EXPECT_EQ("30", panel.StayEdit()->text().toStdString());
}

TEST_F(TVWallSim, OneKeySetGivesEveryStepOneStreamAndStayAndKeepsThemForNewSteps)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    SelectWnd(2, 0);
    Click("m_btnOpenWnd_4");
    SelectWnd(2, 0);
    for (const char* channel : {kLane1, kSentry})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    Click("m_btnSet");
    QOneKeyChangeDlg* pPanel = Editor()->OneKeyDialog();
    ASSERT_TRUE(pPanel->isVisible());
    EXPECT_EQ("10", pPanel->StayEdit()->text().toStdString()) << "the shipped default";
    // 9 is just below the default of 10 and "abc" is no number. Each must raise a single box and
    // leave the panel open for another try.
    for (const char* text : {"9", "abc"}) {
        boxes.Clear();
        pPanel->StayEdit()->setText(text);
        pPanel->OnBtnOKClick();
        EXPECT_EQ(1, boxes.Texts().size()) << text;
        EXPECT_TRUE(pPanel->isVisible()) << text;
    }
    // Row 1 stands for stream value 2, as the steps and the stored setting show below.
    pPanel->StreamCombo()->setCurrentIndex(1);
    pPanel->StayEdit()->setText("40");
    skin_test::Save(m_page->grab().toImage(), "tvwall-one-key");
    pPanel->OnBtnOKClick();
    EXPECT_FALSE(pPanel->isVisible());
    std::vector<MatrixWndSource> sources;
    sources = Model()->Draft().CurrentSteps();
    ASSERT_EQ(2u, sources.size());
    for (const MatrixWndSource& s : sources) {
        EXPECT_EQ(40, s.timeSpan) << s.channelId;
        EXPECT_EQ(2, s.subStream) << s.channelId;
    }
    // The values go to two places: the steps already in the draft and the stored settings, from
    // which later steps start.
    EXPECT_EQ(2, m_services->ReadInt(IntSetting::WallStreamType)) << "kept as the defaults";
    EXPECT_EQ(40, m_services->ReadInt(IntSetting::WallStayTime));
    // Bound after the panel has closed, so its stay of 40 cannot come from the change made to the
    // two existing steps.
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane2));
    sources = Model()->Draft().CurrentSteps();
    ASSERT_EQ(3u, sources.size());
    EXPECT_EQ(40, sources.back().timeSpan) << "a new step takes the stay";
}

TEST(TVStepDialogs, TheEyesMarkFollowsAClickAndStaysInsideTheWall)
{
    QWidget parent;
    QEyeControlDlg eye(&parent);
    eye.resize(208, 166);
    parent.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(200, eye.Button()->width());
    // A picture five times the area: the mark is a fifth of the eye, 41 pixels.
    eye.SetEyeRect(0, 0, 999, 999, 0, 0, 204, 204);
    EXPECT_EQ(0, eye.EyeRect().left());
    EXPECT_EQ(40, eye.EyeRect().right());
    QSignalSpy moved(&eye, &QEyeControlDlg::sgnEyePosChange);
    // The mark is centred on the click and then held inside the eye. With 20 pixels on either
    // side, a click at 5 would start it at -15 and gives 0, one at 195 would start it at 175 and
    // gives 159, and one at 100 gives 80 with no correction.
    eye.OnMousePress(QPoint(5, 10));
    eye.OnMousePress(QPoint(195, 10));
    eye.OnMousePress(QPoint(100, 10));
    ASSERT_EQ(3, moved.count());
    EXPECT_EQ(0, moved.at(0).at(1).toRect().left());
    EXPECT_EQ(159, moved.at(1).at(1).toRect().left()) << "199 - 40";
    EXPECT_EQ(80, moved.at(2).at(1).toRect().left());
    // Moving the mark must not resize it: it is still 41 pixels wide.
    EXPECT_EQ(40, moved.at(2).at(1).toRect().width() - 1);
}

TEST_F(TVWallSim, TheOverviewMovesTheZoomedWallPictureToThePartClicked)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    // Ten wheel steps at the picture's top-left corner.
    for (int i = 0; i < 10; ++i)
        Editor()->ZoomAt(120, QPoint(0, 0));
    QTest::mouseClick(Editor()->Button("m_btnEye"), Qt::LeftButton);
    QEyeControlDlg* pEye = Editor()->EyePanel();
    ASSERT_TRUE(pEye->isVisible());
    EXPECT_EQ(0, pEye->EyeRect().left()) << "the picture's left part is shown";
    // The mark is narrower than the overview only because the picture was zoomed beyond the area
    // first.
    EXPECT_LT(pEye->EyeRect().width(), pEye->Button()->width());
    const QWidget* pArea = Editor()->WallArea();
    // The last pixel of the overview asks for more than there is, so the pan stops at the end. The
    // picture is larger than the area, which makes its position negative: an area of 800 and a
    // picture of 2000 would give -1200.
    pEye->OnMousePress(QPoint(pEye->Button()->width() - 1, pEye->Button()->height() - 1));
    EXPECT_EQ(pArea->width() - Model()->width(), Model()->x()) << "panned to the right end";
    EXPECT_EQ(pArea->height() - Model()->height(), Model()->y());
    // QRect::right() is the last column inside the rectangle, so on a 200-pixel overview the mark
    // ends at column 198.
    EXPECT_EQ(pEye->Button()->width() - 1, pEye->EyeRect().right() + 1) << "the mark follows";
    skin_test::Save(m_page->grab().toImage(), "tvwall-overview");
    pEye->OnMousePress(QPoint(0, 0));
    EXPECT_EQ(QPoint(0, 0), Model()->pos());

    // The button and the overview keep to the wall area's bottom-right corner when the steps go and come.
    QPushButton* pButton = Editor()->Button("m_btnEye");
    // Maps the corner into the editor's coordinates, as the three widgets need not share a parent
    // and their own positions could not be compared.
    const auto corner = [&](const QWidget* pWidget) {
        return pWidget->mapTo(Editor(), QPoint(pWidget->width(), pWidget->height()));
    };
    EXPECT_EQ(corner(pArea), corner(pButton));
    EXPECT_EQ(corner(pArea), corner(pEye));
    const int nBottom = corner(pArea).y();
    Editor()->Button("m_btnHide")->click();
    // The area grows downwards once the steps are hidden. The layout may take a while to follow,
    // so the new bottom is waited for before the corners are compared.
    ASSERT_TRUE(live_test::WaitFor([&] { return corner(pArea).y() > nBottom; }));
    EXPECT_EQ(corner(pArea), corner(pButton)) << "moved down with the area";
    EXPECT_EQ(corner(pArea), corner(pEye));
    Editor()->Button("m_btnShow")->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return corner(pArea).y() == nBottom; }));
    EXPECT_EQ(corner(pArea), corner(pButton)) << "and back";

    // A screen split from the tool row shows split in the overview at once.
    pEye->Button()->CalcWndRects();
    // Rects holds the result of the last CalcWndRects, so the rectangles are calculated anew
    // before each of the two counts.
    const size_t nBefore = pEye->Button()->Rects().size();
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    pEye->Button()->CalcWndRects();
    EXPECT_EQ(nBefore + 3, pEye->Button()->Rects().size()) << "one cell became four";
}

}  // namespace
