#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The platform channel ids of a device's SCS channels; the client neither
// sends nor handles it.
class CFLPESGetChnlIdRequest : public CFLUrlFormRequest<CFLPESGetChnlIdRequest> {
public:
    static constexpr uint32_t kOperation = 2142;
    static constexpr const char* kName = "PESGetChnlId";

    std::string m_strDevId;
    static const CFLUrlForm kForm;
};

// The answer's "root" document: "_devId", then one "Data" per channel, in
// ascending order of the SCS channel id. The sender places the document.
class CFLPESGetChnlIdResponse : public CFLHeadOnlyResponse<CFLPESGetChnlIdRequest::kOperation,
                                                           CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    // The device id and the map into the document text. 0.
    int32_t ToXml();
    // -1 (nothing changed) when the text does not parse. Every element from
    // the first "Data" on is an entry, whatever its name.
    int32_t FromXml(const char* text);

    std::string m_strXml;
    std::string m_strDevId;
    // SCS channel id to platform channel id.
    std::map<std::string, std::string> m_mapChannels;
};

extern const CFLPacketDescriptor CFLPESGetChnlIdDescriptor;
