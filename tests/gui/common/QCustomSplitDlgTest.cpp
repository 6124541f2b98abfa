/*
 * Checks the dialog in which window layouts are edited, together with the store that holds them.
 * Presets are addressed by ids of 100 plus the slot in the store, so button 104 edits m_custom[4].
 * Edits go to working copies inside the dialog; OK writes them to the store and to WndSplit.xml
 * and reports the chosen id, while Cancel leaves the store as it was. Building the dialog with a
 * smaller window limit, however, cuts oversized layouts in the store at once.
 */
#include "GuiTestSupport.h"

#include "TestPageServices.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QEditSplitControl.h"
#include "gui/common/smartwnd/QThumbSplitButton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using GXM::QCustomSplitDlg;
using GXM::TaskWndScheme;

class QCustomSplitDlgTest : public ::testing::Test {
protected:
    guitest::ProgramDir m_dir{true};
    CWndSplitStore m_store;
};

TEST_F(QCustomSplitDlgTest, LimitOf36HidesSixtyFourAndCutsTheStore)
{
    m_store.m_nCustomCount = 12;
    // 64 windows exceed the limit of 36, whose largest square grid is 6 x 6; that is what the slot
    // must hold afterwards.
    m_store.m_custom[11] = TaskWndScheme::Uniform(8, 8);
    QCustomSplitDlg dialog(&m_store, nullptr, 36);
    dialog.show();
    EXPECT_EQ(dialog.LargestDimension(), 6);
    EXPECT_FALSE(dialog.Button(111)->isVisible());
    EXPECT_TRUE(dialog.Button(109)->isVisible());
    EXPECT_EQ(m_store.m_custom[11].rows, 6);
    EXPECT_EQ(m_store.m_custom[11].cols, 6);
    EXPECT_EQ(m_store.m_custom[11].count, 36);
    EXPECT_TRUE(m_store.m_custom[11].IsValid());
    // The slot is already cut to 36 windows here, yet its button shows: visibility follows the
    // limit given to the dialog, not the stored layout.
    QCustomSplitDlg wide(&m_store, nullptr, 64);
    wide.show();
    EXPECT_TRUE(wide.Button(111)->isVisible());
    EXPECT_EQ(wide.Button(107), nullptr);  // 20 windows have no button
}

TEST_F(QCustomSplitDlgTest, SpinBoxesAreKeptInRange)
{
    QCustomSplitDlg dialog(&m_store, nullptr, 64);
    EXPECT_EQ(dialog.CurrentId(), 101);
    EXPECT_EQ(dialog.RowSpin()->value(), 2);
    // Out-of-range values are pulled to the nearest bound, 0 to 1 and 9 to 8, and the editor must
    // follow the corrected value.
    dialog.RowSpin()->setValue(0);
    EXPECT_EQ(dialog.RowSpin()->value(), 1);
    EXPECT_EQ(dialog.Editor()->Rows(), 1);
    dialog.RowSpin()->setValue(9);
    EXPECT_EQ(dialog.RowSpin()->value(), 8);
    EXPECT_EQ(dialog.Editor()->Rows(), 8);
    dialog.ColSpin()->setValue(3);
    EXPECT_EQ(dialog.Editor()->Cols(), 3);
    // Eight rows from the step before times three columns.
    EXPECT_EQ(dialog.Button(101)->CountText(), "24");
}

TEST_F(QCustomSplitDlgTest, SwitchingPresetsKeepsTheEditsAndCancelKeepsTheStore)
{
    QCustomSplitDlg dialog(&m_store, nullptr, 64);
    dialog.ColSpin()->setValue(3);  // the 4-window preset becomes 2 x 3
    // Raising the button's signal directly runs the connected slots at once, without a mouse
    // click.
    dialog.Button(104)->sgnClicked();
    EXPECT_EQ(dialog.CurrentId(), 104);
    EXPECT_TRUE(dialog.Button(104)->IsChecked());
    EXPECT_FALSE(dialog.Button(101)->IsChecked());
    EXPECT_EQ(dialog.Editor()->Cols(), 3);
    EXPECT_EQ(dialog.WorkingLayout(1).cols, 3);
    dialog.Button(101)->sgnClicked();
    EXPECT_EQ(dialog.Editor()->Cols(), 3);
    EXPECT_EQ(dialog.ColSpin()->value(), 3);
    dialog.CancelButton()->click();
    // Zero columns mean that the slot was never filled: the edit lives only in the working copy.
    EXPECT_EQ(m_store.m_custom[1].cols, 0);
    EXPECT_EQ(dialog.WorkingLayout(1).cols, 3);
}

TEST_F(QCustomSplitDlgTest, OkSavesTheStoreAndALaterGridReloadsIt)
{
    QCustomSplitDlg dialog(&m_store, nullptr, 64);
    // The fixed size matters because the pixel checked below must fall inside the editor.
    dialog.resize(652, 497);
    dialog.show();
    dialog.Button(104)->sgnClicked();
    dialog.RowSpin()->setValue(4);
    QSignalSpy chosen(&dialog, &QCustomSplitDlg::sgnOnCustomSplit);
    const QImage shot = guitest::Grab(&dialog, "custom-split-dialog");
    EXPECT_TRUE(guitest::Near(shot.pixel(400, 250), QColor(56, 62, 74), 4));  // the editor's ground
    dialog.OkButton()->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 104);
    EXPECT_EQ(m_store.m_custom[4].rows, 4);
    // Four edited rows times the preset's own three columns.
    EXPECT_EQ(m_store.m_custom[4].count, 12);

    CWndSplitStore reloaded;
    // A second store reads the file back, so the values below come from disk and not from memory.
    ASSERT_TRUE(reloaded.Load(m_dir.User().DataFile("WndSplit.xml").toLocal8Bit().constData()));
    EXPECT_EQ(reloaded.m_nCustomCount, 12);
    EXPECT_EQ(reloaded.m_custom[4].rows, 4);
    EXPECT_EQ(reloaded.m_custom[4].cols, 3);
    EXPECT_EQ(reloaded.m_custom[2].count, 6);  // the 6-window preset, never edited
    EXPECT_TRUE(reloaded.m_custom[2].IsValid());
}

TEST_F(QCustomSplitDlgTest, FailedSaveIsShown)
{
    // A folder under the file's name makes the save fail without depending on access rights.
    QDir().mkpath(m_dir.User().DataFile("WndSplit.xml"));  // a folder where the file should go
    auto pServices = guitest::TestPageServices::Make();
    QCustomSplitDlg dialog(&m_store, nullptr, 64);
    // Attached before the click, so that the message raised by the failed save is recorded and can
    // be read.
    GXM::AttachPageServices(&dialog, pServices);
    dialog.OkButton()->click();
    ASSERT_EQ(pServices->Questions().size(), 1);
    EXPECT_EQ(pServices->Questions()[0].strText, "The layouts could not be saved.");
    EXPECT_EQ(pServices->Questions()[0].buttons, GXM::Buttons::Ok);
}
