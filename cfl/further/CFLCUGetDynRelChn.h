#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The channels related to a camera; the client neither sends nor handles it.
class CFLCUGetDynRelChnRequest
    : public CFLCheckedUrlFormRequest<CFLCUGetDynRelChnRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2214;
    static constexpr const char* kName = "cuGetDynRelChn";

    std::string m_strCameraId;
    static const CFLUrlForm kForm;
};

// The answer's "root" document of "_cameraId" elements.
class CFLCUGetDynRelChnResponse : public CFLHeadOnlyResponse<CFLCUGetDynRelChnRequest::kOperation,
                                                             CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    // The camera ids into the XML text. 0.
    int32_t ToXml();
    // Appends the "_cameraId" texts of a document (the list is not cleared
    // first); -1 when the text does not parse.
    int32_t FromXml(const char* text);
    const char* GetXmlText() const { return m_strXml.c_str(); }
    int32_t GetXmlLength() const { return static_cast<int32_t>(m_strXml.size()); }

    std::string m_strXml;
    std::vector<std::string> m_vecCameraIds;
};

extern const CFLPacketDescriptor CFLCUGetDynRelChnDescriptor;
