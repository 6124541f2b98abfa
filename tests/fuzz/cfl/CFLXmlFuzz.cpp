// Loads arbitrary text with the XML document helper and walks what it finds;
// also splits it as a large body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CXmlDocument.h"
#include "wbl/log/DPrintLog.h"

namespace {

void Walk(CXmlDocument& doc, int depth)
{
    static const char* const kNames[] = {"body", "Params", "List", "Item", "a", "i"};
    for (const char* name : kNames) {
        try {
            if (!doc.HasNode(name))
                continue;
            doc.EnterNode(name);
            doc.HasAttr("name");
            doc.GetItem("i");
            doc.GetItemInt("i");
            doc.GetItemUInt64("i");
            doc.SetItem("added", "x&y");
            if (depth < 4)
                Walk(doc, depth + 1);
            while (doc.NextNode(name)) {
            }
            doc.LeaveNode();
        } catch (const std::string&) {
        }
    }
}

class Reader : public CFLLargeMessageRequest {
public:
    int32_t ReadParams(CXmlDocument& doc) override
    {
        Walk(doc, 0);
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Diagnostics of bad input would only slow the run down.
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_ERROR + 1);
    std::string text(reinterpret_cast<const char*>(data), size);
    CXmlDocument doc;
    try {
        doc.LoadString(text.c_str());
        Walk(doc, 0);
        std::string saved;
        doc.SaveString(saved);
    } catch (const std::string&) {
    }
    Reader reader;
    reader.DecodeBody(text.data(), static_cast<int32_t>(text.size()));
    return 0;
}
