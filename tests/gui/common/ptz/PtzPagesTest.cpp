// The further-functions pages of the PTZ panel (presets, cruises, line scan,
// tracks) and the network keyboard's codes onto them, against the platform
// simulator (presets and cruises of the camera) and its device server.
#include "PtzPanelFixture.h"

#include "cfl/client/CFLCUSaveCruise.h"

#include "gui/common/QNotifyDlg.h"
#include "gui/common/ptz/QCruiseSetDlg.h"
#include "gui/common/ptz/QPreSetPosDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

using namespace ptz_test;

using Lines = std::vector<std::string>;

// The texts come back in the combo box's own order, so comparing the list also checks where a
// refill, a cover or a rename put an entry.
QStringList Entries(QComboBox* pCombo)
{
    QStringList entries;
    for (int i = 0; i < pCombo->count(); ++i)
        entries << pCombo->itemText(i);
    return entries;
}

// The cruise page's cruises in short: "1[3,7] 2[7]".
class PtzPages : public PtzPanel {
protected:
    // Reads the page's list of cruises, not its combo box, and the two can differ: the list
    // outlives an emptied combo box. Cruises come in list order, not by number, so a replaced
    // cruise 1 can stand last, and a cruise that lost its points reads "2[]".
    std::string CruisePoints()
    {
        std::string text;
        for (const GXM::PtzCruise& cruise : m_pPanel->CruisePage()->Cruises()) {
            text += (text.empty() ? "" : " ") + std::to_string(cruise.nNumber) + "[";
            for (size_t i = 0; i < cruise.points.size(); ++i)
                text += (i == 0 ? "" : ",") + std::to_string(cruise.points[i].nCode);
            text += "]";
        }
        return text;
    }
    // The cruise page's point table: "1:3 Door 5" a row (position:preset name stay).
    std::string PointRows()
    {
        // Taken from the model, so the rows can be read while the table itself is hidden. The
        // first column holds two values: its text is the position, and its Qt::UserRole data is
        // the preset's number, which the table does not show as text.
        const QStandardItemModel* pModel = m_pPanel->CruisePage()->PointModel();
        std::string text;
        for (int i = 0; i < pModel->rowCount(); ++i)
            text += (i == 0 ? "" : " | ") + pModel->item(i, 0)->text().toStdString() + ":" +
                    std::to_string(pModel->item(i, 0)->data(Qt::UserRole).toInt()) + " " +
                    pModel->item(i, 1)->text().toStdString() + " " + pModel->item(i, 2)->text().toStdString();
        return text;
    }
};

// Saves what the widget shows under the test artefacts.
QImage GrabShot(QWidget* pWidget, const char* pszName)
{
    // grab() renders the widget even when it is hidden, so a dialog that has just closed can still
    // be pictured.
    const QImage image = pWidget->grab().toImage();
    QDir().mkpath(QString(KVA_ARTEFACT_DIR));
    // The result of the save is not checked: a picture that cannot be written does not fail a
    // test, and the returned image is unaffected.
    image.save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png");
    return image;
}

// Pixels of another colour than the widget's background (its top-left pixel).
int DrawnPixels(const QImage& image)
{
    // A null image has no pixel to take as background, so it counts as nothing drawn and the
    // caller's lower limit fails.
    if (image.isNull())
        return 0;
    const QRgb background = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != background ? 1 : 0;
    return n;
}

TEST_F(PtzPages, KeyboardCodesReachTheCameraThroughTheirPages)
{
    // One panel takes all the codes, so what a row starts stays in force for the rows after it.
    TakeSteerableCamera();
    struct Row {
        int nCode;
        int nValue;
        // The exact commands expected from this one code; empty means nothing may reach the
        // camera.
        Lines sent;
        const char* pszBox;  // the message box the code brings up, if any
        int nPage;           // the page shown afterwards
    };
    // The order of the rows matters. Code 24 with 2 starts cruise 2, so 17, 18 and 28 are refused
    // until 25 stops it, though 17 with 7 went through before. In the same way 56 with 3 runs
    // track 3 and blocks other tracks until 57. Codes 25, 55 and 57 come with value 0 and still
    // act on the cruise or track in use: 25 sends Ptz(35, 2, 1) for cruise 2.
    const Row rows[] = {
        {14, 0, {}, nullptr, 0},
        {17, 7, {"point DEV1 7 type 1"}, nullptr, 0},
        {17, 9, {}, "Can't find the prepoint!", 0},
        {18, 9, {"point DEV1 9 type 2"}, nullptr, 0},
        {18, 300, {}, "the range of prepoint is 1-255!", 0},
        {19, 8, {}, nullptr, 0},
        {19, 3, {"point DEV1 3 type 3"}, nullptr, 0},
        {24, 5, {}, "Can not find current cruise!", 1},
        {24, 2, {Ptz(35, 2, 0)}, nullptr, 1},
        {17, 7, {}, "Cruise is running,can't goto prepoint", 0},
        {18, 4, {}, "Cruise is running,can't add prepoint", 0},
        {28, 2, {}, "Curise is running, can not delete curise!", 1},
        {25, 0, {Ptz(35, 2, 1)}, nullptr, 1},
        {28, 2, {}, nullptr, 1},
        {34, 1, {Ptz(19, 0, 0)}, nullptr, 3},
        {34, 0, {Ptz(19, 0, 1)}, nullptr, 3},
        {36, 0, {Ptz(39, 255, 0)}, nullptr, 5},
        {37, 0, {Ptz(40, 255, 0)}, nullptr, 5},
        {45, 0, {Ptz(54, 255, 0)}, nullptr, 2},
        {42, 0, {Ptz(58, 255, 0)}, nullptr, 2},
        {44, 0, {Ptz(56, 255, 0)}, nullptr, 2},
        {50, 0, {Ptz(41, 0, 0)}, nullptr, 8},
        {51, 0, {Ptz(42, 0, 0)}, nullptr, 8},
        {52, 0, {Ptz(43, 0, 0)}, nullptr, 8},
        {53, 0, {Ptz(44, 0, 0)}, nullptr, 8},
        {54, 6, {}, "Track id is between 1 and 5!", 9},
        {54, 2, {Ptz(45, 2, 0)}, nullptr, 9},
        {55, 0, {Ptz(46, 2, 0)}, nullptr, 9},
        {56, 3, {Ptz(47, 3, 0)}, nullptr, 9},
        {56, 4, {}, "Track is running!", 9},
        {54, 4, {}, "Track is running,can't change Track!", 9},
        {57, 0, {Ptz(48, 3, 0)}, nullptr, 9},
        {29, 0, {}, nullptr, 9},
        {58, 0, {}, nullptr, 9},
    };
    // Discards what choosing the camera sent, so the first row is compared with its own commands
    // alone.
    Sent();
    for (const Row& row : rows) {
        m_boxes.clear();
        // Code 28 stands in the table twice. The first time cruise 2 runs and the delete is
        // refused, so there is nothing to wait for; the wait is for the second one, after code 25
        // has stopped the cruise.
        if (row.nCode == 28 && !m_pPanel->CruisePage()->IsRunning()) {
            // Preset 3 left cruise 1 with its delete; cruise 2 is still there. Choosing
            // cruise 2 asked the camera again, which lists cruise 1 after its save.
            ASSERT_TRUE(WaitFor([&] { return CruisePoints() == "2[7] 1[7]"; })) << CruisePoints();
        }
        // The return value is 0 for refused codes too; a refusal shows in the message box and in
        // the missing command.
        EXPECT_EQ(m_pPanel->DoPtzCmd(row.nCode, 0, row.nValue), 0) << row.nCode;
        EXPECT_EQ(Sent(), row.sent) << row.nCode << " " << row.nValue;
        EXPECT_EQ(m_boxes, row.pszBox != nullptr ? QStringList{row.pszBox} : QStringList())
            << row.nCode << " " << row.nValue;
        // A refused code still brings its page up: 24 with the unknown cruise 5 shows page 1, and
        // 17 refused by the running cruise goes back to page 0. Codes 29 and 58 leave page 9 as it
        // was.
        EXPECT_EQ(m_pPanel->FunctionCombo()->currentIndex(), row.nPage) << row.nCode;
        EXPECT_TRUE(m_pPanel->IsMoreFunVisible());
    }
    // Cruise 1 began as [3,7] and lost its first point when code 19 deleted preset 3; cruise 2
    // went with code 28.
    EXPECT_EQ(CruisePoints(), "1[7]");
}

TEST_F(PtzPages, ALockByAnotherUserIsShownInTheProgramsNoticeWindow)
{
    // Must run before a camera is taken. The refused call may not even create the notice window,
    // which the next line checks by its null pointer.
    EXPECT_EQ(-1, m_pPanel->OnLockedByUser("alice")) << "no camera chosen, nothing to tell";
    EXPECT_EQ(nullptr, m_services->NoticeWindow());
    TakeSteerableCamera();
    ASSERT_EQ(0, m_pPanel->OnLockedByUser("alice"));
    GXM::QNotifyDlg* pNotice = m_services->NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    EXPECT_TRUE(pNotice->isVisible());
    EXPECT_EQ("PTZ is locked by user: alice", pNotice->CurrentText());
}

// Of a cruise command's answers only the platform's database failure is told, in the notice window.
TEST_F(PtzPages, ACruiseTheDatabaseCouldNotSaveIsTold)
{
    // Both results go to the same camera and differ in the last argument alone: 5 is passed over
    // in silence, 1000530 brings the notice.
    TakeSteerableCamera();
    EXPECT_EQ(0, m_pPanel->OnCruiseOperResult("any", 1, 5));
    // The window may be missing or merely hidden; either way the user has been told nothing.
    EXPECT_TRUE(m_services->NoticeWindow() == nullptr || !m_services->NoticeWindow()->isVisible());
    EXPECT_EQ(0, m_pPanel->OnCruiseOperResult("any", 1, 1000530));
    GXM::QNotifyDlg* pNotice = m_services->NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    EXPECT_TRUE(pNotice->isVisible());
    EXPECT_EQ("CMS visit DB failed!", pNotice->CurrentText());
}

TEST_F(PtzPages, ThePresetPageListsLocatesSetsAndDeletesAndFollowsTheCamerasAnswers)
{
    TakeSteerableCamera();
    GXM::QPresetposTabwndDlg* pPage = m_pPanel->PresetPage();
    // An entry is the preset's number, a space and its name.
    EXPECT_EQ(Entries(pPage->PresetCombo()), (QStringList{"3 Door", "7 Gate"}));
    m_pPanel->OnBtnMoreFunClicked();
    ASSERT_TRUE(WaitFor([&] { return pPage->isVisible(); }));
    EXPECT_GT(DrawnPixels(GrabShot(m_pPanel.get(), "ptz-panel-preset-page")), 100) << "the pad is drawn";
    EXPECT_GT(DrawnPixels(GrabShot(pPage->PresetCombo(), "ptz-preset-list")), 20) << "the entry is drawn";
    // Empties the record of sent commands, so that the checks below see just what their own step
    // sent.
    Sent();

    // Choosing another preset asks the camera's list once, so a preset saved on the
    // camera meanwhile shows; the refill asks nothing and keeps the choice.
    KeepPreset("DEV1$1", 5, "Hall");
    // The spy is attached after the first fill, so it counts the query caused by the new choice
    // and not the one that came with the camera.
    QSignalSpy queries(pPage, &GXM::QPresetposTabwndDlg::sgnQueryPresetposRequest);
    pPage->PresetCombo()->setCurrentIndex(1);
    EXPECT_EQ(queries.count(), 1);
    // The answer comes in later through the event loop, so the count is polled; until then the
    // page still lists two presets.
    ASSERT_TRUE(WaitFor([&] { return pPage->PresetCount() == 3; }));
    EXPECT_EQ(Entries(pPage->PresetCombo()), (QStringList{"3 Door", "7 Gate", "5 Hall"}));
    EXPECT_EQ(pPage->PresetCombo()->currentIndex(), 1);
    // Counted again after the refill, because setting the combo box anew also changes its index.
    // If that sent a query, each answer would bring the next one.
    EXPECT_EQ(queries.count(), 1);
    pPage->findChild<QPushButton*>("fixButton")->click();
    EXPECT_EQ(Sent(), Lines{"point DEV1 7 type 1"});

    // The keyboard's set names the preset by its number.
    EXPECT_EQ(0, pPage->DoPresetCmd(18, 0, 9));
    EXPECT_EQ(Entries(pPage->PresetCombo()), (QStringList{"3 Door", "7 Gate", "5 Hall", "9 9"}));
    EXPECT_EQ(Sent(), Lines{"point DEV1 9 type 2"});

    // The camera refuses preset 11: listed when sent, gone with the answer.
    m_nRefusedPoint = 11;
    EXPECT_EQ(0, pPage->DoPresetCmd(18, 0, 11));
    // Door, Gate, Hall, 9 and the new 11 make five. This has to be read before the event loop
    // runs, since the refusal then takes 11 out again and leaves four.
    EXPECT_EQ(pPage->PresetCount(), 5);
    ASSERT_TRUE(WaitFor([&] { return pPage->PresetCount() == 4; }));
    ASSERT_NE(m_services->NoticeWindow(), nullptr);
    EXPECT_TRUE(m_services->NoticeWindow()->isVisible());
    EXPECT_EQ(m_services->NoticeWindow()->CurrentText(), "Add PrePoint failed");
    EXPECT_EQ(Sent(), Lines{"point DEV1 11 type 2"});

    // A delete asks first and leaves the entry until the camera confirmed it.
    pPage->PresetCombo()->setCurrentIndex(1);
    pPage->findChild<QPushButton*>("deleteButton")->click();
    // The list has not been cleared in this test, so the check also shows that none of the earlier
    // steps brought up a message box.
    EXPECT_EQ(m_boxes, QStringList{"Are you sure to delete this prepoint?"});
    EXPECT_EQ(Sent(), Lines{"point DEV1 7 type 3"});
    // The cruises change at once, while the preset itself stays listed until the answer. Cruise 2
    // had no other point and remains as an empty cruise.
    EXPECT_EQ(CruisePoints(), "1[3] 2[]") << "both cruises lose preset 7";
    EXPECT_EQ(PointRows(), "") << "no cruise is selected after the delete";
    EXPECT_EQ(m_pPanel->CruisePage()->CurrentCruise(), -1);
    EXPECT_EQ(m_pPanel->CruisePage()->CruiseCombo()->currentIndex(), -1);
    // Four entries become three once the camera has confirmed the delete.
    ASSERT_TRUE(WaitFor([&] { return pPage->PresetCount() == 3; }));
    EXPECT_EQ(Entries(pPage->PresetCombo()), (QStringList{"3 Door", "5 Hall", "9 9"}));

    // A camera the panel may not steer empties the page.
    m_cells.m_cells[1] = {kNoRight, 3};
    EXPECT_EQ(m_pPanel->OnClick(1, -1, -1, &m_cells), -1);
    EXPECT_EQ(pPage->PresetCount(), 0);
    EXPECT_EQ(pPage->PresetCombo()->count(), 0);
}

TEST_F(PtzPages, TheEditDialogAddsAndRenamesNamedPresetsAndRefusesBadInput)
{
    TakeSteerableCamera();
    GXM::QPresetposTabwndDlg* pPage = m_pPanel->PresetPage();
    m_pPanel->OnBtnMoreFunClicked();
    Sent();
    // Waits until both the cruise points and their preset names are in. The later comparisons of
    // these rows are made without waiting and need this settled start.
    ASSERT_TRUE(WaitFor([&] { return PointRows() == "1:3 Door 5 | 2:7 Gate 5"; })) << PointRows();
    // The cruise table is not on show here, so the row checks below also tell that its model
    // follows preset changes made from the other page.
    EXPECT_FALSE(m_pPanel->CruisePage()->findChild<QTableView*>("m_tabviewCruise")->isVisible());
    pPage->findChild<QPushButton*>("addButton")->click();
    // The same dialog serves adding and changing; the pointer is used for each opening in this
    // test.
    GXM::QPreSetPosDlg* pDlg = m_pPanel->GetPreSetPosDlg();
    ASSERT_TRUE(WaitFor([&] { return pDlg->isVisible(); }));
    EXPECT_EQ(pDlg->size(), QSize(241, 153));
    EXPECT_TRUE(pDlg->NumberEdit()->text().isEmpty());

    // The validators keep such text from being typed; pasted or set, OK still refuses it.
    struct Bad {
        const char* pszNumber;
        QString strName;
        const char* pszBox;
    };
    // The limits are tried one step outside: 0 and 256 for the range 1 to 255, and "elevenchars"
    // with 11 characters for a limit of 10.
    const Bad bad[] = {
        {"", "gate", "please input complate num!"},
        {"5", "", "please input complate name!"},
        {"0", "gate", "the range of prepoint is 1-255!"},
        {"256", "gate", "the range of prepoint is 1-255!"},
        {"5", "<b>gate</b>", "prepoint name no support of %&\\<>'\""},
        {"5", "a&b", "prepoint name no support of %&\\<>'\""},
        {"5", "back\\slash", "prepoint name no support of %&\\<>'\""},
        {"5", QString(200, QChar('x')), "PrepointName should be with in 10!"},
        {"5", "elevenchars", "PrepointName should be with in 10!"},
    };
    for (const Bad& c : bad) {
        // Cleared for each case, so that exactly one message per refused input is asserted.
        m_boxes.clear();
        pDlg->NumberEdit()->setText(c.pszNumber);
        pDlg->NameEdit()->setText(c.strName);
        pDlg->findChild<QPushButton*>("okButton")->click();
        EXPECT_EQ(m_boxes, QStringList{c.pszBox}) << c.pszNumber << " " << c.strName.left(20).toStdString();
        EXPECT_TRUE(pDlg->isVisible()) << "the dialog stays with its input";
    }
    // Covers the whole loop at once: had one of the cases slipped through, its command would be in
    // this list.
    EXPECT_EQ(Sent(), Lines{}) << "nothing refused reaches the camera";
    EXPECT_EQ(Entries(pPage->PresetCombo()), (QStringList{"3 Door", "7 Gate"}));
    // A QDialog closes on Escape by default, so this holds the dialog to its own handling of the
    // key.
    QTest::keyClick(pDlg, Qt::Key_Escape);
    EXPECT_TRUE(pDlg->isVisible()) << "Escape leaves it open";

    // Ten characters pass, sent with the name; Return in the dialog saves.
    m_boxes.clear();
    pDlg->NumberEdit()->setText("5");
    // Two Chinese characters and the eight of "gate-100" make exactly 10. In UTF-8 they are 14
    // bytes, so the case also shows that the limit counts characters and not bytes.
    pDlg->NameEdit()->setText(QString::fromUtf8("北门gate-100"));
    QTest::keyClick(pDlg, Qt::Key_Return);
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_EQ(Entries(pPage->PresetCombo()),
              (QStringList{"3 Door", "7 Gate", QString::fromUtf8("5 北门gate-100")}));
    // The recorded line names the number and the kind of command but not the name, which is
    // checked through the list entry above.
    EXPECT_EQ(Sent(), Lines{"point DEV1 5 type 2"});
    GrabShot(pDlg, "ptz-preset-dialog");

    // A number in use asks first; the answer covers it, the entry moving to the end.
    pPage->findChild<QPushButton*>("addButton")->click();
    pDlg->NumberEdit()->setText("3");
    pDlg->NameEdit()->setText("Porch");
    pDlg->findChild<QPushButton*>("okButton")->click();
    // The question is answered with yes here, so the cover goes ahead. Empty since the last check,
    // the list holds this one question.
    EXPECT_EQ(m_boxes, QStringList{"Number exists,cover or not!"});
    EXPECT_EQ(Entries(pPage->PresetCombo()),
              (QStringList{"7 Gate", QString::fromUtf8("5 北门gate-100"), "3 Porch"}));
    EXPECT_EQ(Sent(), Lines{"point DEV1 3 type 2"});
    EXPECT_EQ(PointRows(), "1:3 Porch 5 | 2:7 Gate 5") << "the cruise's point shows the new name";

    // Renaming needs a chosen preset; the selected one keeps its number fixed.
    pPage->PresetCombo()->setCurrentIndex(-1);
    m_boxes.clear();
    pPage->findChild<QPushButton*>("changeButton")->click();
    EXPECT_EQ(m_boxes, QStringList{"please choose the prepoint which is need to be changed!"});
    EXPECT_FALSE(pDlg->isVisible());
    // Index 0 is "7 Gate" now, since covering preset 3 moved that entry from the front to the end.
    pPage->PresetCombo()->setCurrentIndex(0);
    pPage->findChild<QPushButton*>("changeButton")->click();
    ASSERT_TRUE(pDlg->isVisible());
    EXPECT_EQ(pDlg->NumberEdit()->text(), "7");
    EXPECT_FALSE(pDlg->NumberEdit()->isEnabled());
    EXPECT_EQ(pDlg->NameEdit()->text(), "Gate");
    pDlg->NameEdit()->setText("Yard");
    pDlg->findChild<QPushButton*>("okButton")->click();
    // A rename also moves its entry to the end, behind "3 Porch".
    EXPECT_EQ(Entries(pPage->PresetCombo()),
              (QStringList{QString::fromUtf8("5 北门gate-100"), "3 Porch", "7 Yard"}));
    // Renaming is sent as an ordinary set of the same number, type 2, with no delete before it.
    EXPECT_EQ(Sent(), Lines{"point DEV1 7 type 2"});
    EXPECT_EQ(PointRows(), "1:3 Porch 5 | 2:7 Yard 5");
    // A preset set again from the keyboard is named by its number.
    EXPECT_EQ(0, pPage->DoPresetCmd(18, 0, 3));
    // Row one reads position 1, preset 3, name "3", stay 5: the number has replaced the name
    // Porch, and the stay is untouched.
    EXPECT_EQ(PointRows(), "1:3 3 5 | 2:7 Yard 5");
}

// Presses the button and returns the edit dialog it brought up, or null if it opened none, which a
// refusal is checked by. The click has to return while the dialog is still open, so this works
// only with a dialog that does not block its caller.
GXM::QCruiseSetDlg* OpenCruiseDialog(GXM::QPtzCtrl& panel, const char* pszButton)
{
    panel.CruisePage()->findChild<QPushButton*>(pszButton)->click();
    // A closed dialog may still be a child of the panel, so the visible one is looked for and not
    // simply the first.
    for (GXM::QCruiseSetDlg* pDlg : panel.findChildren<GXM::QCruiseSetDlg*>())
        if (pDlg->isVisible())
            return pDlg;
    return nullptr;
}

// Adds one point to the end of the cruise being edited: the button takes the preset table's
// current row. Rows count from 0, here 0 for Door (3) and 1 for Gate (7), and the same preset may
// be added again.
void PickPreset(GXM::QCruiseSetDlg* pDlg, int nRow)
{
    pDlg->PresetTable()->setCurrentIndex(pDlg->PresetTable()->model()->index(nRow, 0));
    pDlg->findChild<QPushButton*>("m_btnAddPresetpos")->click();
}

TEST_F(PtzPages, TheCruiseDialogComposesCruisesFromThePresetsAndRefusesBadOnes)
{
    // The device's cruise saves; shared, as the server's thread may outlive a case.
    struct Saves {
        std::mutex mutex;
        std::vector<std::string> xml;
    };
    auto saves = std::make_shared<Saves>();
    // Stands in for the device's saving: it records the XML, hands it to the simulator as the
    // camera's new cruises and answers 200. The later list request then returns what the panel
    // itself saved.
    m_dms.SetHandler(CFLCUSaveCruiseRequest::kOperation, [this, saves](CFLMessage* pRequest) {
        if (auto* p = dynamic_cast<CFLCUSaveCruiseRequest*>(pRequest)) {
            // A camera slow over its save: a list asked before its answer misses the cruise.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            {
                // The inner block lets go of this mutex before the simulator's is taken, so the
                // two are not held together.
                std::lock_guard<std::mutex> guard(saves->mutex);
                saves->xml.push_back(p->m_szXml);
            }
            // The camera keeps what was saved; the platform lists it.
            std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
            // The key is device and channel, as in "DEV1$1". The text replaces all of the
            // channel's cruises, so a save has to carry the unchanged ones as well.
            m_sim.Groups().cruises[std::string(p->m_szDevId) + "$" + std::to_string(p->m_nChannelNo)] =
                p->m_szXml;
        }
        return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
    });
    // Returns a copy made under the lock, since the server's thread may add another save at any
    // time; empty as long as nothing was saved.
    auto lastSaved = [saves] {
        std::lock_guard<std::mutex> guard(saves->mutex);
        return saves->xml.empty() ? std::string() : saves->xml.back();
    };
    auto saveCount = [saves] {
        std::lock_guard<std::mutex> guard(saves->mutex);
        return saves->xml.size();
    };
    TakeSteerableCamera();
    m_pPanel->OnBtnMoreFunClicked();
    GXM::QCruiseSetDlg* pDlg = OpenCruiseDialog(*m_pPanel, "m_btnCruiseTabWndAdd");
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(pDlg->size(), QSize(466, 376));
    ASSERT_EQ(pDlg->PresetTable()->model()->rowCount(), 2) << "the camera's presets to pick from";
    EXPECT_EQ(pDlg->PresetTable()->model()->index(0, 0).data().toString(), "Door");
    auto* pOk = pDlg->findChild<QPushButton*>("m_btnOK");

    m_boxes.clear();
    pDlg->findChild<QPushButton*>("m_btnAddPresetpos")->click();
    EXPECT_EQ(m_boxes, QStringList{"please select one!"}) << "no preset picked";
    // Leaves exactly one point in the cruise, which the last of the bad cases below depends on.
    PickPreset(pDlg, 0);
    struct Bad {
        const char* pszNumber;
        QString strName;
        const char* pszBox;
    };
    // All rows are tried with that single point, yet only the last one is told about it: number
    // and name are checked before the points. The last row has both in order and so gets as far as
    // the missing second point.
    const Bad bad[] = {
        {"3", "", "please input Err_PtzCtrl_Err_UncompleteNumAndName!"},
        {"", "yard", "please input Err_PtzCtrl_Err_UncompleteNumAndName!"},
        {"0", "yard", "the range of cruise num is 1-8!"},
        {"9", "yard", "the range of cruise num is 1-8!"},
        {"3", "<i>yard</i>", "the cruise no support of %&\\<>'\""},
        {"3", QString(200, QChar('y')), "CruiseName should be with in 10!"},
        {"3", "yard", "please input Err_DevCtree_Err_AddMoreThanTwoPoint!"},
    };
    for (const Bad& c : bad) {
        m_boxes.clear();
        pDlg->NumberEdit()->setText(c.pszNumber);
        pDlg->NameEdit()->setText(c.strName);
        pOk->click();
        EXPECT_EQ(m_boxes, QStringList{c.pszBox}) << c.pszNumber << " " << c.strName.left(20).toStdString();
        EXPECT_TRUE(pDlg->isVisible());
    }
    // 129 points are too many; 128 pass the count.
    for (int i = pDlg->PointCount(); i < 129; ++i)
        PickPreset(pDlg, i % 2);
    // Number 3 and name "yard" are still in the fields from the last bad case, so the 129 points
    // are all there is to refuse.
    m_boxes.clear();
    pOk->click();
    EXPECT_EQ(m_boxes, QStringList{"please input Err_DevCtree_Err_LessThan 128 Points!"});
    // Rows count from 0, so 128 is the last of the 129 points.
    pDlg->PointTable()->setCurrentIndex(pDlg->PointTable()->model()->index(128, 0));
    pDlg->findChild<QPushButton*>("m_btnDelPresetpos")->click();
    EXPECT_EQ(pDlg->PointCount(), 128);
    m_boxes.clear();
    // Number 1 is taken. That this is now the complaint, and no longer the count, shows that 128
    // points were accepted.
    pDlg->NumberEdit()->setText("1");
    pOk->click();
    EXPECT_EQ(m_boxes, QStringList{"please input Err_DevCtree_Err_CruiseAlreadyExisted!"})
        << "cruise 1 is the camera's";
    EXPECT_EQ(CruisePoints(), "1[3,7] 2[7]") << "nothing refused changes the page";

    // A cruise of two points is saved as cruise 3 and listed.
    while (pDlg->PointCount() > 0) {
        // The button removes the current row, so the first one is chosen anew before each press
        // until none is left.
        pDlg->PointTable()->setCurrentIndex(pDlg->PointTable()->model()->index(0, 0));
        pDlg->findChild<QPushButton*>("m_btnDelPresetpos")->click();
    }
    // Gate (7) is picked before Door (3), and the cruise keeps the order of picking: it is listed
    // as 3[7,3] below.
    PickPreset(pDlg, 1);
    PickPreset(pDlg, 0);
    m_boxes.clear();
    pDlg->NumberEdit()->setText("3");
    pDlg->NameEdit()->setText("yard");
    GrabShot(pDlg, "ptz-cruise-dialog");
    QTest::keyClick(pDlg, Qt::Key_Return);
    // The component's positive answer: saved.
    EXPECT_EQ(m_boxes, QStringList{"please input Err_DevCtree_Err_SaveCruiseSucceed!"});
    EXPECT_FALSE(pDlg->isVisible());
    // Offered at once: the camera's cruises are asked for again after the save, and the
    // saved one is the one shown.
    ASSERT_TRUE(WaitFor([&] {
        // The list is polled because the save takes 300 ms on the server's side and the cruises
        // are asked for after it.
        return Entries(m_pPanel->CruisePage()->CruiseCombo()) == QStringList{"1 round", "2 gate", "3 yard"};
    })) << Entries(m_pPanel->CruisePage()->CruiseCombo()).join(", ").toStdString();
    EXPECT_EQ(CruisePoints(), "1[3,7] 2[7] 3[7,3]");
    // The new cruise is the current one without having been chosen in the combo box.
    EXPECT_EQ(m_pPanel->CruisePage()->CurrentCruise(), 3);
    EXPECT_EQ(m_pPanel->CruisePage()->CruiseCombo()->currentText(), "3 yard");
    EXPECT_EQ(PointRows().substr(0, 4), "1:7 ") << "its points shown";
    // Looks at what the device received, not at what the page shows; the two come from different
    // sides of the connection.
    ASSERT_TRUE(WaitFor([&] {
        return lastSaved().find("<Cruise id=\"3\" name=\"yard\"") != std::string::npos;
    })) << lastSaved();
    // The test never entered a stay, so 10 is what the dialog gives a newly picked point.
    EXPECT_NE(lastSaved().find("code=\"7\" stay=\"10\""), std::string::npos) << lastSaved();
    // Changing cruise 1 loads its points; saved, it replaces the old one under its number.
    m_pPanel->CruisePage()->CruiseCombo()->setCurrentIndex(0);
    pDlg = OpenCruiseDialog(*m_pPanel, "m_btnCruiseTabWndModify");
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(pDlg->NumberEdit()->text(), "1");
    // The number says which cruise is replaced, so it cannot be edited here; otherwise the change
    // would land on another cruise.
    EXPECT_TRUE(pDlg->NumberEdit()->isReadOnly());
    EXPECT_EQ(pDlg->NameEdit()->text(), "round");
    ASSERT_EQ(pDlg->PointCount(), 2);
    // Cruise 1 is [3,7]. Removing row 0 leaves [7], and picking Gate adds another 7, giving [7,7]:
    // still two points, and a repeated preset is accepted.
    pDlg->PointTable()->setCurrentIndex(pDlg->PointTable()->model()->index(0, 0));
    pDlg->findChild<QPushButton*>("m_btnDelPresetpos")->click();
    PickPreset(pDlg, 1);
    pDlg->findChild<QPushButton*>("m_btnOK")->click();
    EXPECT_FALSE(pDlg->isVisible());
    // The changed cruise goes to the end of the list, although its number is the lowest. The page
    // shows this at once, before the device has answered.
    EXPECT_EQ(CruisePoints(), "2[7] 3[7,3] 1[7,7]");
    // The new cruise 3 was the first save and this change is the second. The count is polled
    // because the handler sleeps before it records.
    EXPECT_TRUE(WaitFor([&] { return saveCount() == 2; })) << "a change is one save, no delete first";
    EXPECT_NE(lastSaved().find("<Cruise id=\"1\" name=\"round\""), std::string::npos) << lastSaved();
}

// The cruise texts whose sources are message keys read as sentences in both languages.
TEST(PtzCruiseTexts, TheKeyedCruiseMessagesReadAsSentences)
{
    for (const char* pszLanguage : {"en", "zh_CN"}) {
        QTranslator translator;
        // Without the language file each lookup below would come back empty, so the test stops
        // here with the real cause.
        ASSERT_TRUE(translator.load(QString(KVA_TRANSLATIONS_DIR) + "/guicommon_" + pszLanguage + ".qm"));
        for (const char* pszSource :
             {"please input Err_PtzCtrl_Err_UncompleteNumAndName!",
              "please input Err_DevCtree_Err_AddMoreThanTwoPoint!",
              "please input Err_DevCtree_Err_LessThan %1 Points!",
              "please input Err_DevCtree_Err_CruiseAlreadyExisted!",
              "please input Err_DevCtree_Err_SaveCruiseSucceed!", "Cruise num cannot more than %1!",
              "SaveCruiseFailed,the size of cruise is the max"}) {
            // QTranslator gives an empty string for a source it does not know, so a missing entry
            // shows up here and not as the raw key.
            const QString strText = translator.translate("QObject", pszSource);
            EXPECT_FALSE(strText.isEmpty()) << pszLanguage << ": " << pszSource;
            EXPECT_FALSE(strText.contains("Err_")) << pszLanguage << ": " << strText.toStdString();
            // The placeholder has to survive translation, or the limit would drop out of the
            // sentence; a text without one in its source may not gain one either.
            EXPECT_EQ(strText.contains("%1"), QString(pszSource).contains("%1"))
                << pszLanguage << ": " << pszSource;
        }
    }
}

// A camera with eight cruises takes no ninth: the page says so and opens no dialog; seven leave room.
TEST_F(PtzPages, AddingANinthCruiseIsRefusedWithTheLimit)
{
    // Replaces the simulator's cruises for the camera with the given number of them, numbered from
    // 1, each with a single point at preset 3. The lock is needed because the simulator reads the
    // same map.
    const auto cameraKeeps = [this](int nCruises) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><CruiseConfig>";
        for (int i = 1; i <= nCruises; ++i)
            xml += "<Cruise id=\"" + std::to_string(i) + "\" name=\"c" + std::to_string(i) +
                   "\" pointId=\"0\"><PrePoint id=\"1\" code=\"3\" stay=\"5\" /></Cruise>";
        xml += "</CruiseConfig>";
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().cruises["DEV1$1"] = xml;
    };
    // Eight is the limit itself and seven the last count that leaves room, so both sides of the
    // comparison are tried.
    for (int nCruises : {8, 7}) {
        SCOPED_TRACE(nCruises);
        cameraKeeps(nCruises);
        m_cells.m_cells[0] = {kSteerable, 3};
        ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
        // Selecting the camera again asks for its cruises. Without this wait the second round
        // could still see the eight of the first and be refused for the wrong reason.
        ASSERT_TRUE(WaitFor([&] { return m_pPanel->CruisePage()->CruiseCombo()->count() == nCruises; }));
        m_boxes.clear();
        GXM::QCruiseSetDlg* pDlg = OpenCruiseDialog(*m_pPanel, "m_btnCruiseTabWndAdd");
        if (nCruises == 8) {
            EXPECT_EQ(m_boxes, QStringList{"Cruise num cannot more than 8!"});
            EXPECT_EQ(pDlg, nullptr);
        } else {
            EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('|').toStdString();
            ASSERT_NE(pDlg, nullptr);
            // Closes the dialog so that none is left open over the panel when the case ends.
            pDlg->reject();
        }
    }
}

// The cruise page serves the platform's own streams and the linked-video window's cells (kind 0), not the
// other maker's (kind 2).
TEST_F(PtzPages, TheCruisePageIsEnabledByTheCellsStreamKind)
{
    // Kind 2 comes before each of the served kinds, so the page is disabled every time it has to
    // become enabled; a page left enabled from the step before could not pass.
    for (const auto& [nKind, bEnabled] : {std::pair<int, bool>{2, false}, {0, true}, {2, false}, {1, true}}) {
        m_cells.m_cells[0] = {kSteerable, 3, nKind};
        ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
        EXPECT_EQ(m_pPanel->CruisePage()->isEnabled(), bEnabled) << nKind;
    }
}

// Each cruise button pressed with no cruise chosen says so, in its own words, and sends nothing.
TEST_F(PtzPages, TheCruiseButtonsWithNoCruiseChosenSayWhatIsMissing)
{
    TakeSteerableCamera();
    GXM::QCruiseTabwndDlg* pPage = m_pPanel->CruisePage();
    // Makes sure cruises are listed, so that the first part tests "none chosen" and not "none
    // there".
    ASSERT_GT(pPage->CruiseCombo()->count(), 0);
    pPage->CruiseCombo()->setCurrentIndex(-1);
    Sent();
    const struct {
        const char* pszButton;
        const char* pszText;
    } cases[] = {{"m_btnCruiseTabWndModify", "please seclet one"},
                 {"m_btnCruiseTabWndStart", "please select one"},
                 {"m_btnCruiseTabWndStop", "please select one"},
                 {"m_btnCruiseTabWndDel", "please select one!"}};
    // The texts are compared to the letter: Start and Stop share one, and Delete's differs from it
    // by the exclamation mark.
    for (const auto& c : cases) {
        m_boxes.clear();
        pPage->findChild<QPushButton*>(c.pszButton)->click();
        EXPECT_EQ(m_boxes, QStringList{c.pszText}) << c.pszButton;
    }
    EXPECT_TRUE(Sent().empty());
    // Modify asks with OK and Cancel, whatever the answer and also with no cruise listed.
    QStringList asked;
    // Replaces the way boxes are answered for the rest of the case: it notes the text and whether
    // a Cancel button is shown, then answers Cancel.
    m_services->SetAnswerer(guitest::AsOperator([&asked](QMessageBoxEx& box) {
        asked << box.m_txtMsg->text() + (box.m_btnCancel->isVisible() ? " [OK, Cancel]" : " [OK]");
        return GXM::Answer::Cancel;
    }));
    auto* pModify = pPage->findChild<QPushButton*>("m_btnCruiseTabWndModify");
    pModify->click();
    // The second press is made with the list emptied, where there is nothing to choose at all; the
    // same question is expected.
    pPage->ClearCruise();
    pModify->click();
    EXPECT_EQ(asked, (QStringList{"please seclet one [OK, Cancel]", "please seclet one [OK, Cancel]"}));
    EXPECT_TRUE(Sent().empty());
    // findChild also finds hidden children, so null means that no dialog was created, not just
    // that none is on show.
    EXPECT_EQ(m_pPanel->findChild<GXM::QCruiseSetDlg*>(), nullptr) << "no edit dialog";
}

TEST_F(PtzPages, TheCruisePageRunsOneCruiseAndRefusesChangesWhileItRuns)
{
    TakeSteerableCamera();
    GXM::QCruiseTabwndDlg* pPage = m_pPanel->CruisePage();
    EXPECT_EQ(Entries(pPage->CruiseCombo()), (QStringList{"1 round", "2 gate"}));
    auto* pDelete = pPage->findChild<QPushButton*>("m_btnCruiseTabWndDel");
    Sent();

    // Choosing another cruise asks the camera's cruises once: one saved on the camera
    // meanwhile shows, and the choice stays.
    const auto cameraKeeps = [this](const std::string& xml) {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().cruises["DEV1$1"] = xml;
    };
    // The fixture's two cruises plus a third, "hall", put in just before the closing tag so that
    // the text stays well-formed.
    std::string withHall = kCruises;
    withHall.insert(
        withHall.find("</CruiseConfig>"),
        "<Cruise id=\"3\" name=\"hall\" pointId=\"0\"><PrePoint id=\"1\" code=\"3\" stay=\"4\" /></Cruise>");
    cameraKeeps(withHall);
    QSignalSpy queries(pPage, &GXM::QCruiseTabwndDlg::sgnQueryCruiseRequest);
    pPage->CruiseCombo()->setCurrentIndex(1);
    EXPECT_EQ(queries.count(), 1);
    // The page shows the added cruise only once the answer to the query has come in.
    ASSERT_TRUE(WaitFor([&] { return pPage->Cruises().size() == 3; }));
    EXPECT_EQ(Entries(pPage->CruiseCombo()), (QStringList{"1 round", "2 gate", "3 hall"}));
    EXPECT_EQ(pPage->CruiseCombo()->currentIndex(), 1);
    // Index 1 is cruise number 2: the combo box counts from 0, while commands and CurrentCruise()
    // use the cruise's own number.
    EXPECT_EQ(pPage->CurrentCruise(), 2);
    EXPECT_EQ(PointRows(), "1:7 Gate 9") << "the chosen cruise's points";
    EXPECT_EQ(queries.count(), 1) << "a refill asks nothing";
    pPage->findChild<QPushButton*>("m_btnCruiseTabWndStart")->click();
    // The last value tells start from stop: 0 starts cruise 2, 1 stops it further down.
    EXPECT_EQ(Sent(), Lines{Ptz(35, 2, 0)});
    EXPECT_TRUE(pPage->IsRunning());
    // A running cruise cannot be deleted, so the button is disabled until the stop.
    EXPECT_FALSE(pDelete->isEnabled());
    // The cruise's running state also binds the preset page, which refuses to add a preset
    // meanwhile.
    m_pPanel->PresetPage()->findChild<QPushButton*>("addButton")->click();
    EXPECT_EQ(m_boxes, QStringList{"Cruise is running,can't add prepoint"});

    // Another function may not start while it runs; the panel says why.
    m_pPanel->DoPtzCmd(52, 0, 0);
    // The button springs back unchecked, so it does not show a line scan that never started.
    EXPECT_FALSE(m_pPanel->LineScanTrack()->ScanButton()->isChecked());
    ASSERT_NE(m_services->NoticeWindow(), nullptr);
    EXPECT_EQ(m_services->NoticeWindow()->CurrentText(), "ptz cruise is running!");

    // The running state belongs to the camera: another cell and back keeps it.
    cameraKeeps(kCruises);
    m_cells.m_cells[1] = {kNoRight, 3};
    m_pPanel->OnClick(1, -1, -1, &m_cells);
    // The cell without the right has no running cruise of its own, so the page may not carry over
    // the state of the camera before.
    EXPECT_FALSE(pPage->IsRunning());
    TakeSteerableCamera();
    EXPECT_TRUE(pPage->IsRunning());
    // Coming back also chooses the running cruise again, number 2, and not the first entry.
    EXPECT_EQ(pPage->CurrentCruise(), 2);

    // Stop ends the cruise that runs, whatever entry is chosen (the choice asked
    // the camera again, which has cruise 3 back).
    cameraKeeps(withHall);
    pPage->CruiseCombo()->setCurrentIndex(0);
    ASSERT_TRUE(WaitFor([&] { return pPage->Cruises().size() == 3; }));
    // Another cruise may be chosen while one runs; the running one is remembered apart from the
    // choice, which the stop below relies on.
    EXPECT_EQ(pPage->CurrentCruise(), 1);
    EXPECT_TRUE(pPage->IsRunning());
    pPage->findChild<QPushButton*>("m_btnCruiseTabWndStop")->click();
    // Names cruise 2, the one that runs, although cruise 1 is chosen.
    EXPECT_EQ(Sent(), Lines{Ptz(35, 2, 1)});
    EXPECT_TRUE(pDelete->isEnabled());

    m_boxes.clear();
    pDelete->click();
    EXPECT_EQ(m_boxes, QStringList{"Are you sure to delete this cruise?"});
    // The delete goes by the choice, so cruise 1 goes and the cruise that ran before stays listed.
    EXPECT_EQ(Entries(pPage->CruiseCombo()), (QStringList{"2 gate", "3 hall"}));
    EXPECT_EQ(CruisePoints(), "2[7] 3[3]");
}

TEST_F(PtzPages, TheLineScanAndTrackPagesToggleAndKeepOneTrack)
{
    TakeSteerableCamera();
    GXM::QLineScanTrackDlg* pPages = m_pPanel->LineScanTrack();
    QComboBox* pTracks = pPages->TrackCombo();
    EXPECT_EQ(Entries(pTracks), (QStringList{"1", "2", "3", "4", "5"}));
    // The five tracks are offered with none chosen, the state the refusal further down needs.
    EXPECT_EQ(pTracks->currentIndex(), -1);
    Sent();

    m_pPanel->findChild<QPushButton*>("m_btnSetLeftBorder")->click();
    m_pPanel->findChild<QPushButton*>("m_btnSetRightBorder")->click();
    // The button toggles: the first press starts the scan with 43, the second ends it with 44. The
    // two borders before it are 41 and 42.
    pPages->ScanButton()->click();
    EXPECT_TRUE(pPages->ScanButton()->isChecked());
    pPages->ScanButton()->click();
    EXPECT_EQ(Sent(), (Lines{Ptz(41, 0, 0), Ptz(42, 0, 0), Ptz(43, 0, 0), Ptz(44, 0, 0)}));

    // Nothing chosen: neither record nor run.
    pPages->RunButton()->click();
    // The refused press may not leave the button checked, or it would show a running track.
    EXPECT_FALSE(pPages->RunButton()->isChecked());
    EXPECT_EQ(m_boxes, QStringList{"Please Select an Item!"});

    // Index 1 is track 2, and the commands below carry the 2.
    pTracks->setCurrentIndex(1);
    pPages->RecordMenu()->findChild<QAction*>("START_RECORD")->trigger();
    pPages->RecordMenu()->findChild<QAction*>("STOP_RECORD")->trigger();
    pPages->RunButton()->click();
    EXPECT_EQ(Sent(), (Lines{Ptz(45, 2, 0), Ptz(46, 2, 0), Ptz(47, 2, 0)}));
    EXPECT_EQ(pPages->RunButton()->text(), "Stop");

    m_boxes.clear();
    pTracks->setCurrentIndex(3);
    // Unlike a cruise, a track cannot be exchanged for another in the combo box while it runs: the
    // index is set back from 3 to 1.
    EXPECT_EQ(pTracks->currentIndex(), 1) << "the running track stays chosen";
    EXPECT_EQ(m_boxes, QStringList{"Track is running,can't change Track!"});
    pPages->ScanButton()->click();
    EXPECT_FALSE(pPages->ScanButton()->isChecked());
    EXPECT_EQ(m_services->NoticeWindow()->CurrentText(), "ptz points is running!");

    // Another camera and back: the page shows the track that runs on it.
    m_cells.m_cells[1] = {kNoRight, 3};
    m_pPanel->OnClick(1, -1, -1, &m_cells);
    // For the camera without the right the page falls back to nothing running and no track chosen.
    EXPECT_FALSE(pPages->RunButton()->isChecked());
    EXPECT_EQ(pTracks->currentIndex(), -1);
    TakeSteerableCamera();
    EXPECT_TRUE(pPages->RunButton()->isChecked());
    EXPECT_EQ(pTracks->currentIndex(), 1);

    pPages->RunButton()->click();
    // The stop names track 2, which the page restored when the camera came back and the test did
    // not choose again.
    EXPECT_EQ(Sent(), Lines{Ptz(48, 2, 0)});
    EXPECT_EQ(pPages->RunButton()->text(), "Start");
}

TEST_F(PtzPages, TheThreeDSwitchAndTheServersLossTellTheGridOfThePointerMode)
{
    TakeSteerableCamera();
    m_cells.m_cells[2] = {kSteerable, 3};
    // The same camera now shows in cells 0 and 2, so a change that concerns the camera has to be
    // told for both.
    ASSERT_EQ(m_pPanel->OnClick(2, -1, -1, &m_cells), 0);
    QSignalSpy status(m_pPanel.get(), &GXM::QPtzCtrl::sgnPtzStatusEx);
    auto* p3D = m_pPanel->findChild<QCheckBox*>("m_btnCenter");
    ASSERT_NE(p3D, nullptr);
    using Status = std::vector<std::tuple<int, int, QString>>;
    // Hands over the signals since the last call and clears them, so each check sees just its own
    // step.
    auto taken = [&status] {
        Status all;
        for (const QList<QVariant>& args : status)
            all.emplace_back(args.at(0).toInt(), args.at(1).toInt(), args.at(2).toString());
        status.clear();
        return all;
    };

    p3D->click();
    // The first value is 1 for entering 3D and 2 for leaving it. The switch reports once with -1
    // for the cell; the loss of the server reports each cell by its index.
    EXPECT_EQ(taken(), (Status{{1, -1, kSteerable}}));
    // Both cells of the camera leave 3D while the server is lost and return with it.
    m_pPanel->OnCmsStateChanged(true);
    EXPECT_EQ(taken(), (Status{{2, 0, kSteerable}, {2, 2, kSteerable}}));
    m_pPanel->OnCmsStateChanged(false);
    EXPECT_EQ(taken(), (Status{{1, 0, kSteerable}, {1, 2, kSteerable}}));
    p3D->click();
    EXPECT_EQ(taken(), (Status{{2, -1, kSteerable}}));
    // With 3D switched off before the loss, its return may not switch it on again, so neither call
    // sends a signal.
    m_pPanel->OnCmsStateChanged(true);
    m_pPanel->OnCmsStateChanged(false);
    EXPECT_EQ(taken(), Status{}) << "a camera out of 3D is not touched";
}

TEST_F(PtzPages, AnEndedVideoEmptiesBothPagesAndTheNextSelectionFillsThemAgain)
{
    TakeSteerableCamera();
    GXM::QCruiseTabwndDlg* pCruises = m_pPanel->CruisePage();
    ASSERT_EQ(pCruises->CruiseCombo()->count(), 2);

    // A cell without the right: the combo box and the point table go, the list
    // stays, and the edit dialog open on the panel closes.
    m_pPanel->OnBtnMoreFunClicked();
    GXM::QCruiseSetDlg* pDlg = OpenCruiseDialog(*m_pPanel, "m_btnCruiseTabWndAdd");
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->isWindow()) << "a dialog over the panel, not inside it";
    // The dialog has to be up as the active modal window first, so that the click on the other
    // cell really finds an open one to close.
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeModalWidget() == pDlg; }));
    m_cells.m_cells[1] = {kNoRight, 3};
    EXPECT_EQ(m_pPanel->OnClick(1, -1, -1, &m_cells), -1);
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_EQ(pCruises->CruiseCombo()->count(), 0);
    EXPECT_EQ(PointRows(), "");
    // The list of cruises is kept although the combo box and the point table are empty, so an
    // empty display does not mean an empty list.
    EXPECT_EQ(CruisePoints(), "1[3,7] 2[7]");

    // The camera's video ends in its cell, another being selected: both pages empty.
    TakeSteerableCamera();
    EXPECT_EQ(m_pPanel->OnClick(1, -1, -1, &m_cells), -1);
    TakeSteerableCamera();
    ASSERT_EQ(pCruises->CruiseCombo()->count(), 2);
    // The end of the stream in cell 0 empties the preset page as well as the cruise page, without
    // a click on another cell.
    m_pPanel->OnRealStreamResult(kSteerable, 0, 1);
    EXPECT_EQ(m_pPanel->PresetPage()->PresetCount(), 0);
    EXPECT_EQ(m_pPanel->PresetPage()->PresetCombo()->count(), 0);
    EXPECT_EQ(pCruises->CruiseCombo()->count(), 0);
    EXPECT_EQ(PointRows(), "");
    TakeSteerableCamera();
    // Both cruises are offered again after the selection, so the emptying was of the display and
    // not of what the camera holds.
    EXPECT_EQ(Entries(pCruises->CruiseCombo()), (QStringList{"1 round", "2 gate"}));
}

}  // namespace
