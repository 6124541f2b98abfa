#pragma once

#include <memory>
#include <mutex>

namespace GXM {

class CAlarmAnalyse;
class IAlarmAnalyse;

// Holds the one alarm analysis component of the application.
class CAlarmAnalyseInstance {
public:
    CAlarmAnalyseInstance();
    ~CAlarmAnalyseInstance();
    CAlarmAnalyseInstance(const CAlarmAnalyseInstance&) = delete;
    CAlarmAnalyseInstance& operator=(const CAlarmAnalyseInstance&) = delete;

    // Made at the first call; the same object afterwards.
    IAlarmAnalyse* CreateAlarmAnalyseInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<CAlarmAnalyse> m_pComponent;
};

}  // namespace GXM
