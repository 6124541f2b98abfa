// FTP transfers against pyftpdlib on 127.0.0.1.
#include <gtest/gtest.h>

#include <curl/curl.h>
#include <sys/stat.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "Module/CFTPCurlOpt.h"
#include "Module/FtpTestServer.h"
#include "wbl/md5/DMD5.h"

namespace {

using kva_test::FtpTestServer;
using RWSdk::CFTPCurlOpt;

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

std::string RandomBytes(size_t n)
{
    std::mt19937 engine(7);
    std::string s(n, '\0');
    for (auto& c : s)
        c = static_cast<char>(engine());
    return s;
}

class CFTPCurlOptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FtpTestServer::Available())
            GTEST_SKIP() << "pyftpdlib is not installed";
    }
    void Start(std::vector<std::string> options = {})
    {
        ASSERT_TRUE(server.Start("kva", "s3:cret", options)) << server.Log();
        ASSERT_EQ(0, ftp.Init(server.Url(""), "kva", "s3:cret"));
    }
    FtpTestServer server;
    kva_test::TempDir local;
    CFTPCurlOpt ftp;
};

TEST_F(CFTPCurlOptTest, TwentyMegabytesArriveWholeBothWays)
{
    Start();
    const std::string data = RandomBytes(20 * 1024 * 1024);
    WriteFile(local.File("big.bin"), data);
    ASSERT_EQ(0, ftp.Upload(local.File("big.bin"), server.Url("pic/2026/big.bin"), false, 0));
    EXPECT_EQ(wbl::DMD5::HexDigest(data),
              wbl::DMD5::HexDigest(ReadFile(server.Root() + "/pic/2026/big.bin")));

    ASSERT_EQ(0, ftp.Download(local.File("back.bin"), server.Url("pic/2026/big.bin")));
    EXPECT_EQ(wbl::DMD5::HexDigest(data), wbl::DMD5::HexDigest(ReadFile(local.File("back.bin"))));
    EXPECT_FALSE(Exists(local.File("back.bin.part")));
}

TEST_F(CFTPCurlOptTest, ResumeContinuesWhereTheServerCopyEnds)
{
    Start();
    const std::string data = RandomBytes(3 * 1024 * 1024 + 17);
    WriteFile(local.File("f.bin"), data);
    WriteFile(server.Root() + "/f.bin", data.substr(0, 1024 * 1024));
    ASSERT_EQ(0, ftp.Upload(local.File("f.bin"), server.Url("f.bin"), true, 30));
    EXPECT_TRUE(ReadFile(server.Root() + "/f.bin") == data);
}

TEST_F(CFTPCurlOptTest, ResumeOfACompleteServerCopySendsNothing)
{
    Start();
    WriteFile(local.File("f.bin"), "local text");
    WriteFile(server.Root() + "/f.bin", "other text");
    ASSERT_EQ(0, ftp.Upload(local.File("f.bin"), server.Url("f.bin"), true, 30));
    EXPECT_EQ("other text", ReadFile(server.Root() + "/f.bin"));
}

TEST_F(CFTPCurlOptTest, ServerWithoutSizeFailsTheCheckUnlessTheFileIsEmpty)
{
    Start({"--no-size"});
    WriteFile(local.File("f.bin"), "0123456789");
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_TRANSFER, ftp.Upload(local.File("f.bin"), server.Url("f.bin"), true, 30));
    EXPECT_EQ("0123456789", ReadFile(server.Root() + "/f.bin")) << "the transfer itself went through";
    WriteFile(local.File("e.bin"), "");
    EXPECT_EQ(CFTPCurlOpt::FTP_OK, ftp.Upload(local.File("e.bin"), server.Url("e.bin"), true, 30));
}

TEST_F(CFTPCurlOptTest, RefusedLoginFailsTheTransfer)
{
    Start();
    CFTPCurlOpt wrong;
    ASSERT_EQ(0, wrong.Init(server.Url(""), "kva", "wrong"));
    WriteFile(local.File("f.bin"), "x");
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_TRANSFER, wrong.Download(local.File("d.bin"), server.Url("f.bin")));
    EXPECT_EQ(CURLE_LOGIN_DENIED, wrong.LastCurlCode());
    EXPECT_NE(CFTPCurlOpt::FTP_OK, wrong.Upload(local.File("f.bin"), server.Url("f.bin"), false, 30));
    EXPECT_FALSE(Exists(server.Root() + "/f.bin"));
}

TEST_F(CFTPCurlOptTest, MissingFileLeavesTheLocalFileAlone)
{
    Start();
    WriteFile(local.File("keep.bin"), "precious");
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_TRANSFER, ftp.Download(local.File("keep.bin"), server.Url("nothing.bin")));
    EXPECT_EQ(CURLE_REMOTE_FILE_NOT_FOUND, ftp.LastCurlCode());
    EXPECT_EQ("precious", ReadFile(local.File("keep.bin")));
    EXPECT_FALSE(Exists(local.File("keep.bin.part")));
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_TRANSFER, ftp.Delete(server.Url("nothing.bin")));
}

TEST_F(CFTPCurlOptTest, DroppedConnectionFailsTheDownload)
{
    Start({"--drop-retr"});
    WriteFile(server.Root() + "/f.bin", RandomBytes(100000));
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_TRANSFER, ftp.Download(local.File("f.bin"), server.Url("f.bin")));
    EXPECT_FALSE(Exists(local.File("f.bin")));
}

TEST_F(CFTPCurlOptTest, DeleteRemovesTheFile)
{
    Start();
    ::mkdir((server.Root() + "/pic").c_str(), 0700);
    WriteFile(server.Root() + "/pic/1.jpg", "jpeg");
    ASSERT_EQ(0, ftp.Delete(server.Url("pic/1.jpg")));
    EXPECT_FALSE(Exists(server.Root() + "/pic/1.jpg"));
}

TEST_F(CFTPCurlOptTest, LocalAndPreparationFailures)
{
    Start();
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_LOCAL_FILE,
              ftp.Upload(local.File("none.bin"), server.Url("x.bin"), false, 0));
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_LOCAL_FILE,
              ftp.Download(local.File("no/such/dir/x.bin"), server.Url("x.bin")));
    WriteFile(local.File("f.bin"), "x");
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_PREPARE,
              ftp.Upload(local.File("f.bin"), server.Url("x\r\nDELE y"), false, 0));
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_PREPARE, ftp.Delete(server.Url("a\r\nRMD b")));
    EXPECT_EQ(CFTPCurlOpt::FTP_ERR_PREPARE, ftp.Delete("ftp://10.0.0.5"));
}

TEST_F(CFTPCurlOptTest, BuffersTravelBothWays)
{
    Start();
    const std::string data = "buffer contents";
    ASSERT_EQ(0, ftp.UploadFromBuffer(data.data(), data.size(), server.Url("m/b.txt")));
    EXPECT_EQ(data, ReadFile(server.Root() + "/m/b.txt"));
    char small[6] = {};
    size_t received = 0;
    ASSERT_EQ(0, ftp.DownloadToBuffer(small, sizeof small, &received, server.Url("m/b.txt")));
    EXPECT_EQ(sizeof small, received);
    EXPECT_EQ("buffer", std::string(small, received));
}

TEST(CFTPCurlOptSplitTest, SplitUrl)
{
    struct Case {
        const char* url;
        int result;
        const char* host;
        const char* path;
    } cases[] = {
        {"ftp://10.0.0.5/pic/1.jpg", 0, "10.0.0.5", "pic/1.jpg"},
        {"ftp://host:2121/a", 0, "host:2121", "a"},
        {"xxhost/p/q", 0, "host", "p/q"},
        {"ftp://10.0.0.5", -1, "10.0.0.5", ""},
        {"", -1, "", ""},
    };
    CFTPCurlOpt ftp;
    for (const Case& c : cases) {
        std::string host, path;
        EXPECT_EQ(c.result, ftp.SplitUrl(c.url, host, path)) << c.url;
        EXPECT_EQ(c.host, host) << c.url;
        EXPECT_EQ(c.path, path) << c.url;
    }
}

}  // namespace
