// The link-video page's presets, logged in to the demo site: the rows show
// the presets the PTZ component holds, and are drawn again once the demo
// dome has answered the page's preset queries.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "SchemeSimFixture.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "gui/modules/alarmscheme/QAlarmSchemeLinkPages.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"

using namespace GXM;

namespace {

const char* const kDome = "DEMO-PTZ-01$1$0$0";

class SchemeLinkPresetSim : public schemetest::SchemeSimFixture {
protected:
    void SetUp() override
    {
        SchemeSimFixture::SetUp();
        {
            std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
            m_sim.Groups().presets["DEMO-PTZ-01$0"] = {"3:Gate", "5:Yard"};
        }
        m_ptz = m_ptzHolder.CreatePtzInstance();
        ASSERT_EQ(0, m_ptz->Init(m_entity.get()));
        ASSERT_EQ(0, m_ptz->SetDeviceInfoComponent(DeviceInfo()));
    }
    void TearDown() override
    {
        m_page.reset();
        if (m_ptz)
            m_ptz->UnInit();
        SchemeSimFixture::TearDown();
    }
    QString Preset(int nRow) const { return m_page->Model()->index(nRow, 2).data().toString(); }

    CPtzInstance m_ptzHolder;
    IPtzComponent* m_ptz = nullptr;
    std::unique_ptr<QAlarmSchemeLinkVideoDlg> m_page;
};

TEST_F(SchemeLinkPresetSim, LinkedCamerasShowTheirPresetsOnceTheCameraHasAnswered)
{
    m_page.reset(new QAlarmSchemeLinkVideoDlg(nullptr));
    m_page->SetComponents(DeviceInfo(), m_entity.get(), m_ptz);
    ASSERT_TRUE(live_test::Show(*m_page, 700, 400));
    AlarmConfigVideo gate;
    gate.deviceId = kDome;
    gate.stayTime = 20;
    gate.prePoint = 3;
    AlarmConfigVideo gone = gate;
    gone.prePoint = 9;
    gone.deviceId = "DEMO-IPC-01$1$0$0";
    m_page->LoadLinkVideo({gate, gone});
    // Drawn at once, before any answer, with what the component holds so far:
    // nothing, or the presets an earlier query of the dome brought.
    ASSERT_EQ(2, m_page->Model()->rowCount());
    EXPECT_TRUE(Preset(0) == "No" || Preset(0) == "3 Gate") << Preset(0).toStdString();
    EXPECT_EQ(2, m_page->PendingPresetAnswers());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->PendingPresetAnswers() == 0; }))
        << "every query is answered, a camera without presets too";
    EXPECT_EQ("3 Gate", Preset(0).toStdString()) << "redrawn with the answer";
    EXPECT_EQ("No", Preset(1).toStdString()) << "a preset the camera lacks";
    EXPECT_EQ(9, m_page->WorkingList()[1].prePoint) << "keeps its number";
    skin_test::Save(m_page->grab().toImage(), "alarmscheme-link-presets");

    // The cell's editor lists the cached presets; the choice is stored by number.
    const QModelIndex cell = m_page->Model()->index(0, 2);
    m_page->OnTableViewLinkVideoClicked(cell);
    auto* pCombo = qobject_cast<QComboBox*>(m_page->Table()->indexWidget(cell));
    ASSERT_NE(nullptr, pCombo);
    ASSERT_EQ(3, pCombo->count());
    EXPECT_EQ("3 Gate", pCombo->currentText().toStdString());
    pCombo->setCurrentIndex(2);
    EXPECT_EQ("5 Yard", Preset(0).toStdString());
    EXPECT_EQ(5, m_page->WorkingList()[0].prePoint);

    // Loaded again, the component asks the camera anew and the row follows its answer.
    m_page->LoadLinkVideo({gate});
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->PendingPresetAnswers() == 0; }));
    EXPECT_EQ("3 Gate", Preset(0).toStdString());

    // Released with the module, the page neither asks the PTZ component nor reads its cache.
    m_page->UnInit();
    m_page->LoadLinkVideo({gate});
    EXPECT_EQ(0, m_page->PendingPresetAnswers());
    EXPECT_EQ("No", Preset(0).toStdString());
}

}  // namespace
