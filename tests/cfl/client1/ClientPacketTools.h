#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLMessage.h"

// Helpers of the client packet tests: wire bytes in, packets out and back.
namespace client1 {

constexpr const char* kHost = "10.0.0.5";
constexpr int32_t kPort = 9000;
constexpr uint32_t kSequence = 12;

// "POST http://10.0.0.5:9000/<name> HTTP/1.1" with Content-Length, the
// Content-Type line when contentType is not null and the CFL_Asynch line of
// session 0, sequence 12, unit UnKnown and id 0, then the body.
std::string RequestWire(const char* name, const std::string& body,
                        const char* contentType = "application/octet-stream");
// The same with a "HTTP/1.1 <status> <reason>" status line. contentLength
// below 0 announces the body's own length.
std::string ResponseWire(const char* name, const std::string& body, const char* contentType = "text/xml",
                         int32_t status = 200, const char* reason = "OK", int32_t contentLength = -1);

// Gives a request the server address, port and sequence above (a response
// the sequence only).
void Address(CFLMessage& packet);

// Encode's result and the output buffer it filled.
struct Encoded {
    int32_t result;
    std::string bytes;
};
Encoded Encode(CFLMessage& packet);

struct Releaser {
    void operator()(CFLMessage* packet) const
    {
        if (packet)
            packet->Release();
    }
};
using PacketPtr = std::unique_ptr<CFLMessage, Releaser>;

// The receive factory over the bytes; consumed gets its result.
PacketPtr Receive(const std::string& bytes, int32_t* consumed = nullptr);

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

// What follows the blank line of a message.
std::string BodyOf(const std::string& message);

// xmllint --noout over the text; "" when it is accepted, else its complaint.
bool HaveXmllint();
std::string XmllintComplaint(const std::string& xml);

// Writes the messages into one TCP conversation of a capture (requests from
// the client, answers from the server; a large body follows its head) and
// has tshark dissect them as HTTP. Returns its complaints; *lengths gets the
// Content-Length of every HTTP message it saw.
bool HaveTshark();
struct Exchange {
    const CFLMessage* message;
    std::string largeBody;  // sent right after the head when not empty
};
std::vector<std::string> DissectAsHttp(const std::vector<Exchange>& messages,
                                       std::vector<std::string>* lengths);

}  // namespace client1
