/*
 * Runs text through an iconv descriptor that lives as long as its object. A failed open is stored
 * as iconv's own error value, which makes Convert return -1. The static helpers open a descriptor
 * for one call, using the code page held at that moment under a mutex, so a change applies from
 * the next call.
 */
#include "wbl/charset/DCharsetConv.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace wbl {

namespace {
std::mutex g_codePageMutex;
std::string g_localCodePage = "GBK";

const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
}  // namespace

DCharsetConv::DCharsetConv(const char* fromCode, const char* toCode)
    : m_cd(fromCode && toCode ? iconv_open(toCode, fromCode) : kInvalid)
{
}

DCharsetConv::~DCharsetConv()
{
    if (IsValid())
        iconv_close(static_cast<iconv_t>(m_cd));
}

bool DCharsetConv::IsValid() const
{
    return static_cast<iconv_t>(m_cd) != kInvalid;
}

int DCharsetConv::Convert(const char* in, size_t length, std::string& out)
{
    out.clear();
    if (!IsValid() || (!in && length > 0))
        return -1;
    iconv_t cd = static_cast<iconv_t>(m_cd);
    // Puts the descriptor back in its initial shift state, so a call that failed halfway leaves
    // nothing behind for this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (length == 0)
        return 0;
    char* src = const_cast<char*>(in);
    size_t srcLeft = length;
    char buffer[1024];
    // iconv itself advances src and srcLeft. E2BIG only means the buffer is full: 3000 ASCII bytes
    // going to UTF-8 take rounds of 1024, 1024 and 952. A character cut off at the end of the
    // input counts as an error.
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, sizeof buffer - dstLeft);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out.clear();
            return -1;
        }
    }
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    // With null input iconv writes the closing bytes a stateful target encoding may still need.
    if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) {
        out.clear();
        return -1;
    }
    out.append(buffer, sizeof buffer - dstLeft);
    return 0;
}

void DCharsetConv::SetLocalCodePage(const char* name)
{
    std::lock_guard<std::mutex> lock(g_codePageMutex);
    g_localCodePage = name && *name ? name : "GBK";
}

std::string DCharsetConv::GetLocalCodePage()
{
    std::lock_guard<std::mutex> lock(g_codePageMutex);
    return g_localCodePage;
}

int DCharsetConv::LocalToUtf8(const std::string& in, std::string& out)
{
    DCharsetConv conv(GetLocalCodePage().c_str(), "UTF-8");
    return conv.Convert(in, out);
}

int DCharsetConv::Utf8ToLocal(const std::string& in, std::string& out)
{
    DCharsetConv conv("UTF-8", GetLocalCodePage().c_str());
    return conv.Convert(in, out);
}

}  // namespace wbl
