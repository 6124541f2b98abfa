#pragma once

// The PTZ panel with the real PTZ component and SDK: the client logs in to
// the platform simulator, which names a device server (DMS) played by a role
// simulator; what the panel sends must arrive there.
#include <gtest/gtest.h>

#include "DmsLoginTest.h"
#include "LiveTestSupport.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/ptz/IPtzCellSource.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QFishEyeCtrl.h"
#include "gui/common/ptz/QLineScanTrackDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSimGroups.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ptz_test {

using live_test::WaitFor;

// DEV1: camera 1 may be steered, camera 2 may not (rights are binary digits).
const char kOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV1"/></Department>
<Devices>
  <Device id="DEV1" type="65537" name="Dome" ip="127.0.0.1" port="37777" user="admin" status="1">
    <UnitNodes type="1" index="0" channelnum="2" subType="0">
      <Channel id="DEV1$1$0$1" name="Gate" channelType="1" status="1" rights="1011" cameraType="2"/>
      <Channel id="DEV1$1$0$2" name="Yard" channelType="1" status="1" rights="11" cameraType="2"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

// The camera's cruises as the platform keeps them: cruise 1 tours presets 3
// and 7, cruise 2 stays at preset 7.
// (The answer carries it as a form value, so on one line.)
const char kCruises[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><CruiseConfig>"
    "<Cruise id=\"1\" name=\"round\" pointId=\"0\">"
    "<PrePoint id=\"1\" code=\"3\" stay=\"5\" /><PrePoint id=\"2\" code=\"7\" stay=\"5\" />"
    "</Cruise>"
    "<Cruise id=\"2\" name=\"gate\" pointId=\"0\"><PrePoint id=\"1\" code=\"7\" stay=\"9\" /></Cruise>"
    "</CruiseConfig>";

// A PTZ request as the device server's log below shows it.
inline std::string Ptz(int nDirect, int nStep, int nStop)
{
    return "ptz DEV1 1 direct " + std::to_string(nDirect) + " step " + std::to_string(nStep) + " stop " +
           std::to_string(nStop);
}

// The cells of a grid, as the panel reads them.
class Cells : public GXM::IPtzCellSource {
public:
    struct Cell {
        QString strChannel;
        int nState;
        int nKind = 1;
    };
    bool PtzCellInfo(int n, QString* pChannel, int* pState, int* pKind) const override
    {
        auto it = m_cells.find(n);
        if (it == m_cells.end())
            return false;
        *pChannel = it->second.strChannel;
        *pState = it->second.nState;
        *pKind = it->second.nKind;
        return true;
    }
    bool PtzCellRect(int, QRect* pRect) const override
    {
        *pRect = QRect(0, 0, 400, 300);
        return true;
    }
    std::map<int, Cell> m_cells;
};

// What the device server received, one line a PTZ or preset request.
class DmsLines {
public:
    void Add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }
    std::vector<std::string> All()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_lines;
    }
    size_t Count() { return All().size(); }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class PtzPanel : public gui_test::DmsLoginTest {
protected:
    const QString kSteerable = "DEV1$1$0$1";
    const QString kNoRight = "DEV1$1$0$2";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartSims(kOrg, {"DEV1"}));
        {
            std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
            m_sim.Groups().presets["DEV1$1"] = {"3:Door", "7:Gate"};
            m_sim.Groups().cruises["DEV1$1"] = kCruises;
        }
        m_dms.SetHandler(CFLCUPtzRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUPtzRequest*>(pRequest))
                m_seen.Add("ptz " + std::string(p->m_szId) + " " + std::to_string(p->m_nChannelNo) +
                           " direct " + std::to_string(p->m_nDirect) + " step " +
                           std::to_string(p->m_nStepX) + " stop " + std::to_string(p->m_nStop));
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        m_dms.SetHandler(CFLCUPointRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUPointRequest*>(pRequest))
                m_seen.Add("point " + std::string(p->m_szDevId) + " " + std::to_string(p->m_nPoint) +
                           " type " + std::to_string(p->m_nType));
            auto* p = dynamic_cast<CFLCUPointRequest*>(pRequest);
            if (p != nullptr && p->m_nPoint == m_nRefusedPoint)
                return CFLMessage::CreateResponseFor(pRequest, 400, "Bad Request");
            if (p != nullptr && (p->m_nType == 2 || p->m_nType == 3))
                KeepPreset(std::string(p->m_szDevId) + "$" + std::to_string(p->m_nChannelNo), p->m_nPoint,
                           p->m_nType == 2 ? p->m_szFileName : nullptr);
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        // The camera keeps the cruises saved on it; the platform lists them.
        m_dms.SetHandler(CFLCUSaveCruiseRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUSaveCruiseRequest*>(pRequest)) {
                std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
                m_sim.Groups().cruises[std::string(p->m_szDevId) + "$" + std::to_string(p->m_nChannelNo)] =
                    p->m_szXml;
            }
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        ASSERT_NO_FATAL_FAILURE(LogIn("DEV1$1$0$2"));
        ASSERT_EQ(1, m_ptz->HasPtzRight(kSteerable.toUtf8().constData()));
        ASSERT_EQ(-1, m_ptz->HasPtzRight(kNoRight.toUtf8().constData()));

        m_pPanel.reset(new GXM::QPtzCtrl);
        GXM::AttachPageServices(m_pPanel.get(), m_services);
        ASSERT_EQ(0, m_pPanel->SetPtzComponent(m_ptz, nullptr));
        m_pPanel->show();
        ASSERT_TRUE(WaitFor([&] { return m_pPanel->isVisible(); }));
        m_services->SetAnswerer(guitest::AsOperator([this](QMessageBoxEx& box) {
            m_boxes << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        }));
    }
    void TearDown() override
    {
        m_services->SetAnswerer(nullptr);
        if (m_pPanel)
            m_pPanel->ReleasePtz();
        m_pPanel.reset();
        DmsLoginTest::TearDown();
    }
    // The camera keeps what it saved and forgets what it cleared, so the
    // platform's next list shows it.
    void KeepPreset(const std::string& camera, int nPoint, const char* pszSavedName)
    {
        const std::string number = std::to_string(nPoint);
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        std::vector<std::string>& list = m_sim.Groups().presets[camera];
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [&](const std::string& p) { return p.compare(0, p.find(':'), number) == 0; }),
            list.end());
        if (pszSavedName != nullptr)
            list.push_back(number + ":" + pszSavedName);
    }
    QPushButton* Button(const char* pszName) { return m_pPanel->findChild<QPushButton*>(pszName); }
    // Everything the panel sent before this arrived once the marker did. The marker's
    // direction (8) is one no test has the panel send, so a stop of the panel's own is
    // never taken for it.
    void Settle()
    {
        const size_t nBefore = m_seen.Count();
        ASSERT_GT(m_ptz->ControlDirection(kSteerable.toUtf8().constData(), 8, true), 0);
        ASSERT_TRUE(WaitFor([&] {
            std::vector<std::string> all = m_seen.All();
            return all.size() > nBefore && all.back().find(" direct 8 ") != std::string::npos &&
                   all.back().find(" stop 1") != std::string::npos;
        }));
        std::vector<std::string> all = m_seen.All();
        all.pop_back();
        m_settled = all;
    }
    // What arrived since the last call, once a marker sent after it did.
    std::vector<std::string> Sent()
    {
        Settle();
        std::vector<std::string> fresh;
        for (size_t i = m_nTaken; i < m_settled.size(); ++i)
            fresh.push_back(m_settled[i]);
        m_nTaken = m_settled.size() + 1;
        return fresh;
    }
    // Takes cell 0 (the steerable camera) and waits for its presets and cruises.
    void TakeSteerableCamera();

    DmsLines m_seen;
    std::vector<std::string> m_settled;
    size_t m_nTaken = 0;
    std::atomic<int> m_nRefusedPoint{-1};
    Cells m_cells;
    std::shared_ptr<GXM::QProgramPageServices> m_services = std::make_shared<GXM::QProgramPageServices>();
    std::unique_ptr<GXM::QPtzCtrl> m_pPanel;
    QStringList m_boxes;
};

inline void PtzPanel::TakeSteerableCamera()
{
    m_cells.m_cells[0] = {kSteerable, 3};
    ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
    // The cruise list outlives a cleared page (its combo box empties alone): the camera's answer
    // is in once the combo box shows it again.
    ASSERT_TRUE(WaitFor(
        [&] {
            return m_pPanel->PresetPage()->PresetCount() == 2 &&
                   m_pPanel->CruisePage()->Cruises().size() == 2 &&
                   m_pPanel->CruisePage()->CruiseCombo()->count() == 2;
        },
        "the camera's two presets and two cruises",
        [&] {
            return "presets " + std::to_string(m_pPanel->PresetPage()->PresetCount()) + ", cruises " +
                   std::to_string(m_pPanel->CruisePage()->Cruises().size()) + ", cruise entries " +
                   std::to_string(m_pPanel->CruisePage()->CruiseCombo()->count());
        }));
}

}  // namespace ptz_test
