// The live popup's looks: a skin's sheet of the program replaces its built-in one.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "gui/common/QAppPaths.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

namespace {

TEST(PopupSheet, TheSkinsSheetReplacesTheBuiltInOneWhenThereIsOne)
{
    // The program folder is set through a static call and outlives this test's windows, so it is
    // kept here to be put back.
    const QString strBefore = GXM::QAppPaths::ProgramDir();
    {
        GXM::QRealPlayWnd plain(1, nullptr, nullptr, nullptr);
        EXPECT_TRUE(plain.styleSheet().contains("#2b2d31")) << plain.styleSheet().toStdString();
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("skin/theme/QEmapCtrl"));
    QFile sheet(dir.filePath("skin/theme/QEmapCtrl/QRealPlayWnd.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("QWidget#QRealPlayWnd{background:#123456;}");
    // Closing flushes the buffered text, so the window built next finds the whole sheet on disk.
    sheet.close();
    GXM::QAppPaths::SetProgramDir(dir.path());
    GXM::QRealPlayWnd skinned(2, nullptr, nullptr, nullptr);
    // Restored before the checks, so a failing one can't leave the temporary folder set; the
    // window must have taken its sheet while being constructed.
    GXM::QAppPaths::SetProgramDir(strBefore);
    EXPECT_TRUE(skinned.styleSheet().contains("#123456")) << skinned.styleSheet().toStdString();
    // The built-in colour has to be gone: the skin's sheet replaces the text and isn't appended to
    // it.
    EXPECT_FALSE(skinned.styleSheet().contains("#2b2d31"));
}

}  // namespace
