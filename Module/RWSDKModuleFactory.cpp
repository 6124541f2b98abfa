#include "Module/RWSDKModuleFactory.h"

#include <new>

#include "Module/CFtpClientCommMdl.h"
#include "Module/CMSClientMdl.h"
#include "Module/ExtraModule.h"
#include "Module/MsgCallbackModule.h"
#include "Module/PCSClientMdl.h"
#include "Module/RWSDKAbsentModule.h"
#include "Module/SCSClientMdl.h"
#include "Module/ServerMgrMdl.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKFactory.h"

namespace RWSdk {

namespace {

template <class M>
IRWSDKModule* Make(IRWSDKHost* host)
{
    return new (std::nothrow) M(host);
}

// A kind whose module is not built yet answers every request with a failure.
template <int Kind>
IRWSDKModule* MakeAbsent(IRWSDKHost* host)
{
    return new (std::nothrow) RWSDKAbsentModule(Kind, host);
}

const struct Maker {
    int kind;
    IRWSDKModule* (*make)(IRWSDKHost* host);
} kMakers[] = {
    {RWSDK_MDL_CALLBACK, Make<MsgCallbackModule>}, {RWSDK_MDL_CMS, Make<CMSClientMdl>},
    {RWSDK_MDL_TRANSIT, Make<TransitModule>},      {RWSDK_MDL_FTP, Make<CFtpClientCommMdl>},
    {RWSDK_MDL_PCS, Make<PCSClientMdl>},           {RWSDK_MDL_SERVER_MGR, Make<ServerMgrMdl>},
    {RWSDK_MDL_EXTRA, Make<ExtraModule>},          {RWSDK_MDL_CMS_SNVD, MakeAbsent<RWSDK_MDL_CMS_SNVD>},
    {RWSDK_MDL_SCS, Make<SCSClientMdl>},
};

}  // namespace

IRWSDKModule* RWSDKModuleFactory::CreateModule(int kind, IRWSDKHost* host)
{
    for (const Maker& maker : kMakers)
        if (maker.kind == kind)
            return maker.make(host);
    return nullptr;
}

IRWSDKModuleFactory& GetDefaultModuleFactory()
{
    static RWSDKModuleFactory factory;
    return factory;
}

void InstallDefaultModules()
{
    RWSDKFactory::SetModuleFactory(&GetDefaultModuleFactory());
}

}  // namespace RWSdk
