#pragma once

#include <memory>
#include <mutex>

#include "client/data/Login/CLoginOperation.h"

namespace GXM {

// Holds the one client-init component, made on the first request.
class CClientInitInstance {
public:
    CClientInitInstance() = default;
    virtual ~CClientInitInstance() = default;
    CClientInitInstance(const CClientInitInstance&) = delete;
    CClientInitInstance& operator=(const CClientInitInstance&) = delete;

    IClientInitComponent* GetComponent();

private:
    std::mutex m_mutex;
    std::unique_ptr<CLoginOperation> m_pComponent;
};

}  // namespace GXM
