#pragma once

#include <cstdint>
#include <vector>

// A set of sockets in the shape of select's fd_set, waited on with poll: any
// descriptor value is allowed (an fd_set corrupts memory from 1024 on), and a
// set holds at most kMaxSockets sockets.
class TPSocketSet {
public:
    static constexpr int32_t kMaxSockets = 4096;

    // Empties the set.
    void Zero();
    // 0 when added, 1 when already there, -1 for an invalid socket or a full set.
    int32_t Add(int32_t socket);
    void Remove(int32_t socket);
    bool IsSet(int32_t socket) const;
    bool IsFull() const { return static_cast<int32_t>(m_sockets.size()) >= kMaxSockets; }
    int32_t Count() const { return static_cast<int32_t>(m_sockets.size()); }
    int32_t At(int32_t index) const { return m_sockets[index]; }

private:
    std::vector<int32_t> m_sockets;
    // Position + 1 of each socket in m_sockets, 0 when absent; indexed by socket.
    std::vector<int32_t> m_position;
};

// Waits like select: returns the number of ready (socket, set) pairs, 0 on
// timeout, -1 on error (errno EBADF when a set holds a closed descriptor).
// On a positive result every given set holds only its ready sockets; on 0
// or -1 the sets are emptied. Readable covers data, end of stream and errors;
// writable covers room to send and errors; the error set reports urgent data.
// Any set may be null.
int32_t TPSelect(TPSocketSet* readSet, TPSocketSet* writeSet, TPSocketSet* errorSet, int32_t seconds,
                 int32_t microseconds);

// Waits for one socket; fills the readiness flags. Same results as TPSelect.
int32_t TPSelectOne(int32_t socket, bool wantRead, bool wantWrite, int32_t seconds, int32_t microseconds,
                    bool* readable, bool* writable);
