#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/MultipartReader.h"

// The general JSON channel with a multipart body ("multipart/form-data;
// boundary=..."): one "application/json" part and any number of binary
// parts. Only ever made by the operation table.
class CFLGeneralJsonWithBinaryRequest : public CFLGeneralJsonTransportRequest {
public:
    static constexpr uint32_t kOperation = 2228;
    static constexpr const char* kName = "generalJsonWithBinary";

    CFLGeneralJsonWithBinaryRequest();

    int32_t Decode(const char* bytes, int32_t length) override;
    // Reads the body (length bytes) into the value and the binary parts; the
    // parts held before are dropped. 0, or -1 when a JSON part (or a JSON
    // body without the multipart prefix) does not parse.
    int32_t ParseMultipartBody(const char* body, int32_t length);

    std::vector<CFLBinaryPart> m_binaryParts;
};

class CFLGeneralJsonWithBinaryResponse : public CFLGeneralJsonTransportResponse {
public:
    CFLGeneralJsonWithBinaryResponse();

    int32_t Decode(const char* bytes, int32_t length) override;
    int32_t ParseMultipartBody(const char* body, int32_t length);

    std::vector<CFLBinaryPart> m_binaryParts;
};

// The multipart reading shared by both classes: contentType is the message's
// content type text and contentCode its code.
int32_t CFLParseMultipartBody(const char* contentType, int32_t contentCode, const char* body, int32_t length,
                              wbl::Json::Value& value, std::vector<CFLBinaryPart>& parts);

extern const CFLPacketDescriptor CFLGeneralJsonWithBinaryDescriptor;
