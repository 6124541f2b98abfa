/*
 * Checks how HTTP and RTSP messages are framed on the way in and on the way out. Incoming text
 * goes through ParseMessage, which returns the bytes it used or a negative code, or through
 * CreateFromText, which gives a message only once the whole body has arrived. Outgoing fields go
 * through Serialize into m_szOutput, where m_nOutputLength also counts a body too long to be
 * copied there. FrameMessage reads just the head's length and the Content-Length. The content
 * length cap is shared by the whole process, so a test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "net/HTTPCommon.h"
#include "net/http/HTTPTestUtil.h"

namespace {

using namespace http_test;

// Content-Length takes plain decimal digits only: leading zeros pass, while signs, hex, inner
// blanks, trailing letters and an empty value refuse the whole message.
TEST(HTTPMessage, ContentLengthIsStrict)
{
    struct Case {
        const char* value;
        int32_t contentLength;  // -1: the message is refused
    };
    // 4294967299 is 2^32 + 3, so a parser that wrapped to 32 bits would take it for 3. 67108864 is
    // 64 MiB, the largest length accepted under the default cap; one more is refused.
    const Case cases[] = {
        {"0", 0},           {"3", 3},
        {"003", 3},         {"-1", -1},
        {"+3", -1},         {"3a", -1},
        {"0x10", -1},       {"", -1},
        {"3 4", -1},        {"99999999999", -1},
        {"4294967299", -1}, {"67108864", 67108864},
        {"67108865", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        HTTPRequest request;
        std::string text = std::string("POST / HTTP/1.1\r\nContent-Length: ") + c.value + "\r\n\r\nabc";
        // The text ends with the three body bytes "abc", so all before them is head.
        int32_t head = static_cast<int32_t>(text.size()) - 3;
        int32_t result = request.ParseMessage(text.data(), static_cast<int32_t>(text.size()));
        if (c.contentLength < 0) {
            EXPECT_EQ(result, -1);
        } else {
            EXPECT_EQ(request.m_nContentLength, c.contentLength);
            // The result counts body bytes present, not promised: a length of 0 gives the head
            // alone and leaves "abc" unread, 3 gives head + 3, and 67108864 also gives head + 3.
            EXPECT_EQ(result, head + (c.contentLength < 3 ? c.contentLength : 3));
        }
    }
    // The setter returns the cap it replaces, which is kept so that it can be restored below. With
    // a cap of 100, a length of 101 is refused from the head alone, before any body byte arrives.
    int32_t previous = HTTPCommon::SetMaxContentLength(100);
    HTTPRequest capped;
    std::string over = "POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n";
    EXPECT_EQ(capped.ParseMessage(over.data(), static_cast<int32_t>(over.size())), -1);
    HTTPCommon::SetMaxContentLength(previous);
    // Proves the cap is back at its default for the tests that follow. It also fails if an earlier
    // test in the process left another cap behind.
    EXPECT_EQ(HTTPCommon::MaxContentLength(), HTTPCommon::kDefaultMaxContentLength);
}

// A head without its blank line gives -100 and leaves the request as constructed. Once the head is
// whole, a short body is no error: the result and m_nBodyLength say how much of it came.
TEST(HTTPMessage, ParseMessageFraming)
{
    const std::string head = "POST /x HTTP/1.1\r\nContent-Length: 100\r\n\r\n";
    const int32_t headLength = static_cast<int32_t>(head.size());
    struct Case {
        const char* name;
        std::string text;
        int32_t result;
        int32_t bodyLength;
    };
    // The head is 41 bytes long, so 40 of 100 body bytes give 81. A text that starts with a blank
    // line gives -100 even though another one follows. When a second message comes after the body,
    // the result stops at 141, so the caller can parse on from there.
    const Case cases[] = {
        {"empty", "", -100, 0},
        {"no blank line", "GET / HTTP/1.1\r\nHost: h\r\n", -100, 0},
        {"blank line only at the start", "\r\n\r\nGET / HTTP/1.1\r\n\r\n", -100, 0},
        {"LF only", "GET / HTTP/1.1\n\n", -100, 0},
        {"head only", head, headLength, 0},
        {"40 of 100 body bytes", head + std::string(40, 'b'), headLength + 40, 40},
        {"99 of 100 body bytes", head + std::string(99, 'b'), headLength + 99, 99},
        {"whole body", head + std::string(100, 'b'), headLength + 100, 100},
        {"next message not taken", head + std::string(100, 'b') + "GET / HTTP/1.1\r\n\r\n", headLength + 100,
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Over stale bytes: what did not arrive reads as zeros, and the body is terminated.
        alignas(HTTPRequest) unsigned char storage[sizeof(HTTPRequest)];
        // Placement new on 0xAA bytes exposes any body byte that neither the constructor nor the
        // parser set; fresh memory might happen to be zero and hide it.
        memset(storage, 0xAA, sizeof(storage));
        HTTPRequest& request = *new (storage) HTTPRequest();
        EXPECT_EQ(request.ParseMessage(c.text.data(), static_cast<int32_t>(c.text.size())), c.result);
        EXPECT_EQ(request.m_nBodyLength, c.bodyLength);
        if (c.result == -100) {
            EXPECT_EQ(request.m_nMethod, HTTP_METHOD_NONE);  // untouched
        } else {
            EXPECT_EQ(std::string(request.m_body, static_cast<size_t>(c.bodyLength)),
                      std::string(static_cast<size_t>(c.bodyLength), 'b'));
            // Index 100, just after the promised 100 bytes, must be zero too, hence 101. With 40
            // bytes received, the 61 bytes from index 40 to 100 are checked; with all 100, just
            // the terminator.
            EXPECT_EQ(std::string(request.m_body + c.bodyLength, static_cast<size_t>(101 - c.bodyLength)),
                      std::string(static_cast<size_t>(101 - c.bodyLength), '\0'));
        }
        // An object built by placement new is not destroyed at the end of its scope, so the
        // destructor has to be called by hand.
        request.~HTTPRequest();
    }

    int32_t consumed = 0;
    // The same partial body makes no message here, yet consumed still reports the 81 bytes looked
    // at.
    EXPECT_FALSE(Create(head + std::string(40, 'b'), &consumed));
    EXPECT_EQ(consumed, headLength + 40);
}

// SetKnownHead spares ParseMessage the search for the blank line. The hint holds for one address
// and one read; used for any other text, it would put the end of the head in the wrong place.
TEST(HTTPMessage, AHeadEndHandedInServesOnlyTheNextReadOfThatText)
{
    const std::string shortHead = "GET /a HTTP/1.1\r\n\r\n";
    const std::string longHead = "GET /b HTTP/1.1\r\nCSeq: 3\r\n\r\n";
    const int32_t shortLength = static_cast<int32_t>(shortHead.size());
    std::string buffer = shortHead;
    std::string other = longHead;
    struct Case {
        const char* name;
        const std::string* read;  // the text read; the end is handed in for buffer
        int32_t length;
        int32_t result;
        const char* cseq;
    };
    // The end handed in is 19. The other text is 28 bytes long at another address, so its own end
    // must be found and its CSeq read. Cut to 18 bytes, the same text no longer reaches the end
    // handed in, so its head counts as incomplete.
    const Case cases[] = {
        {"same text", &buffer, shortLength, shortLength, ""},
        {"another text", &other, static_cast<int32_t>(other.size()), static_cast<int32_t>(other.size()), "3"},
        {"same text cut before the end", &buffer, shortLength - 1, AX_PARSE_HEAD_INCOMPLETE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HTTPRequest request;
        request.SetKnownHead(buffer.data(), shortLength);
        EXPECT_EQ(request.ParseMessage(c.read->data(), c.length), c.result);
        EXPECT_STREQ(request.m_szCSeq, c.cseq);
    }

    // A head handed in still has its lines end at the first zero.
    const std::string zeroHead("GET /c HTTP/1.1\r\nCSeq: 5\0x\r\nSession: 6\r\n\r\n", 43);
    const std::string plainHead = "GET /c HTTP/1.1\r\nCSeq: 5\r\nSession: 6\r\n\r\n";
    struct ZeroCase {
        const std::string* text;
        const char* session;
    };
    // CSeq reads 5 in both texts. In the first, Session stands after the zero byte and stays
    // empty; in the second it reads 6.
    const ZeroCase zeroCases[] = {{&zeroHead, ""}, {&plainHead, "6"}};
    for (const ZeroCase& c : zeroCases) {
        SCOPED_TRACE(testing::Message() << c.text->size() << " bytes");
        const int32_t size = static_cast<int32_t>(c.text->size());
        HTTPRequest request;
        request.SetKnownHead(c.text->data(), size);
        EXPECT_EQ(request.ParseMessage(c.text->data(), size), size);
        EXPECT_STREQ(request.m_szCSeq, "5");
        EXPECT_STREQ(request.m_szSession, c.session);
    }

    // Taken by one read: the same bytes, rewritten in place, are searched again.
    std::string bytes;
    // Room for 64 characters lets the 28-byte head replace the 19-byte one without a new
    // allocation. The address must stay the same, or the second read would differ by its pointer
    // and prove nothing; the assertion on data() checks this.
    bytes.reserve(64);
    bytes = shortHead;
    const char* at = bytes.data();
    HTTPRequest request;
    request.SetKnownHead(at, shortLength);
    ASSERT_EQ(request.ParseMessage(at, shortLength), shortLength);
    bytes = longHead;
    ASSERT_EQ(bytes.data(), at);
    // A hint still in force would end the head at 19, in the middle of the new text, and miss the
    // CSeq line.
    EXPECT_EQ(request.ParseMessage(at, static_cast<int32_t>(bytes.size())),
              static_cast<int32_t>(bytes.size()));
    EXPECT_STREQ(request.m_szCSeq, "3");
}

// A body longer than the 8192 bytes kept is cut, not refused. The head is 42 bytes, so the result
// is 8234 and the last 1808 bytes stay unread, while m_nContentLength keeps the 10000 announced.
TEST(HTTPMessage, ReceivedBodyIsCutAt8192)
{
    const std::string body(10000, 'z');
    const std::string text = "HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n" + body;
    const int32_t headLength = static_cast<int32_t>(text.size() - body.size());
    HTTPResponse response;
    EXPECT_EQ(response.ParseMessage(text.data(), static_cast<int32_t>(text.size())), headLength + 8192);
    EXPECT_EQ(response.m_nBodyLength, 8192);
    EXPECT_EQ(response.m_nContentLength, 10000);
    // Body length below content length: not a whole message to CreateFromText.
    int32_t consumed = 0;
    EXPECT_FALSE(Create(text, &consumed));
    EXPECT_EQ(consumed, headLength + 8192);
}

// Parses every prefix of each text, from nothing to the whole, so that each possible split of the
// input is met once.
TEST(HTTPMessage, NothingIsReadPastLength)
{
    const std::string texts[] = {
        "POST /x HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde",
        "POST /x HTTP/1.1\r\nContent-Length: 50\r\n\r\nabc",
        "POST /x HTTP/1.1\r\nContent-Length: 5\r\n\r",
        "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n",
        "GET /only-a-start-line-without-an-end",
    };
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        for (size_t cut = 0; cut <= t.size(); ++cut) {
            // The copy has exactly the length of the prefix and no terminator, so a read past it
            // leaves the allocation, where a memory checker can catch it. The empty prefix still
            // gets one byte.
            std::unique_ptr<char[]> exact(new char[cut ? cut : 1]);
            memcpy(exact.get(), t.data(), cut);
            HTTPRequest request;
            int32_t r = request.ParseMessage(exact.get(), static_cast<int32_t>(cut));
            EXPECT_LE(r, static_cast<int32_t>(cut));
            int32_t consumed = 0;
            MessagePtr m(HTTPCommon::CreateFromText(exact.get(), static_cast<int32_t>(cut), &consumed));
            if (m) {
                // None of the texts holds a second message, so a message that is whole must have
                // used all the bytes given.
                EXPECT_EQ(consumed, static_cast<int32_t>(cut));
            }
        }
    }
    HTTPRequest request;
    // A null text or a negative length is an error, not an incomplete head.
    EXPECT_EQ(request.ParseMessage(nullptr, 10), -1);
    EXPECT_EQ(request.ParseMessage("GET / HTTP/1.1\r\n\r\n", -1), -1);
}

TEST(HTTPMessage, LongHeadIsParsedWhole)
{
    // Unknown lines pad the head past 2047 characters: the lines after them,
    // "Content-Length: 12345" among them, are read whole, never cut.
    std::string pad;
    while (pad.size() < 2012)
        pad += "X-Pad: " + std::string(60, 'p') + "\r\n";
    // The start line takes 18 bytes and the padding 2012, so the Content-Length line starts at
    // 2030 and its digits at 2046. A head cut to 2047 characters would read a length of 1 instead
    // of 12345.
    pad.resize(2012);
    // The cut falls inside the last padding line, which needs its line end back; otherwise
    // Content-Length would run on as part of that line.
    pad.replace(2010, 2, "\r\n");
    std::string text = "POST /x HTTP/1.1\r\n" + pad + "Content-Length: 12345\r\nCSeq: 3\r\n\r\nbody";
    HookedRequest request;
    EXPECT_EQ(request.ParseMessage(text.data(), static_cast<int32_t>(text.size())),
              static_cast<int32_t>(text.size()));
    EXPECT_EQ(request.m_nContentLength, 12345);
    EXPECT_STREQ(request.m_szCSeq, "3");
    EXPECT_EQ(request.m_nMethod, HTTP_METHOD_POST);
    // Content-Length and CSeq must not turn up among the recorded lines, nor may a fragment of a
    // split line.
    for (const std::string& line : request.m_lines)
        EXPECT_EQ(line.rfind("X-Pad", 0), 0u) << line;
}

// With no content length set, Serialize counts the body up to its first zero, 7 for "a=1&b=2", and
// stores the count in the request as well as in the head.
TEST(HTTPMessage, TextBodyGetsItsLengthOnSerialize)
{
    HTTPRequest request;
    request.m_nMethod = HTTP_METHOD_POST;
    strcpy(request.m_szRequestURI, "/cuHeartbeat");
    strcpy(request.m_body, "a=1&b=2");
    std::string out = Output(request);
    EXPECT_EQ(request.m_nContentLength, 7);
    EXPECT_EQ(out, "POST /cuHeartbeat HTTP/1.1\r\nContent-Length: 7\r\n\r\na=1&b=2");
    EXPECT_EQ(request.m_nOutputLength, static_cast<int32_t>(out.size()));

    // A body without any zero counts 8192 bytes, no more.
    HTTPRequest full;
    full.m_nMethod = HTTP_METHOD_POST;
    memset(full.m_body, 'f', sizeof(full.m_body));
    ASSERT_NE(full.Serialize(), nullptr);
    EXPECT_EQ(full.m_nContentLength, 8192);
}

TEST(HTTPMessage, LongBodyIsCountedButNotCopied)
{
    struct Case {
        int32_t contentLength;
        bool copied;
    };
    // A body of up to 8191 bytes is copied behind the head. From 8192 on the output holds the head
    // alone, and the byte after it is zero.
    for (const Case& c : {Case{8191, true}, Case{8192, false}, Case{20000, false}}) {
        SCOPED_TRACE(c.contentLength);
        HTTPRequest request;
        request.m_nMethod = HTTP_METHOD_POST;
        strcpy(request.m_szRequestURI, "/f");
        memset(request.m_body, 'b', sizeof(request.m_body));
        request.m_nContentLength = c.contentLength;
        char* out = request.Serialize();
        ASSERT_NE(out, nullptr);
        std::string head =
            "POST /f HTTP/1.1\r\nContent-Length: " + std::to_string(c.contentLength) + "\r\n\r\n";
        // The length includes the body even when it was not copied, so m_nOutputLength must not be
        // taken as the number of valid bytes in the output.
        EXPECT_EQ(request.m_nOutputLength, static_cast<int32_t>(head.size()) + c.contentLength);
        EXPECT_EQ(std::string(out, head.size()), head);
        EXPECT_EQ(out[head.size()], c.copied ? 'b' : '\0');
    }
}

TEST(HTTPMessage, SerializeRefusesWhatDoesNotFit)
{
    // Measure the head first: a body of 8192 is never copied.
    HTTPRequest probe;
    probe.m_nMethod = HTTP_METHOD_POST;
    std::string uri = "/" + std::string(1100, 'u');
    uri.resize(1023);
    strcpy(probe.m_szRequestURI, uri.c_str());
    probe.m_nContentLength = 8192;
    ASSERT_NE(probe.Serialize(), nullptr);
    // The output length counts the uncopied body, so taking it away leaves the head. The measure
    // holds for any content length of four digits, as the head then has the same size.
    const int32_t head = probe.m_nOutputLength - 8192;
    // Makes sure that a body of 8191, the longest that is copied, cannot fit beside this head.
    // Without that, the refusal expected for 8191 would not hold.
    ASSERT_GT(head, HTTPCommon::kOutputSize - 1 - 8191);

    struct Case {
        int32_t contentLength;
        bool fits;
    };
    // The copied body and the head must leave room for the terminating zero.
    const int32_t largest = HTTPCommon::kOutputSize - 1 - head;
    // INT32_MAX is beyond the copying limit, so the buffer is not what stops it: the total with
    // the head would overflow 32 bits.
    for (const Case& c : {Case{largest, true}, Case{largest + 1, false}, Case{8191, false}, Case{-1, false},
                          Case{INT32_MAX, false}}) {
        SCOPED_TRACE(c.contentLength);
        HTTPRequest request;
        request.m_nMethod = HTTP_METHOD_POST;
        strcpy(request.m_szRequestURI, uri.c_str());
        memset(request.m_body, 'b', sizeof(request.m_body));
        request.m_nContentLength = c.contentLength;
        char* out = request.Serialize();
        if (c.fits) {
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(request.m_nOutputLength, HTTPCommon::kOutputSize - 1);
            EXPECT_EQ(out[HTTPCommon::kOutputSize - 1], '\0');
        } else {
            // A refusal shows in three places: a null result, a length of -1 and an empty output,
            // so no half-written head is left to send.
            EXPECT_EQ(out, nullptr);
            EXPECT_EQ(request.m_nOutputLength, -1);
            EXPECT_EQ(request.m_szOutput[0], '\0');
        }
    }

    // A head that the extra-header hook overflows is refused, not sent cut.
    HookedRequest hooked;
    hooked.m_nMethod = HTTP_METHOD_POST;
    hooked.m_extra = "X-Big: " + std::string(HTTPCommon::kOutputSize, 'x') + "\r\n";
    EXPECT_EQ(hooked.Serialize(), nullptr);
    EXPECT_EQ(hooked.m_nOutputLength, -1);

    // The longest request line is written whole.
    HTTPRequest longest;
    // The version follows the method: GET_PARAMETER goes out as RTSP/1.0, while POST above is
    // written as HTTP/1.1.
    longest.m_nMethod = HTTP_METHOD_GET_PARAMETER;
    strcpy(longest.m_szRequestURI, uri.c_str());
    EXPECT_EQ(FirstLine(Output(longest)), "GET_PARAMETER " + uri + " RTSP/1.0\r\n");
}

TEST(HTTPMessage, AppendOutputIsBounded)
{
    HTTPRequest request;
    EXPECT_EQ(request.AppendOutput("abc"), 3);
    // The count covers the separator and the line end: 4 + 2 + 5 + 2 = 13.
    EXPECT_EQ(request.AppendOutputLine("Name", "value"), 13);
    EXPECT_STREQ(request.m_szOutput, "abcName: value\r\n");
    // Text appended behind the cursor's back is found, not overwritten.
    strcat(request.m_szOutput, "CFL_Asynch:x\r\n");
    request.AppendOutput("!");
    EXPECT_STREQ(request.m_szOutput, "abcName: value\r\nCFL_Asynch:x\r\n!");
    std::string big(HTTPCommon::kOutputSize, 'y');
    // Text that does not fit is cut to fill the buffer, and -1 reports it. Unlike a refused
    // Serialize, the cut text stays in m_szOutput, so the caller has to check the result.
    EXPECT_EQ(request.AppendOutput(big.c_str()), -1);
    EXPECT_EQ(strlen(request.m_szOutput), static_cast<size_t>(HTTPCommon::kOutputSize - 1));
    EXPECT_EQ(request.AppendOutput("z"), -1);
}

TEST(HTTPMessage, SetBody)
{
    HTTPRequest request;
    request.m_nContentLength = 3;
    const std::string data(HTTPCommon::kBodySize + 1, 'd');
    // Null data with a length gives -2; a length that is negative or above kBodySize gives -1.
    // Each refusal leaves the body empty.
    EXPECT_EQ(request.SetBody(nullptr, 4), -2);
    EXPECT_EQ(request.SetBody(data.data(), HTTPCommon::kBodySize + 1), -1);
    EXPECT_EQ(request.SetBody(data.data(), -1), -1);
    EXPECT_EQ(request.m_nBodyLength, 0);
    EXPECT_EQ(request.m_body[0], '\0');
    EXPECT_EQ(request.SetBody(data.data(), HTTPCommon::kBodySize), 0);
    EXPECT_EQ(request.m_nBodyLength, HTTPCommon::kBodySize);
    EXPECT_EQ(request.m_body[HTTPCommon::kBodySize - 1], 'd');
    // SetBody sets the body and m_nBodyLength but leaves the content length to the caller.
    EXPECT_EQ(request.m_nContentLength, 3);
    EXPECT_EQ(request.SetBody("", 0), 0);
    EXPECT_EQ(request.m_nBodyLength, 0);
}

TEST(HTTPMessage, FullBodyRoundTrip)
{
    HTTPResponse sent;
    // Steps of 7 run through all 256 byte values, starting with zero. A body taken as text would
    // end at once, so both lengths are set by hand.
    for (int i = 0; i < HTTPCommon::kBodySize; ++i)
        sent.m_body[i] = static_cast<char>(i * 7);
    sent.m_nBodyLength = HTTPCommon::kBodySize;
    sent.m_nContentLength = HTTPCommon::kBodySize;
    sent.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    char* out = sent.Serialize();
    ASSERT_NE(out, nullptr);
    // The sender puts the body right after the head.
    const int32_t head = sent.m_nOutputLength - HTTPCommon::kBodySize;
    // At kBodySize the output holds only the head, so the body is taken from m_body to form what
    // goes over the wire.
    std::string wire(out, static_cast<size_t>(head));
    wire.append(sent.m_body, HTTPCommon::kBodySize);

    int32_t consumed = 0;
    MessagePtr got = Create(wire, &consumed);
    ASSERT_TRUE(got);
    EXPECT_EQ(consumed, static_cast<int32_t>(wire.size()));
    EXPECT_EQ(got->m_nBodyLength, HTTPCommon::kBodySize);
    EXPECT_EQ(memcmp(got->m_body, sent.m_body, HTTPCommon::kBodySize), 0);
    EXPECT_EQ(got->m_nContentType, HTTP_CONTENT_OCTET_STREAM);
}

}  // namespace

// Framing from the head alone, for a reader that steps over what it refuses:
// the head's length and the Content-Length, past zero bytes and over any cap.
TEST(HTTPMessage, FrameMessageFromTheHeadAlone)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        int32_t result;
        int64_t body;
    };
    // 73400320 is above the default cap that ParseMessage enforces, yet it is reported so that the
    // reader can skip that many bytes. The 19-digit value would fit in 64 bits but is refused all
    // the same. The s suffix keeps the text after the zero byte.
    const Case cases[] = {
        {"no length", "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\nxyz", 0, 0},
        {"length", "RTSP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n", 0, 5},
        {"any case, blanks", "RTSP/1.0 200 OK\r\ncontent-length :\t12 \r\n\r\n", 0, 12},
        {"after a zero byte", "RTSP/1.0 200 OK\r\nX: \0\r\nContent-Length: 7\r\n\r\n"s, 0, 7},
        {"70 MB", "RTSP/1.0 200 OK\r\nContent-Length: 73400320\r\n\r\n", 0, 73400320},
        {"the last of two", "RTSP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 9\r\n\r\n", 0, 9},
        {"negative", "RTSP/1.0 200 OK\r\nContent-Length: -5\r\n\r\n", AX_PARSE_ERROR, 0},
        {"not a number", "RTSP/1.0 200 OK\r\nContent-Length: 5x\r\n\r\n", AX_PARSE_ERROR, 0},
        {"19 digits", "RTSP/1.0 200 OK\r\nContent-Length: 1234567890123456789\r\n\r\n", AX_PARSE_ERROR, 0},
        {"head not complete", "RTSP/1.0 200 OK\r\nContent-Length: 5\r\n", AX_PARSE_HEAD_INCOMPLETE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting both at -1 shows that FrameMessage writes them in every case, errors included.
        int32_t head = -1;
        int64_t body = -1;
        EXPECT_EQ(HTTPCommon::FrameMessage(c.text.data(), static_cast<int32_t>(c.text.size()), &head, &body),
                  c.result);
        const size_t blank = c.text.find("\r\n\r\n");
        // The head's length is also given when Content-Length is bad, so a reader can still step
        // over that head. It is 0 only while the blank line has not arrived.
        EXPECT_EQ(head, blank == std::string::npos ? 0 : static_cast<int32_t>(blank + 4));
        EXPECT_EQ(body, c.body);
    }
}
