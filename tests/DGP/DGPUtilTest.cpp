#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DGP/DGPUtil.h"

using DGP::CodeLess;

TEST(DGPUtil, CodeOrder)
{
    struct Row {
        const char* a;
        const char* b;
        int order;  // -1 a first, 1 b first, 0 equivalent
    } rows[] = {
        {"999", "1000", -1},
        {"abc", "abd", -1},
        {"a@2", "a@10", -1},
        {"d$1$0$9", "d$1$0$10", -1},
        {"d$1$0$3", "d$1$0$3$7", 0},
        {"d", "d$1$0$3", 0},
        {"x-1", "x-10", -1},
        {"d$2$0$1", "d$10$0$0", -1},
        {"d$1$1$0", "d$1$0$5", 1},
        {"a@1@5", "a@1@3", 1},
        {"a@0", "a", 0},
        {"", "", 0},
        {"dev$1", "dev$1$2", 0},
        {"a@-1", "a@0", -1},
        // Past the numbers a code's parts keep, and numbers as atoi reads them.
        {"d$1$2$3$4$5$6$7$8$9", "d$1$2$3$4$5$6$7$8$10", -1},
        {"d$1$2$3$4$5$6$7$8", "d$1$2$3$4$5$6$7$9", -1},
        {"d$ 5", "d$4", 1},
        {"d$+3", "d$-3", 1},
        {"d$x", "d$0", 0},
        {"d$99999999999", "d$2147483647", 0},
        {"d$1@2", "d$1@1", 1},
    };
    CodeLess less;
    for (const Row& r : rows) {
        int got = less(r.a, r.b) ? -1 : less(r.b, r.a) ? 1 : 0;
        EXPECT_EQ(r.order, got) << r.a << " vs " << r.b;
        // The same order from codes taken apart once.
        DGP::CodeParts pa, pb;
        std::string a = r.a, b = r.b;
        pa.Parse(a.c_str(), a.size());
        pb.Parse(b.c_str(), b.size());
        bool aFirst = DGP::CodeParts::Less(a.c_str(), a.size(), pa, b.c_str(), b.size(), pb);
        bool bFirst = DGP::CodeParts::Less(b.c_str(), b.size(), pb, a.c_str(), a.size(), pa);
        EXPECT_EQ(r.order, aFirst ? -1 : bFirst ? 1 : 0) << r.a << " vs " << r.b << " in parts";
    }
}

TEST(DGPUtil, DevicePartOfAChannelId)
{
    struct Row {
        const char* id;
        bool ok;
        const char* dev;
    } rows[] = {
        {"d$1$0$3", true, "d"}, {"a$b$c$d$e", true, "a$b"}, {"a$b$c", true, "a"},
        {"a$b", false, ""},     {"abc", false, ""},         {"$1$0$3", true, ""},
    };
    for (const Row& r : rows) {
        std::string dev;
        EXPECT_EQ(r.ok, DGP::GetDevIdFromChnlId(dev, r.id)) << r.id;
        if (r.ok) {
            EXPECT_EQ(r.dev, dev) << r.id;
        }
    }

    char buffer[48];
    std::string fits = std::string(47, 'x') + "$1$0$3";
    int length = sizeof buffer;
    EXPECT_TRUE(DGP::GetDevIdFromChnlId(buffer, fits.c_str(), length));
    EXPECT_EQ(std::string(47, 'x'), buffer);
    std::string tooLong = std::string(48, 'x') + "$1$0$3";
    length = sizeof buffer;
    EXPECT_FALSE(DGP::GetDevIdFromChnlId(buffer, tooLong.c_str(), length));
    EXPECT_EQ(49, length);
}

TEST(DGPUtil, ChannelIdFields)
{
    struct Row {
        const char* id;
        int n;
        bool ok;
        int value;
    } rows[] = {
        {"d$1$0$3", 1, true, 3},  {"d$1$0$3", 2, true, 0}, {"d$1$0$3", 3, true, 1}, {"d$1$0$3", 4, true, 0},
        {"d$1$0$3", 5, false, 0}, {"7", 1, true, 7},       {"d$x9$1", 2, true, 0},  {"d$ 12$1", 2, true, 12},
        {"d$1$0$3", 0, false, 0}, {nullptr, 1, false, 0},
    };
    for (const Row& r : rows) {
        int value = -99;
        EXPECT_EQ(r.ok, DGP::GetChnlIdField(value, r.id, r.n)) << (r.id ? r.id : "(null)") << " " << r.n;
        if (r.ok) {
            EXPECT_EQ(r.value, value) << r.id << " " << r.n;
        }
    }
}

TEST(DGPUtil, DeviceTypeCodes)
{
    struct Row {
        int type;
        int code;
    } encode[] = {{5, 65536 + 5}, {205, 2 * 65536 + 5},   {400, 0}, {99, 0}, {0, 65536},
                  {-1, 0},        {2103, 23 * 65536 + 3}, {2104, 0}};
    for (const Row& r : encode)
        EXPECT_EQ(r.code, DGP::DevTypeToCode(r.type)) << r.type;

    struct Back {
        std::string code;
        int type;
    } decode[] = {{std::to_string(65536 + 5), 5},         {std::to_string(7 * 65536), 400},
                  {std::to_string(11 * 65536), 1},        {"abc", 1},
                  {std::to_string(12 * 65536 + 2), 1002}, {"-1", 1}};
    for (const Back& r : decode)
        EXPECT_EQ(r.type, DGP::CodeToDevType(r.code.c_str())) << r.code;
}

TEST(DGPUtil, TextConversions)
{
    EXPECT_EQ(1, DGP::EncSubTypeFromText("0"));
    EXPECT_EQ(2, DGP::EncSubTypeFromText("1"));
    EXPECT_EQ(3, DGP::EncSubTypeFromText("2"));
    EXPECT_EQ(1, DGP::EncSubTypeFromText("5"));
    EXPECT_EQ(1, DGP::EncSubTypeFromText(nullptr));
    EXPECT_EQ(3, DGP::DecSubTypeFromText("3"));
    EXPECT_EQ(0, DGP::DecSubTypeFromText("4"));
    EXPECT_EQ(2, DGP::CameraTypeFromText("3"));
    EXPECT_EQ(0, DGP::CameraTypeFromText("1"));
    EXPECT_EQ(0, DGP::CameraTypeFromText(""));
    EXPECT_EQ("4", DGP::CameraTypeToText(3));
    EXPECT_EQ("1", DGP::CameraTypeToText(7));
    EXPECT_EQ(1, DGP::ManufacturerCode("1x"));
    EXPECT_EQ(0, DGP::ManufacturerCode("3"));
    EXPECT_EQ(1, DGP::ManufacturerCode("TarSel"));
    EXPECT_EQ(2, DGP::ManufacturerCode("HIK"));
    EXPECT_EQ(0, DGP::ManufacturerCode("other"));
    EXPECT_EQ(3, DGP::CountNonDigits("001a02b-"));
    EXPECT_EQ(5u, DGP::ReadBase2("101"));
    EXPECT_EQ(2u, DGP::ReadBase2("102"));
    EXPECT_EQ(0u, DGP::ReadBase2("x1"));
    EXPECT_EQ("110", DGP::WriteBase2(6));
    EXPECT_EQ("0", DGP::WriteBase2(0));
    EXPECT_EQ(std::string(64, '1'), DGP::WriteBase2(~0ull));
}

TEST(DGPUtil, Base64WithDashFor63)
{
    EXPECT_EQ("YWJj", DGP::Base64Encode("abc"));
    EXPECT_EQ("YWI=", DGP::Base64Encode("ab"));
    EXPECT_EQ("YQ==", DGP::Base64Encode("a"));
    EXPECT_EQ("----", DGP::Base64Encode(std::string(3, '\xff')));
    EXPECT_EQ("++++", DGP::Base64Encode(std::string("\xfb\xef\xbe", 3)));
    EXPECT_EQ("ab", DGP::Base64Decode("YWI="));
    EXPECT_EQ("a", DGP::Base64Decode("YQ=="));
    EXPECT_EQ(std::string(3, '\xff'), DGP::Base64Decode("----"));
    EXPECT_EQ("", DGP::Base64Decode("YWJ"));
    EXPECT_EQ("", DGP::Base64Decode(""));
    // Symbols outside the alphabet, high bytes included, give nothing.
    EXPECT_EQ("", DGP::Base64Decode("YW/j"));
    EXPECT_EQ("", DGP::Base64Decode("YW\xe9j"));
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(all, DGP::Base64Decode(DGP::Base64Encode(all)));
}

// The in-line compare of names and codes reads overlapping words: every length up to
// past two words, a difference at any place, and never a byte past either name.
TEST(DGPUtil, SameBytesSeesEveryByteOfEveryLength)
{
    for (size_t n = 0; n <= 26; ++n) {
        SCOPED_TRACE(n);
        std::string base;
        for (size_t i = 0; i < n; ++i)
            base += static_cast<char>('a' + i % 26);
        // Each name alone in a block of its size, so that a read past it is seen.
        std::vector<char> a(base.begin(), base.end()), b(base.begin(), base.end());
        EXPECT_TRUE(DGP::SameBytes(a.data(), b.data(), n));
        for (size_t i = 0; i < n; ++i) {
            b[i] = 'Z';
            EXPECT_FALSE(DGP::SameBytes(a.data(), b.data(), n)) << "at " << i;
            b[i] = a[i];
        }
    }
}
