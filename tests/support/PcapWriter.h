#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kva_test {

// Writes a classic pcap file (LINKTYPE_RAW: IPv4 packets, no link header) of
// made-up conversations, so that a dissector such as tshark can judge bytes we
// produced without any socket or capture rights. Lengths, sequence numbers,
// acknowledgements and checksums are correct.
//
//   kva_test::PcapWriter pcap;
//   pcap.Open(dir + "/x.pcap");
//   int flow = pcap.OpenTcp(40000, 8080);            // SYN, SYN-ACK, ACK
//   pcap.SendTcp(flow, kva_test::kToServer, req, reqLen);
//   pcap.SendTcp(flow, kva_test::kToClient, resp, respLen);
//   pcap.CloseTcp(flow);                             // FINs and ACKs
//   pcap.SendUdp(5000, 5001, rtcp, rtcpLen);
//   pcap.Close();
// Then read it with kva_test::Tshark (Tshark.h).
enum Direction { kToServer, kToClient };

class PcapWriter {
public:
    PcapWriter() = default;
    ~PcapWriter() { Close(); }
    PcapWriter(const PcapWriter&) = delete;
    PcapWriter& operator=(const PcapWriter&) = delete;

    bool Open(const std::string& path);
    bool Close();

    // Addresses in host order; both default to 127.0.0.1.
    void SetAddresses(uint32_t client, uint32_t server);
    // Largest TCP payload per segment (default 1460): longer sends are split.
    void SetSegmentSize(size_t bytes) { m_nSegmentSize = bytes ? bytes : 1; }

    // Starts a TCP conversation with its handshake; returns its id, or -1.
    int OpenTcp(uint16_t clientPort, uint16_t serverPort);
    bool SendTcp(int flow, Direction direction, const void* data, size_t length);
    bool SendTcp(int flow, Direction direction, const std::string& data)
    {
        return SendTcp(flow, direction, data.data(), data.size());
    }
    // Client FIN, server ACK, server FIN, client ACK.
    bool CloseTcp(int flow);

    // One datagram from the client address to the server address.
    bool SendUdp(uint16_t sourcePort, uint16_t destinationPort, const void* data, size_t length);

private:
    struct Flow {
        uint16_t clientPort;
        uint16_t serverPort;
        uint32_t clientSeq;
        uint32_t serverSeq;
        bool open;
    };

    bool WriteTcp(const Flow& flow, Direction direction, uint8_t flags, const uint8_t* data, size_t length);
    bool WritePacket(uint8_t protocol, uint32_t source, uint32_t destination, const std::vector<uint8_t>& l4);

    FILE* m_file = nullptr;
    uint32_t m_nClient = 0x7f000001;
    uint32_t m_nServer = 0x7f000001;
    size_t m_nSegmentSize = 1460;
    uint16_t m_nIpId = 1;
    uint64_t m_nTimeUs = 1700000000ull * 1000000ull;
    std::vector<Flow> m_flows;
};

}  // namespace kva_test
