#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cfl/client/ClientPacketTools.h"

// Helpers of the server packet tests beside the client ones.
namespace servertest {

// One received message and whether the receive factory makes a packet of it.
struct DecodeCase {
    const char* name;
    bool response;
    std::string body;
    bool decodes;
};

inline void ExpectDecodes(const DecodeCase& c)
{
    std::string wire =
        c.response ? clienttest::ResponseWire(c.name, c.body) : clienttest::RequestWire(c.name, c.body);
    int32_t consumed = 0;
    clienttest::PacketPtr packet = clienttest::Receive(wire, &consumed);
    EXPECT_EQ(packet != nullptr, c.decodes) << c.name << ": " << c.body;
    if (packet) {
        EXPECT_EQ(consumed, static_cast<int32_t>(wire.size())) << c.name;
        EXPECT_EQ(packet->GetDirection(), c.response ? 2 : 1) << c.name;
    }
}

// The empty XML body as the packets print it.
inline std::string EmptyXml(const std::string& useless = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless>" + useless +
           "</useless>\n</body>\n";
}

// An XML body of the given children, printed as the packets print it.
inline std::string Xml(const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n" + children + "</body>\n";
}

inline std::string El(const char* name, const std::string& value)
{
    return std::string("  <") + name + ">" + value + "</" + name + ">\n";
}

// Decodes a request body through the receive factory into T (null when it
// does not decode or is of another class).
template <class T>
struct Received {
    clienttest::PacketPtr packet;
    T* get() const { return clienttest::As<T>(packet); }
    T* operator->() const { return get(); }
};

template <class T>
Received<T> ReceiveRequest(const char* name, const std::string& body)
{
    return Received<T>{clienttest::Receive(clienttest::RequestWire(name, body))};
}

template <class T>
Received<T> ReceiveResponse(const char* name, const std::string& body)
{
    return Received<T>{clienttest::Receive(clienttest::ResponseWire(name, body))};
}

}  // namespace servertest
