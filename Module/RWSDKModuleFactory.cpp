#include "Module/RWSDKModuleFactory.h"

#include <new>

#include "Module/CMSClientMdl.h"
#include "Module/MsgCallbackModule.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKFactory.h"

namespace RWSdk {

namespace {

template <class M>
IRWSDKModule* Make(IRWSDKHost* host)
{
    return new (std::nothrow) M(host);
}

const struct Maker {
    int kind;
    IRWSDKModule* (*make)(IRWSDKHost* host);
} kMakers[] = {
    {RWSDK_MDL_CALLBACK, Make<MsgCallbackModule>},
    {RWSDK_MDL_CMS, Make<CMSClientMdl>},
    {RWSDK_MDL_TRANSIT, Make<TransitModule>},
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
