#include "client/components/CAlarmAnalyseInstance.h"

#include "client/components/CAlarmAnalyse.h"

namespace GXM {

CAlarmAnalyseInstance::CAlarmAnalyseInstance() = default;

CAlarmAnalyseInstance::~CAlarmAnalyseInstance() = default;

IAlarmAnalyse* CAlarmAnalyseInstance::CreateAlarmAnalyseInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new CAlarmAnalyse);
    return m_pComponent.get();
}

}  // namespace GXM
