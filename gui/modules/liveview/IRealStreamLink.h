#pragma once

#include "client/media/IRenderComponent.h"

#include <QString>

namespace GXM {

class IRealStreamListener;

// What the live grid asks of the live-stream component: streams by channel
// whose data go to the render component's callback, and its reports to a
// listener under the grid's caller key. A session id of 0 or below is a
// refused request.
class IRealStreamLink {
public:
    virtual ~IRealStreamLink() = default;
    virtual int GetStream(const QString& strChannelId, int nStreamType, MediaDataCallBack pCallback,
                          void* pUser, int nCallerKey, bool bFlag) = 0;
    virtual int GetStreamPreview(const QString& strChannelId, int nStreamType, int nPreviewParam,
                                 MediaDataCallBack pCallback, void* pUser, int nCallerKey, bool bFlag) = 0;
    virtual int CloseStream(int nSession) = 0;
    // A key of -1 removes the listener under every key.
    virtual int AddListen(IRealStreamListener* pListener, int nCallerKey) = 0;
    virtual int DeleteListen(IRealStreamListener* pListener, int nCallerKey) = 0;
    virtual int SetDefaultMediaTran(int nProtocolType, int nDataType) = 0;
    virtual int LockVideo(const QString& strChannelId, bool bLock) = 0;
};

}  // namespace GXM
