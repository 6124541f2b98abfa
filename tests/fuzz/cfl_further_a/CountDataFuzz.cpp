// Count-and-data bodies: the two-pair, four-pair and all-pairs readers.
#include <cstring>

#include "FuzzCommon.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCUGetTVWallTaskInfo.h"
#include "cfl/further/CFLFunGetTVWallTaskInfo.h"

// Three readers get the same text, each in a new object, and must accept it whatever it holds;
// then it goes through the factory.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace furtherfuzz;
    std::string text = Text(data, size);
    int32_t length = static_cast<int32_t>(size);
    CFLCUBatchGetStatusResponse two;
    // The first two readers take the length before the text, the third takes the text first.
    Check(two.ParseBody(length, text.c_str()) == 0);
    Check(two.GetCount() <= size);
    Check(two.BuildBody() == 0);
    CFLCUGetTVWallConfigRequest four;
    Check(four.ParseBody(length, text.c_str()) == 0);
    Check(strlen(four.m_szStrMsg1) < sizeof(four.m_szStrMsg1));
    // Unlike the two-pair build above, this one may fail.
    four.BuildBody();
    CFLFunGetTVWallTaskInfoResponse all;
    Check(all.ParseBody(text.c_str(), length) == 0);
    Check(all.GetCount() <= size);
    ThroughFactory(text);
    return 0;
}
