#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLMessage.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"
#include "wbl/str/DStr.h"

// Helpers of the client packet tests: expected wire bytes, encoding and the
// receive factory, and the outside checkers (tshark, xmllint).
namespace clienttest {

constexpr const char* kHost = "10.0.0.5";
constexpr int32_t kPort = 9000;
constexpr uint32_t kSequence = 12;

// Copies text into a fixed field, cut to fit.
inline void Copy(char* field, size_t size, const char* text)
{
    wbl::DStr::strcpy_x(field, size, text);
}

namespace detail {

inline std::string Framed(const std::string& startLine, const char* name, const std::string& body,
                          const char* contentType, int32_t contentLength)
{
    std::string text = startLine + "\r\n";
    text +=
        "Content-Length: " + std::to_string(contentLength < 0 ? body.size() : size_t(contentLength)) + "\r\n";
    if (contentType)
        text += std::string("Content-Type: ") + contentType + "\r\n";
    text += std::string("CFL_Asynch:operation=") + name + "&session=0&sequence=" + std::to_string(kSequence) +
            "&unit=UnKnown&id=0\r\n\r\n";
    return text + body;
}

// The bytes of the output buffer: the head and a body under 8192 bytes (a
// longer one is counted in the output length but sent apart).
inline std::string OutputOf(const HTTPCommon& http)
{
    int32_t length = http.m_nOutputLength;
    if (http.m_nContentLength >= HTTPCommon::kBodySize)
        length -= http.m_nContentLength;
    if (length <= 0)
        return std::string();
    return std::string(http.m_szOutput, static_cast<size_t>(length));
}

}  // namespace detail

// "POST http://10.0.0.5:9000/<name> HTTP/1.1" with Content-Length, the
// Content-Type line when contentType is not null and the CFL_Asynch line of
// session 0, sequence 12, unit UnKnown and id 0, then the body.
inline std::string RequestWire(const char* name, const std::string& body,
                               const char* contentType = "application/octet-stream")
{
    std::string line =
        std::string("POST http://") + kHost + ":" + std::to_string(kPort) + "/" + name + " HTTP/1.1";
    return detail::Framed(line, name, body, contentType, -1);
}

// The same with a "HTTP/1.1 <status> <reason>" status line. contentLength
// below 0 announces the body's own length.
inline std::string ResponseWire(const char* name, const std::string& body,
                                const char* contentType = "text/xml", int32_t status = 200,
                                const char* reason = "OK", int32_t contentLength = -1)
{
    std::string line = "HTTP/1.1 " + std::to_string(status) + " " + reason;
    return detail::Framed(line, name, body, contentType, contentLength);
}

// Gives a request the server address, port and sequence above (a response
// the sequence only).
inline void Address(CFLMessage& packet)
{
    if (CFLMessageRequest* request = dynamic_cast<CFLMessageRequest*>(&packet)) {
        wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof(request->m_szServerAddress), kHost);
        request->m_nServerPort = kPort;
    }
    packet.m_nSequence = kSequence;
}

// Encode's result and, when it succeeded, the output buffer it filled.
struct Encoded {
    int32_t result;
    std::string bytes;
};

inline Encoded Encode(CFLMessage& packet)
{
    Encoded encoded{packet.Encode(), std::string()};
    if (encoded.result == 0)
        encoded.bytes = detail::OutputOf(packet.Http());
    return encoded;
}

struct Releaser {
    void operator()(CFLMessage* packet) const
    {
        if (packet)
            packet->Release();
    }
};
using PacketPtr = std::unique_ptr<CFLMessage, Releaser>;

// The receive factory over the bytes; consumed gets its result. The pointer
// holds the packet's one reference.
inline PacketPtr Receive(const std::string& bytes, int32_t* consumed = nullptr)
{
    int32_t used = 0;
    CFLMessage* packet = CFLMessage::CreatePacket(bytes.c_str(), static_cast<int32_t>(bytes.size()), &used);
    if (consumed)
        *consumed = used;
    if (packet)
        packet->AddRef();
    return PacketPtr(packet);
}

template <class T>
T* As(const PacketPtr& packet)
{
    return dynamic_cast<T*>(packet.get());
}

// Decodes bytes into a fresh T; *result gets Decode's result.
template <class T>
std::unique_ptr<T> DecodeInto(const std::string& bytes, int32_t* result)
{
    std::unique_ptr<T> packet(new T());
    *result = packet->Decode(bytes.c_str(), static_cast<int32_t>(bytes.size()));
    return packet;
}

// One row of a request table: the packet filled as a sender fills
// it, and the name and body it must go out with.
struct RequestCase {
    const char* what;
    std::function<CFLMessage*()> make;
    const char* name;
    std::string body;
};

// Encodes the row's packet with the address above and expects the exact
// request.
inline void ExpectWire(const RequestCase& c)
{
    PacketPtr packet(c.make());
    Address(*packet);
    Encoded encoded = Encode(*packet);
    EXPECT_EQ(encoded.result, 0) << c.what;
    EXPECT_EQ(encoded.bytes, RequestWire(c.name, c.body)) << c.what;
}

// True when no byte of the buffer is set (nothing it held is left).
inline bool AllZero(const char* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

// What follows the blank line of a message.
inline std::string BodyOf(const std::string& message)
{
    size_t at = message.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : message.substr(at + 4);
}

inline bool HaveXmllint()
{
    return !kva_test::FindProgram("xmllint").empty();
}

// xmllint --noout over the text: "" when it accepts it, else its complaint.
inline std::string XmllintComplaint(const std::string& xml)
{
    kva_test::TempDir dir;
    std::string path = dir.File("body.xml");
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return "cannot write " + path;
    fwrite(xml.data(), 1, xml.size(), file);
    fclose(file);
    std::string output;
    std::string errors;
    int code = kva_test::RunProgram({"xmllint", "--noout", path}, &output, &errors);
    return code == 0 ? std::string() : "xmllint " + std::to_string(code) + ": " + errors;
}

inline bool HaveTshark()
{
    return kva_test::Tshark::Available();
}

struct Exchange {
    const CFLMessage* message;
    std::string largeBody;  // sent right after the head when not empty
};

// Writes the messages into one TCP conversation of a capture (requests from
// the client, answers from the server) and has tshark dissect them as HTTP.
// Returns its complaints (none when every message is well formed); *lengths
// gets the Content-Length of every HTTP message it saw.
inline std::vector<std::string> DissectAsHttp(const std::vector<Exchange>& messages,
                                              std::vector<std::string>* lengths)
{
    kva_test::TempDir dir;
    std::string path = dir.File("cfl.pcap");
    const uint16_t serverPort = 9000;
    {
        kva_test::PcapWriter pcap;
        if (!pcap.Open(path))
            return {"cannot write " + path};
        int flow = pcap.OpenTcp(40000, serverPort);
        for (const Exchange& exchange : messages) {
            kva_test::Direction direction =
                exchange.message->GetDirection() == 1 ? kva_test::kToServer : kva_test::kToClient;
            std::string bytes = detail::OutputOf(exchange.message->Http()) + exchange.largeBody;
            pcap.SendTcp(flow, direction, bytes);
        }
        pcap.CloseTcp(flow);
        pcap.Close();
    }
    kva_test::Tshark tshark(path);
    tshark.DecodeAs("tcp.port==" + std::to_string(serverPort) + ",http");
    if (lengths) {
        lengths->clear();
        for (const auto& row : tshark.Fields("http", {"http.content_length"}))
            lengths->push_back(row.at(0));
    }
    std::vector<std::string> problems = tshark.Problems();
    if (!tshark.Error().empty())
        problems.push_back("tshark: " + tshark.Error());
    return problems;
}

}  // namespace clienttest
