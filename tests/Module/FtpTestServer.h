#pragma once

#include <string>
#include <vector>

#include "support/Process.h"

namespace kva_test {

// pyftpdlib on 127.0.0.1 (tests/fixtures/ftp/ftp_server.py) serving a
// temporary folder.
class FtpTestServer {
public:
    static bool Available();
    // False when the server did not come up within 30 s.
    bool Start(const std::string& user, const std::string& password,
               const std::vector<std::string>& options = {});
    int Port() const { return m_nPort; }
    const std::string& Root() const { return m_root.Path(); }
    std::string Url(const std::string& path) const;
    std::string Log() const { return m_process.Errors(); }

private:
    TempDir m_root;
    TempDir m_work;
    Process m_process;
    int m_nPort = 0;
};

}  // namespace kva_test
