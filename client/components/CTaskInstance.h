#pragma once

#include <memory>
#include <mutex>

namespace GXM {

class ITaskComponent;
class Task;

// Holds the one tour task component of the application.
class CTaskInstance {
public:
    CTaskInstance();
    ~CTaskInstance();
    CTaskInstance(const CTaskInstance&) = delete;
    CTaskInstance& operator=(const CTaskInstance&) = delete;

    // Made at the first call; the same object afterwards.
    ITaskComponent* CreateTaskInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<Task> m_pComponent;
};

}  // namespace GXM
