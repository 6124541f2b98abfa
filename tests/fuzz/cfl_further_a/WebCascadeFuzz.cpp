// Web cascade forms and answers, through the receive factory.
#include <cstring>

#include "FuzzCommon.h"
#include "cfl/further/CFLWebAddALLOrganization.h"
#include "cfl/further/CFLWebAddAllDevice.h"
#include "cfl/further/CFLWebAddAllLinkedDevice.h"
#include "cfl/further/CFLWebAddDevice.h"
#include "cfl/further/CFLWebAddLinkedDevice.h"
#include "cfl/further/CFLWebAddOrganization.h"
#include "cfl/further/CFLWebChangeChnOwer.h"
#include "cfl/further/CFLWebDeleteDevice.h"
#include "cfl/further/CFLWebDeleteLinkedDevice.h"
#include "cfl/further/CFLWebDeleteOrganization.h"
#include "cfl/further/CFLWebLinkedResource.h"
#include "cfl/further/CFLWebModifyDevice.h"
#include "cfl/further/CFLWebModifyLinkedDevice.h"
#include "cfl/further/CFLWebModifyOrganization.h"
#include "cfl/further/CFLWeb_AddAllUserChn.h"
#include "cfl/further/CFLWeb_AddUserChn.h"
#include "cfl/further/CFLWeb_DeleteUserChn.h"
#include "cfl/further/CFLWeb_ModifyUserChn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace furtherfuzz;
    std::string text = Text(data, size);
    // The length in the head is that of text, so the answer is complete: an empty input gives
    // Content-Length: 0 and nothing after the blank line.
    std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) +
        "\r\nCFL_Asynch:operation=webAddLinkedDev&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n" + text;
    CFLWebAddLinkedDeviceResponse response;
    int32_t result = response.Decode(answer.c_str(), static_cast<int32_t>(answer.size()));
    // Zero is the one result that traps; positive and negative values both pass.
    Check(result != 0);
    // The length must stay below the array size, which leaves room for the terminating zero
    // however long the received text was.
    Check(strlen(response.m_szResult) < sizeof(response.m_szResult));
    CFLWebAddDeviceRequest request;
    request.SetXmlInfo(text.c_str(), static_cast<uint32_t>(size));
    // Builds from text that nothing has validated, so the writer has to cope with malformed and
    // empty documents. Its result is not checked.
    request.BuildBody();
    ThroughFactory(answer);
    ThroughFactory(text);
    return 0;
}
