#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platformsim {

struct GroupState;

// A video wall decoder's outputs taking a client's playback: output n listens
// at the decoder's address on port 9501 + n; while a client sends its
// recording there, window 0 of the wall screen driven by that output shows
// "playback" in the decoder's report (GroupState::wallShows).
class SimMatrixPlayback {
public:
    static constexpr int kFirstPort = 9501;
    static constexpr const char* kShown = "playback";

    explicit SimMatrixPlayback(GroupState& state);
    ~SimMatrixPlayback();
    SimMatrixPlayback(const SimMatrixPlayback&) = delete;
    SimMatrixPlayback& operator=(const SimMatrixPlayback&) = delete;

    // Listens for the outputs "<decoder>$2$0$<n>", n from 0 to nOutputs - 1, at
    // the IPv4 address; 0, or -1 when an output's port cannot be had.
    int Start(const std::string& strDecoderId, const std::string& strIp, int nOutputs);
    void Stop();
    // The bytes output n took so far, over all its connections.
    uint64_t Bytes(int nOutput);
    // Connections output n holds now.
    int Clients(int nOutput);

private:
    struct Client {
        int fd = -1;
        int output = 0;
        bool shown = false;
    };
    void Loop();
    void Show(int nOutput, bool bOn);

    GroupState& m_state;
    std::string m_strDecoder;
    std::vector<int> m_listens;
    std::vector<Client> m_clients;
    std::mutex m_mutex;
    std::map<int, uint64_t> m_bytes;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

}  // namespace platformsim
