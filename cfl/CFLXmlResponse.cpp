#include "cfl/CFLXmlResponse.h"

#include <tinyxml.h>

int32_t CFLXmlResponse::EncodeXmlFields(const CFLXmlForm& form, const void* object)
{
    TiXmlDocument doc;
    CFLXmlFormWrite(form, object, StartXmlBody(doc));
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLXmlResponse::DecodeXmlFields(const CFLXmlForm& form, void* object, const char* bytes,
                                        int32_t length, CFLBodyCheck check)
{
    int32_t result = DecodeHead(bytes, length, check);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body || CFLXmlFormRead(form, object, body) < 0)
        return -1;
    return result;
}

int32_t CFLXmlResponse::EncodeEmptyXml()
{
    if (WriteEmptyXmlBody() < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLXmlResponse::DecodeEmptyXml(const char* bytes, int32_t length, CFLBodyCheck check,
                                       bool requireUseless)
{
    int32_t result = DecodeHead(bytes, length, check);
    if (result < 0)
        return result;
    if (ReadEmptyXmlBody(requireUseless) < 0)
        return -1;
    return result;
}
