#include "GuiTestSupport.h"
#include "TestPageServices.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"

#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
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

    GXM::AttachPageServices(&window, pOuter);
    EXPECT_EQ(&GXM::PageServicesOf(pChild), pOuter.get());
    GXM::AttachPageServices(pPage, pInner);
    EXPECT_EQ(&GXM::PageServicesOf(pChild), pInner.get());
    EXPECT_EQ(&GXM::PageServicesOf(&window), pOuter.get());

    // Off any page, and for no widget at all, the program's own services answer.
    GXM::IPageServices& fallback = GXM::PageServicesOf(&stray);
    EXPECT_NE(dynamic_cast<GXM::QProgramPageServices*>(&fallback), nullptr);
    EXPECT_EQ(&GXM::PageServicesOf(nullptr), &fallback);

    GXM::AttachPageServices(pPage, nullptr);
    EXPECT_EQ(&GXM::PageServicesOf(pChild), pOuter.get());
    // The page keeps its services alive when the one who made them lets go.
    std::weak_ptr<guitest::TestPageServices> weak = pOuter;
    pOuter.reset();
    EXPECT_FALSE(weak.expired());
}

TEST(PageServicesTest, TheTestServicesAnswerOnlyWithButtonsThatAreShown)
{
    guitest::TestPageServices services;
    services.Answer(GXM::Answer::Cancel);
    services.Answer(GXM::Answer::Closed);
    EXPECT_EQ(services.Ask(nullptr, "Delete?", GXM::Buttons::OkCancel), GXM::Answer::Cancel);
    EXPECT_EQ(services.Ask(nullptr, "Saved.", GXM::Buttons::Ok), GXM::Answer::Closed);
    // Unscripted: Enter, the default button.
    EXPECT_EQ(services.Ask(nullptr, "Again?", GXM::Buttons::OkCancel), GXM::Answer::Ok);
    ASSERT_EQ(services.Questions().size(), 3);
    EXPECT_EQ(services.Questions()[1].buttons, GXM::Buttons::Ok);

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
    auto pServices = std::make_shared<GXM::QProgramPageServices>();
    QWidget first;
    QWidget second;
    GXM::AttachPageServices(&first, pServices);
    GXM::AttachPageServices(&second, pServices);
    EXPECT_EQ(pServices->NoticeWindow(), nullptr);

    GXM::PageServicesOf(&first).Notify("PTZ is locked by user: admin");
    GXM::PageServicesOf(&second).Notify("Saved to favourites");
    GXM::QNotifyDlg* pNotice = pServices->NoticeWindow();
    ASSERT_NE(pNotice, nullptr);
    EXPECT_TRUE(pNotice->isVisible());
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
    NameDocumentsFolder(dir.User());
    GXM::QProgramPageServices services;
    const struct {
        GXM::FileKind kind;
        QString strFolder;
    } rows[] = {{GXM::FileKind::Document, dir.User().Path("Documents/KVAClient")},
                {GXM::FileKind::Picture, dir.User().PictureFolder()},
                {GXM::FileKind::Recording, dir.User().RecordFolder()}};
    for (const auto& row : rows) {
        QDir(row.strFolder).removeRecursively();
        QString strSeen;
        QString strName;
        QTimer::singleShot(0, [&]() {
            QFileDialog* pDialog = WaitForFileDialog();
            ASSERT_NE(pDialog, nullptr) << "no file dialog came up";
            strSeen = pDialog->directory().absolutePath();
            if (auto* pEdit = pDialog->findChild<QLineEdit*>("fileNameEdit"))
                strName = pEdit->text();
            static_cast<QDialog*>(pDialog)->accept();
        });
        // A folder in the suggestion does not move the start.
        const QString strPath =
            services.ChooseSaveFile(nullptr, "Export", row.kind, "/opt/program/list.xls", "*.xls");
        EXPECT_EQ(strSeen, row.strFolder);
        EXPECT_TRUE(QDir(row.strFolder).exists()) << row.strFolder.toStdString();
        EXPECT_EQ(strName, "list.xls");
        EXPECT_EQ(strPath, row.strFolder + "/list.xls");
    }

    QString strSeen;
    QTimer::singleShot(0, [&]() {
        QFileDialog* pDialog = WaitForFileDialog();
        ASSERT_NE(pDialog, nullptr) << "no folder dialog came up";
        strSeen = pDialog->directory().absolutePath();
        pDialog->reject();
    });
    EXPECT_TRUE(services.ChooseFolder(nullptr, "Folder", GXM::FileKind::Picture).isEmpty());
    EXPECT_EQ(strSeen, dir.User().PictureFolder());
}

TEST(PageServicesTest, SettingsByName)
{
    guitest::ProgramDir dir;
    dir.WriteConfigFile("Localcfg.ini", "[Language]\ntype=2\n[TaskConfig]\nstreamType=2\n");
    GXM::QProgramPageServices services;
    EXPECT_EQ(services.UiLanguage(), GXM::Language::English);
    EXPECT_EQ(services.ReadInt(GXM::IntSetting::TourStreamType), 2);
    EXPECT_EQ(services.ReadInt(GXM::IntSetting::TourStayTime), 10);
    services.WriteInt(GXM::IntSetting::TourStayTime, 30);
    EXPECT_EQ(GXM::QProgramPageServices().ReadInt(GXM::IntSetting::TourStayTime), 30);
    dir.WriteConfigFile("Localcfg.ini", "[Language]\ntype=1\n");
    EXPECT_EQ(services.UiLanguage(), GXM::Language::Chinese);
}
