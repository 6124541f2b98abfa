#pragma once

namespace platformsim {

// A loopback listening socket and the pipe that wakes its accepting thread:
// what the simulator's small one-thread servers are started and stopped with.
class SimListener {
public:
    SimListener() = default;
    ~SimListener();
    SimListener(const SimListener&) = delete;
    SimListener& operator=(const SimListener&) = delete;

    // Listens on 127.0.0.1 at a free port; 0, or -1 (with nothing left open).
    int Open();
    // Lets the thread waiting in Accept() go.
    void Wake();
    void Close();
    int Port() const { return m_port; }

    // Waits for a connection: false once woken (or the wait failed), else true
    // with the accepted socket in *fd, or -1 there when none could be taken.
    bool Accept(int* fd);

private:
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
};

}  // namespace platformsim
