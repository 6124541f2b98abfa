#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CXmlDocument.h"

namespace {

// A large packet with one attribute and one item under Params.
class NamedLarge : public CFLLargeMessageRequest {
public:
    NamedLarge() { m_nOperation = 135; }  // cuDoorProgram
    int32_t FillParams(CXmlDocument& doc) override
    {
        if (m_nFillResult < 0)
            return m_nFillResult;
        doc.AddNode("Door");
        doc.SetAttr("name", m_strName.c_str());
        doc.SetItemInt("id", m_nIdValue);
        doc.LeaveNode();
        return 0;
    }
    int32_t ReadParams(CXmlDocument& doc) override
    {
        if (m_nReadResult < 0)
            return m_nReadResult;
        doc.EnterNode("Door");
        m_strName = doc.GetAttr("name");
        m_nIdValue = doc.GetItemInt("id");
        doc.LeaveNode();
        return 0;
    }
    std::string m_strName;
    int32_t m_nIdValue = 0;
    int32_t m_nFillResult = 0;
    int32_t m_nReadResult = 0;
};

std::string BodyOf(const CFLLargeMessageRequest& m)
{
    return std::string(m.GetBody(), static_cast<size_t>(m.GetBodyLength()));
}

TEST(CFLLargeMessage, EmptyBodyShape)
{
    CFLLargeMessageRequest m;
    ASSERT_EQ(m.EncodeBody(), 0);
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Params />\n";
    EXPECT_EQ(BodyOf(m), "paramsLen=" + std::to_string(xml.size()) + "&paramsData=" + xml + "&size=0&data=");
    EXPECT_EQ(m.GetBody()[m.GetBodyLength()], '\0');
}

TEST(CFLLargeMessage, RoundTripWithEscapedNamesAndAwkwardData)
{
    NamedLarge out;
    out.m_strName = "A&B <door> \"1\"";
    out.m_nIdValue = 17;
    std::string data = "x=1&y=2&&data=3";
    data += std::string("\0\xff", 2);
    out.SetData(data.data(), static_cast<uint32_t>(data.size()));
    ASSERT_EQ(out.EncodeBody(), 0);

    NamedLarge in;
    ASSERT_EQ(in.DecodeBody(out.GetBody(), out.GetBodyLength()), 0);
    EXPECT_EQ(in.m_strName, out.m_strName);
    EXPECT_EQ(in.m_nIdValue, 17);
    ASSERT_EQ(in.GetDataLength(), data.size());
    EXPECT_EQ(std::string(in.GetData(), in.GetDataLength()), data);
    EXPECT_EQ(in.GetBodyLength(), out.GetBodyLength() + 1);
}

TEST(CFLLargeMessage, ParamsWithAmpersandNeedTheStatedLength)
{
    NamedLarge out;
    out.m_strName = "A&B";
    ASSERT_EQ(out.EncodeBody(), 0);
    std::string body = BodyOf(out);
    // A wrong stated length falls back to the "&" rule, which cuts the
    // document at its first escaped character.
    size_t digits = body.find('&') - strlen("paramsLen=");
    std::string wrong = "paramsLen=1" + std::string(digits - 1, '0') + body.substr(body.find('&'));
    NamedLarge in;
    EXPECT_EQ(in.DecodeBody(wrong.data(), static_cast<int32_t>(wrong.size())), -2);
    std::string absent = body.substr(body.find('&') + 1);
    EXPECT_EQ(in.DecodeBody(absent.data(), static_cast<int32_t>(absent.size())), -2);
    EXPECT_EQ(in.DecodeBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(in.m_strName, "A&B");
}

TEST(CFLLargeMessage, DecodeBodyTable)
{
    const std::string xml = "<Params><Door name=\"n\"><id>5</id></Door></Params>";
    struct Case {
        const char* what;
        std::string body;
        int32_t result;
        std::string data;
    } cases[] = {
        {"other order", "size=3&paramsData=" + xml + "&paramsLen=0&data=abcdef", 0, "abc"},
        {"size above the bytes", "paramsData=" + xml + "&size=99&data=abc", 0, "abc"},
        {"no data pair", "paramsData=" + xml + "&size=5", 0, ""},
        {"fourth pair takes the rest", "paramsData=" + xml + "&a=1&b=2&data=x&y", 0, ""},
        {"no Params", "paramsData=<Other/>&size=0&data=", -2, ""},
        {"not XML", "paramsData=<<<&size=0&data=", -2, ""},
        {"empty", "", -2, ""},
    };
    for (const Case& c : cases) {
        NamedLarge in;
        EXPECT_EQ(in.DecodeBody(c.body.data(), static_cast<int32_t>(c.body.size())), c.result) << c.what;
        EXPECT_EQ(std::string(in.GetData() ? in.GetData() : "", in.GetDataLength()), c.data) << c.what;
        EXPECT_LE(in.GetDataLength(), c.body.size()) << c.what;
    }
    NamedLarge in;
    EXPECT_EQ(in.DecodeBody(nullptr, 10), -1);
    in.m_nReadResult = -7;
    std::string good = "paramsData=" + xml + "&size=0&data=";
    EXPECT_EQ(in.DecodeBody(good.data(), static_cast<int32_t>(good.size())), -7);
    NamedLarge out;
    out.m_nFillResult = -5;
    EXPECT_EQ(out.EncodeBody(), -5);
}

TEST(CFLLargeMessage, EncodeWritesHeadOnlyForLargeBodies)
{
    NamedLarge big;
    strcpy(big.m_szServerAddress, "10.1.1.1");
    big.m_nServerPort = 9;
    std::string data(20000, 'd');
    big.SetData(data.data(), static_cast<uint32_t>(data.size()));
    ASSERT_EQ(big.EncodeBody(), 0);
    ASSERT_EQ(big.Encode(), 0);
    int32_t head = big.m_nOutputLength - big.GetBodyLength();
    std::string text(big.m_szOutput, static_cast<size_t>(head));
    EXPECT_EQ(text.find("POST http://10.1.1.1:9/cuDoorProgram HTTP/1.1\r\n"), 0u);
    EXPECT_NE(text.find("Content-Length: " + std::to_string(big.GetBodyLength()) + "\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Content-Type: application/octet-stream\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");

    // A body of exactly 8191 bytes goes in the text message, with the head.
    NamedLarge small;
    small.m_strName = "n";
    ASSERT_EQ(small.EncodeBody(), 0);
    std::string fill(static_cast<size_t>(8191 - small.GetBodyLength()), 'f');
    for (int i = 0; i < 3; ++i) {  // the "size" digits grow with the data
        small.SetData(fill.data(), static_cast<uint32_t>(fill.size()));
        ASSERT_EQ(small.EncodeBody(), 0);
        fill.resize(fill.size() + 8191 - small.GetBodyLength());
    }
    ASSERT_EQ(small.GetBodyLength(), 8191);
    ASSERT_EQ(small.Encode(), 0);
    std::string whole(small.m_szOutput, static_cast<size_t>(small.m_nOutputLength));
    EXPECT_EQ(whole.substr(whole.size() - 8191), BodyOf(small));
}

TEST(CFLLargeMessage, ResponseEncodesWhatTheSenderSetUntilABodyIsBuilt)
{
    CFLLargeMessageResponse response;
    ASSERT_EQ(response.Encode(), 0);
    EXPECT_NE(std::string(response.m_szOutput).find("Content-Length: 0\r\n"), std::string::npos);
    ASSERT_EQ(response.EncodeBody(), 0);
    ASSERT_EQ(response.Encode(), 0);
    std::string whole(response.m_szOutput, static_cast<size_t>(response.m_nOutputLength));
    EXPECT_NE(whole.find("Content-Length: " + std::to_string(response.GetBodyLength())), std::string::npos);
    EXPECT_EQ(whole.substr(whole.size() - 6), "&data=");
}

}  // namespace
