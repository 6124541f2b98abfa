#include "Module/RWSDKModuleFactory.h"

#include <new>
#include <string>

#include "Module/CFtpClientCommMdl.h"
#include "Module/CMSClientMdl.h"
#include "Module/CMSClientMdlForSnvd.h"
#include "Module/ExtraModule.h"
#include "Module/MsgCallbackModule.h"
#include "Module/PCSClientMdl.h"
#include "Module/SCSClientMdl.h"
#include "Module/ServerMgrMdl.h"
#include "Module/TransitModule.h"
#include "RTP/CRTCPPacketPool.h"
#include "RTP/CRTPPacketPool.h"
#include "Src/RWSDKFactory.h"

namespace RWSdk {

namespace {

template <class M>
IRWSDKModule* Make(IRWSDKHost* host)
{
    return new (std::nothrow) M(host);
}

// The CMS module tells the call-server and FTP modules of each log-in.
IRWSDKModule* MakeCms(IRWSDKHost* host)
{
    auto* cms = new (std::nothrow) CMSClientMdl(host);
    if (!cms)
        return nullptr;
    cms->AddLoginHook([host](uint32_t userId, const std::string& localIp, const std::string& cmsIp) {
        if (auto* scs = dynamic_cast<SCSClientMdl*>(host ? host->GetModule(RWSDK_MDL_SCS) : nullptr))
            scs->SetLoginInfo(static_cast<int>(userId), localIp.c_str(), cmsIp.c_str());
        if (auto* ftp = dynamic_cast<CFtpClientCommMdl*>(host ? host->GetModule(RWSDK_MDL_FTP) : nullptr))
            ftp->SetCmsAddress(cmsIp.c_str());
    });
    return cms;
}

const struct Maker {
    int kind;
    IRWSDKModule* (*make)(IRWSDKHost* host);
} kMakers[] = {
    {RWSDK_MDL_CALLBACK, Make<MsgCallbackModule>}, {RWSDK_MDL_CMS, MakeCms},
    {RWSDK_MDL_TRANSIT, Make<TransitModule>},      {RWSDK_MDL_FTP, Make<CFtpClientCommMdl>},
    {RWSDK_MDL_PCS, Make<PCSClientMdl>},           {RWSDK_MDL_SERVER_MGR, Make<ServerMgrMdl>},
    {RWSDK_MDL_EXTRA, Make<ExtraModule>},          {RWSDK_MDL_CMS_SNVD, Make<CMSClientMdlForSnvd>},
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

void RWSDKModuleFactory::OnLastEntityGone()
{
    CRTPPacketPool::Release();
    CRTCPPacketPool::Release();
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
