// The CMS module's time synchronisation (asked by the client or by the CMS)
// and the FTP configurations fetched for the FTP module.
#include <ctime>
#include <new>

#include "Module/CMSClientMdl.h"
#include "Module/CMSTextHelpers.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/FtpServerInfoMsg.h"
#include "cfl/further/CFLCUQueryFTPConfig.h"
#include "cfl/server/CFLSyncTime.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// The kinds are asked in this order, one query each; SendFtpQuery passes the number on unchanged
// as the query's picture type.
const int kFtpKinds[] = {1, 2, 3, 6, 47};

int64_t NowSeconds()
{
    return static_cast<int64_t>(time(nullptr));
}

// Builds a time step stamped with the current local time. The caller gets null when memory runs
// out.
CFLSyncTimeRequest* NewSyncStep(uint32_t step)
{
    CFLSyncTimeRequest* request = new (std::nothrow) CFLSyncTimeRequest;
    if (!request)
        return nullptr;
    request->m_nLevel = 0;
    request->m_nStep = step;
    request->m_nTime = static_cast<uint32_t>(NowSeconds());
    return request;
}
}  // namespace

// Estimates how many seconds the local clock must move forward. The pairs are sender's time and
// local arrival time for steps 1 and 3. The first term is half the average round trip, which is
// the one-way delay; the second is the average clock difference. With s1=1000, l1=990, s3=1004,
// l3=994 this gives 8/4 + 20/2 = 12. Both divisions drop the fraction.
int64_t CMSClientMdl::SyncOffset(int64_t s1, int64_t l1, int64_t s3, int64_t l3)
{
    return (s3 - s1 + l3 - l1) / 4 + (s1 + s3 - l1 - l3) / 2;
}

int CMSClientMdl::HandleSyncTimeToCms(RWSDKMessage* msg)
{
    // The request line of a time step names no host.
    return SendAndWait(NewSyncStep(1), msg, nullptr, false);
}

// Drives the exchange begun by HandleSyncTimeToCms: answer 2 sends step 3 with the same waiting
// message, and answer 4 completes it. Other steps are ignored.
int CMSClientMdl::OnSyncTimeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLSyncTimeResponse*>(packet);
    if (!answer)
        return 0;
    if (answer->m_nStep == 2) {
        // The message goes back to waiting under a new request, so a reference is held until a
        // failed send has been reported on it.
        wbl::DRefPtr<RWSDKMessage> hold(waiting);
        int result = SendAndWait(NewSyncStep(3), waiting, nullptr, false);
        if (result != 0)
            ReturnMsg(waiting, result);
    } else if (answer->m_nStep == 4) {
        ReturnMsg(waiting, 0);
    }
    return 0;
}

// The opposite direction: the CMS sends steps 1 and 3, and this side answers and works out the
// offset.
int CMSClientMdl::OnSyncTimeRequest(CFLMessage* packet)
{
    auto* ask = dynamic_cast<CFLSyncTimeRequest*>(packet);
    if (!ask)
        return -1;
    CFLMessageResponse* reply = CFLMessage::CreateResponseFor(packet, 200, "OK");
    PacketRef<CFLMessage> hold(reply);
    auto* step = dynamic_cast<CFLSyncTimeResponse*>(reply);
    if (!step)
        return -1;
    const bool enabled = m_bSyncTime;
    // When enabled, 1 is answered with 2 and 3 with 4. When disabled, the reply is 4 at once, the
    // step that ends an exchange.
    step->m_nStep = enabled ? ask->m_nStep + 1 : 4;
    wbl::DStr::strcpy_x(step->m_szDevId, sizeof step->m_szDevId, ask->m_szDevId);
    SendPacket(reply);
    if (!enabled)
        return -1;
    // The two steps arrive in separate packets, so the first pair of times is kept in members
    // until step 3 brings the second pair.
    if (ask->m_nStep == 1) {
        m_nSyncS1 = ask->m_nTime;
        m_nSyncL1 = NowSeconds();
    } else if (ask->m_nStep == 3) {
        const int64_t s3 = ask->m_nTime;
        const int64_t l3 = NowSeconds();
        const int64_t offset = SyncOffset(m_nSyncS1, m_nSyncL1, s3, l3);
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] CMSClientMdl time offset %lld s", static_cast<long long>(offset));
        SetLocalClock(offset);
    }
    return 0;
}

void CMSClientMdl::RequestFtpConfigs()
{
    for (int kind : kFtpKinds) {
        // Each kind gets a message of its own, because SendFtpQuery leaves that message waiting
        // for its answer. If an allocation fails, the remaining kinds are not asked.
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_FTP_SERVER_INFO));
        auto* ftp = msg ? msg->Payload<FtpServerInfoMsg>() : nullptr;
        if (!ftp)
            return;
        ftp->m_nFtpKind = kind;
        Notify(msg.get(), RWSDK_MDL_CMS);
    }
}

// A query made before the login is dropped without an answer.
void CMSClientMdl::SendFtpQuery(RWSDKMessage* msg)
{
    auto* ftp = msg->Payload<FtpServerInfoMsg>();
    if (!ftp || !IsLogined())
        return;
    CFLCUQueryFTPConfigRequest* request = new (std::nothrow) CFLCUQueryFTPConfigRequest;
    if (!request)
        return;
    request->m_nPicType = static_cast<uint32_t>(ftp->m_nFtpKind);
    SendAndWait(request, msg, nullptr, false);
}

// Turns the answer into a new message for the FTP module. The waiting message is not reused, and
// the kind is read from the answer's picture type.
int CMSClientMdl::OnFtpConfigResponse(CFLMessage* packet, RWSDKMessage*, const char*)
{
    auto* answer = dynamic_cast<CFLCUQueryFTPConfigResponse*>(packet);
    if (!answer)
        return 0;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_FTP_SERVER_INFO));
    auto* ftp = msg ? msg->Payload<FtpServerInfoMsg>() : nullptr;
    if (!ftp)
        return 0;
    ftp->m_nFtpKind = static_cast<int32_t>(answer->m_nPicType);
    wbl::DStr::strcpy_x(ftp->m_szUrls, sizeof ftp->m_szUrls, answer->m_szUrl);
    wbl::DStr::strcpy_x(ftp->m_szUserName, sizeof ftp->m_szUserName, answer->m_szUsername);
    wbl::DStr::strcpy_x(ftp->m_szPassword, sizeof ftp->m_szPassword, answer->m_szUserPsw);
    Notify(msg.get(), RWSDK_MDL_FTP);
    return 0;  // the query itself gets no answer
}

}  // namespace RWSdk
