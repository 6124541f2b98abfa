#pragma once

#include <memory>
#include <mutex>

namespace GXM {

class ITVMatrixTaskComponent;
class TVMatrixTask;

// Holds the one TV-wall task component of the application.
class CTVMatrixTaskInstance {
public:
    CTVMatrixTaskInstance();
    ~CTVMatrixTaskInstance();
    CTVMatrixTaskInstance(const CTVMatrixTaskInstance&) = delete;
    CTVMatrixTaskInstance& operator=(const CTVMatrixTaskInstance&) = delete;

    // Made at the first call; the same object afterwards.
    ITVMatrixTaskComponent* CreateTVMatrixTaskInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<TVMatrixTask> m_pComponent;
};

}  // namespace GXM
