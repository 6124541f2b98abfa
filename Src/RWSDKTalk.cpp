#include "Src/RWSDKTalk.h"

#include "Src/RWSDKFacadeServices.h"

namespace RWSdk {

int RWSDKTalk::StartTalk(const char* id, int talkType, int audioType, int audioBits, int sampleRate,
                         int transportType, fMediaDataCallBack callback, void* userData,
                         uint8_t broadcastOpt1, uint8_t broadcastOpt2)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] start talk begin");
    if (!id)
        return -1;
    return SendRequest<StartTalkExMsg>(RWSDK_CMD_START_TALK_EX, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                       [&](StartTalkExMsg& p) {
                                           CopyText(p.m_szId, id);
                                           p.m_nTalkType = talkType;
                                           p.m_nAudioType = audioType;
                                           p.m_nAudioBits = audioBits;
                                           p.m_nSampleRate = sampleRate;
                                           p.m_nTransportType = transportType;
                                           p.m_pDataCallback = callback;
                                           p.m_pUserData = userData;
                                           p.m_bBroadcastOpt1 = broadcastOpt1;
                                           p.m_bBroadcastOpt2 = broadcastOpt2;
                                       });
}

template <class T>
int RWSDKTalk::SessionRequest(int typeId, int sessionId, int state, unsigned gates, const int* sequence)
{
    if (!GateOpen(gates))
        return -1;
    if (ClientTypeIsOne()) {
        if (IRWSDKTalkSessions* talks = ServiceOf<IRWSDKTalkSessions>())
            talks->SetTalkSessionState(sessionId, state);
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    T* payload;
    if (!NewRequest(typeId, msg, payload))
        return -1;
    payload->m_nSessionId = sessionId;
    if (sequence)
        return PostRequestAs(msg.get(), Module(RWSDK_MDL_TRANSIT), *sequence);
    return PostRequest(msg.get(), Module(RWSDK_MDL_TRANSIT));
}

int RWSDKTalk::StopTalkWithSeq(const char* id, int sequence, int sessionId, int)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] stop talk begin");
    if (!id)
        return -1;
    return SessionRequest<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX, sessionId, RWSDK_SESSION_STOPPED, GATE_NONE,
                                         &sequence);
}

int RWSDKTalk::StopTalk(const char* id, int, int sessionId)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] stop talk begin");
    if (!id)
        return -1;
    return SessionRequest<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX, sessionId, RWSDK_SESSION_STOPPED, GATE_NONE,
                                         nullptr);
}

int RWSDKTalk::PauseTalk(int sessionId)
{
    return SessionRequest<PauseTalkMsg>(RWSDK_CMD_PAUSE_TALK, sessionId, RWSDK_SESSION_PAUSED, GATE_NONE,
                                        nullptr);
}

int RWSDKTalk::ResumeTalk(int sessionId)
{
    return SessionRequest<ResumeTalkMsg>(RWSDK_CMD_RESUME_TALK, sessionId, RWSDK_SESSION_RUNNING,
                                         GATE_LOGGED_IN, nullptr);
}

int RWSDKTalk::SendAudio(const unsigned char* data, int length, void** cell)
{
    if (!cell || !*cell)
        return -1;
    return static_cast<IRWSDKTalkSessions*>(*cell)->SendAudioData(data, length);
}

int RWSDKTalk::GetSendAudioFunc(fSendAudioData* func, void** cell)
{
    if (!cell || !ClientTypeIsOne())
        return 0;
    if (func)
        *func = SendAudio;
    if (IRWSDKTalkSessions* talks = ServiceOf<IRWSDKTalkSessions>())
        *cell = talks;
    return 0;
}

int RWSDKTalk::OperTalkFile(int operation, const char* localPath, const char* remotePath)
{
    return SendRequest<OperTalkFileMsg>(RWSDK_CMD_OPER_TALK_FILE, Module(RWSDK_MDL_FTP), GATE_NONE,
                                        [&](OperTalkFileMsg& p) {
                                            p.m_nOperation = operation;
                                            CopyText(p.m_szLocalPath, localPath);
                                            CopyText(p.m_szRemotePath, remotePath);
                                        });
}

int RWSDKTalk::SaveTalkFileInfo(TalkRecord record)
{
    return SendRequest<SaveTalkFileInfoMsg>(RWSDK_CMD_SAVE_TALK_FILE_INFO, Module(RWSDK_MDL_CMS), GATE_NONE,
                                            [&](SaveTalkFileInfoMsg& p) { p.m_record = std::move(record); });
}

int RWSDKTalk::QueryTalkFileInfo(int64_t startTime, int64_t endTime, const std::string& channelId,
                                 const std::string& alarmId)
{
    return SendRequest<QueryTalkFileInfoMsg>(RWSDK_CMD_QUERY_TALK_FILE_INFO, Module(RWSDK_MDL_CMS), GATE_NONE,
                                             [&](QueryTalkFileInfoMsg& p) {
                                                 p.m_nStartTime = startTime;
                                                 p.m_nEndTime = endTime;
                                                 p.m_strChannelId = channelId;
                                                 p.m_strAlarmId = alarmId;
                                             });
}

}  // namespace RWSdk
