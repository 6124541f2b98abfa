#pragma once

// The tree message worker on the real SDK logged in to the platform
// simulator, with the ways the SDK's callback reaches it.
#include <cstdio>

#include "OrgFixture.h"
#include "RecordingListener.h"
#include "SimLoginTest.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"

namespace devicetree_test {

class WorkerTest : public gui_test::SimLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
        ASSERT_NO_FATAL_FAILURE(LogIn(OrgXml()));
        ASSERT_EQ(0, m_worker.SetRWSDKEntity(WorkerEntity()));
    }
    // The entity the worker is handed: the logged-in one unless a case withholds part of it.
    virtual RWSdk::IRWSDKEntity* WorkerEntity() { return m_entity.get(); }
    void TearDown() override
    {
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
    }
    // What the SDK's callback delivers, through the worker's own entry.
    void Deliver(RWSdk::RWSDKCBMessage& msg)
    {
        GXM::CTreeMsgTransfer::OnRWSDKCallback(0, &msg, &m_worker);
        m_worker.WaitIdle();
    }
    void GroupLoaded()
    {
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
        Deliver(answer);
    }
    void Change(int nKind, const char* pszText)
    {
        RWSdk::OrgChangeMsg change;
        change.m_nChangeKind = nKind;
        snprintf(change.m_szText, sizeof change.m_szText, "%s", pszText);
        Deliver(change);
    }
    void Open(int nSession, const char* pszChannel)
    {
        RWSdk::OpenVideoExMsg open;
        open.m_nSessionId = nSession;
        snprintf(open.m_szCameraId, sizeof open.m_szCameraId, "%s", pszChannel);
        Deliver(open);
    }
    void Close(int nSession)
    {
        RWSdk::CloseVideoExMsg close;
        close.m_nSessionId = nSession;
        Deliver(close);
    }
    int Status(const char* pszId) { return m_worker.GetItemStatus(pszId, -1, -1); }

    GXM::CTreeMsgTransfer m_worker;
    RecordingListener m_org;
    RecordingListener m_fav;
    RecordingListener m_history;
};

}  // namespace devicetree_test
