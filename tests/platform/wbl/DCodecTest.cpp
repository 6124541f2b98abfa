/*
 * Checks the MD5, Base64 and character set code against published vectors, against python3 and by
 * converting there and back. Hex and RandomBytes prepare repeatable input, which Python passes to
 * the interpreter on its command line. The local code page is a static setting that the conversion
 * tests share, so the test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "wbl/base64/DBase64.h"
#include "wbl/charset/DCharsetConv.h"
#include "wbl/md5/DMD5.h"

using wbl::DBase64;
using wbl::DCharsetConv;
using wbl::DMD5;

namespace {
// Runs a python3 expression over hex input and returns its printed result.
std::string Python(const std::string& program, const std::string& hexInput)
{
    // The expression sits inside double quotes in a shell command, so it must contain no double
    // quote, dollar sign or backtick. The hex input needs no quoting but must not be empty, or
    // sys.argv[1] would not exist.
    std::string cmd = "python3 -c \"import sys,hashlib,base64; d=bytes.fromhex(sys.argv[1]); print(" +
                      program + ", end='')\" " + hexInput;
    FILE* pipe = popen(cmd.c_str(), "r");
    // An empty result makes the caller's comparison fail, so trouble with python3 shows up as a
    // failure and not as a skip.
    if (!pipe)
        return "";
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    pclose(pipe);
    return out;
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // Unsigned bytes keep the index within 0 to 15: 0xc4 takes digits[12] and digits[4], giving
    // c4.
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::string RandomBytes(size_t n, unsigned seed)
{
    // mt19937 yields the same sequence for a given seed on every platform, so a failure can be
    // repeated.
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s)
        c = static_cast<char>(gen() & 0xff);
    return s;
}
}  // namespace

TEST(DMD5, KnownVectors)
{
    // RFC 1321, appendix A.5.
    struct Row {
        const char* text;
        const char* digest;
    } rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.digest, DMD5::HexDigest(std::string(row.text))) << row.text;
}

TEST(DMD5, PiecewiseUpdatesMatchPythonHashlib)
{
    std::string data = RandomBytes(10000, 1);
    DMD5 md5;
    // 777 is 12 * 64 + 9, not a multiple of the 64-byte MD5 block, so pieces end inside a block
    // and the rest must be carried over. Twelve full pieces leave a last one of 676 bytes.
    for (size_t i = 0; i < data.size(); i += 777)
        md5.Update(data.data() + i, std::min<size_t>(777, data.size() - i));
    std::string ours = md5.FinalHex();
    EXPECT_EQ(ours, DMD5::HexDigest(data));
    EXPECT_EQ(Python("hashlib.md5(d).hexdigest()", Hex(data)), ours);
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", md5.FinalHex()) << "Final starts a new digest";
}

TEST(DBase64, KnownVectorsBothWays)
{
    // RFC 4648, section 10.
    struct Row {
        const char* plain;
        const char* coded;
    } rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.coded, DBase64::Encode(std::string(row.plain)));
        std::string out;
        EXPECT_EQ(static_cast<int>(strlen(row.plain)), DBase64::Decode(std::string(row.coded), out));
        EXPECT_EQ(row.plain, out);
    }
    std::string out;
    // The bits of ff ef split into the values 63, 62 and 60, which covers the last two letters of
    // the alphabet, / and +, and one padding sign.
    EXPECT_EQ("/+8=", DBase64::Encode(std::string("\xff\xef")));
    EXPECT_EQ(6, DBase64::Decode(std::string("Zm9v\r\nYmFy"), out)) << "line breaks are skipped";
}

TEST(DBase64, RejectsMalformedText)
{
    // Covers wrong lengths, a single letter before the padding (6 bits, less than a byte), a
    // letter from another alphabet, and padding that is followed by more data.
    const char* bad[] = {"Zg=", "Zg===", "Z===", "Zm9-", "Zg==Zm9v", "Zm=v", "@@@@"};
    for (const char* text : bad) {
        // Starting from a non-empty string proves that a failed decode clears the output.
        std::string out = "x";
        EXPECT_EQ(-1, DBase64::Decode(std::string(text), out)) << text;
        EXPECT_TRUE(out.empty());
    }
    std::string out;
    EXPECT_EQ(-1, DBase64::Decode(nullptr, 4, out));
}

TEST(DBase64, BoundedDecodeNeverWritesPastItsBuffer)
{
    struct Row {
        const char* text;
        size_t capacity;
        int result;
        const char* bytes;  // the first result bytes written
    } rows[] = {
        {"Zm9vYmFy", 6, 6, "foobar"},
        {"Zm9vYg==", 6, 4, "foob"},
        {"Zm9vYg==", 5, -1, ""},  // the decode writes 6 bytes, padding included
        {"Zm9", 8, 0, ""},        // not a multiple of four
        {"", 8, 0, ""},
        {"-+8=", 3, 2, "\xff\xef"},  // '-' is the 63rd letter of this alphabet
    };
    for (const Row& row : rows) {
        unsigned char out[16];
        // The fill makes a write past the capacity visible: bytes from capacity to 15 must still
        // be 0xAA. Those between result and capacity may change, since a padded group is written
        // whole.
        memset(out, 0xAA, sizeof(out));
        int result = DBase64::DecodeBounded(row.text, strlen(row.text), out, row.capacity, '+', '-');
        EXPECT_EQ(row.result, result) << row.text;
        if (result > 0) {
            EXPECT_EQ(0, memcmp(out, row.bytes, static_cast<size_t>(result))) << row.text;
        }
        for (size_t i = row.capacity; i < sizeof(out); ++i)
            EXPECT_EQ(0xAA, out[i]) << row.text << " wrote past its buffer at " << i;
    }
    // Characters outside the alphabet keep their own 8-bit code, as the peers decode them.
    unsigned char out[3];
    // Three letters of value 0 followed by code 1 give the bytes 00 00 01. Decode, in contrast,
    // rejects '-' and '@' in the test above.
    EXPECT_EQ(3, DBase64::DecodeBounded("AAA\x01", 4, out, sizeof(out)));
    EXPECT_EQ(1, out[2]);
    EXPECT_EQ(-1, DBase64::DecodeBounded("AAAA", 4, nullptr, 3));
}

TEST(DBase64, AgreesWithPython)
{
    // Lengths 1, 2 and 3 end in two, one and no padding signs.
    for (size_t n : {1u, 2u, 3u, 100u, 4097u}) {
        std::string data = RandomBytes(n, static_cast<unsigned>(n));
        std::string coded = DBase64::Encode(data);
        EXPECT_EQ(Python("base64.b64encode(d).decode()", Hex(data)), coded);
        std::string back;
        EXPECT_EQ(static_cast<int>(n), DBase64::Decode(coded, back));
        EXPECT_EQ(data, back);
    }
}

TEST(DCharsetConv, GbkRoundTrips)
{
    const std::string utf8 = "你好，世界 abc 视频监控";
    std::string gbk;
    ASSERT_EQ(0, DCharsetConv::Utf8ToLocal(utf8, gbk));
    EXPECT_EQ("\xc4\xe3\xba\xc3", gbk.substr(0, 4)) << "GBK bytes of the first two characters";
    std::string back;
    ASSERT_EQ(0, DCharsetConv::LocalToUtf8(gbk, back));
    EXPECT_EQ(utf8, back);

    std::string longText;
    for (int i = 0; i < 2000; ++i)
        longText += "通道";
    ASSERT_EQ(0, DCharsetConv::Utf8ToLocal(longText, gbk));
    // Three UTF-8 bytes per character become two, so 12000 bytes shrink to 8000. The exact size
    // also shows that gbk, still filled from before, is replaced and not appended to.
    EXPECT_EQ(longText.size() / 3 * 2, gbk.size());
    ASSERT_EQ(0, DCharsetConv::LocalToUtf8(gbk, back));
    EXPECT_EQ(longText, back);
}

TEST(DCharsetConv, InvalidInputFailsWithNothingHalfConverted)
{
    std::string out = "x";
    // The leading ab is valid, yet it must not be left in out.
    EXPECT_EQ(-1, DCharsetConv::Utf8ToLocal("ab\xff\xfe", out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(-1, DCharsetConv::LocalToUtf8("ab\xc4", out)) << "a cut double-byte character";
    EXPECT_EQ(-1, DCharsetConv::Utf8ToLocal("\xf0\x9f\x98\x80", out)) << "no GBK form";

    // Constructing with an unknown name goes through; IsValid and Convert are what report it.
    DCharsetConv unknown("NO-SUCH-CODEPAGE", "UTF-8");
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_EQ(-1, unknown.Convert("abc", out));
}

TEST(DCharsetConv, TheLocalCodePageIsASetting)
{
    EXPECT_EQ("GBK", DCharsetConv::GetLocalCodePage());
    DCharsetConv::SetLocalCodePage("UTF-8");
    std::string out;
    EXPECT_EQ(0, DCharsetConv::Utf8ToLocal("你好", out));
    EXPECT_EQ("你好", out);
    // Null brings back the default. Without this call, later conversions in the same process would
    // keep UTF-8 as the local code page.
    DCharsetConv::SetLocalCodePage(nullptr);
    EXPECT_EQ("GBK", DCharsetConv::GetLocalCodePage());
}
