#pragma once

#include <string>
#include <vector>

namespace kva_test {

// Reads a capture with tshark, the reference dissector our wire bytes must
// satisfy. Typical use with PcapWriter (PcapWriter.h):
//
//   if (!kva_test::Tshark::Available()) GTEST_SKIP() << "tshark is not installed";
//   kva_test::Tshark tshark(pcapPath);
//   tshark.DecodeAs("tcp.port==8080,http");          // -d, as often as needed
//   auto rows = tshark.Fields("http.request", {"http.request.method", "http.request.uri"});
//   EXPECT_EQ(rows.at(0).at(0), "POST");
//   EXPECT_EQ(tshark.Problems(), std::vector<std::string>{});   // no malformed / warnings
//
// A field that occurs several times in one packet comes back as its values
// joined by kAggregator.
class Tshark {
public:
    static constexpr char kAggregator = '\x1f';

    static bool Available();

    explicit Tshark(std::string pcap) : m_pcap(std::move(pcap)) {}

    // "tcp.port==N,http", "tcp.port==N,rtsp", "udp.port==N,rtcp", ...
    Tshark& DecodeAs(const std::string& rule);
    // Extra options passed before the query, e.g. {"-o", "rtsp.tcp.port:554"}.
    Tshark& Option(const std::string& a, const std::string& b);

    // One row per packet matching the display filter; one column per field
    // ("" when the packet lacks it). Empty when tshark fails (see Error()).
    std::vector<std::vector<std::string>> Fields(const std::string& filter,
                                                 const std::vector<std::string>& fields);

    // Every malformed-packet mark and expert item at warning level or above,
    // one line each ("frame N: message"), for the packets matching `filter`
    // ("" for all). Empty means tshark found nothing to complain about.
    std::vector<std::string> Problems(const std::string& filter = "");

    // tshark's text view (-V) of the packets matching `filter`, for failure
    // messages.
    std::string Verbose(const std::string& filter = "");

    const std::string& Error() const { return m_error; }

private:
    std::vector<std::string> BaseArgs() const;
    bool Run(std::vector<std::string> args, std::string* output);

    std::string m_pcap;
    std::vector<std::string> m_options;
    std::string m_error;
};

}  // namespace kva_test
