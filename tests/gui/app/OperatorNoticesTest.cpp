// What the operator is told at the start and on the help button: a log-in
// dialog started with a server and no account asks for it without a refusal,
// a long status message is shown whole, and a help that cannot be opened says why.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "AppTestSupport.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/IPageServices.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/support/TestPageServices.h"

using GXM::QClientInitCtrl;

namespace {

// LoginDirect has to run the dialog's event loop itself, so both timers are started before the
// call and the values they saw are compared after it returns. The watch notes the tip and the
// focus in the first tick that finds the dialog visible, then rejects it.
TEST(OperatorNotices, AServerWithoutAnAccountOpensTheDialogAskingForItWithoutARefusal)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    dlg.InitDialog();
    // A text no dialog shows: were the watch never to find the dialog visible, the comparison with
    // the empty tip below would fail instead of passing unnoticed.
    QString strTipWhenShown = QStringLiteral("(never shown)");
    QWidget* pFocusWhenShown = nullptr;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!dlg.isVisible())
            return;
        // Both values are read before reject, while the dialog still stands as the operator would
        // first see it.
        strTipWhenShown = dlg.TipText();
        pFocusWhenShown = dlg.focusWidget();
        dlg.reject();
    });
    watch.start(20);
    // The way out after a minute when the watch has not ended the dialog; with dlg as context the
    // call is dropped once dlg is gone.
    QTimer::singleShot(60000, &dlg, &QDialog::reject);
    EXPECT_EQ(0, dlg.LoginDirect("127.0.0.1", "9000", "", "", false, false));
    EXPECT_EQ(QString(), strTipWhenShown) << "no refusal before anything was typed";
    EXPECT_EQ(dlg.findChild<QLineEdit*>("leUserName"), pFocusWhenShown) << "the account is asked for";
    EXPECT_EQ(QString("127.0.0.1"), dlg.findChild<QComboBox*>("cbServerIP")->currentText());
    EXPECT_EQ(QString("9000"), dlg.findChild<QLineEdit*>("leServerPort")->text());
}

TEST(OperatorNotices, ALongStatusMessageIsShownWholeInTheDialog)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    dlg.InitDialog();
    dlg.show();
    ASSERT_TRUE(apptest::WaitFor([&] { return dlg.isVisible(); }));
    // Wider than the label: one line would be cut.
    const QString strLong =
        QStringLiteral("Login Fail - the server did not answer in time; check the address and port");
    dlg.OnInitStatus(0, strLong, -1);
    auto* pTips = dlg.findChild<QLabel*>("lblTips");
    ASSERT_NE(nullptr, pTips);
    // The text is waited for, not read at once, so a status that reaches the label through the
    // event loop passes as well.
    ASSERT_TRUE(apptest::WaitFor([&] { return pTips->text() == strLong; }));
    QApplication::processEvents();
    // The premise of the test: on one line the text is wider than the label. Without it the height
    // check below would prove nothing about wrapping.
    EXPECT_GT(pTips->fontMetrics().horizontalAdvance(strLong), pTips->width());
    // The wrapped height is measured at the label's real width; the 1000 pixels only leave room
    // downwards, so the rectangle returned is as high as the lines need.
    const QRect needed =
        pTips->fontMetrics().boundingRect(QRect(0, 0, pTips->width(), 1000), Qt::TextWordWrap, strLong);
    EXPECT_LE(needed.height(), pTips->height()) << "the message's lines fit the label";
    // Mapped into the dialog's coordinates, since a label nested in other widgets has a position
    // relative to its parent only.
    const QRect inDialog(pTips->mapTo(&dlg, QPoint(0, 0)), pTips->size());
    EXPECT_TRUE(dlg.rect().contains(inDialog)) << "the label lies inside the dialog";
    dlg.grab().save(QString(KVA_ARTEFACT_DIR) + "/login-dialog-long-status.png");
    dlg.reject();
}

// The help's opener fails (no viewer for PDF files), or the shipped guide is
// missing: a message says so.
TEST(OperatorNotices, AHelpThatCannotBeOpenedSaysWhy)
{
    apptest::ProgramDir dir;
    QTemporaryDir bin;
    {
        QFile opener(bin.path() + "/xdg-open");
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // As the desktop's opener when no application takes the file.
        opener.write("#!/bin/sh\necho 'xdg-open: no method available for opening' >&2\nexit 3\n");
        opener.close();
        opener.setPermissions(opener.permissions() | QFile::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    // The folder goes in front, so the failing xdg-open is found before an installed one, while sh
    // and the other programs are still found behind it.
    qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);
    QDir().mkpath(dir.User().ConfigFolder());
    {
        QFile ini(dir.ConfigFile("Localcfg.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Type 2 is English, which the English phrases and the Language_en folder below rely on;
        // it is written before the home page is made.
        ini.write("[Language]\ntype=2\n");
    }
    QStringList boxes;
    // The boxes of the home page, which is given no services of its own here.
    guitest::ProgramServices program(guitest::AsOperator([&](QMessageBoxEx& box) {
        // Each box leaves its text here and is answered with Ok, so none waits for a person and
        // the list's size counts the messages.
        boxes << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    }));
    GXM::QContainManager container;
    auto* pTab = new GXM::PixmapButtonEx(QStringLiteral("Home"), nullptr);
    pTab->setObjectName(QStringLiteral("BTN_TOOLBAR_HOME"));
    GXM::QSingleMainDlg* pMain = container.AddModule(pTab, new GXM::QKVAHomePage);
    ASSERT_NE(nullptr, pMain);
    auto* pHelp = pMain->GetToolBar()->findChild<QPushButton*>("BTN_HELP");
    ASSERT_NE(nullptr, pHelp);
    pHelp->click();
    EXPECT_TRUE(apptest::WaitFor([&] { return !boxes.isEmpty(); }))
        << "waited for a message after the opener failed";
    // The wait above is an EXPECT and lets the test go on, so the list may still be empty here,
    // and last() must not be called on an empty list.
    if (!boxes.isEmpty()) {
        EXPECT_TRUE(boxes.last().contains("no program for PDF files")) << boxes.last().toStdString();
        EXPECT_TRUE(boxes.last().contains("KVAClient_help.pdf")) << boxes.last().toStdString();
    }
    ASSERT_TRUE(QFile::remove(dir.File("Help/Language_en/KVAClient_help.pdf")));
    pHelp->click();
    // One message is already in the list from the first click, so two means the missing guide
    // brought exactly one more.
    ASSERT_TRUE(apptest::WaitFor([&] { return boxes.size() == 2; }))
        << "waited for the missing file's message";
    EXPECT_TRUE(boxes.last().contains("is missing")) << boxes.last().toStdString();
    qputenv("PATH", oldPath);
    delete pMain;
}

TEST(OperatorNotices, AWindowOfNoPageTellsItsNoticesInTheShellsOneNoticeWindow)
{
    apptest::ProgramDir dir;
    GXM::QKVAClientApp app;
    QWidget lone;
    GXM::IPageServices& services = GXM::PageServicesOf(&lone);
    // Addresses are compared, so it must be the very same object; the cast brings both sides to
    // the interface's pointer type first.
    EXPECT_EQ(static_cast<GXM::IPageServices*>(&app.PageServices()), &services);
    app.PageServices().Notify(QStringLiteral("first, from a page"));
    services.Notify(QStringLiteral("second, from a window of its own"));
    GXM::QNotifyDlg* pNotice = app.PageServices().NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    EXPECT_TRUE(apptest::WaitFor([&] { return pNotice->isVisible(); })) << "waited for the notice window";
    // One notice came through the application's services and one through the lone window's; a
    // count of 2 in this window shows that they met.
    EXPECT_EQ(2, pNotice->QueuedCount()) << "both in one queue";
}

}  // namespace
