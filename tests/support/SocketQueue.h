#pragma once

// What the kernel holds for a socket: a test waits until the datagrams it
// sent are queued at the receiver before the code under test reads them.

#include <linux/sock_diag.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace kva_test {

// The memory of the datagrams waiting in the socket's receive queue.
inline uint32_t QueuedReceiveMemory(int fd)
{
    uint32_t info[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof info;
    if (getsockopt(fd, SOL_SOCKET, SO_MEMINFO, info, &length) != 0)
        return 0;
    return info[SK_MEMINFO_RMEM_ALLOC];
}

// Runs send (one datagram to the receiving socket) and waits, a minute at
// most, until the receiver holds more than before; true once it does.
inline bool SentAndQueued(int receiver, const std::function<void()>& send)
{
    const uint32_t before = QueuedReceiveMemory(receiver);
    send();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (QueuedReceiveMemory(receiver) <= before) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace kva_test
