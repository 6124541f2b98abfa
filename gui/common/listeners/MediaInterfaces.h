#pragma once

// The media components' listener and component interfaces that the GUI's
// live-stream, talk and recording adapters and the local recorder use. The
// media components implement them.

#include <QMetaType>
#include <QObject>

#include <cstdint>

namespace GXM {
// The GUI's own copies of interfaces the components also declare: kept apart
// in the linked program, so the two never share a symbol.
inline namespace gui_listeners {

// Result codes of the recording component.
enum Enum_Record_info : int32_t {
    Record_Info_Ok = 0,
    Record_Info_FileEnd = 1,
    Record_Info_WriteError = 2,
    Record_Info_DiskFull = 3,
};

struct Record_Status_t {
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
    int32_t nValue3 = 0;
    int32_t nValue4 = 0;
    int32_t nValue5 = 0;
};

struct Record_Result_t {
    int32_t nRecordSession = 0;
    int32_t nPlayId = 0;
    int32_t nReserved = 0;  // set to 0 by the component
    Enum_Record_info eResult = Record_Info_Ok;
};

// Receives the stream data of a session; user is the pointer given with the stream.
using StreamDataCallback = int (*)(int nSession, const uint8_t* pData, int nLength, void* pUser);

class IRealStreamListener {
public:
    virtual ~IRealStreamListener() = default;
    virtual int OnGetStreamResult(int nResult, long nSession, long nCallbackState) = 0;
    virtual int OnCloseStreamResult(int nResult, long nSession, long nCallbackState) = 0;
    virtual int OnStreamRunState(int nState, long nSession, long nCallbackState) = 0;
    virtual int OnReGetStreamResult(int nResult, long nOldSession, long nNewSession, long nCallbackState) = 0;
    virtual int OnFirstStreamOccur(int nResult, long nSession, long nCallbackState) = 0;
    virtual int OnStreamTimeOut(long nSession, long nCallbackState) = 0;
    virtual int OnVideoLockResult(int nResult, const char* szCameraId, bool bLock) = 0;
    virtual int OnVideoLockedNotify(const char* szCameraId, bool bLock) = 0;
    virtual int OnStreamOther1(int, long, long) { return 0; }
    virtual int OnStreamOther2(int, long, long) { return 0; }
    virtual int OnStreamOther3(int, long, long) { return 0; }
};

class IRecordAccessListen {
public:
    virtual ~IRecordAccessListen() = default;
    virtual int OnRecordStatus(uint32_t nSession, const Record_Status_t* pStatus) = 0;
    virtual int OnRecordResult(uint32_t nSession, const Record_Result_t* pResult) = 0;
};

class IRealStreamComponent {
public:
    virtual ~IRealStreamComponent() = default;
    virtual int AddListen(IRealStreamListener* pListener, int nFilter) = 0;
    virtual int DeleteListen(IRealStreamListener* pListener, int nFilter) = 0;
    // The stream session id, 0 or below when the stream cannot be opened.
    virtual int GetStream(const char* szCameraId, int nStreamType, StreamDataCallback pCallback, void* pUser,
                          long nCallbackState, int nFlag) = 0;
    virtual int CloseStream(int nSession) = 0;
};

class IRecordAccessComponent {
public:
    virtual ~IRecordAccessComponent() = default;
    virtual int AddListener(IRecordAccessListen* pListener, int nFilter) = 0;
    virtual int DelListener(IRecordAccessListen* pListener) = 0;
    virtual StreamDataCallback GetDataCallback() = 0;
    // The record session id; 0 or -1 when it cannot be made.
    virtual int CreateRecordSession(int nStreamSession, const char* szCameraId, const char* szFolder,
                                    int nValue, int nFileType, int nFlag) = 0;
    virtual int StartRecordSession(int nRecordSession) = 0;
    virtual int StopRecordSession(int nRecordSession) = 0;
};

}  // namespace gui_listeners
}  // namespace GXM

Q_DECLARE_INTERFACE(GXM::IRealStreamListener, "IRealStreamListener")
Q_DECLARE_INTERFACE(GXM::IRecordAccessListen, "IRecordAccessListen")
Q_DECLARE_METATYPE(GXM::Record_Status_t)
Q_DECLARE_METATYPE(GXM::Record_Result_t)
Q_DECLARE_METATYPE(GXM::Enum_Record_info)
