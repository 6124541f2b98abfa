#include "cfl/further/CFLCUToCU.h"

#include <new>
#include <string>

#include "cfl/CFLBodyText.h"
#include "wbl/str/DStr.h"

namespace {

void CopyParam(const CFLOptionBody& option, const char* name, char* field, size_t size)
{
    wbl::DStr::strcpy_x(field, size, option.GetParam(name).c_str());
}

}  // namespace

int32_t CFLCUToCURequest::Encode()
{
    BuildRequestURI();
    m_option.SetParam("from", CFLFieldText(m_szFrom));
    m_option.SetParam("to", CFLFieldText(m_szTo));
    m_option.SetParam("grade", std::to_string(m_nGrade));
    m_pOptionText.reset();
    m_nContentLength = 0;
    WriteOption(*this);
    if (!m_pOptionText)
        m_nContentLength = static_cast<int32_t>(strnlen(m_body, sizeof(m_body)));
    return SerializeMessage();
}

int32_t CFLCUToCURequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    ReadOption(*this);
    CopyParam(m_option, "from", m_szFrom, sizeof(m_szFrom));
    CopyParam(m_option, "to", m_szTo, sizeof(m_szTo));
    m_nGrade = wbl::DStr::atoi(m_option.GetParam("grade").c_str());
    return result;
}

CFLCUToCURequest* CFLCUToCURequest::Clone() const
{
    auto* copy = new (std::nothrow) CFLCUToCURequest();
    if (copy)
        copy->m_option = m_option;
    return copy;
}

int32_t CFLCUToCUResponse::Encode()
{
    m_option.SetParam("from", CFLFieldText(m_szFrom));
    m_option.SetParam("to", CFLFieldText(m_szTo));
    m_pOptionText.reset();
    m_nContentLength = 0;
    WriteOption(*this);
    return SerializeMessage();
}

int32_t CFLCUToCUResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    ReadOption(*this);
    CopyParam(m_option, "from", m_szFrom, sizeof(m_szFrom));
    CopyParam(m_option, "to", m_szTo, sizeof(m_szTo));
    return result;
}

CFLCUToCUResponse* CFLCUToCUResponse::Clone() const
{
    auto* copy = new (std::nothrow) CFLCUToCUResponse();
    if (copy)
        copy->m_option = m_option;
    return copy;
}

const CFLPacketDescriptor CFLCUToCUDescriptor = CFLDescribe<CFLCUToCURequest, CFLCUToCUResponse>();
