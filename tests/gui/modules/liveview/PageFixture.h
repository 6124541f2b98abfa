#pragma once

// A live-view page logged in to the platform simulator, whose cameras are
// GStreamer's colour bars (TS over RTP): the real live-stream, render and
// device-information components, the channel tree of the simulator's
// organisation, and the tour task component. Device DEV1 offers one stream,
// DEV2 three; each has eight cameras "DEVn$1$0$c", and camera 7 of DEV2 and
// camera 6 of DEV1 carry extended information. DEV3 (type 10) and DEV4
// (type 3) have addresses and accounts and no cameras, DEV5 is a behaviour-analysis device (type 402) with
// two; the organisation writes a type as its group times 65536 plus its index.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GetGroupMsg.h"
#include "client/components/CTaskInstance.h"
#include "client/components/Task.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/modules/liveview/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "net/socket/SocketTestUtil.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

#include <QLabel>
#include <QStringList>

#include <memory>
#include <string>

#include <unistd.h>

namespace page_test {

// GStreamer's colour bars as TS over RTP on a port of their own, one encoder shared by every viewer.
class BarsServer {
public:
    bool Start()
    {
        m_port = socktest::FreePort(SOCK_STREAM);
        const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/client/media/ts_rtsp_server.py";
        m_process.reset(new kva_test::Process);
        if (!m_process->Start(
                {"/usr/bin/env", "TS_SERVER_SHARED=1", "/usr/bin/python3", script, std::to_string(m_port)}))
            return false;
        for (int i = 0; i < 1200; ++i) {
            int fd = socktest::RawConnect(m_port);
            if (fd >= 0) {
                close(fd);
                return true;
            }
            usleep(50000);
        }
        return false;
    }
    int Port() const { return m_port; }

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

// The extended information of a camera (Base64, as the organisation carries it).
inline std::string ChannelExt(bool bCascade)
{
    const std::string items =
        "<ResType>1</ResType><ResSubType>3</ResSubType><TargetType>01</TargetType>"
        "<Status>5</Status><DecoderTag>h264</DecoderTag><Manfac>maker</Manfac>"
        "<Model>m1</Model><User>viewer</User><Password>secret</Password>"
        "<IP>10.2.2.2</IP><Port>554</Port><Longitude>120.1</Longitude>";
    const std::string xml =
        bCascade
            ? "<Ext><CascadeExtension><TargetType>1</TargetType><Latitude>30.5</Latitude></CascadeExtension>"
              "<CascadeExtension>" +
                  items + "<Latitude>31.5</Latitude></CascadeExtension></Ext>"
            : "<Ext>" + items + "</Ext>";
    return QByteArray::fromStdString(xml).toBase64().toStdString();
}

inline std::string Organisation()
{
    std::string devices;
    std::string members;
    const int streams[2] = {1, 3};
    for (int d = 1; d <= 2; ++d) {
        const std::string dev = "DEV" + std::to_string(d);
        members += "<Device id=\"" + dev + "\"/>";
        devices +=
            "<Device id=\"" + dev + "\" name=\"dev" + std::to_string(d) +
            "\" status=\"1\" type=\"1\" manufacturer=\"1\"><UnitNodes type=\"1\" index=\"0\" streamType=\"" +
            std::to_string(streams[d - 1]) + "\">";
        for (int c = 0; c < 8; ++c) {
            std::string ext;
            if (d == 2 && c == 7)
                ext = ChannelExt(false);
            else if (d == 1 && c == 6)
                ext = ChannelExt(true);
            devices += "<Channel id=\"" + dev + "$1$0$" + std::to_string(c) + "\" name=\"cam" +
                       std::to_string(d) + std::to_string(c) + "\" channelType=\"1\" rights=\"1\"" +
                       (ext.empty() ? std::string() : " cmsXmlExt=\"" + ext + "\"") + "/>";
        }
        devices += "</UnitNodes></Device>";
    }
    members += "<Device id=\"DEV3\"/><Device id=\"DEV4\"/><Device id=\"DEV5\"/>";
    // A behaviour-analysis device (type 402) with two cameras.
    devices +=
        "<Device id=\"DEV5\" name=\"dev5\" status=\"1\" type=\"458754\" manufacturer=\"1\">"
        "<UnitNodes type=\"1\" index=\"0\" streamType=\"2\">"
        "<Channel id=\"DEV5$1$0$0\" name=\"cam50\" channelType=\"1\" rights=\"1\"/>"
        "<Channel id=\"DEV5$1$0$1\" name=\"cam51\" channelType=\"1\" rights=\"1\"/>"
        "</UnitNodes></Device>";
    devices +=
        "<Device id=\"DEV3\" name=\"dev3\" status=\"1\" type=\"65546\" ip=\"10.1.1.3\" "
        "deviceIp=\"192.168.9.3\" "
        "port=\"37777\" user=\"op\" password=\"pw3\"/>";
    devices +=
        "<Device id=\"DEV4\" name=\"dev4\" status=\"1\" type=\"65539\" ip=\"10.1.1.4\" port=\"8000\" "
        "user=\"admin\" password=\"pw4\"/>";
    return "<Organization><Department coding=\"001\" name=\"site\">" + members + "</Department><Devices>" +
           devices + "</Devices></Organization>";
}

// The message boxes the code shows, answered at once.
class Boxes {
public:
    explicit Boxes(int nAnswer = 1)
    {
        QMessageBoxEx::SetAnswerer([this, nAnswer](QMessageBoxEx& box) {
            m_texts << box.m_txtMsg->text();
            return nAnswer == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    ~Boxes() { QMessageBoxEx::SetAnswerer(nullptr); }
    QStringList m_texts;
};

class PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        std::string org = Organisation();
        ASSERT_EQ(0, m_entity->GetGroupParser(2)->LoadBuffer(org.data(), org.size(), 0));
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
        const int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        m_log.WaitSeq(pre);
        const int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);

        ASSERT_EQ(0, m_info.SetIRWSDKEntity(m_entity.get()));
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = 1;
        GXM::CDeviceInfo::RWSDKCallback(0, &answer, &m_info.Worker());
        m_info.Worker().WaitIdle();
        m_tree.SetDataMgrModule(&m_info.Worker().Queries());
        m_tree.SetGroupParser(m_entity->GetGroupParser(2));

        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        m_task = static_cast<GXM::Task*>(m_holder.CreateTaskInstance());
        m_task->SetStepInterval(3600 * 1000);

        m_pPage = std::make_unique<GXM::QRealMonitorCtrl>();
        ASSERT_EQ(0, m_pPage->Init());
        ASSERT_EQ(0, m_pPage->SetRealStreamComponent(&m_stream, &m_render));
        ASSERT_EQ(0, m_pPage->SetIDeviceInfoComponent(&m_info));
        ASSERT_EQ(0, m_pPage->SetTreeDataManager(&m_tree));
        ASSERT_EQ(0, m_pPage->SetTaskComponent(m_task));
        ASSERT_EQ(0, m_pPage->UpdateBarTask());
        m_pPage->resize(1200, 860);
        m_pPage->show();
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->isVisible(); }));
    }
    void TearDown() override
    {
        if (m_pPage) {
            m_pPage->Release();
            m_pPage.reset();
        }
        m_task->UnInit();
        m_stream.DetachComponent();
        m_render.UnInit();
        m_tree.Uninitialize();
        m_info.UnInit();
        if (m_general)
            m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    GXM::QRealMonitorWnd* Grid() { return m_pPage->PlayerWnd(); }
    // The channel and stream type of a cell ("" when empty).
    std::string Cell(int n)
    {
        GXM::Grid::WndInfo info;
        if (!Grid()->CopyCell(n, info) || info.strChannelId.isEmpty() || info.nVideoState == 0)
            return "";
        return info.strChannelId.toStdString() + " " + std::to_string(info.nStreamType);
    }
    bool Playing(int n)
    {
        GXM::Grid::WndInfo info;
        return Grid()->CopyCell(n, info) && info.nVideoState == GXM::Grid::OpenVideo_Result_Complete;
    }

    BarsServer m_server;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    GXM::CDeviceInfoOper m_info;
    GXM::CTreeDataManager m_tree;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CTaskInstance m_holder;
    GXM::Task* m_task = nullptr;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

}  // namespace page_test
