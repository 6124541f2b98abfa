#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wbl {

// MD5 digests (the digest log-in needs them), over OpenSSL's libcrypto.
class DMD5 {
public:
    enum { DIGEST_SIZE = 16 };

    DMD5();
    ~DMD5();
    DMD5(const DMD5&) = delete;
    DMD5& operator=(const DMD5&) = delete;

    // Starts a new digest (the constructor already did).
    void Init();
    void Update(const void* data, size_t length);
    // Writes the 16 digest bytes and starts a new digest.
    void Final(uint8_t digest[DIGEST_SIZE]);
    // The digest as 32 lowercase hexadecimal digits; starts a new digest.
    std::string FinalHex();

    static void Digest(const void* data, size_t length, uint8_t digest[DIGEST_SIZE]);
    static std::string HexDigest(const void* data, size_t length);
    static std::string HexDigest(const std::string& text) { return HexDigest(text.data(), text.size()); }

private:
    void* m_pCtx;
};

}  // namespace wbl
