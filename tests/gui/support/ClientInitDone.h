#pragma once

#include <atomic>
#include <string>

#include "client/data/Login/IClientInitListener.h"

namespace gui_test {

// Tells when the client's log-in steps have all run.
class ClientInitDone : public GXM::IClientInitListener {
public:
    int OnInitStatus(GXM::IClientInitListener*, int, const char* text, int) override
    {
        if (text && std::string(text) == "Client Init OK")
            m_bDone = true;
        return 0;
    }
    std::atomic<bool> m_bDone{false};
};

}  // namespace gui_test
