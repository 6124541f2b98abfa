/*
 * Describes the one-field server info request and converts the response between its unit map and
 * XML. Each unit becomes a "ServerInfo" element with a "unitID" and one "Address" child per host
 * and port. Encode and Decode mirror each other, but Decode adds to the map without clearing it,
 * so units from an earlier call stay.
 */
#include "cfl/client/CFLGetServerInfo.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "cfl/CFLXmlForm.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kGetServerInfoFields[] = {
    CFL_URL_FIELD(CFLGetServerInfoRequest, "Type", m_nType),
};

}  // namespace

const CFLUrlForm CFLGetServerInfoRequest::kForm = CFLMakeUrlForm(kGetServerInfoFields, 384);

int32_t CFLGetServerInfoResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    char text[64];
    snprintf(text, sizeof(text), "%u", m_nServerType);
    CFLAppendXmlText(body, "ServerType", text);
    for (const auto& unit : m_mapUnits) {
        // The document takes ownership of the linked element, so nothing here deletes it.
        TiXmlElement* info = body->LinkEndChild(new TiXmlElement("ServerInfo"))->ToElement();
        info->SetAttribute("unitID", unit.first);
        for (const auto& address : unit.second) {
            wbl::DStr::sprintf_x(text, sizeof(text), "%s:%d", address.first.c_str(), address.second);
            CFLAppendXmlText(info, "Address", text);
        }
    }
    // The document has to be in the body before SerializeMessage puts the message together.
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLGetServerInfoResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    for (const TiXmlElement* info = body->FirstChildElement("ServerInfo"); info;
         info = info->NextSiblingElement("ServerInfo")) {
        const char* unitId = info->Attribute("unitID");
        if (!unitId)
            return -202;
        AddressMap addresses;
        for (const TiXmlElement* address = info->FirstChildElement("Address"); address;
             address = address->NextSiblingElement("Address")) {
            const char* text = address->GetText();
            // An address is split at its first colon, so "hostA:8000" gives host "hostA" and port
            // 8000. Text without a colon is skipped without failing the call.
            const char* colon = text ? strchr(text, ':') : nullptr;
            if (!colon)
                continue;
            // A host listed twice within a unit keeps the port that comes last.
            addresses[std::string(text, static_cast<size_t>(colon - text))] = wbl::DStr::atoi(colon + 1);
        }
        // A unit without a usable address is not entered. One whose number is already in the map
        // has its addresses replaced, not merged.
        if (!addresses.empty())
            m_mapUnits[wbl::DStr::atoi(unitId)] = addresses;
    }
    // Read after the units, so a return of -202 leaves m_nServerType as it was. A missing or empty
    // element does the same.
    const TiXmlElement* type = body->FirstChildElement("ServerType");
    if (type && type->GetText())
        m_nServerType = wbl::DStr::atoul(type->GetText());
    return result;
}

const CFLPacketDescriptor CFLGetServerInfoDescriptor =
    CFLDescribe<CFLGetServerInfoRequest, CFLGetServerInfoResponse>();
