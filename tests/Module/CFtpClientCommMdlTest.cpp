// The FTP module against pyftpdlib on 127.0.0.1.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "Module/CFtpClientCommMdl.h"
#include "Module/FtpTestServer.h"
#include "Module/ScsTestHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/FtpServerInfoMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"

namespace {

using kva_test::FtpTestServer;
using namespace RWSdk;

std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& data)
{
    std::ofstream f(path, std::ios::binary);
    f << data;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class CFtpClientCommMdlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FtpTestServer::Available())
            GTEST_SKIP() << "pyftpdlib is not installed";
        ASSERT_TRUE(server.Start("kva", "pic-pass")) << server.Log();
        module.reset(new CFtpClientCommMdl(&host));
        module->SetThreadName("ftpClientCommMdl");
        ASSERT_EQ(0, module->Start());
    }
    void TearDown() override { module.reset(); }

    void Register(int kind, const std::string& urls, const char* user = "kva",
                  const char* password = "pic-pass")
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_FTP_SERVER_INFO));
        auto* info = msg->Payload<FtpServerInfoMsg>();
        info->m_nFtpKind = kind;
        snprintf(info->m_szUrls, sizeof info->m_szUrls, "%s", urls.c_str());
        snprintf(info->m_szUserName, sizeof info->m_szUserName, "%s", user);
        snprintf(info->m_szPassword, sizeof info->m_szPassword, "%s", password);
        ASSERT_EQ(0, PostMsg(nullptr, msg.get(), module.get(), true));
        // Any request afterwards is served after the registration.
        Request(RWSDK_CMD_MODIFY_CALL_STATUS, [](RWSDKMessage&) {});
    }

    template <class F>
    int Request(int type, F fill)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(type));
        if (!msg->GetPayload())
            return -97;
        const int seq = host.NewSequence();
        msg->GetPayload()->m_nSequence = seq;
        fill(*msg);
        if (PostMsg(&host.Callback(), msg.get(), module.get(), true) != 0)
            return -99;
        auto back = host.Callback().Take([&](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == seq; });
        return back ? back->GetPayload()->m_nResult : -98;
    }

    int TagImage(int operation, const std::string& remote, const std::string& local)
    {
        return Request(RWSDK_CMD_OPERATOR_TAG_IMAGE, [&](RWSDKMessage& m) {
            auto* p = m.Payload<OperatorTagImageMsg>();
            p->m_nOperation = operation;
            snprintf(p->m_szRemoteName, sizeof p->m_szRemoteName, "%s", remote.c_str());
            snprintf(p->m_szLocalPath, sizeof p->m_szLocalPath, "%s", local.c_str());
        });
    }

    rwsdktest::ScsTestHost host;
    FtpTestServer server;
    kva_test::TempDir local;
    wbl::DRefPtr<CFtpClientCommMdl> module;
};

TEST_F(CFtpClientCommMdlTest, FirstReachableServerIsUsedForEveryOperation)
{
    const std::string url = server.Url("pics");
    Register(2, "ftp://127.0.0.1:1/none|" + url);
    EXPECT_EQ(url, module->GetServerUrl(2));

    WriteFile(local.File("a.jpg"), "jpeg bytes");
    EXPECT_EQ(0, TagImage(RWSDK_FTP_UPLOAD, "2026/a.jpg", local.File("a.jpg")));
    EXPECT_EQ("jpeg bytes", ReadFile(server.Root() + "/pics/2026/a.jpg"));
    EXPECT_EQ(0, TagImage(RWSDK_FTP_DOWNLOAD, "2026/a.jpg", local.File("b.jpg")));
    EXPECT_EQ("jpeg bytes", ReadFile(local.File("b.jpg")));
    EXPECT_EQ(0, TagImage(RWSDK_FTP_DELETE, "2026/a.jpg", ""));
    EXPECT_FALSE(Exists(server.Root() + "/pics/2026/a.jpg"));

    EXPECT_EQ(RWSDK_RET_FTPCURL_FREE_ERROR,
              TagImage(RWSDK_FTP_DOWNLOAD, "2026/none.jpg", local.File("c.jpg")));
    EXPECT_EQ(RWSDK_RET_FTPCURL_LOCALFILE_NOT_OPEN,
              TagImage(RWSDK_FTP_UPLOAD, "x.jpg", local.File("none.jpg")));
    EXPECT_EQ(RWSDK_RET_FTPSERVER_NOT_FIND, TagImage(9, "x.jpg", local.File("a.jpg")));

    char user[8], password[4];
    module->GetFtpAccount(2, user, sizeof user, password, sizeof password);
    EXPECT_STREQ("kva", user);
    EXPECT_STREQ("pic", password);
    module->GetFtpAccount(3, user, sizeof user, password, sizeof password);
    EXPECT_STREQ("", user);
}

TEST_F(CFtpClientCommMdlTest, RemoteNamesStayInsideTheServerFolder)
{
    Register(2, server.Url("pics"));
    WriteFile(local.File("a.jpg"), "x");
    for (const char* bad : {"../a.jpg", "pics/../../a.jpg", "a.jpg\r\nDELE b", "./a.jpg", ""})
        EXPECT_EQ(RWSDK_RET_FTPCURL_FTPFILE_ERROR, TagImage(RWSDK_FTP_UPLOAD, bad, local.File("a.jpg")))
            << bad;
    EXPECT_FALSE(Exists(server.Root() + "/a.jpg"));
    // Other characters travel escaped and arrive as they are.
    EXPECT_EQ(0, TagImage(RWSDK_FTP_UPLOAD, "day 1/a#1.jpg", local.File("a.jpg")));
    EXPECT_TRUE(Exists(server.Root() + "/pics/day 1/a#1.jpg"));
}

TEST_F(CFtpClientCommMdlTest, UnreachableServersFallBackToTheCmsAddress)
{
    module->SetCmsAddress("10.9.8.7");
    Register(47, "ftp://127.0.0.1:1/prison/pics");
    EXPECT_EQ("ftp://10.9.8.7/prison/pics", module->GetServerUrl(47));
    Register(47, "");  // an empty list changes nothing
    EXPECT_EQ("ftp://10.9.8.7/prison/pics", module->GetServerUrl(47));
}

TEST_F(CFtpClientCommMdlTest, MissingKindRefusedLoginAndUnknownRequests)
{
    EXPECT_EQ(RWSDK_RET_FTPSERVER_NOT_FIND, Request(RWSDK_CMD_SAVE_PIC_URL, [](RWSDKMessage&) {}));
    Register(2, server.Url("pics"), "kva", "wrong");
    WriteFile(local.File("a.jpg"), "x");
    EXPECT_EQ(RWSDK_RET_FTPCURL_FREE_ERROR, TagImage(RWSDK_FTP_DOWNLOAD, "a.jpg", local.File("b.jpg")));
    EXPECT_EQ(RWSDK_RET_MSG_INVALID_CMD, Request(RWSDK_CMD_START_CALL, [](RWSDKMessage&) {}));
}

TEST_F(CFtpClientCommMdlTest, LocalOperationAndPlatformUpload)
{
    WriteFile(local.File("f.bin"), "file body");
    EXPECT_EQ(0, Request(RWSDK_CMD_OPERATOR_FTP_FILE, [&](RWSDKMessage& m) {
                  auto* p = m.Payload<OperatorFtpFileMsg>();
                  p->m_nOperation = RWSDK_FTP_UPLOAD;
                  snprintf(p->m_szLocalFile, sizeof p->m_szLocalFile, "%s", local.File("f.bin").c_str());
                  snprintf(p->m_szRemoteUrl, sizeof p->m_szRemoteUrl, "%s", server.Url("own/f.bin").c_str());
                  snprintf(p->m_szFtpUser, sizeof p->m_szFtpUser, "kva");
                  snprintf(p->m_szFtpPassword, sizeof p->m_szFtpPassword, "pic-pass");
              }));
    EXPECT_EQ("file body", ReadFile(server.Root() + "/own/f.bin"));

    module->SetCmsAddress(("127.0.0.1:" + std::to_string(server.Port())).c_str());
    module->SetPlatformAccount("kva", "pic-pass");
    EXPECT_EQ(0, Request(RWSDK_CMD_OPERATOR_REMOTE_FILE, [&](RWSDKMessage& m) {
                  auto* p = m.Payload<OperatorRemoteFileMsg>();
                  snprintf(p->m_szPath1, sizeof p->m_szPath1, "up.bin");
                  snprintf(p->m_szPath2, sizeof p->m_szPath2, "%s", local.File("f.bin").c_str());
              }));
    EXPECT_EQ("file body", ReadFile(server.Root() + "/pbn/up.bin"));
}

}  // namespace
