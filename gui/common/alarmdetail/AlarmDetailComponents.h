#pragma once

namespace GXM {

class CQueryImp;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QSnapPic;

// What an alarm detail window and its panes play, query, record and log
// through, in the order its Init takes them; none owned.
struct AlarmDetailComponents {
    IRealStreamComponent* pStream = nullptr;
    IRenderComponent* pRender = nullptr;
    IDeviceInfoComponent* pDeviceInfo = nullptr;
    IPlaybackComponent* pPlayback = nullptr;
    ITalkStreamComponent* pTalk = nullptr;
    IRecordAccessComponent* pRecord = nullptr;
    IPtzComponent* pPtz = nullptr;
    QSnapPic* pSnap = nullptr;
    CQueryImp* pQuery = nullptr;
    IOprLogHandleComponent* pOprLog = nullptr;
};

}  // namespace GXM
