/*
 * Checks the log-in, log-out, heartbeat, server-list and user-group packets from both ends.
 * Requests are filled, encoded and compared with exact wire text, while answers are decoded from
 * hand-written messages and compared field by field. A decode gives a positive number when it
 * succeeds, the size of the message where that is checked, and a negative one when the message is
 * refused or not yet complete. The server list takes a second step, in which DecodeServerList
 * reads the body that the message decode kept. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUGetUsergroup.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "cfl/client/ClientPacketTools.h"

using namespace clienttest;

namespace {

// The body of a log-in answer with the elements in the order the server
// writes them.
std::string LoginAnswerXml(const std::string& children)
{
    // The children go in as they are, so a caller has to write valid, already escaped markup.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n" + children + "</body>\n";
}

// Each case is a function that makes a filled packet, the operation's name, and the pairs it must
// produce. The pairs keep their order, and unset fields still go out: a new log-in sends realm=kva
// and an empty nonce.
TEST(CFLSessionPackets, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"plain log-in of the CMS client module",
         [] {
             auto* m = new CFLCULoginRequest();
             Copy(m->m_szUsername, sizeof(m->m_szUsername), "admin");
             Copy(m->m_szPassword, sizeof(m->m_szPassword), "secret1");
             m->m_strMacAddr = "00-1A-2B-3C-4D-5E";
             m->m_nLoginType = 2;
             return m;
         },
         "cuLogin",
         "id=0&username=admin&password=secret1&_role=0&_macAddr=00-1A-2B-3C-4D-5E&auth=0&realm=kva&nonce=&"
         "response=&loginType=2"},
        {"plain log-in of the PCS client module, every other field at its default",
         [] {
             auto* m = new CFLCULoginRequest();
             Copy(m->m_szUsername, sizeof(m->m_szUsername), "op");
             Copy(m->m_szPassword, sizeof(m->m_szPassword), "pw");
             return m;
         },
         "cuLogin",
         "id=0&username=op&password=pw&_role=0&_macAddr=&auth=0&realm=kva&nonce=&response=&loginType=0"},
        {"pre-log-in",
         [] {
             // Only the name, address, auth and type are set. The password must go out empty, and
             // the realm still has its default.
             auto* m = new CFLCULoginRequest();
             Copy(m->m_szUsername, sizeof(m->m_szUsername), "admin");
             m->m_strMacAddr = "00-1A-2B-3C-4D-5E";
             m->m_nAuth = 1;
             m->m_nLoginType = 1;
             return m;
         },
         "cuLogin",
         "id=0&username=admin&password=&_role=0&_macAddr=00-1A-2B-3C-4D-5E&auth=1&realm=kva&nonce=&response=&"
         "loginType=1"},
        {"digest log-in with the kept challenge",
         [] {
             // The realm set here replaces the default "kva". The password stays empty, because
             // the response travels in its place.
             auto* m = new CFLCULoginRequest();
             Copy(m->m_szUsername, sizeof(m->m_szUsername), "admin");
             m->m_strMacAddr = "00-1A-2B-3C-4D-5E";
             m->m_nAuth = 1;
             m->m_strRealm = "site9";
             m->m_strNonce = "6b8f0c2e";
             m->m_strResponse = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
             return m;
         },
         "cuLogin",
         "id=0&username=admin&password=&_role=0&_macAddr=00-1A-2B-3C-4D-5E&auth=1&realm=site9&nonce=6b8f0c2e&"
         "response=0f1e2d3c4b5a69788796a5b4c3d2e1f0&loginType=0"},
        {"log-out",
         [] {
             auto* m = new CFLCULogoutRequest();
             m->m_nUserId = 7;
             return m;
         },
         "cuLogout", "id=7"},
        {"heartbeat",
         [] {
             auto* m = new CFLCUHeartBeatRequest();
             m->m_nUserId = 7;
             // The largest unsigned 32-bit value, which would come out as -1 if it were printed as
             // signed.
             m->m_nExpires = 4294967295u;
             return m;
         },
         "cuHeartbeat", "id=7&expires=4294967295"},
        {"server list of the PCS servers",
         [] {
             auto* m = new CFLCUGetServerListRequest();
             m->m_nType = 12;
             return m;
         },
         "cuGetServerList", "type=12"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

// Spells out the complete message, so a change to the request line, the header order or the blank
// line is noticed here without the help of RequestWire.
TEST(CFLSessionPackets, LogInRequestWholeMessage)
{
    CFLCULoginRequest m;
    Address(m);
    Copy(m.m_szUsername, sizeof(m.m_szUsername), "u");
    ASSERT_EQ(m.Encode(), 0);
    // 89 is the length of the pairs alone. The tests on the longest body below start from this
    // same number, for a one-letter user name and defaults elsewhere.
    EXPECT_EQ(std::string(m.m_szOutput),
              "POST http://10.0.0.5:9000/cuLogin HTTP/1.1\r\n"
              "Content-Length: 89\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=cuLogin&session=0&sequence=12&unit=UnKnown&id=0\r\n"
              "\r\n"
              "id=0&username=u&password=&_role=0&_macAddr=&auth=0&realm=kva&nonce=&response=&loginType=0");
}

// The body is plain pairs without escaping, so an "&" or a line break in a value would change its
// meaning. Such a value, or one too long, must fail the encode.
TEST(CFLSessionPackets, LogInRefusesWhatCannotTravel)
{
    struct Case {
        const char* what;
        std::function<void(CFLCULoginRequest&)> fill;
    } cases[] = {
        {"password with &",
         [](CFLCULoginRequest& m) { Copy(m.m_szPassword, sizeof(m.m_szPassword), "a&b=1"); }},
        {"user name with a line break",
         [](CFLCULoginRequest& m) { Copy(m.m_szUsername, sizeof(m.m_szUsername), "a\r\nX: 1"); }},
        {"nonce that does not fit the body", [](CFLCULoginRequest& m) { m.m_strNonce.assign(8200, 'n'); }},
        {"pairs one byte too long for the body",
         [](CFLCULoginRequest& m) {
             // 89 characters of pairs plus the nonce: 8192 in all, one past the body's 8191.
             m.m_strNonce.assign(8192 - 89, 'n');
         }},
    };
    for (const Case& c : cases) {
        CFLCULoginRequest m;
        Address(m);
        // Set before the case's own change, so the pairs are 89 characters long unless the case
        // alters them.
        Copy(m.m_szUsername, sizeof(m.m_szUsername), "u");
        c.fill(m);
        EXPECT_EQ(m.Encode(), -1) << c.what;
        // A refused encode must not leave a length behind that announces a body.
        EXPECT_EQ(m.m_nContentLength, 0) << c.what;
    }
    // The longest text that fits is sent whole.
    CFLCULoginRequest m;
    Address(m);
    Copy(m.m_szUsername, sizeof(m.m_szUsername), "u");
    // 8102 characters of nonce and 89 of pairs make 8191, which still fits. One more, as in the
    // last case above, is refused.
    m.m_strNonce.assign(8191 - 89, 'n');
    ASSERT_EQ(m.Encode(), 0);
    EXPECT_EQ(m.m_nContentLength, 8191);
}

// The password and the digest answer go straight into the body; a refused
// encode wipes the whole body, and every encode starts from an empty one.
TEST(CFLSessionPackets, LogInLeavesNoSecretBehind)
{
    CFLCULoginRequest m;
    Address(m);
    Copy(m.m_szUsername, sizeof(m.m_szUsername), "u");
    Copy(m.m_szPassword, sizeof(m.m_szPassword), "secret1");
    m.m_strResponse = "0f1e2d3c";
    ASSERT_EQ(m.Encode(), 0);
    // Encodes the same packet a second time. The body must hold the pairs once, not the new ones
    // behind the old.
    std::string first = Encode(m).bytes;
    EXPECT_EQ(BodyOf(first),
              "id=0&username=u&password=secret1&_role=0&_macAddr=&auth=0&realm=kva&nonce=&response=0f1e2d3c&"
              "loginType=0");

    // The packet keeps its password and already holds an encoded body, so each refusal has
    // something to wipe. The three values try the separator and both line-break characters.
    for (const char* bad : {"n&x=1", "n\r", "n\n"}) {
        m.m_strNonce = bad;
        EXPECT_EQ(m.Encode(), -1) << bad;
        EXPECT_EQ(m.m_nBodyLength, 0) << bad;
        EXPECT_EQ(m.m_nContentLength, 0) << bad;
        // Looks at the full array and not just up to the first zero, as secrets could remain
        // behind a cleared first byte.
        EXPECT_TRUE(AllZero(m.m_body, sizeof(m.m_body))) << bad;
    }

    // A decoded log-in encodes its own pairs, not the received body and its pairs.
    int32_t result = 0;
    // The unknown key x must be ignored here, and must not come back when the packet is encoded
    // again.
    auto decoded =
        DecodeInto<CFLCULoginRequest>(RequestWire("cuLogin", "username=u&password=secret1&x=1"), &result);
    ASSERT_GT(result, 0);
    Address(*decoded);
    // The received pairs had no realm, which decodes as an empty text, so it is set again to match
    // the expected body.
    decoded->m_strRealm = "kva";
    EXPECT_EQ(Encode(*decoded).bytes, RequestWire("cuLogin",
                                                  "id=0&username=u&password=secret1&_role=0&_macAddr=&auth=0&"
                                                  "realm=kva&nonce=&response=&loginType=0"));
}

// Keys are found by name: they may come in another order than the encoder's, some may be absent,
// and an unknown one is skipped.
TEST(CFLSessionPackets, LogInRequestDecodesThroughTheKeyMap)
{
    int32_t result = 0;
    auto m =
        DecodeInto<CFLCULoginRequest>(RequestWire("cuLogin", "username=" + std::string(100, 'u') +
                                                                 "&auth=1&id=-1&nonce=abc&loginType=3&x=1"),
                                      &result);
    EXPECT_GT(result, 0);
    // The field holds 63 characters and a terminator. A longer name is cut and the decode still
    // succeeds.
    EXPECT_EQ(std::string(m->m_szUsername), std::string(63, 'u'));
    EXPECT_EQ(m->m_nAuth, 1);
    // "-1" read into an unsigned field wraps to the largest value and is not refused.
    EXPECT_EQ(m->m_nUserId, 4294967295u);
    EXPECT_EQ(m->m_strNonce, "abc");
    EXPECT_EQ(m->m_nLoginType, 3);
    EXPECT_EQ(m->m_strRealm, "");  // absent: empty, not the default
    EXPECT_EQ(m->m_strMacAddr, "");

    // A body shorter than its Content-Length is refused.
    std::string cut = RequestWire("cuLogin", "id=1&username=abc");
    // Removes three bytes of the body while the head still announces the full length.
    cut.resize(cut.size() - 3);
    DecodeInto<CFLCULoginRequest>(cut, &result);
    EXPECT_EQ(result, -1);
}

// Decodes an answer with most of its elements present, to check which element ends up in which
// field.
TEST(CFLSessionPackets, LogInAnswerDecodesTheServersFields)
{
    std::string body = LoginAnswerXml(
        "\t<sessionkey>0123456789abcdefXYZ</sessionkey>\n\t<time>1700000000</time>\n\t<id>3000000000</id>\n"
        "\t<expires>120</expires>\n\t<addr>10.0.0.5</addr>\n\t<alias>cms</alias>\n\t<version>5.1</version>\n"
        "\t<level>-3</level>\n\t<userrealname>Jo</userrealname>\n\t<_coding>c1</_coding>\n"
        "\t<_codeName>n1</_codeName>\n\t<_clientVersion>2.0</_clientVersion>\n"
        "\t<_platFormVersion>3.0</_platFormVersion>\n\t<_customerType>0</_customerType>\n\t<realm/>\n"
        "\t<nonce/>\n\t<hideRecord>1</hideRecord>\n\t<webAddrs>10.0.0.5:8080|10.0.0.6:80</webAddrs>\n"
        "\t<taskRight>4</taskRight>\n\t<whiteList>1</whiteList>\n\t<previewRight>5</previewRight>\n"
        "\t<salesManId>s7</salesManId>\n\t<rsaKey>KEY</rsaKey>\n\t<callNumber>8001</callNumber>\n"
        "\t<singleSupervise>1</singleSupervise>\n");
    int32_t result = 0;
    auto m = DecodeInto<CFLCULoginResponse>(ResponseWire("cuLogin", body), &result);
    ASSERT_GT(result, 0);
    // The key sent has 19 characters. Fifteen are kept, and the last byte of the field is for the
    // terminator.
    EXPECT_STREQ(m->m_szSessionKey, "0123456789abcde");  // text[16]
    EXPECT_EQ(m->m_nTime, 1700000000);
    // Above 2147483647, so the id has to be read as unsigned.
    EXPECT_EQ(m->m_nUserId, 3000000000u);
    EXPECT_EQ(m->m_nExpires, 120u);
    EXPECT_STREQ(m->m_szAddr, "10.0.0.5");
    // Comes from the element called version. The client and platform versions have elements of
    // their own.
    EXPECT_STREQ(m->m_szServerVersion, "5.1");
    EXPECT_EQ(m->m_nLevel, -3);
    EXPECT_STREQ(m->m_szPlatFormVersion, "3.0");
    // The list is kept as one text with its "|" separators. Decoding does not split it.
    EXPECT_EQ(m->m_strWebAddrs, "10.0.0.5:8080|10.0.0.6:80");
    EXPECT_EQ(m->m_nWhiteList, 1);
    EXPECT_STREQ(m->m_szRsaKey, "KEY");
    EXPECT_EQ(m->m_nIsLeader, 0);  // absent: 0, though a new answer holds -1
    EXPECT_STREQ(m->m_szCallNumber, "8001");
    EXPECT_EQ(m->m_nSingleSupervise, 1);
    EXPECT_EQ(m->m_nSequence, kSequence);
    EXPECT_EQ(CFLCULoginResponse().m_nIsLeader, -1);
}

// Answers other than a normal log-in: a challenge, a body that is not XML, and a body that is cut
// short.
TEST(CFLSessionPackets, LogInChallengeAndOddAnswers)
{
    int32_t result = 0;
    auto challenge = DecodeInto<CFLCULoginResponse>(
        ResponseWire("cuLogin", LoginAnswerXml("\t<realm>site9</realm>\n\t<nonce>6b8f0c2e</nonce>\n"),
                     "text/xml", 443, "Unauthorized"),
        &result);
    // A refused log-in still decodes successfully. The caller learns of the refusal from the
    // status code, and needs the realm and nonce for the next attempt.
    ASSERT_GT(result, 0);
    EXPECT_EQ(challenge->m_nStatusCode, 443);
    EXPECT_EQ(challenge->m_strRealm, "site9");
    EXPECT_EQ(challenge->m_strNonce, "6b8f0c2e");

    // Not XML: the head's result, every field empty or 0.
    auto junk = DecodeInto<CFLCULoginResponse>(ResponseWire("cuLogin", "not <xml"), &result);
    // The result alone does not show that the body was unreadable. The heartbeat answer is
    // stricter and gives -1 for such a body.
    EXPECT_GT(result, 0);
    EXPECT_STREQ(junk->m_szSessionKey, "");
    // A new answer holds -1 here, so the 0 shows that the fields were reset although nothing could
    // be parsed.
    EXPECT_EQ(junk->m_nIsLeader, 0);
    EXPECT_EQ(junk->m_nExpires, 0u);

    std::string cut = ResponseWire("cuLogin", LoginAnswerXml("<id>1</id>"));
    cut.pop_back();
    DecodeInto<CFLCULoginResponse>(cut, &result);
    // One missing byte gives -1. The user-group answer gives -2 in the same situation, so the two
    // must not be treated alike.
    EXPECT_EQ(result, -1);
}

// Encodes an answer and decodes it again, and checks how the document begins and ends, so that the
// order of the elements is fixed as well.
TEST(CFLSessionPackets, LogInAnswerRoundTrips)
{
    CFLCULoginResponse out;
    Address(out);
    Copy(out.m_szSessionKey, sizeof(out.m_szSessionKey), "k1");
    out.m_nUserId = 42;
    out.m_nExpires = 60;
    // Has to be escaped when written and restored when read. It must come back with the same
    // characters.
    Copy(out.m_szUserRealName, sizeof(out.m_szUserRealName), "A & B <c>");
    out.m_strRealm = "r";
    out.m_nIsLeader = 1;
    Copy(out.m_szCallNumber, sizeof(out.m_szCallNumber), "8001");
    out.m_nSingleSupervise = 3;
    Encoded encoded = Encode(out);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(encoded.bytes.find("Content-Type: text/xml\r\n"), std::string::npos);
    std::string body = BodyOf(encoded.bytes);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the body begins with the text.
    EXPECT_EQ(
        body.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<sessionkey>k1</sessionkey>\n", 0),
        0u)
        << body;
    EXPECT_NE(body.find("\t<isLeader>1</isLeader>\n\t<callNumber>8001</callNumber>\n"
                        "\t<singleSupervise>3</singleSupervise>\n</body>"),
              std::string::npos)
        << body;
    int32_t result = 0;
    auto in = DecodeInto<CFLCULoginResponse>(encoded.bytes, &result);
    // A full decode returns the number of bytes it used, here the whole message.
    ASSERT_EQ(result, static_cast<int32_t>(encoded.bytes.size()));
    EXPECT_STREQ(in->m_szSessionKey, "k1");
    EXPECT_EQ(in->m_nUserId, 42u);
    EXPECT_EQ(in->m_nExpires, 60u);
    EXPECT_STREQ(in->m_szUserRealName, "A & B <c>");
    EXPECT_EQ(in->m_strRealm, "r");
    EXPECT_EQ(in->m_nIsLeader, 1);
    EXPECT_STREQ(in->m_szCallNumber, "8001");
    EXPECT_EQ(in->m_nSingleSupervise, 3);

    // A document too long for the body is not sent cut.
    CFLCULoginResponse big;
    // The 9000 characters do not fit the body. Failing is required, because a shortened document
    // would no longer be XML.
    big.m_strWebAddrs.assign(9000, 'w');
    EXPECT_EQ(big.Encode(), -1);
}

// The period is a quarter of the expiry in milliseconds: 120 gives 30000 and 5 gives 1250. Below 4
// seconds it is held at 1000, as 3 would give 750. An expiry of 0 gives 30000, and one too large
// for 32 bits gives the largest value.
TEST(CFLSessionPackets, HeartbeatPeriodHasAFloor)
{
    struct Case {
        uint32_t expires;
        uint32_t periodMs;
    } cases[] = {
        {0, 30000}, {1, 1000}, {3, 1000}, {4, 1000}, {5, 1250}, {120, 30000}, {4294967295u, 4294967295u},
    };
    for (const Case& c : cases) {
        CFLCULoginResponse m;
        m.m_nExpires = c.expires;
        EXPECT_EQ(m.HeartbeatPeriodMs(), c.periodMs) << c.expires;
    }
}

// The answer needs unit, time and expires. They are read in that order, and the first one missing
// ends the decode with -1.
TEST(CFLSessionPackets, HeartbeatAnswer)
{
    struct Case {
        const char* what;
        const char* body;
        int32_t result;  // 1: the whole message
        uint32_t unit, time, expires;
    } cases[] = {
        {"all three", "<body><unit>16</unit><time>99</time><expires>30</expires></body>", 1, 16, 99, 30},
        {"no expires: -1, unit and time read", "<body><unit>16</unit><time>99</time></body>", -1, 16, 99, 5},
        {"no unit: nothing read", "<body><time>99</time><expires>30</expires></body>", -1, 5, 5, 5},
        {"empty element keeps its field", "<body><unit/><time>99</time><expires>30</expires></body>", 1, 5,
         99, 30},
        {"no body element", "<other><unit>1</unit></other>", -1, 5, 5, 5},
        {"not XML", "<body><unit>", -1, 5, 5, 5},
    };
    for (const Case& c : cases) {
        CFLCUHeartBeatResponse m;
        // Starting from 5 shows which fields the decode left alone, which a start from 0 could not
        // tell from a value read as 0.
        m.m_nUnitNo = m.m_nTime = m.m_nExpires = 5;
        std::string wire = ResponseWire("cuHeartbeat", c.body);
        int32_t result = m.Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        // The 1 in the table stands for success and is replaced by the message's size. Negative
        // results are compared as they are.
        EXPECT_EQ(result, c.result > 0 ? static_cast<int32_t>(wire.size()) : c.result) << c.what;
        // Without a unit, the three fields keep their 5. Without expires, unit and time have
        // already become 16 and 99, so a failed decode can leave a partly filled answer.
        EXPECT_EQ(m.m_nUnitNo, c.unit) << c.what;
        EXPECT_EQ(m.m_nTime, c.time) << c.what;
        EXPECT_EQ(m.m_nExpires, c.expires) << c.what;
    }

    CFLCUHeartBeatResponse out;
    Address(out);
    out.m_nUnitNo = 1;
    out.m_nTime = 2;
    out.m_nExpires = 4294967295u;
    Encoded encoded = Encode(out);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              ResponseWire("cuHeartbeat",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <unit>1</unit>\n"
                           "  <time>2</time>\n  <expires>4294967295</expires>\n</body>\n"));
}

// Covers how the request's pairs are read and what the field-less answer still demands.
TEST(CFLSessionPackets, LogOutAnswerAndRequestStopAtAnEmptyPiece)
{
    int32_t result = 0;
    // The empty piece between the two "&" ends the reading, so the second id is never seen and 7
    // stays.
    auto logout = DecodeInto<CFLCULogoutRequest>(RequestWire("cuLogout", "id=7&&id=9"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(logout->m_nUserId, 7u);

    CFLCULogoutResponse out;
    Address(out);
    Encoded encoded = Encode(out);
    ASSERT_EQ(encoded.result, 0);
    // The encoder writes the element that the decoder demands, so an answer without fields
    // survives the trip. The bare body further down does not.
    auto in = DecodeInto<CFLCULogoutResponse>(encoded.bytes, &result);
    EXPECT_EQ(result, static_cast<int32_t>(encoded.bytes.size()));
    DecodeInto<CFLCULogoutResponse>(ResponseWire("cuLogout", "<body></body>"), &result);
    EXPECT_EQ(result, -1);  // the empty XML body needs useless
}

// The ids are kept in an array of 32, and both directions hold to that limit without failing.
TEST(CFLSessionPackets, UserGroupsHoldAtMost32)
{
    std::string groups;
    for (int i = 1; i <= 40; ++i)
        groups += "<groupid>" + std::to_string(i * 10) + "</groupid>";
    int32_t result = 0;
    auto m = DecodeInto<CFLCUGetUsergroupResponse>(
        ResponseWire("cuGetUserGroups", "<body><groups>" + groups + "<groupid/></groups></body>"), &result);
    // Forty ids and an empty element were sent. The surplus is dropped, and the decode still
    // counts as a success.
    EXPECT_GT(result, 0);
    ASSERT_EQ(m->m_nCount, 32u);
    EXPECT_EQ(m->m_arrGroupIds[0], 10u);
    // The ids run 10, 20, 30 and so on, so the 32nd and last one kept is 320.
    EXPECT_EQ(m->m_arrGroupIds[31], 320u);

    auto empty = DecodeInto<CFLCUGetUsergroupResponse>(ResponseWire("cuGetUserGroups", "<body/>"), &result);
    // A body without a groups element is accepted and means no groups.
    EXPECT_GT(result, 0);
    EXPECT_EQ(empty->m_nCount, 0u);

    // Short bodies under 8192 bytes are awaited.
    std::string cut = ResponseWire("cuGetUserGroups", "<body><groups/></body>");
    cut.pop_back();
    DecodeInto<CFLCUGetUsergroupResponse>(cut, &result);
    // -2 asks for more bytes, where -1 would give the message up.
    EXPECT_EQ(result, -2);

    CFLCUGetUsergroupResponse out;
    Address(out);
    // The count claims more ids than the array has. The encoder must stop at 32 and not read past
    // the end, which the decoded count confirms.
    out.m_nCount = 40;
    for (uint32_t i = 0; i < 32; ++i)
        out.m_arrGroupIds[i] = i;
    Encoded encoded = Encode(out);
    ASSERT_EQ(encoded.result, 0);
    auto back = DecodeInto<CFLCUGetUsergroupResponse>(encoded.bytes, &result);
    EXPECT_EQ(back->m_nCount, 32u);
    EXPECT_EQ(back->m_arrGroupIds[31], 31u);

    CFLCUGetUsergroupResponse none;
    Address(none);
    Encoded noGroups = Encode(none);
    // The groups element is written even when there are no ids to put in it.
    EXPECT_NE(BodyOf(noGroups.bytes).find("<groups />"), std::string::npos) << noGroups.bytes;
}

// Reads lists of servers. The type number chooses the element names: 12 expects PCS elements
// inside PCSList, 4 expects DMS inside DMSList.
TEST(CFLSessionPackets, ServerList)
{
    const char* pcs =
        "<PCSList>"
        "<PCS Id=\"p1\" TcpListenInfo=\"10.0.0.1:9000|[fe80::1]:9001|10.0.0.2\" OrgCode=\"org1\"/>"
        "<Other Id=\"x\" TcpListenInfo=\"1.1.1.1:1\"/>"
        "<PCS Id=\"p2\" TcpListenInfo=\"host.example/24:7000\"/>"
        "<PCS Id=\"p1\" TcpListenInfo=\"10.0.0.3:9100\" OrgCode=\"org2\"/>"
        "<PCS Id=\"p3\" TcpListenInfo=\"\"/>"
        "</PCSList>";
    CFLCUGetServerListResponse m;
    ASSERT_EQ(m.DecodeServerList(pcs, static_cast<int32_t>(strlen(pcs)), 12), 0);
    // Three ids, because p1 appears twice and is merged, and the element called Other is skipped.
    // The check comes before the lookups, as the subscript would add an id that is missing.
    ASSERT_EQ(m.m_mapAddresses.size(), 3u);
    const auto& p1 = m.m_mapAddresses["p1"];
    ASSERT_EQ(p1.size(), 3u);
    EXPECT_STREQ(p1[0].szHost, "10.0.0.1");
    EXPECT_EQ(p1[0].nPort, 9000);
    // The brackets around an IPv6 address only keep its colons apart from the port and are taken
    // off the host.
    EXPECT_STREQ(p1[1].szHost, "fe80::1");
    EXPECT_EQ(p1[1].nPort, 9001);
    EXPECT_STREQ(p1[2].szHost, "10.0.0.3");
    EXPECT_EQ(m.m_mapOrgCodes["p1"], "org2");  // the last one wins
    // An empty address text is allowed: the server is known but has no addresses. Leaving the
    // attribute out is an error.
    EXPECT_EQ(m.m_mapAddresses["p3"].size(), 0u);
    // Asked with count and not with the subscript, which would create the entry and spoil the
    // check.
    EXPECT_EQ(m.m_mapOrgCodes.count("p2"), 0u);
    EXPECT_EQ(m.m_mapOrgCodes.count("p3"), 0u);

    // Unusable arguments give -1: an unknown type, null text or a negative length. A document that
    // cannot be used for the type gives -2. The length of 1000 is more than these texts have, so
    // reading must also stop at their terminator.
    struct Case {
        const char* what;
        const char* text;
        int32_t length;
        uint32_t type;
        int32_t result;
    } cases[] = {
        {"type 104 names no kind", pcs, 10, 104, -1},
        {"no text", nullptr, 0, 12, -1},
        {"negative length", pcs, -1, 12, -1},
        {"other kind's list", pcs, 1000, 4, -2},
        {"list without servers", "<DMSList><PCS Id=\"1\" TcpListenInfo=\"a:1\"/></DMSList>", 1000, 4, -2},
        {"not XML", "<DMSList><DMS", 1000, 4, -2},
        {"server without Id", "<DMSList><DMS TcpListenInfo=\"a:1\"/></DMSList>", 1000, 4, -2},
        {"server without TcpListenInfo", "<DMSList><DMS Id=\"d\"/></DMSList>", 1000, 4, -2},
        {"length bounds the text", "<DMSList><DMS Id=\"d\" TcpListenInfo=\"a:1\"/></DMSList>", 20, 4, -2},
        {"every kind of the table", "<PATROLList><PATROL Id=\"1\" TcpListenInfo=\"a:1\"/></PATROLList>", 1000,
         106, 0},
    };
    // A fresh object for each case, because a failed decode can leave servers in the maps.
    for (const Case& c : cases) {
        CFLCUGetServerListResponse list;
        EXPECT_EQ(list.DecodeServerList(c.text, c.length, c.type), c.result) << c.what;
    }
    CFLCUGetServerListResponse partial;
    const char* broken = "<DMSList><DMS Id=\"d1\" TcpListenInfo=\"a:1\"/><DMS Id=\"d2\"/></DMSList>";
    EXPECT_EQ(partial.DecodeServerList(broken, 1000, 4), -2);
    // The server before the broken one stays in the map. After -2 the contents are incomplete, and
    // a caller should not use them as the list.
    EXPECT_EQ(partial.m_mapAddresses["d1"].size(), 1u);
    EXPECT_EQ(partial.m_mapAddresses.count("d2"), 1u);  // made before TcpListenInfo was missed
}

// The message decode does not read the list. It keeps the body, and the caller passes it on with
// the type, which the answer itself does not name.
TEST(CFLSessionPackets, ServerListAnswerKeepsItsBody)
{
    std::string body = "<ADSList><ADS Id=\"a1\" TcpListenInfo=\"10.1.1.1:8500\"/></ADSList>";
    int32_t result = 0;
    auto m = DecodeInto<CFLCUGetServerListResponse>(ResponseWire("cuGetServerList", body, nullptr), &result);
    ASSERT_GT(result, 0);
    // The length comes from the head, so the list reader sees just this body. Type 16 expects ADS
    // elements inside ADSList.
    ASSERT_EQ(m->DecodeServerList(m->m_body, m->m_nContentLength, 16), 0);
    EXPECT_EQ(m->m_mapAddresses["a1"].at(0).nPort, 8500);

    std::string cut = ResponseWire("cuGetServerList", body, nullptr);
    cut.resize(cut.size() - 5);
    DecodeInto<CFLCUGetServerListResponse>(cut, &result);
    // A short body that has not fully arrived gives -2, as for the user groups, so the caller
    // reads on and tries again.
    EXPECT_EQ(result, -2);
    // With 8192 or more the body comes beside the packet: the head is enough.
    std::string large = ResponseWire("cuGetServerList", "<x", nullptr, 200, "OK", 20000);
    // The head announces 20000 bytes and only two are there, yet this succeeds, because the
    // decoder does not wait for a body of that size.
    DecodeInto<CFLCUGetServerListResponse>(large, &result);
    EXPECT_GT(result, 0);
}

// Receives one request and one response by name for each operation and asks whether the factory
// made the matching class.
TEST(CFLSessionPackets, ReceiveFactoryMakesTheClasses)
{
    // The class has to be known when the code is compiled, so each row brings its own small
    // functions for the test. They capture nothing and so convert to plain function pointers.
    struct Case {
        const char* name;
        bool (*isRequest)(const PacketPtr&);
        bool (*isResponse)(const PacketPtr&);
    } cases[] = {
        {"cuLogin", [](const PacketPtr& p) { return As<CFLCULoginRequest>(p) != nullptr; },
         [](const PacketPtr& p) { return As<CFLCULoginResponse>(p) != nullptr; }},
        {"cuLogout", [](const PacketPtr& p) { return As<CFLCULogoutRequest>(p) != nullptr; },
         [](const PacketPtr& p) { return As<CFLCULogoutResponse>(p) != nullptr; }},
        {"cuHeartbeat", [](const PacketPtr& p) { return As<CFLCUHeartBeatRequest>(p) != nullptr; },
         [](const PacketPtr& p) { return As<CFLCUHeartBeatResponse>(p) != nullptr; }},
        {"cuGetServerList", [](const PacketPtr& p) { return As<CFLCUGetServerListRequest>(p) != nullptr; },
         [](const PacketPtr& p) { return As<CFLCUGetServerListResponse>(p) != nullptr; }},
        {"cuGetUserGroups", [](const PacketPtr& p) { return As<CFLCUGetUsergroupRequest>(p) != nullptr; },
         [](const PacketPtr& p) { return As<CFLCUGetUsergroupResponse>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        // The same "id=1" serves five operations, although the server list expects a type: a key
        // that a request does not know must not stop it.
        PacketPtr request = Receive(RequestWire(c.name, "id=1"));
        ASSERT_TRUE(request) << c.name;
        EXPECT_TRUE(c.isRequest(request)) << c.name;
        // One body suits four of the answers: useless is there for the log-out and groups for the
        // user groups, and each class ignores what it does not know.
        PacketPtr response = Receive(ResponseWire(c.name, "<body><useless/><groups/></body>"));
        // The heartbeat answer needs its three elements.
        if (std::string(c.name) == "cuHeartbeat")
            response = Receive(
                ResponseWire(c.name, "<body><unit>1</unit><time>1</time><expires>1</expires></body>"));
        // A refused message gives an empty handle, so the test has to stop before the sequence is
        // read through it.
        ASSERT_TRUE(response) << c.name;
        EXPECT_TRUE(c.isResponse(response)) << c.name;
        // The sequence number comes from the head and must reach the packet whichever class was
        // made.
        EXPECT_EQ(response->m_nSequence, kSequence);
    }
}

}  // namespace
