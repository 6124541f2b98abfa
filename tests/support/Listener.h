#pragma once

namespace kva_test {

// A listening TCP socket on 127.0.0.1 with a port the kernel picks, for a
// test that plays the server to a client program.
class Listener {
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // 0 when the socket could not be set up.
    int Port() const { return m_nPort; }
    // The accepted connection, or -1 after timeoutMs.
    int Accept(int timeoutMs);

private:
    int m_fd = -1;
    int m_nPort = 0;
};

}  // namespace kva_test
