/*
 * Feeds data to an OpenSSL digest context that each object owns, and turns the result into bytes
 * or hexadecimal text. Final restarts the context, so one object can compute several digests in
 * turn; the static helpers use a fresh object per call.
 */
#include "wbl/md5/DMD5.h"

#include <openssl/evp.h>

namespace wbl {

namespace {
EVP_MD_CTX* Ctx(void* p)
{
    return static_cast<EVP_MD_CTX*>(p);
}

std::string ToHex(const uint8_t* bytes, size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex(count * 2, '0');
    for (size_t i = 0; i < count; ++i) {
        // The high half comes first: 0x3c gives '3', then 'c'.
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
    return hex;
}
}  // namespace

DMD5::DMD5() : m_pCtx(EVP_MD_CTX_new())
{
    Init();
}

DMD5::~DMD5()
{
    EVP_MD_CTX_free(Ctx(m_pCtx));
}

void DMD5::Init()
{
    if (m_pCtx)
        EVP_DigestInit_ex(Ctx(m_pCtx), EVP_md5(), nullptr);
}

void DMD5::Update(const void* data, size_t length)
{
    // Null or empty data adds nothing, so the digest stays that of the data fed so far.
    if (m_pCtx && data && length > 0)
        EVP_DigestUpdate(Ctx(m_pCtx), data, length);
}

void DMD5::Final(uint8_t digest[DIGEST_SIZE])
{
    unsigned int size = 0;
    // Without a context or on a failed digest the caller gets 16 zero bytes; no error is returned.
    if (!m_pCtx || EVP_DigestFinal_ex(Ctx(m_pCtx), digest, &size) != 1 || size != DIGEST_SIZE) {
        for (int i = 0; i < DIGEST_SIZE; ++i)
            digest[i] = 0;
    }
    // A finished context takes no more data until it is initialised again.
    Init();
}

std::string DMD5::FinalHex()
{
    uint8_t digest[DIGEST_SIZE];
    Final(digest);
    return ToHex(digest, DIGEST_SIZE);
}

void DMD5::Digest(const void* data, size_t length, uint8_t digest[DIGEST_SIZE])
{
    DMD5 md5;
    md5.Update(data, length);
    md5.Final(digest);
}

std::string DMD5::HexDigest(const void* data, size_t length)
{
    DMD5 md5;
    md5.Update(data, length);
    return md5.FinalHex();
}

}  // namespace wbl
