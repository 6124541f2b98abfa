#pragma once

#include <cstddef>
#include <string>

namespace wbl {

// Character-set conversion over iconv. Text that crosses to or from a peer in
// the local code page (GBK unless set otherwise) is converted here and only here.
class DCharsetConv {
public:
    DCharsetConv(const char* fromCode, const char* toCode);
    ~DCharsetConv();
    DCharsetConv(const DCharsetConv&) = delete;
    DCharsetConv& operator=(const DCharsetConv&) = delete;

    // False when iconv does not know one of the two code pages.
    bool IsValid() const;
    // 0 with the converted text in out; -1 (out empty) for input that is not
    // valid in the source code page or cannot be written in the target one.
    int Convert(const char* in, size_t length, std::string& out);
    int Convert(const std::string& in, std::string& out) { return Convert(in.data(), in.size(), out); }

    // The local code page: "GBK" until set.
    static void SetLocalCodePage(const char* name);
    static std::string GetLocalCodePage();
    static int LocalToUtf8(const std::string& in, std::string& out);
    static int Utf8ToLocal(const std::string& in, std::string& out);

private:
    void* m_cd;
};

}  // namespace wbl
