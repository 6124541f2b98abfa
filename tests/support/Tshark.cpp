/*
 * Runs tshark once per query on one capture file and turns its text output into rows or messages.
 * Each query starts from BaseArgs, which includes the options collected by DecodeAs and Option,
 * adds its own arguments and goes through Run. Run sets the error text on failure and clears it on
 * success, so Error() speaks for the latest query only. Problems is built on Fields and relies on
 * that to tell a failed run from a capture without findings.
 */
#include "support/Tshark.h"

#include <sstream>

#include "support/Process.h"

namespace kva_test {

namespace {

// getline does not report an empty part after a final separator, so it is added by hand: "a\t"
// gives "a" and "". Without it a row would lose its last empty column. Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.push_back("");
    return parts;
}

}  // namespace

bool Tshark::Available()
{
    // Only looks for the program on PATH; nothing is run.
    return !FindProgram("tshark").empty();
}

Tshark& Tshark::DecodeAs(const std::string& rule)
{
    // Options stay for all later queries on this object. Returning the object lets calls be
    // chained.
    m_options.push_back("-d");
    m_options.push_back(rule);
    return *this;
}

Tshark& Tshark::Option(const std::string& a, const std::string& b)
{
    m_options.push_back(a);
    m_options.push_back(b);
    return *this;
}

std::vector<std::string> Tshark::BaseArgs() const
{
    // -n: no name look-ups, so nothing leaves the machine. Bad checksums are
    // expert errors, so Problems() also checks the capture writer.
    std::vector<std::string> args = {"tshark", "-n",
                                     "-r",     m_pcap,
                                     "-o",     "ip.check_checksum:TRUE",
                                     "-o",     "tcp.check_checksum:TRUE",
                                     "-o",     "udp.check_checksum:TRUE"};
    args.insert(args.end(), m_options.begin(), m_options.end());
    return args;
}

bool Tshark::Run(std::vector<std::string> args, std::string* output)
{
    std::string errors;
    // A timeout, a signal or a failed start arrives here as -1 and is treated like any other
    // nonzero exit code.
    int rc = RunProgram(args, output, &errors, 60000);
    if (rc != 0) {
        m_error = "tshark exited with " + std::to_string(rc) + ": " + errors;
        return false;
    }
    m_error.clear();
    return true;
}

std::vector<std::vector<std::string>> Tshark::Fields(const std::string& filter,
                                                     const std::vector<std::string>& fields)
{
    std::vector<std::string> args = BaseArgs();
    if (!filter.empty()) {
        args.push_back("-Y");
        args.push_back(filter);
    }
    // Tabs separate the columns, and occurrence=a asks for all values of a repeated field, joined
    // by kAggregator. Quoting is off, so Split can cut at the tabs alone.
    args.insert(args.end(), {"-T", "fields", "-E", "separator=/t", "-E", "occurrence=a", "-E",
                             std::string("aggregator=") + kAggregator, "-E", "quote=n"});
    // The order of the -e options sets the order of the columns, so row[i] belongs to fields[i].
    for (const std::string& f : fields) {
        args.push_back("-e");
        args.push_back(f);
    }
    std::string output;
    std::vector<std::vector<std::string>> rows;
    if (!Run(args, &output))
        return rows;
    for (const std::string& line : Split(output, '\n')) {
        // Output ends with a newline, for which Split returns a last empty part that is not a
        // packet.
        if (line.empty())
            continue;
        std::vector<std::string> row = Split(line, '\t');
        // Gives each row exactly one column per requested field, which Problems needs when it
        // reads row[3].
        row.resize(fields.size());
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Tshark::Problems(const std::string& filter)
{
    // Warning is 0x00600000 and error 0x00800000 in the expert severities.
    std::string problems = "(_ws.malformed || _ws.expert.severity >= 0x00600000)";
    // The brackets keep an || inside the caller's filter together, so the problem test applies to
    // the whole of it.
    if (!filter.empty())
        problems = "(" + filter + ") && " + problems;
    std::vector<std::vector<std::string>> rows =
        Fields(problems, {"frame.number", "_ws.expert.message", "_ws.malformed", "_ws.col.Protocol"});
    std::vector<std::string> lines;
    // A failed run also returns no rows. Its error is passed on as a problem, so that a test
    // expecting an empty list fails instead of passing unnoticed.
    if (!m_error.empty()) {
        lines.push_back(m_error);
        return lines;
    }
    for (const auto& row : rows) {
        std::string message = row[1];
        // Several expert messages in one packet arrive joined by the unprintable kAggregator. With
        // a malformed HTTP packet, messages a and b in frame 3 become "frame 3: a;b; malformed
        // HTTP".
        for (char& c : message)
            if (c == kAggregator)
                c = ';';
        if (!row[2].empty())
            message += (message.empty() ? "" : "; ") + std::string("malformed ") + row[3];
        lines.push_back("frame " + row[0] + ": " + message);
    }
    return lines;
}

std::string Tshark::Verbose(const std::string& filter)
{
    std::vector<std::string> args = BaseArgs();
    if (!filter.empty()) {
        args.push_back("-Y");
        args.push_back(filter);
    }
    args.push_back("-V");
    std::string output;
    // The result of Run is not passed on: after a failure the caller gets whatever tshark printed,
    // and Error() has the reason.
    Run(args, &output);
    return output;
}

}  // namespace kva_test
