#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// Logs in to the interrogation service; the answer lists the rooms.
class CFLCULoginInterrogationRequest
    : public CFLFurtherUrlRequest<CFLCULoginInterrogationRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2085;
    static constexpr const char* kName = "CU_LoginInterrogation";

    char m_szLoginUserName[256] = {};
    static const CFLUrlForm kForm;
};

// Announces the user to the others of a room; the answer lists the online users.
class CFLCUNotifyAllRequest
    : public CFLFurtherUrlRequest<CFLCUNotifyAllRequest, CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2089;
    static constexpr const char* kName = "CU_NotifyAll";

    char m_szUserName[32] = {};
    char m_szIp[32] = {};
    char m_szRoomName[32] = {};
    char m_szRoomId[32] = {};
    uint32_t m_nFirstTimeAsk = 0;
    uint32_t m_nStatus = 0;
    static const CFLUrlForm kForm;
};

// Fetches the note templates.
class CFLCUGetTemplateListRequest
    : public CFLFurtherUrlRequest<CFLCUGetTemplateListRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2088;
    static constexpr const char* kName = "CU_GetTemplateList";

    uint32_t m_nDbOperator = 0;
    static const CFLUrlForm kForm;
};

// The next sequence number of a case.
class CFLCUInterrogationSeqRequest
    : public CFLFurtherUrlRequest<CFLCUInterrogationSeqRequest, CFL_PACKET_GET> {
public:
    static constexpr uint32_t kOperation = 2084;
    static constexpr const char* kName = "CU_InterrogationSeq";

    uint32_t m_nDbOperator = 0;
    char m_szCaseId[128] = {};
    static const CFLUrlForm kForm;
};

// The interrogation user groups.
class CFLCUGetInterrogationUserGroupsRequest
    : public CFLFurtherUrlRequest<CFLCUGetInterrogationUserGroupsRequest,
                                  CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2082;
    static constexpr const char* kName = "CU_GetInterrogationUserGroups";

    uint32_t m_nUserId = 0;
    uint32_t m_nRole = 0;
    static const CFLUrlForm kForm;
};

// One case.
class CFLCUGetSingleCaseInfoRequest
    : public CFLFurtherUrlRequest<CFLCUGetSingleCaseInfoRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2083;
    static constexpr const char* kName = "CU_GetSingleCaseInfo";

    uint32_t m_nRoomId = 0;
    uint32_t m_nIParam1 = 0;
    uint32_t m_nIParam2 = 0;
    char m_szStrMsg1[64] = {};
    char m_szStrMsg2[128] = {};
    static const CFLUrlForm kForm;
};

// The interrogation labels.
class CFLCUGetInterrogateLabelInfoRequest
    : public CFLFurtherUrlRequest<CFLCUGetInterrogateLabelInfoRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2087;
    static constexpr const char* kName = "CU_GetInterrogateLabelInfo";

    uint32_t m_nIParam1 = 0;
    uint32_t m_nIParam2 = 0;
    char m_szStrMsg1[64] = {};
    char m_szStrMsg2[128] = {};
    static const CFLUrlForm kForm;
};

// A stored note.
class CFLCUDownLoadNoteRequest
    : public CFLFurtherUrlRequest<CFLCUDownLoadNoteRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2080;
    static constexpr const char* kName = "CU_DownLoadNote";

    uint32_t m_nDbOperator = 0;
    uint32_t m_nTrialSeq = 0;
    char m_szCaseID[128] = {};
    char m_szCaseDepartment[32] = {};
    static const CFLUrlForm kForm;
};

struct CFLInterrogationRoom {
    int32_t interrogationRoomId = 0;
    char interrogationRoomName[64] = {};
    char interrogationClientIP[32] = {};
    char deviceId[32] = {};
    char devIP[32] = {};
    int32_t devPort = 0;
    char hostLoginName[32] = {};
    char hostLoginPSW[16] = {};
    int32_t isOnline = 0;
};

struct CFLOnlineUser {
    char userName[32] = {};
    char ip[32] = {};
    char roomName[32] = {};
    char roomId[32] = {};
    int32_t status = 0;
};

struct CFLNoteTemplateInfo {
    int32_t id = 0;
    char templateType[256] = {};
    char templateName[256] = {};
};

// The rooms in the Params of the large answer; an empty list element reads
// as no rooms.
class CFLCULoginInterrogationResponse : public CFLLargeMessageResponse {
public:
    CFLCULoginInterrogationResponse() { m_nOperation = CFLCULoginInterrogationRequest::kOperation; }
    ~CFLCULoginInterrogationResponse() override;

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLInterrogationRoom> m_rooms;
};

class CFLCUNotifyAllResponse : public CFLLargeMessageResponse {
public:
    CFLCUNotifyAllResponse() { m_nOperation = CFLCUNotifyAllRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLOnlineUser> m_users;
};

class CFLCUGetTemplateListResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetTemplateListResponse() { m_nOperation = CFLCUGetTemplateListRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLNoteTemplateInfo> m_templates;
};

// "m_caseId" is optional, "m_seq" required.
class CFLCUInterrogationSeqResponse
    : public CFLXmlFormResponse<CFLCUInterrogationSeqResponse, CFLCUInterrogationSeqRequest::kOperation> {
public:
    char m_szCaseId[128] = {};
    uint32_t m_nSeq = 0;
    static const CFLXmlForm kForm;
};

class CFLCUGetInterrogationUserGroupsResponse
    : public CFLRawResponseOf<CFLCUGetInterrogationUserGroupsRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

class CFLCUGetSingleCaseInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetSingleCaseInfoResponse() { m_nOperation = CFLCUGetSingleCaseInfoRequest::kOperation; }
};

class CFLCUGetInterrogateLabelInfoResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetInterrogateLabelInfoResponse() { m_nOperation = CFLCUGetInterrogateLabelInfoRequest::kOperation; }
};

class CFLCUDownLoadNoteResponse
    : public CFLRawResponseOf<CFLCUDownLoadNoteRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCULoginInterrogationDescriptor;
extern const CFLPacketDescriptor CFLCUNotifyAllDescriptor;
extern const CFLPacketDescriptor CFLCUGetTemplateListDescriptor;
extern const CFLPacketDescriptor CFLCUInterrogationSeqDescriptor;
extern const CFLPacketDescriptor CFLCUGetInterrogationUserGroupsDescriptor;
extern const CFLPacketDescriptor CFLCUGetSingleCaseInfoDescriptor;
extern const CFLPacketDescriptor CFLCUGetInterrogateLabelInfoDescriptor;
extern const CFLPacketDescriptor CFLCUDownLoadNoteDescriptor;
