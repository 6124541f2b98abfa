/*
 * Drives the two panels that set a status or a time template for several schemes, with no platform
 * involved. Both are children of a plain widget, so they become visible only once that widget is
 * shown too. A spy on each panel's finished signal tells whether OK was reported, and the
 * selection is then read back from the panel.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <cstring>

#include "gui/common/QAppPaths.h"
#include "gui/modules/alarmscheme/QAlarmMultiSetPanels.h"
#include "support/KvaTestPaths.h"

namespace {

using namespace GXM;

TimeTemplate_t Template(int id, const char* name)
{
    TimeTemplate_t t;
    t.id = id;
    // Copies at most size minus one bytes, so the array's last byte stays as TimeTemplate_t
    // initialised it.
    std::strncpy(t.name, name, sizeof(t.name) - 1);
    return t;
}

TEST(MultiSetPanelsTest, StatusPanelChoosesAndCancelResets)
{
    QWidget list;
    QAlarmMultiSetSattusDlg panel(&list);
    EXPECT_EQ(QSize(200, 80), panel.size());
    ASSERT_EQ(2, panel.Combo()->count());
    // Item data counts from 1 but CurrentStatusIndex from 0: the second entry carries 2 and
    // reports 1.
    EXPECT_EQ(1, panel.Combo()->itemData(0).toInt());
    EXPECT_EQ(2, panel.Combo()->itemData(1).toInt());
    EXPECT_EQ(0, panel.CurrentStatusIndex());
    list.show();
    panel.show();

    QSignalSpy finished(&panel, &QAlarmMultiSetSattusDlg::SetStatusFinished);
    panel.Combo()->setCurrentIndex(1);
    panel.OkButton()->click();
    EXPECT_EQ(1, finished.count());
    EXPECT_TRUE(panel.isVisible());  // the list hides it
    EXPECT_EQ(1, panel.CurrentStatusIndex());

    panel.CancelButton()->click();
    EXPECT_FALSE(panel.isVisible());
    panel.show();
    EXPECT_EQ(0, panel.CurrentStatusIndex());
    // Still the single signal from OK: cancelling reports nothing.
    EXPECT_EQ(1, finished.count());
}

TEST(MultiSetPanelsTest, TemplatePanelFollowsTheTemplates)
{
    // The shipped skins, as the program finds them.
    QAppPaths::SetProgramDir(QString(KVA_SOURCE_DIR) + "/gui/common");
    QWidget list;
    QAlarmMultiSetAlarmTemDlg panel(&list);
    // Without templates the combo still holds one entry, which reads as id 0.
    ASSERT_EQ(1, panel.Combo()->count());
    EXPECT_EQ(0, panel.SelectedTemplateId());

    // The map orders by id, so 3 fills entry 0 and 7 entry 1 although 7 is written first.
    std::map<int, TimeTemplate_t> templates = {{7, Template(7, "Weekend")},
                                               {3, Template(3, "\xe5\xb7\xa5\xe4\xbd\x9c\xe6\x97\xa5")}};
    panel.SetTimeTemplates(templates);
    ASSERT_EQ(2, panel.Combo()->count());
    EXPECT_EQ(QString::fromUtf8("\xe5\xb7\xa5\xe4\xbd\x9c\xe6\x97\xa5"), panel.Combo()->itemText(0));
    EXPECT_EQ("Weekend", panel.Combo()->itemText(1));
    EXPECT_EQ(0, panel.Combo()->currentIndex());
    QSignalSpy finished(&panel, &QAlarmMultiSetAlarmTemDlg::SetAlarmTempFinished);
    panel.OkButton()->click();
    EXPECT_EQ(1, finished.count());
    EXPECT_EQ(3, panel.SelectedTemplateId());
    panel.Combo()->setCurrentIndex(1);
    EXPECT_EQ(7, panel.SelectedTemplateId());
    panel.ResetSelection();
    EXPECT_EQ(3, panel.SelectedTemplateId());

    // The list's records may go away: the panel keeps its own copy.
    templates.clear();
    EXPECT_EQ(3, panel.SelectedTemplateId());

    list.resize(420, 120);
    QAlarmMultiSetSattusDlg status(&list);
    status.move(210, 0);
    list.show();
    panel.show();
    status.show();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_FALSE(status.styleSheet().isEmpty());
    EXPECT_TRUE(list.grab().save(QString(KVA_ARTEFACT_DIR) + "/alarmscheme-multiset-panels.png"));
    // The directory is static state and would otherwise carry over into later tests of this
    // process.
    QAppPaths::SetProgramDir(QString());

    // An empty map brings back the single entry with id 0.
    panel.SetTimeTemplates({});
    ASSERT_EQ(1, panel.Combo()->count());
    EXPECT_EQ(0, panel.SelectedTemplateId());
}

}  // namespace
