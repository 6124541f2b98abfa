#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// A change of one organisation node. The last field is written as
// "coding" but read only from "codeing", as the peers do.
class CFLCUOrgMessageRequest : public CFLFurtherUrlRequest<CFLCUOrgMessageRequest> {
public:
    static constexpr uint32_t kOperation = 1028;
    static constexpr const char* kName = "cuOrgMessage";

    CFLCUOrgMessageRequest() { m_nUnit = 7; }

    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nRegionOpt = 0;
    uint32_t m_nOp = 0;
    uint32_t m_nParentId = 0;
    uint32_t m_nId = 0;
    char m_szName[64] = {};
    char m_szType[32] = {};
    char m_szEncode[32] = {};
    char m_szMem[400] = {};
    char m_szLastEncode[32] = {};
    char m_szParentEncode[32] = {};
    char m_szCoding[64] = {};
    static const CFLUrlForm kForm;
    static const CFLUrlForm kReadForm;
};

class CFLCUOrgMessageResponse : public CFLEmptyXmlResponseOf<CFLCUOrgMessageRequest::kOperation> {};

// Five signed values of a server route.
struct CFLRouteRecord {
    int32_t values[5] = {};
};

// "%d|%d|%d|%d|%d|," per record; -1 when the list would pass 255 bytes
// (it is never sent cut).
int32_t CFLWriteRouteList(const std::vector<CFLRouteRecord>& routes, std::string& text);
// Appends the records of a list (at most its first 255 bytes); every fifth
// value completes a record, values beyond it start the next.
void CFLReadRouteList(const char* text, size_t length, std::vector<CFLRouteRecord>& routes);

// Looks an organisation node up along a route of servers.
class CFLCUGetOrgByIDRequest : public CFLFurtherUrlRequest<CFLCUGetOrgByIDRequest> {
public:
    static constexpr uint32_t kOperation = 1030;
    static constexpr const char* kName = "cuGetOrgByID";

    CFLCUGetOrgByIDRequest() { m_nUnit = 7; }

    void AppendRoute(const CFLRouteRecord& route) { m_routes.push_back(route); }
    const CFLRouteRecord* LastRoute() const { return m_routes.empty() ? nullptr : &m_routes.back(); }

    char m_szEncode[32] = {};
    char m_szRootEncode[32] = {};
    std::vector<CFLRouteRecord> m_routes;
    static const CFLUrlForm kForm;
};

// The organisation answer: "orgxml" with the organisation text, then
// "vrpi" with the route back, as two top-level elements.
class CFLCUGetOrgByIDResponse
    : public CFLRawResponseOf<CFLCUGetOrgByIDRequest::kOperation, CFL_PACKET_WAIT_SMALL> {
public:
    CFLCUGetOrgByIDResponse() { m_nUnit = 7; }

    // Writes the answer with the route less its last record (the hop the
    // answer goes back over); the written length, or -1.
    int32_t WriteOrgAnswer(const char* orgText);
    // 0, or -1 when the text does not parse. The sequence becomes the first
    // value of the last route record read.
    int32_t ReadOrgAnswer(const char* text);
    const CFLRouteRecord* LastRoute() const { return m_routes.empty() ? nullptr : &m_routes.back(); }

    const std::string& GetOrgText() const { return m_strOrgText; }
    const std::string& GetBody() const { return m_strWritten; }

    std::vector<CFLRouteRecord> m_routes;

private:
    std::string m_strOrgText;
    std::string m_strWritten;
};

// The model of a device.
class CFLCUGetManuFacByIDRequest : public CFLFurtherUrlRequest<CFLCUGetManuFacByIDRequest> {
public:
    static constexpr uint32_t kOperation = 1031;
    static constexpr const char* kName = "cuGetManuFacByID";

    CFLCUGetManuFacByIDRequest() { m_nUnit = 7; }

    char m_szId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetManuFacByIDResponse
    : public CFLXmlFormResponse<CFLCUGetManuFacByIDResponse, CFLCUGetManuFacByIDRequest::kOperation> {
public:
    char m_szModel[32] = {};
    char m_szDevId[64] = {};
    static const CFLXmlForm kForm;
};

// Device states; the request has no pairs.
class CFLCUGetDeviceByChannelIDRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 1029;
    static constexpr const char* kName = "cuGetDeviceByChannelID";

    CFLCUGetDeviceByChannelIDRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_CLEAR_BODY | CFL_PACKET_OCTET)
    {
    }
};

class CFLCUGetDeviceByChannelIDResponse
    : public CFLRawResponseOf<CFLCUGetDeviceByChannelIDRequest::kOperation, CFL_PACKET_WAIT_SMALL> {
public:
    // 0 (at once with skip); -1 for no text or a negative length; -2 when
    // the text is not a "DevStatus" document.
    int32_t ReadDevStatus(const char* text, int32_t length, bool skip);

    std::map<std::string, int32_t> m_states;
};

// A report of a user operation.
class CFLCUOperationReportRequest : public CFLFurtherUrlRequest<CFLCUOperationReportRequest> {
public:
    static constexpr uint32_t kOperation = 1026;
    static constexpr const char* kName = "cuOperationReport";

    uint32_t m_nUserId = 0;
    char m_szUsername[64] = {};
    char m_szIp[64] = {};
    uint32_t m_nLoginTime = 0;
    uint32_t m_nOpTime = 0;
    uint32_t m_nOpType = 0;
    uint32_t m_nOpValue = 0;
    char m_szMessage[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUOperationReportResponse : public CFLEmptyXmlResponseOf<CFLCUOperationReportRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUOrgMessageDescriptor;
extern const CFLPacketDescriptor CFLCUGetOrgByIDDescriptor;
extern const CFLPacketDescriptor CFLCUGetManuFacByIDDescriptor;
extern const CFLPacketDescriptor CFLCUGetDeviceByChannelIDDescriptor;
extern const CFLPacketDescriptor CFLCUOperationReportDescriptor;
