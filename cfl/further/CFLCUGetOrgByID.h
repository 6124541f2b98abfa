#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRouteList.h"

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

extern const CFLPacketDescriptor CFLCUGetOrgByIDDescriptor;
