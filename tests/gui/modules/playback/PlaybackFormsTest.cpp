// The forms of the download dialogs, the local-file page, the matrix picker
// and the query panels: each takes its skin from the playback widgets'
// folder, and their texts are the program's own.
#include "gui/common/QAppPaths.h"
#include "gui/common/QBmpDialog.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByFileWnd.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace GXM;

// Each widget reads "skin/theme/QPlayBackCtrl/<its object name>.qss" of the program folder.
TEST(PlaybackForms, EachDialogTakesItsSkinFromThePlaybackFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFolder = dir.filePath("skin/theme/QPlayBackCtrl");
    ASSERT_TRUE(QDir().mkpath(strFolder));
    // Pairs each object name with a factory rather than a finished widget, so nothing is
    // constructed until the sheets exist and the program folder has been switched.
    const struct {
        const char* pszName;
        std::function<QWidget*()> make;
    } widgets[] = {
        {"QDownloadByDlg", [] { return new QDownloadByDlg; }},
        {"QDownloadByTimeWnd", [] { return new QDownloadByTimeWnd; }},
        {"QDownloadByFileWnd", [] { return new QDownloadByFileWnd; }},
        {"QDownLoadMgrDlg", [] { return new QDownLoadMgrDlg; }},
        {"QLocalPlayBackCtrl", [] { return new QLocalPlayBackCtrl; }},
        {"QUDSChnlSelTreeWnd", [] { return new QUDSChnlSelTreeWnd; }},
    };
    // One sheet per widget: the first row gives QDownloadByDlg.qss holding a rule for
    // QWidget#QDownloadByDlg. Each QFile closes as its pass ends, which flushes the text to disk
    // before a widget reads it.
    for (const auto& widget : widgets) {
        QFile sheet(strFolder + "/" + widget.pszName + ".qss");
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write(QByteArray("QWidget#") + widget.pszName + " { border: 1px solid #123456; }");
    }
    // The program folder is static state that outlives this test, so the old value is kept and put
    // back at the end. The checks in the loop below are EXPECTs: a failed one still lets control
    // reach that restore.
    const QString strBefore = QAppPaths::ProgramDir();
    QAppPaths::SetProgramDir(dir.path());
    for (const auto& widget : widgets) {
        std::unique_ptr<QWidget> pWidget(widget.make());
        EXPECT_EQ(QString(widget.pszName), pWidget->objectName());
        // The colour is a marker: finding it shows that the sheet written above was loaded under
        // this widget's own name.
        EXPECT_TRUE(pWidget->styleSheet().contains("#123456")) << widget.pszName;
    }
    QAppPaths::SetProgramDir(strBefore);
}

TEST(PlaybackForms, TheMatrixPickerIsASkinnedDialogWithTheFormsNames)
{
    QUDSChnlSelTreeWnd picker;
    EXPECT_NE(nullptr, qobject_cast<QBmpDialog*>(&picker));
    EXPECT_TRUE(picker.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(QString("m_btnClose"), picker.CloseButton()->objectName());
    // Compared letter for letter with the button's text, so a change of spelling on one side alone
    // fails here.
    EXPECT_EQ(QString("Cacel"), picker.CancelButton()->text());
    auto* pTitle = picker.findChild<QLabel*>("m_labelTitle");
    ASSERT_NE(nullptr, pTitle);
    EXPECT_EQ(QString("Select Channel"), pTitle->text());
}

TEST(PlaybackForms, TheRecordPanelsTypeRowIsTheFormsGroup)
{
    QQueryRecordCtrl panel;
    auto* pGroup = panel.findChild<QWidget*>("m_GroupWidget");
    ASSERT_NE(nullptr, pGroup);
    // Searched from the group, not the panel: a label_3 or type box elsewhere in the panel would
    // not satisfy the checks.
    auto* pLabel = pGroup->findChild<QLabel*>("label_3");
    ASSERT_NE(nullptr, pLabel);
    EXPECT_EQ(QString("videoType"), pLabel->text());
    EXPECT_NE(nullptr, pGroup->findChild<QWidget*>("m_comVideoType"));
}

}  // namespace
