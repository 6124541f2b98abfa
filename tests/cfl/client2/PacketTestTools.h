#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLMessage.h"

// Helpers of the client packet tests: expected wire bytes, encoding and the
// receive factory, and the outside checkers (tshark, xmllint).
namespace client2 {

constexpr const char* kHost = "10.0.0.1";
constexpr int32_t kPort = 9000;
constexpr uint32_t kSequence = 7;

// The message the family rules make: start line, Content-Length, the
// Content-Type line when contentType is not null, the CFL_Asynch line with
// session 0, kSequence, unit UnKnown and id 0, a blank line and the body.
std::string RequestWire(const char* name, const std::string& body,
                        const char* contentType = "application/octet-stream");
std::string ResponseWire(const char* name, const std::string& body, const char* contentType = "text/xml",
                         int32_t status = 200, const char* reason = "OK");

// Sets the server address, port and sequence of a request (the sequence of
// a response).
void Address(CFLMessage& packet);

// Encode's result and, when it succeeded, the bytes of the output buffer.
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

// Runs the receive factory over the bytes (followed by a zero byte, as the
// reassembler keeps them); consumed gets its result.
PacketPtr Receive(const std::string& bytes, int32_t* consumed = nullptr);

template <class T>
T* As(const PacketPtr& packet)
{
    return dynamic_cast<T*>(packet.get());
}

// The body of an XML text, as it follows the blank line of a message.
std::string BodyOf(const std::string& message);

// True when xmllint is installed; XmlWellFormed then says whether it accepts
// the text (*why gets its complaint).
bool HaveXmllint();
bool XmlWellFormed(const std::string& xml, std::string* why);

// Writes the messages into one TCP conversation of a capture (requests from
// the client, responses from the server) and has tshark dissect them as
// HTTP. Returns tshark's complaints (empty when every message is well
// formed); *lengths gets the Content-Length of each HTTP message seen.
bool HaveTshark();
std::vector<std::string> DissectAsHttp(const std::vector<const CFLMessage*>& messages,
                                       const std::vector<std::string>& largeBodies,
                                       std::vector<std::string>* lengths);

}  // namespace client2
