/*
 * Tests how a page reaches messages, notices, file dialogs, settings and the talk format through
 * one services interface. A widget looks its services up through its parents, and the program's
 * own services answer when no page supplies others. Questions are answered by a script, while real
 * modal dialogs are operated from a zero timer queued before the blocking call, since the test's
 * own code stands still until the dialog closes.
 */
#include "GuiTestSupport.h"
#include "TestPageServices.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QTalkMediaTranDlg.h"

#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Documents of the test's own user folders, named as the desktop names them.
void NameDocumentsFolder(const kva_test::UserFolders& user)
{
    QDir().mkpath(user.Path("Documents"));
    QFile dirs(user.Path("config") + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::Append));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(user.Path("Documents")) + "\"\n");
}

// The file dialog open now, once it is.
QFileDialog* WaitForFileDialog()
{
    QFileDialog* pDialog = nullptr;
    guitest::WaitFor([&]() {
        pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return pDialog != nullptr && pDialog->isVisible();
    });
    return pDialog;
}
}  // namespace

// Modes 2 and 3 both offer a Cancel button. Values outside 1 to 3, here 0 and -1, fall back to a
// lone OK.
TEST(PageServicesTest, ModesMapOntoButtonsThatLetTheOperatorAgree)
{
    const struct {
        int nMode;
        GXM::Buttons buttons;
    } rows[] = {{1, GXM::Buttons::Ok},
                {2, GXM::Buttons::OkCancel},
                {3, GXM::Buttons::OkCancel},
                {0, GXM::Buttons::Ok},
                {-1, GXM::Buttons::Ok}};
    for (const auto& row : rows)
        EXPECT_EQ(GXM::ButtonsOfMode(row.nMode), row.buttons) << row.nMode;
}

TEST(PageServicesTest, AWidgetFindsTheServicesOfItsPage)
{
    auto pOuter = guitest::TestPageServices::Make();
    auto pInner = guitest::TestPageServices::Make();
    QWidget window;
    auto* pPage = new QWidget(&window);
    auto* pChild = new QWidget(pPage);
    QWidget stray;

    // The child has no services of its own, so the search climbs through the page to the window.
    GXM::AttachPageServices(&window, pOuter);
    EXPECT_EQ(&GXM::PageServicesOf(pChild), pOuter.get());
    // Services on the nearer page now win for the child, while the window above keeps its own.
    GXM::AttachPageServices(pPage, pInner);
    EXPECT_EQ(&GXM::PageServicesOf(pChild), pInner.get());
    EXPECT_EQ(&GXM::PageServicesOf(&window), pOuter.get());

    // Off any page, and for no widget at all, the program's own services answer.
    GXM::IPageServices& fallback = GXM::PageServicesOf(&stray);
    EXPECT_NE(dynamic_cast<GXM::QProgramPageServices*>(&fallback), nullptr);
    EXPECT_EQ(&GXM::PageServicesOf(nullptr), &fallback);

    // Attaching null removes the page's services, and the child's search goes on to the window
    // again.
    GXM::AttachPageServices(pPage, nullptr);
    EXPECT_EQ(&GXM::PageServicesOf(pChild), pOuter.get());
    // The page keeps its services alive when the one who made them lets go.
    std::weak_ptr<guitest::TestPageServices> weak = pOuter;
    // After this reset the window's attachment is what keeps the object alive, which the weak
    // pointer can observe without holding it itself.
    pOuter.reset();
    EXPECT_FALSE(weak.expired());
}

TEST(PageServicesTest, TheTestServicesAnswerOnlyWithButtonsThatAreShown)
{
    guitest::TestPageServices services;
    // Answers are used up in the order they are given, one per question.
    services.Answer(GXM::Answer::Cancel);
    services.Answer(GXM::Answer::Closed);
    EXPECT_EQ(services.Ask(nullptr, "Delete?", GXM::Buttons::OkCancel), GXM::Answer::Cancel);
    // Closing the box is possible without a Cancel button, so Closed is a valid answer to a box
    // with OK alone.
    EXPECT_EQ(services.Ask(nullptr, "Saved.", GXM::Buttons::Ok), GXM::Answer::Closed);
    // Unscripted: Enter, the default button.
    EXPECT_EQ(services.Ask(nullptr, "Again?", GXM::Buttons::OkCancel), GXM::Answer::Ok);
    ASSERT_EQ(services.Questions().size(), 3);
    EXPECT_EQ(services.Questions()[1].buttons, GXM::Buttons::Ok);

    // The macro expects exactly one failure. The mismatch supplies it, and the question must still
    // come back as Closed, or the inner comparison would add a second.
    EXPECT_NONFATAL_FAILURE(
        {
            guitest::TestPageServices strict;
            strict.Answer(GXM::Answer::Cancel);
            EXPECT_EQ(strict.Ask(nullptr, "Saved.", GXM::Buttons::Ok), GXM::Answer::Closed);
        },
        "shows no Cancel button");
}

TEST(PageServicesTest, OneNoticeWindowShowsEveryPagesNotices)
{
    guitest::ProgramDir dir;
    // One services object shared by both pages is what makes their notices meet in one window.
    auto pServices = std::make_shared<GXM::QProgramPageServices>();
    QWidget first;
    QWidget second;
    GXM::AttachPageServices(&first, pServices);
    GXM::AttachPageServices(&second, pServices);
    // The window is created with the first notice, not with the services.
    EXPECT_EQ(pServices->NoticeWindow(), nullptr);

    GXM::PageServicesOf(&first).Notify("PTZ is locked by user: admin");
    GXM::PageServicesOf(&second).Notify("Saved to favourites");
    GXM::QNotifyDlg* pNotice = pServices->NoticeWindow();
    ASSERT_NE(pNotice, nullptr);
    EXPECT_TRUE(pNotice->isVisible());
    // The count includes the text on display: one shown and one waiting make 2.
    EXPECT_EQ(pNotice->QueuedCount(), 2);
    EXPECT_EQ(pNotice->CurrentText(), "PTZ is locked by user: admin");
    // Both texts are read in turn, and the window goes once the last has been shown.
    pNotice->SetInterval(1);
    EXPECT_TRUE(guitest::WaitFor([&]() { return pNotice->CurrentText() == "Saved to favourites"; }, 60000))
        << "still showing: " << pNotice->CurrentText().toStdString();
    EXPECT_TRUE(guitest::WaitFor([&]() { return !pNotice->isVisible(); }, 60000))
        << "queued: " << pNotice->QueuedCount();
}

TEST(PageServicesTest, FileDialogsStartInTheUsersFolders)
{
    guitest::ProgramDir dir;
    // The Documents folder has to be named before the services are asked for it, as the first row
    // expects its KVAClient subfolder.
    NameDocumentsFolder(dir.User());
    GXM::QProgramPageServices services;
    const struct {
        GXM::FileKind kind;
        QString strFolder;
    } rows[] = {{GXM::FileKind::Document, dir.User().Path("Documents/KVAClient")},
                {GXM::FileKind::Picture, dir.User().PictureFolder()},
                {GXM::FileKind::Recording, dir.User().RecordFolder()}};
    for (const auto& row : rows) {
        // Removing the folder first proves that the services create it when a dialog needs it.
        QDir(row.strFolder).removeRecursively();
        QString strSeen;
        QString strName;
        // The timer fires inside the dialog's own event loop, after ChooseSaveFile has blocked.
        // The captured locals are still alive then because that call has not returned.
        QTimer::singleShot(0, [&]() {
            QFileDialog* pDialog = WaitForFileDialog();
            // A fatal assertion in here leaves just the lambda, not the test, so the checks after
            // the call still run.
            ASSERT_NE(pDialog, nullptr) << "no file dialog came up";
            strSeen = pDialog->directory().absolutePath();
            // This is the object name of the name field in Qt's own file dialog; a native dialog
            // would not have it.
            if (auto* pEdit = pDialog->findChild<QLineEdit*>("fileNameEdit"))
                strName = pEdit->text();
            // QFileDialog makes accept protected, so it is called through the public one of
            // QDialog; being virtual, it still runs the file dialog's version.
            static_cast<QDialog*>(pDialog)->accept();
        });
        // A folder in the suggestion does not move the start.
        const QString strPath =
            services.ChooseSaveFile(nullptr, "Export", row.kind, "/opt/program/list.xls", "*.xls");
        EXPECT_EQ(strSeen, row.strFolder);
        EXPECT_TRUE(QDir(row.strFolder).exists()) << row.strFolder.toStdString();
        EXPECT_EQ(strName, "list.xls");
        // Only the file name of the suggestion survives: "/opt/program/list.xls" ends up as
        // list.xls in the folder of the row's kind.
        EXPECT_EQ(strPath, row.strFolder + "/list.xls");
    }

    // A folder picker starts in the folder it is given while that is there, else in the kind's; it
    // keeps a link as the operator chose it.
    const QString strChosen = dir.User().Path("Pictures/chosen");
    // This folder exists for the second row, while "gone" in the third is not created, so that row
    // falls back to the picture folder.
    ASSERT_TRUE(QDir().mkpath(strChosen));
    const struct {
        QString strStart, strExpected;
    } starts[] = {{QString(), dir.User().PictureFolder()},
                  {strChosen + "/", strChosen},
                  {dir.User().Path("Pictures/gone"), dir.User().PictureFolder()}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.strStart.toStdString());
        QString strSeen;
        bool bKeepsLinks = false;
        QTimer::singleShot(0, [&]() {
            QFileDialog* pDialog = WaitForFileDialog();
            ASSERT_NE(pDialog, nullptr) << "no folder dialog came up";
            strSeen = pDialog->directory().absolutePath();
            bKeepsLinks = pDialog->testOption(QFileDialog::DontResolveSymlinks);
            pDialog->reject();
        });
        // The timer rejects the dialog, and a cancelled choice is reported as an empty path.
        EXPECT_TRUE(
            services.ChooseFolder(nullptr, "Folder", GXM::FileKind::Picture, start.strStart).isEmpty());
        EXPECT_EQ(strSeen, start.strExpected);
        EXPECT_TRUE(bKeepsLinks);
    }
}

TEST(PageServicesTest, SettingsByName)
{
    guitest::ProgramDir dir;
    dir.WriteConfigFile("Localcfg.ini", "[Language]\ntype=2\n[TaskConfig]\nstreamType=2\n");
    GXM::QProgramPageServices services;
    EXPECT_EQ(services.UiLanguage(), GXM::Language::English);
    EXPECT_EQ(services.ReadInt(GXM::IntSetting::TourStreamType), 2);
    // The stay time is missing from the file above, so 10 is the default.
    EXPECT_EQ(services.ReadInt(GXM::IntSetting::TourStayTime), 10);
    services.WriteInt(GXM::IntSetting::TourStayTime, 30);
    // A fresh object reads the value back, which shows that it was stored outside the object that
    // wrote it.
    EXPECT_EQ(GXM::QProgramPageServices().ReadInt(GXM::IntSetting::TourStayTime), 30);
    // The file is replaced behind the same services object. Its answer must change from English
    // (2) to Chinese (1), so the language may not be remembered from the first call.
    dir.WriteConfigFile("Localcfg.ini", "[Language]\ntype=1\n");
    EXPECT_EQ(services.UiLanguage(), GXM::Language::Chinese);
}

// The program's services under a scripted operator: the box is drawn over the
// page, filled, and left with the button the script names.
TEST(PageServicesTest, TheProgramsQuestionsTakeAScriptedAnswerAsShown)
{
    guitest::ProgramDir dir;
    auto pScript = guitest::TestPageServices::Make();
    // One answer is scripted for two questions: Confirm takes the Cancel and returns false, and
    // Tell gets the default OK.
    pScript->Answer(GXM::Answer::Cancel);
    GXM::QProgramPageServices services;
    services.SetAnswerer(guitest::AnswersOf(pScript));
    QWidget page;
    page.show();
    EXPECT_FALSE(services.Confirm(&page, "Delete the task?"));
    services.Tell(&page, "Saved.");
    // Unscripted questions are logged too, with the buttons shown and the answer given.
    ASSERT_EQ(pScript->Questions().size(), 2);
    EXPECT_EQ(pScript->Questions()[0].strText, "Delete the task?");
    EXPECT_EQ(pScript->Questions()[0].buttons, GXM::Buttons::OkCancel);
    EXPECT_EQ(pScript->Questions()[0].answer, GXM::Answer::Cancel);
    EXPECT_EQ(pScript->Questions()[1].buttons, GXM::Buttons::Ok);
    EXPECT_EQ(pScript->Questions()[1].answer, GXM::Answer::Ok);

    // Cancel is no answer to a box that shows OK alone.
    pScript->Answer(GXM::Answer::Cancel);
    EXPECT_NONFATAL_FAILURE(services.Tell(&page, "Saved."), "shows no Cancel button");
}

// The audio format is asked in the program's dialog, a window over the page;
// OK gives the choice, Cancel leaves the offer as it was.
TEST(PageServicesTest, TheTalkFormatIsAskedInTheProgramsDialog)
{
    guitest::ProgramDir dir;
    GXM::QProgramPageServices services;
    QWidget page;
    page.show();
    // Each row starts from the offer 8000, 8, 4. The accepted rows expect the second entry of each
    // box, 16000, 16 and 2; the cancelled one expects the offer back.
    const struct {
        GXM::TalkUse use;
        bool bAccept;
        const char* pszTitle;
        int nRate, nBits, nType;
    } rows[] = {{GXM::TalkUse::Talk, true, "SoundTalk Setting", 16000, 16, 2},
                {GXM::TalkUse::Broadcast, true, "Broadcast Setting", 16000, 16, 2},
                {GXM::TalkUse::Talk, false, "SoundTalk Setting", 8000, 8, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTitle);
        QString strTitle;
        QStringList offered;
        // Called while the dialog is on screen, in place of an operator. The return value stands
        // for OK or Cancel.
        services.SetTalkFormatAnswerer([&](GXM::QTalkMediaTranDlg& dlg) {
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_TRUE(dlg.isWindow()) << "a child of the page would not be modal";
            EXPECT_EQ(dlg.parentWidget(), &page);
            strTitle = dlg.findChild<QLabel*>("m_labelTitle")->text();
            for (const char* pszBox : {"m_cmbSamPerSec", "m_cmbBitsPerSam", "m_cmbAudioType"}) {
                auto* pBox = dlg.findChild<QComboBox*>(pszBox);
                offered << pBox->currentText();
                // The boxes are changed in the cancelled row as well, so that row shows that
                // Cancel discards changes already made.
                pBox->setCurrentIndex(1);
            }
            return row.bAccept;
        });
        GXM::TalkFormat format{8000, 8, 4};
        EXPECT_EQ(services.ChooseTalkFormat(&page, row.use, format), row.bAccept);
        EXPECT_EQ(strTitle, row.pszTitle);
        // The texts were read before the boxes were changed, so they show how the offer 8000, 8, 4
        // appears in the dialog.
        EXPECT_EQ(offered, (QStringList{"8K", "8bits", "G711u"}));
        EXPECT_EQ(format.nSamPerSec, row.nRate);
        EXPECT_EQ(format.nBitsPerSam, row.nBits);
        EXPECT_EQ(format.nAudioType, row.nType);
    }

    // Unscripted, the operator answers the modal dialog.
    services.SetTalkFormatAnswerer(nullptr);
    // Queued beforehand for the same reason as with the file dialogs: the next call blocks until
    // someone presses OK.
    QTimer::singleShot(0, [&]() {
        QWidget* pDialog = nullptr;
        guitest::WaitFor([&]() { return (pDialog = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(pDialog, nullptr) << "no modal dialog came up";
        pDialog->findChild<QPushButton*>("m_BtnOk")->click();
    });
    GXM::TalkFormat format{16000, 16, 1};
    EXPECT_TRUE(services.ChooseTalkFormat(&page, GXM::TalkUse::Talk, format));
    // OK without touching the boxes must give back the offer unchanged, so the dialog has to
    // select the entries that match it.
    EXPECT_EQ(format.nSamPerSec, 16000);
    EXPECT_EQ(format.nAudioType, 1);
}

TEST(PageServicesTest, TheTestServicesAnswerTheTalkFormatFromTheirScript)
{
    guitest::TestPageServices services;
    // An empty optional scripts a Cancel, and a format scripts OK with that choice.
    services.AnswerTalkFormat(std::nullopt);
    services.AnswerTalkFormat(GXM::TalkFormat{16000, 16, 2});
    GXM::TalkFormat format{8000, 16, 4};
    EXPECT_FALSE(services.ChooseTalkFormat(nullptr, GXM::TalkUse::Talk, format));
    EXPECT_EQ(format.nAudioType, 4) << "left as offered";
    EXPECT_TRUE(services.ChooseTalkFormat(nullptr, GXM::TalkUse::Broadcast, format));
    EXPECT_EQ(format.nSamPerSec, 16000);
    EXPECT_EQ(format.nAudioType, 2);
    // Unscripted: the offer, with OK, unless told to cancel.
    EXPECT_TRUE(services.ChooseTalkFormat(nullptr, GXM::TalkUse::Talk, format));
    EXPECT_EQ(format.nSamPerSec, 16000);
    services.AcceptTalkFormats(false);
    EXPECT_FALSE(services.ChooseTalkFormat(nullptr, GXM::TalkUse::Talk, format));
    // Two scripted and two unscripted requests make four; cancelled ones are logged as well.
    ASSERT_EQ(services.TalkRequests().size(), 4);
    EXPECT_EQ(services.TalkRequests()[1].use, GXM::TalkUse::Broadcast);
    // The log keeps the offer as it stood before the answer: 4 here, although that call changed
    // the format to 2.
    EXPECT_EQ(services.TalkRequests()[1].offered.nAudioType, 4);
}
