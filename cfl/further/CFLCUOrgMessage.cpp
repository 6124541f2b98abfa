/*
 * Handles the change of one organisation node with two url forms, one for writing and one for
 * reading, because the key of the last field differs by direction. Decode is defined here so that
 * incoming bodies go through the read form.
 */
#include "cfl/further/CFLCUOrgMessage.h"

#include <tinyxml.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cfl/CXmlDocument.h"

namespace {

// Written as "coding", read only from "codeing".
const CFLUrlField kOrgMessageWrite[] = {
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "regionOpt", m_nRegionOpt),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "op", m_nOp),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "parentId", m_nParentId),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "name", m_szName),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "type", m_szType),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "encode", m_szEncode),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "mem", m_szMem),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "lastencode", m_szLastEncode),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "parentencode", m_szParentEncode),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "coding", m_szCoding),
};

// Apart from the last key this table must stay equal to the write table: a field added to one
// alone would be sent but not read, or read but not sent. Both last entries point to m_szCoding.
const CFLUrlField kOrgMessageRead[] = {
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "regionOpt", m_nRegionOpt),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "op", m_nOp),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "parentId", m_nParentId),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "name", m_szName),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "type", m_szType),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "encode", m_szEncode),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "mem", m_szMem),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "lastencode", m_szLastEncode),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "parentencode", m_szParentEncode),
    CFL_URL_FIELD(CFLCUOrgMessageRequest, "codeing", m_szCoding),
};

}  // namespace

const CFLUrlForm CFLCUOrgMessageRequest::kForm = CFLMakeUrlForm(kOrgMessageWrite, 4224, 4224);

const CFLUrlForm CFLCUOrgMessageRequest::kReadForm = CFLMakeUrlForm(kOrgMessageRead, 4224, 4224);

// Returns what DecodeHead returned; reading the fields does not alter that result. On a negative
// value the body is not read and this function leaves the node fields as they were.
int32_t CFLCUOrgMessageRequest::Decode(const char* bytes, int32_t length)
{
    // The head comes first, with the whole body asked for, since the field read below works on the
    // body this call has taken in.
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result >= 0)
        ReadUrlFormBody(kReadForm, this);
    return result;
}

const CFLPacketDescriptor CFLCUOrgMessageDescriptor =
    CFLDescribe<CFLCUOrgMessageRequest, CFLCUOrgMessageResponse>();
