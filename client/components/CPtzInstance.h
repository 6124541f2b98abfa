#pragma once

#include <memory>
#include <mutex>

namespace GXM {

class IPtzComponent;
class CPtzOperation;

// Holds the one PTZ component of the application.
class CPtzInstance {
public:
    CPtzInstance();
    ~CPtzInstance();
    CPtzInstance(const CPtzInstance&) = delete;
    CPtzInstance& operator=(const CPtzInstance&) = delete;

    // Made at the first call; the same object afterwards.
    IPtzComponent* CreatePtzInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<CPtzOperation> m_pComponent;
};

}  // namespace GXM
