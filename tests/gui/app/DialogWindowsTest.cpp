// The skinned dialogs made with a parent are windows of their own over it,
// so that exec() runs them modal and show() puts them above the parent rather
// than inside it.
#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>

#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QTalkMediaTranDlg.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"
#include "gui/modules/liveview/QLinkVideoWnd.h"
#include "gui/modules/liveview/QMultiVideoPreview.h"
#include "gui/modules/liveview/QSaveTaskCtrl.h"

namespace {

// Makes each dialog in a table with the same parent and checks that it comes out as a separate
// frameless window of the expected type which still belongs to that parent. A row pairs a name for
// failure messages with a factory and the expected type, so one loop serves constructors that take
// different arguments, and a further dialog needs just one more row.
struct DialogCase {
    const char* pszName;
    std::function<QDialog*(QWidget*)> make;
    // The window type: a dialog, or a tool window for the floating notices.
    Qt::WindowType type;
};

TEST(SkinnedDialogs, MadeWithAParentTheyAreWindowsOfTheirOwn)
{
    // Declared before the table because the QCustomSplitDlg row captures it by reference; it must
    // outlive the dialog made from it.
    CWndSplitStore store;
    const DialogCase cases[] = {
        {"QMessageBoxEx", [](QWidget* p) { return new ::QMessageBoxEx(p); }, Qt::Dialog},
        {"QNotifyDlg", [](QWidget* p) { return new GXM::QNotifyDlg(p); }, Qt::Tool},
        {"QEmapTVMatrixWnd", [](QWidget* p) { return new GXM::QEmapTVMatrixWnd(p); }, Qt::Dialog},
        {"QCustomSplitDlg", [&](QWidget* p) { return new GXM::QCustomSplitDlg(&store, p, 64); }, Qt::Dialog},
        {"QAddDevInfoDlg", [](QWidget* p) { return new GXM::QAddDevInfoDlg(p); }, Qt::Dialog},
        {"QMultiVideoPreview", [](QWidget* p) { return new GXM::QMultiVideoPreview(p); }, Qt::Dialog},
        {"QAlarmManageAlarmOutListDlg", [](QWidget* p) { return new GXM::QAlarmManageAlarmOutListDlg(p); },
         Qt::Dialog},
        {"QSaveTaskCtrl", [](QWidget* p) { return new GXM::QSaveTaskCtrl(p); }, Qt::Dialog},
        {"QTalkMediaTranDlg", [](QWidget* p) { return new GXM::QTalkMediaTranDlg(p); }, Qt::Dialog},
        {"QLinkVideoWnd", [](QWidget* p) { return new GXM::QLinkVideoWnd(p, 1); }, Qt::Dialog},
        {"QVideoColorAdjustCtrl", [](QWidget* p) { return new GXM::QVideoColorAdjustCtrl(p); }, Qt::Dialog},
        {"QAlarmSuspendCtrl", [](QWidget* p) { return new GXM::QAlarmSuspendCtrl(p); }, Qt::Dialog},
    };
    QWidget parent;
    parent.resize(800, 600);
    for (const DialogCase& c : cases) {
        // Owning the dialog here deletes it at the end of each pass, before the parent goes. A
        // QObject takes itself out of its parent's children when deleted, so the parent does not
        // delete it again.
        std::unique_ptr<QDialog> dialog(c.make(&parent));
        EXPECT_TRUE(dialog->isWindow()) << c.pszName << ": a child of its parent, drawn inside it";
        // Dialog and tool windows both pass isWindow(), so the exact type is compared as well.
        EXPECT_EQ(dialog->windowType(), c.type) << c.pszName;
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint)) << c.pszName;
        EXPECT_EQ(dialog->parentWidget(), &parent) << c.pszName;
    }
}

}  // namespace
