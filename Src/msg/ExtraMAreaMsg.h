#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// Areas (geofences) and device-area relations of the Extra_M facade.

// One area; copies carry every field, the point and period lists too.
struct ExtraMRecord {
    struct Point {
        double dLongitude = 0.0;
        double dLatitude = 0.0;
    };
    struct Period {
        wbl::DStr strBegin;
        wbl::DStr strEnd;
    };
    struct Weekday {
        int32_t nValue = 0;  // 0 to 6
        std::vector<Period> periods;
    };

    char szAreaId[32] = {};
    int32_t nAreaType = 0;
    char szAreaAttr[32] = {};
    char szAreaName[64] = {};
    int32_t nMaxSpeed = 0;
    int32_t nCarLimit = 0;
    std::vector<Point> points;
    int32_t nTimeEnable = 0;
    Weekday weekdays[7];
};

// The cache's containers as the synchronous readers hand them out: areas by
// id; per device, its areas (id to area type).
typedef std::map<wbl::DStr, ExtraMRecord> ExtraMAreaMap;
typedef std::map<wbl::DStr, std::map<wbl::DStr, int32_t>> ExtraMRelationMap;

// A request answered with a text the extra module loads into its cache.
class ExtraMTextAnswerMsg : public RWSDKCBMessage {
public:
    std::string m_strAnswer;
    int32_t m_nAnswerLength = 0;

protected:
    explicit ExtraMTextAnswerMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class AskForAreaInfoMsg : public ExtraMTextAnswerMsg {
public:
    AskForAreaInfoMsg() : ExtraMTextAnswerMsg(RWSDK_CMD_ASK_FOR_AREA_INFO) {}
};

class AskForDevAreaRelationMsg : public ExtraMTextAnswerMsg {
public:
    AskForDevAreaRelationMsg() : ExtraMTextAnswerMsg(RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION) {}
};

class AskForAreaPointsMsg : public RWSDKCBMessage {
public:
    AskForAreaPointsMsg() : RWSDKCBMessage(RWSDK_CMD_ASK_FOR_AREA_POINTS, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strAreaId;
    std::string m_strAnswer;
    int32_t m_nAnswerLength = 0;
};

class AskForAreaRightsMsg : public ExtraMTextAnswerMsg {
public:
    AskForAreaRightsMsg() : ExtraMTextAnswerMsg(RWSDK_CMD_ASK_FOR_AREA_RIGHTS) {}
};

// An area to save. The message carries the area and the devices to relate
// it to, so that two saves in a row each keep their own.
class SaveAreaMsg : public RWSDKCBMessage {
public:
    enum { POINTS_DOCUMENT_SIZE = 8192 };
    wbl::DStr m_strAreaId;
    int32_t m_nAreaType = 0;
    char m_szAreaAttr[32] = {};
    char m_szAreaName[64] = {};
    int32_t m_nMaxSpeed = 0;
    int32_t m_nCarLimit = 0;
    std::string m_strPoints;  // the "AreaPosition" document the extra module writes
    int32_t m_nPointsLength = 0;
    ExtraMRecord m_area;
    std::vector<wbl::DStr> m_deviceIds;

protected:
    explicit SaveAreaMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class AddAreaMsg : public SaveAreaMsg {
public:
    AddAreaMsg() : SaveAreaMsg(RWSDK_CMD_ADD_AREA) {}
};

class ModAreaMsg : public SaveAreaMsg {
public:
    ModAreaMsg() : SaveAreaMsg(RWSDK_CMD_MOD_AREA) {}
};

class DelAreaMsg : public RWSDKCBMessage {
public:
    DelAreaMsg() : RWSDKCBMessage(RWSDK_CMD_DEL_AREA, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strAreaId;
};

class UploadRelationMsg : public RWSDKCBMessage {
public:
    UploadRelationMsg() : RWSDKCBMessage(RWSDK_CMD_UPLOAD_RELATION, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strDocument;
    int32_t m_nLength = 0;
};

class AddAreaInDevMsg : public RWSDKCBMessage {
public:
    AddAreaInDevMsg() : RWSDKCBMessage(RWSDK_CMD_ADD_AREA_IN_DEV, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strDeviceId;
    wbl::DStr m_strAreaId;
    int32_t m_nAreaType = 0;
};

class DelAreaInDevMsg : public RWSDKCBMessage {
public:
    DelAreaInDevMsg() : RWSDKCBMessage(RWSDK_CMD_DEL_AREA_IN_DEV, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strDeviceId;
    wbl::DStr m_strAreaId;
};

class NotifyAreaChangeMsg : public RWSDKCBMessage {
public:
    NotifyAreaChangeMsg() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_AREA_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class NotifyRelationChangeMsg : public RWSDKCBMessage {
public:
    NotifyRelationChangeMsg()
        : RWSDKCBMessage(RWSDK_CMD_NOTIFY_RELATION_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
};

}  // namespace RWSdk
