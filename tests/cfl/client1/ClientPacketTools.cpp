#include "ClientPacketTools.h"

#include <cstring>

#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"
#include "wbl/str/DStr.h"

namespace client1 {

namespace {

// The bytes of the output buffer: the head and a body under 8192 bytes (a
// longer one is counted in the output length but sent apart).
std::string OutputOf(const HTTPCommon& http)
{
    int32_t length = http.m_nOutputLength;
    if (http.m_nContentLength >= HTTPCommon::kBodySize)
        length -= http.m_nContentLength;
    if (length <= 0)
        return std::string();
    return std::string(http.m_szOutput, static_cast<size_t>(length));
}

std::string Framed(const std::string& startLine, const char* name, const std::string& body,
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

}  // namespace

std::string RequestWire(const char* name, const std::string& body, const char* contentType)
{
    std::string line =
        std::string("POST http://") + kHost + ":" + std::to_string(kPort) + "/" + name + " HTTP/1.1";
    return Framed(line, name, body, contentType, -1);
}

std::string ResponseWire(const char* name, const std::string& body, const char* contentType, int32_t status,
                         const char* reason, int32_t contentLength)
{
    std::string line = "HTTP/1.1 " + std::to_string(status) + " " + reason;
    return Framed(line, name, body, contentType, contentLength);
}

void Address(CFLMessage& packet)
{
    if (CFLMessageRequest* request = dynamic_cast<CFLMessageRequest*>(&packet)) {
        wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof(request->m_szServerAddress), kHost);
        request->m_nServerPort = kPort;
    }
    packet.m_nSequence = kSequence;
}

Encoded Encode(CFLMessage& packet)
{
    Encoded encoded{packet.Encode(), std::string()};
    if (encoded.result == 0)
        encoded.bytes = OutputOf(packet.Http());
    return encoded;
}

PacketPtr Receive(const std::string& bytes, int32_t* consumed)
{
    int32_t local = 0;
    return PacketPtr(CFLMessage::CreatePacket(bytes.c_str(), static_cast<int32_t>(bytes.size()),
                                              consumed ? consumed : &local));
}

std::string BodyOf(const std::string& message)
{
    size_t at = message.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : message.substr(at + 4);
}

bool HaveXmllint()
{
    return !kva_test::FindProgram("xmllint").empty();
}

std::string XmllintComplaint(const std::string& xml)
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

bool HaveTshark()
{
    return kva_test::Tshark::Available();
}

std::vector<std::string> DissectAsHttp(const std::vector<Exchange>& messages,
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
            std::string bytes = OutputOf(exchange.message->Http()) + exchange.largeBody;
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

}  // namespace client1
