#include "cfl/client2/PacketTestTools.h"

#include <cstring>

#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"

namespace client2 {

namespace {

std::string Head(const std::string& startLine, const char* name, size_t length, const char* contentType)
{
    std::string text = startLine + "\r\nContent-Length: " + std::to_string(length) + "\r\n";
    if (contentType)
        text += std::string("Content-Type: ") + contentType + "\r\n";
    text += std::string("CFL_Asynch:operation=") + name + "&session=0&sequence=" + std::to_string(kSequence) +
            "&unit=UnKnown&id=0\r\n\r\n";
    return text;
}

}  // namespace

std::string RequestWire(const char* name, const std::string& body, const char* contentType)
{
    std::string start =
        std::string("POST http://") + kHost + ":" + std::to_string(kPort) + "/" + name + " HTTP/1.1";
    return Head(start, name, body.size(), contentType) + body;
}

std::string ResponseWire(const char* name, const std::string& body, const char* contentType, int32_t status,
                         const char* reason)
{
    std::string start = "HTTP/1.1 " + std::to_string(status) + " " + reason;
    return Head(start, name, body.size(), contentType) + body;
}

void Address(CFLMessage& packet)
{
    if (CFLMessageRequest* request = dynamic_cast<CFLMessageRequest*>(&packet)) {
        strcpy(request->m_szServerAddress, kHost);
        request->m_nServerPort = kPort;
    }
    packet.m_nSequence = kSequence;
}

Encoded Encode(CFLMessage& packet)
{
    Encoded encoded{packet.Encode(), std::string()};
    const HTTPCommon& http = packet.Http();
    if (encoded.result == 0 && http.m_nOutputLength > 0) {
        size_t length = static_cast<size_t>(http.m_nOutputLength);
        // A body of 8192 bytes or more is counted but sent after the head.
        if (http.m_nContentLength >= HTTPCommon::kBodySize)
            length -= static_cast<size_t>(http.m_nContentLength);
        encoded.bytes.assign(http.m_szOutput, length);
    }
    return encoded;
}

PacketPtr Receive(const std::string& bytes, int32_t* consumed)
{
    int32_t used = 0;
    CFLMessage* packet = CFLMessage::CreatePacket(bytes.c_str(), static_cast<int32_t>(bytes.size()), &used);
    if (consumed)
        *consumed = used;
    if (packet)
        packet->AddRef();
    return PacketPtr(packet);
}

std::string BodyOf(const std::string& message)
{
    size_t blank = message.find("\r\n\r\n");
    return blank == std::string::npos ? std::string() : message.substr(blank + 4);
}

bool HaveXmllint()
{
    return !kva_test::FindProgram("xmllint").empty();
}

bool XmlWellFormed(const std::string& xml, std::string* why)
{
    kva_test::TempDir dir;
    std::string path = dir.File("body.xml");
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    fwrite(xml.data(), 1, xml.size(), file);
    fclose(file);
    std::string output, errors;
    int code = kva_test::RunProgram({"xmllint", "--noout", path}, &output, &errors);
    if (why)
        *why = errors;
    return code == 0;
}

bool HaveTshark()
{
    return kva_test::Tshark::Available();
}

std::vector<std::string> DissectAsHttp(const std::vector<const CFLMessage*>& messages,
                                       const std::vector<std::string>& largeBodies,
                                       std::vector<std::string>* lengths)
{
    kva_test::TempDir dir;
    std::string path = dir.File("cfl.pcap");
    {
        kva_test::PcapWriter pcap;
        pcap.Open(path);
        int flow = pcap.OpenTcp(40000, 9000);
        for (size_t i = 0; i < messages.size(); ++i) {
            const HTTPCommon& http = messages[i]->Http();
            kva_test::Direction direction =
                messages[i]->GetDirection() == 1 ? kva_test::kToServer : kva_test::kToClient;
            // A body of 8192 bytes or more is counted in the output length
            // but follows the head apart.
            size_t head = static_cast<size_t>(http.m_nOutputLength);
            bool large = http.m_nContentLength >= HTTPCommon::kBodySize;
            if (large)
                head -= static_cast<size_t>(http.m_nContentLength);
            std::string bytes(http.m_szOutput, head);
            if (large)
                bytes += i < largeBodies.size() ? largeBodies[i] : std::string();
            pcap.SendTcp(flow, direction, bytes);
        }
        pcap.CloseTcp(flow);
        pcap.Close();
    }
    kva_test::Tshark tshark(path);
    tshark.DecodeAs("tcp.port==9000,http");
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

}  // namespace client2
