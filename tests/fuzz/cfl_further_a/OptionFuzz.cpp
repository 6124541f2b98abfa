// The option record: documents of any shape, then written back and read
// again.
#include "FuzzCommon.h"
#include "cfl/CFLOptionBody.h"
#include "cfl/further/CFLCUToCU.h"
#include "cfl/further/CFLOption.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace furtherfuzz;
    std::string text = Text(data, size);
    CFLOptionBody body;
    Check(body.FromXml(text.c_str(), text.size()) == 0);
    std::string written = body.ToXmlString();
    CFLOptionBody again;
    again.FromXml(written.c_str());
    CFLOptionRequest request;
    request.DecodeFromText(text.c_str());
    CFLCUToCURequest toCU;
    toCU.DecodeFromText(text.c_str());
    ThroughFactory(text);
    return 0;
}
