/*
 * Builds IPv4 packets byte by byte and appends them to a capture file. The OpenTcp, SendTcp and
 * CloseTcp calls turn a conversation into segments, WriteTcp adds the TCP header, and WritePacket
 * adds the IP header and the pcap record; SendUdp goes straight to WritePacket. The flow table
 * holds each side's next sequence number, which also serves as the other side's acknowledgement
 * number. Open must succeed before packets can be written, and Close drops the flows, so flow ids
 * do not outlive the file.
 */
#include "support/PcapWriter.h"

namespace kva_test {

namespace {

constexpr uint8_t kFin = 0x01;
constexpr uint8_t kSyn = 0x02;
constexpr uint8_t kPsh = 0x08;
constexpr uint8_t kAck = 0x10;

// Packet fields are big-endian, unlike the pcap headers: 0x1f90 is appended as 1f 90.
void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v >> 16));
    Put16(out, static_cast<uint16_t>(v));
}

// Overwrites two bytes already in the buffer, for checksums that can only be computed once the
// bytes around them exist.
void Set16(std::vector<uint8_t>& out, size_t at, uint16_t v)
{
    out[at] = static_cast<uint8_t>(v >> 8);
    out[at + 1] = static_cast<uint8_t>(v);
}

// pcap headers are written little-endian, whatever the host.
bool WriteLe32(FILE* f, uint32_t v)
{
    uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 24)};
    return fwrite(b, 1, 4, f) == 4;
}

bool WriteLe16(FILE* f, uint16_t v)
{
    uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    return fwrite(b, 1, 2, f) == 2;
}

// Adds big-endian 16-bit words to a running sum. An odd last byte counts as the high half of a
// word padded with zero: 01 02 03 gives 0x0102 + 0x0300 = 0x0402. Even 65535 bytes of 0xff stay
// within 32 bits, so carries can wait for Fold.
uint32_t SumWords(const uint8_t* data, size_t length, uint32_t sum)
{
    for (size_t i = 0; i + 1 < length; i += 2)
        sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    if (length & 1)
        sum += static_cast<uint32_t>(data[length - 1] << 8);
    return sum;
}

// Adds the carries back into the low 16 bits and returns the complement: 0x12345 becomes 0x2346,
// then 0xdcb9. It loops because an addition can carry again, as 0x1ffff does by giving 0x10000.
uint16_t Fold(uint32_t sum)
{
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

}  // namespace

bool PcapWriter::Open(const std::string& path)
{
    // A writer can be reused: the earlier file is finished and its flows forgotten first. The
    // clock and the IP id run on.
    Close();
    m_file = fopen(path.c_str(), "wb");
    if (!m_file)
        return false;
    bool ok = WriteLe32(m_file, 0xa1b2c3d4) && WriteLe16(m_file, 2) && WriteLe16(m_file, 4) &&
              WriteLe32(m_file, 0) && WriteLe32(m_file, 0) && WriteLe32(m_file, 65535) &&
              WriteLe32(m_file, 101);  // LINKTYPE_RAW
    if (!ok)
        Close();
    return ok;
}

bool PcapWriter::Close()
{
    if (!m_file)
        return true;
    // Buffered bytes may reach the disk only here, so a full disk can show up as a false result
    // from Close although every write succeeded.
    bool ok = fclose(m_file) == 0;
    m_file = nullptr;
    m_flows.clear();
    return ok;
}

// Flows do not store addresses; WriteTcp reads these for each packet. A change in the middle of a
// conversation would therefore split it into two for a reader.
void PcapWriter::SetAddresses(uint32_t client, uint32_t server)
{
    m_nClient = client;
    m_nServer = server;
}

bool PcapWriter::WritePacket(uint8_t protocol, uint32_t source, uint32_t destination,
                             const std::vector<uint8_t>& l4)
{
    // The IP total length is a 16-bit field that includes the 20 header bytes, which leaves 65515
    // for the segment.
    if (!m_file || l4.size() > 65535 - 20)
        return false;
    std::vector<uint8_t> ip;
    ip.reserve(20 + l4.size());
    ip.push_back(0x45);
    ip.push_back(0);
    Put16(ip, static_cast<uint16_t>(20 + l4.size()));
    Put16(ip, m_nIpId++);
    Put16(ip, 0x4000);  // don't fragment
    ip.push_back(64);
    ip.push_back(protocol);
    Put16(ip, 0);
    Put32(ip, source);
    Put32(ip, destination);
    // The checksum covers the header with its own field zero, so it is patched in at offset 10
    // after the other fields are in place.
    Set16(ip, 10, Fold(SumWords(ip.data(), 20, 0)));
    ip.insert(ip.end(), l4.begin(), l4.end());

    // Packets are one millisecond apart on a made-up clock, so the same calls give the same
    // timestamps in every run.
    m_nTimeUs += 1000;
    uint32_t size = static_cast<uint32_t>(ip.size());
    // The record header holds seconds, microseconds, the stored length and the original length.
    // The last two are equal because packets are stored whole.
    return WriteLe32(m_file, static_cast<uint32_t>(m_nTimeUs / 1000000)) &&
           WriteLe32(m_file, static_cast<uint32_t>(m_nTimeUs % 1000000)) && WriteLe32(m_file, size) &&
           WriteLe32(m_file, size) && fwrite(ip.data(), 1, ip.size(), m_file) == ip.size();
}

// Checksum over the IPv4 pseudo-header and the segment.
static uint16_t TransportChecksum(uint8_t protocol, uint32_t source, uint32_t destination,
                                  const std::vector<uint8_t>& l4)
{
    // The pseudo-header is added as numbers instead of being built as bytes: both address halves,
    // the protocol and the segment length. The segment's checksum field must still be zero here.
    uint32_t sum = (source >> 16) + (source & 0xffff) + (destination >> 16) + (destination & 0xffff) +
                   protocol + static_cast<uint32_t>(l4.size());
    return Fold(SumWords(l4.data(), l4.size(), sum));
}

bool PcapWriter::WriteTcp(const Flow& flow, Direction direction, uint8_t flags, const uint8_t* data,
                          size_t length)
{
    bool toServer = direction == kToServer;
    std::vector<uint8_t> tcp;
    tcp.reserve(20 + length);
    Put16(tcp, toServer ? flow.clientPort : flow.serverPort);
    Put16(tcp, toServer ? flow.serverPort : flow.clientPort);
    Put32(tcp, toServer ? flow.clientSeq : flow.serverSeq);
    // Acknowledges everything the other side has sent so far. The opening SYN has no ACK flag and
    // carries 0.
    Put32(tcp, (flags & kAck) ? (toServer ? flow.serverSeq : flow.clientSeq) : 0);
    // The header length is counted in 32-bit words in the upper four bits: 5 words, 20 bytes, no
    // options.
    tcp.push_back(5 << 4);
    tcp.push_back(flags);
    Put16(tcp, 65535);
    Put16(tcp, 0);
    Put16(tcp, 0);
    tcp.insert(tcp.end(), data, data + length);
    uint32_t source = toServer ? m_nClient : m_nServer;
    uint32_t destination = toServer ? m_nServer : m_nClient;
    Set16(tcp, 16, TransportChecksum(6, source, destination, tcp));
    return WritePacket(6, source, destination, tcp);
}

int PcapWriter::OpenTcp(uint16_t clientPort, uint16_t serverPort)
{
    if (!m_file)
        return -1;
    // Starting numbers differ per flow, which makes flows easy to tell apart: the first starts at
    // 1000 and 5000000, the second at 101000 and 5100000.
    Flow flow{clientPort, serverPort, 1000u + static_cast<uint32_t>(m_flows.size()) * 100000u,
              5000000u + static_cast<uint32_t>(m_flows.size()) * 100000u, true};
    bool ok = WriteTcp(flow, kToServer, kSyn, nullptr, 0);
    // A SYN uses up one sequence number, so the SYN-ACK must acknowledge 1001 for the first flow.
    flow.clientSeq++;
    ok = ok && WriteTcp(flow, kToClient, kSyn | kAck, nullptr, 0);
    flow.serverSeq++;
    ok = ok && WriteTcp(flow, kToServer, kAck, nullptr, 0);
    if (!ok)
        return -1;
    // The flow is stored only after a complete handshake. Its index is the id, and closed flows
    // keep their place so that later ids stay valid.
    m_flows.push_back(flow);
    return static_cast<int>(m_flows.size() - 1);
}

bool PcapWriter::SendTcp(int id, Direction direction, const void* data, size_t length)
{
    if (id < 0 || static_cast<size_t>(id) >= m_flows.size() || !m_flows[id].open)
        return false;
    Flow& flow = m_flows[id];
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    for (size_t done = 0; done < length;) {
        // With the default size, 3000 bytes go out as segments of 1460, 1460 and 80. An empty send
        // writes no data segment, just the acknowledgement below.
        size_t n = length - done < m_nSegmentSize ? length - done : m_nSegmentSize;
        if (!WriteTcp(flow, direction, kPsh | kAck, bytes + done, n))
            return false;
        (direction == kToServer ? flow.clientSeq : flow.serverSeq) += static_cast<uint32_t>(n);
        done += n;
    }
    // The peer acknowledges what it got, as a real stack would.
    return WriteTcp(flow, direction == kToServer ? kToClient : kToServer, kAck, nullptr, 0);
}

bool PcapWriter::CloseTcp(int id)
{
    if (id < 0 || static_cast<size_t>(id) >= m_flows.size() || !m_flows[id].open)
        return false;
    Flow& flow = m_flows[id];
    bool ok = WriteTcp(flow, kToServer, kFin | kAck, nullptr, 0);
    // A FIN uses up one sequence number like a SYN, so the count moves on before the other side
    // acknowledges it.
    flow.clientSeq++;
    ok = ok && WriteTcp(flow, kToClient, kAck, nullptr, 0);
    ok = ok && WriteTcp(flow, kToClient, kFin | kAck, nullptr, 0);
    flow.serverSeq++;
    ok = ok && WriteTcp(flow, kToServer, kAck, nullptr, 0);
    // Closed even when a write failed, so further sends and a second close on this id return
    // false.
    flow.open = false;
    return ok;
}

bool PcapWriter::SendUdp(uint16_t sourcePort, uint16_t destinationPort, const void* data, size_t length)
{
    // 28 is the IP header (20) plus the UDP header (8).
    if (length > 65535 - 28)
        return false;
    std::vector<uint8_t> udp;
    Put16(udp, sourcePort);
    Put16(udp, destinationPort);
    Put16(udp, static_cast<uint16_t>(8 + length));
    Put16(udp, 0);
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    udp.insert(udp.end(), bytes, bytes + length);
    uint16_t sum = TransportChecksum(17, m_nClient, m_nServer, udp);
    // In UDP over IPv4 a zero checksum means that none was computed, so a computed zero is sent as
    // 0xffff.
    Set16(udp, 6, sum == 0 ? 0xffff : sum);
    return WritePacket(17, m_nClient, m_nServer, udp);
}

}  // namespace kva_test
