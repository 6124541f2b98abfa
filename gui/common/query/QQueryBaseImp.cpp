/*
 * Holds what the query implementations share: the bound query component with null-tolerant access
 * to its core, and the conversion of times and texts.
 */
#include "gui/common/query/QQueryBaseImp.h"

#include "client/media/CQueryComponent.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/query/QQuerySubsscriber.h"

namespace GXM {

int QQueryBaseImp::SetQueryComponent(CQueryComponent* pComponent)
{
    m_pComponent = pComponent;
    return pComponent == nullptr ? -1 : 0;
}

void QQueryBaseImp::Serve(IQuerySubsscriber* pSubscriber) const
{
    // The cast gives null for a null subscriber and for one of another class, and neither is told.
    if (auto* pOurs = dynamic_cast<QQuerySubsscriber*>(pSubscriber);
        pOurs != nullptr && m_pComponent != nullptr)
        pOurs->ServedBy(m_pComponent->CoreHandle());
}

CQueryImp* QQueryBaseImp::Core() const
{
    return m_pComponent == nullptr ? nullptr : m_pComponent->GetQueryImp();
}

std::string QQueryBaseImp::TimeText(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString("yyyy-MM-dd hh:mm:ss").toStdString();
}

// With nBytes 5, "abcé" (5 bytes) starts at n = 4, a continuation byte, backs off to 3 and gives
// "abc".
std::string QQueryBaseImp::CutUtf8(const std::string& strValue, size_t nBytes)
{
    if (nBytes == 0)
        return std::string();
    if (strValue.size() < nBytes)
        return strValue;
    size_t n = nBytes - 1;
    // Back off continuation bytes so no character is cut in two.
    while (n > 0 && (static_cast<unsigned char>(strValue[n]) & 0xC0) == 0x80)
        --n;
    return strValue.substr(0, n);
}

}  // namespace GXM
