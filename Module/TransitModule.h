#pragma once

#include <map>

#include "Module/MediaSession.h"
#include "Module/RWSDKModule.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

// Media transit ("transitMdl"): opens and controls live streams. Here it holds
// the live-session registry that the Real facade reaches from the callers'
// threads; the stream set-up itself (media URL from the CMS, RTSP, RTP) is
// not built yet, so every request is answered with RWSDK_RET_MSG_INVALID_CMD.
class TransitModule : public RWSDKModule, public IRWSDKLiveSessions {
public:
    explicit TransitModule(IRWSDKHost* host);
    ~TransitModule() override;

    // Empties the session registry, then stops the queue thread.
    int Stop() override;

    // The live session with that id, with a reference, or none.
    wbl::DRefPtr<RealSession> GetRealSession(int sessionId);
    // Registers a session under its id (replacing one registered there).
    int AddRealSession(RealSession* session);
    // 0, or -1 when the session was not registered.
    int DelRealSession(int rtspMdlId, int sessionId);
    int SetRealSessionState(int sessionId, int state) override;

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;

private:
    wbl::DMutex m_realMutex;  // re-entrant: a walk of the map may close a session of it
    std::map<int, wbl::DRefPtr<RealSession>> m_realSessions;
};

}  // namespace RWSdk
