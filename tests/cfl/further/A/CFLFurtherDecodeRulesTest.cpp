#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLOption.h"

namespace {

using namespace clienttest;

// The completeness rules of the later packets, one row per state of the
// received bytes: strict classes refuse every short body, large-tolerant
// ones wait for a short body (-2) and take a long one after its head, and
// the option request refuses a short body like a strict class.
TEST(CFLFurtherDecodeRules, Table)
{
    struct Rule {
        const char* what;
        std::function<CFLMessage*()> make;
        bool request;
        const char* name;
        int32_t shortResult;
        bool longPasses;
    } rules[] = {
        {"strict", [] { return new CFLCUGeneralMessageRequest(); }, true, "CU_GeneralMessage", -1, false},
        {"large-tolerant", [] { return new CFLCUGetOrgTreeResponse(); }, false, "cuGetOrgTree", -2, true},
        {"option request", [] { return new CFLOptionRequest(); }, true, "cuOption", -1, true},
        {"option answer", [] { return new CFLOptionResponse(); }, false, "cuOption", -2, true},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.what);
        auto wire = [&](const std::string& body, int32_t announced) {
            std::string text = r.request ? RequestWire(r.name, body) : ResponseWire(r.name, body);
            std::string from = "Content-Length: " + std::to_string(body.size());
            return text.replace(text.find(from), from.size(), "Content-Length: " + std::to_string(announced));
        };
        auto decode = [&](const std::string& bytes) {
            std::unique_ptr<CFLMessage> packet(r.make());
            return packet->Decode(bytes.c_str(), static_cast<int32_t>(bytes.size()));
        };
        std::string whole = wire(std::string(100, 'x'), 100);
        EXPECT_EQ(decode(whole), static_cast<int32_t>(whole.size()));
        EXPECT_EQ(decode(wire(std::string(60, 'x'), 100)), r.shortResult);
        std::string large = wire(std::string(8192, 'x'), 9000);
        int32_t result = decode(large);
        if (r.longPasses)
            EXPECT_EQ(result, static_cast<int32_t>(large.size()));
        else
            EXPECT_EQ(result, -1);
        std::string headless = whole.substr(0, whole.find("\r\n\r\n"));
        EXPECT_EQ(decode(headless), -1);
    }
}

}  // namespace
