#include "cfl/client/CFLCUMatrixClose.h"

#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/client/CFLCUMatrixStop.h"

namespace {

template <class Class>
int32_t WriteOutput(const void* object, std::string& value)
{
    value = std::to_string(static_cast<const Class*>(object)->GetOutputMask());
    return 0;
}

template <class Class>
void ReadOutput(void* object, const char* value, size_t length)
{
    static_cast<Class*>(object)->SetOutputMask(CFLPairNumber(value, length, CFLMatrixOutputs::kNumberLimit));
}

const CFLUrlField kCloseFields[] = {
    CFL_URL_FIELD(CFLCUMatrixCloseRequest, "clientid", m_nClientId),
    CFL_URL_CUSTOM("output", WriteOutput<CFLCUMatrixCloseRequest>, ReadOutput<CFLCUMatrixCloseRequest>, 0u),
    CFL_URL_FIELD(CFLCUMatrixCloseRequest, "matrixId", m_szMatrixId),
};

}  // namespace

const CFLUrlForm CFLCUMatrixCloseRequest::kForm = CFLMakeUrlForm(kCloseFields, 128, 256);

const CFLPacketDescriptor CFLCUMatrixCloseDescriptor =
    CFLDescribe<CFLCUMatrixCloseRequest, CFLCUMatrixStopResponse>();
