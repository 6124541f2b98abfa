#include "cfl/further/CFLPatrolPayload.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

int32_t CFLBuildPatrolBody(const CFLUrlForm& form, const void* packet, CFLPayloadBody& body)
{
    std::string leading;
    if (CFLUrlFormAppend(form, packet, leading) < 0)
        return -1;
    leading += '&';
    return body.BuildBody(leading);
}

int32_t CFLParsePatrolBody(const CFLUrlForm& form, void* packet, CFLPayloadBody& body, const char* text,
                           int32_t length, int pieces)
{
    return body.ParsePieces(text, length, pieces,
                            [&](const char* key, size_t keyLength, const char* value, size_t size) {
                                std::string pair(key, keyLength);
                                pair += '=';
                                pair.append(value, size);
                                CFLUrlFormRead(form, packet, pair.c_str(), pair.size());
                            });
}
