#include "Module/FtpTestServer.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace kva_test {

bool FtpTestServer::Available()
{
    std::string out;
    return RunProgram({"/usr/bin/python3", "-c", "import pyftpdlib"}, &out) == 0;
}

bool FtpTestServer::Start(const std::string& user, const std::string& password,
                          const std::vector<std::string>& options)
{
    const std::string portFile = m_work.File("port");
    std::vector<std::string> args = {"/usr/bin/python3", std::string(KVA_FIXTURES_DIR) + "/ftp/ftp_server.py",
                                     "--root",           m_root.Path(),
                                     "--user",           user,
                                     "--password",       password,
                                     "--port-file",      portFile};
    args.insert(args.end(), options.begin(), options.end());
    if (!m_process.Start(args))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream f(portFile);
        if (f >> m_nPort && m_nPort > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string FtpTestServer::Url(const std::string& path) const
{
    return "ftp://127.0.0.1:" + std::to_string(m_nPort) + "/" + path;
}

}  // namespace kva_test
