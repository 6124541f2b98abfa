#pragma once

#include <QString>

#include <string>
#include <vector>

namespace GXM {

// Several scheme texts in one file: "<count>&" then "<length>&<bytes>&" per
// text. Line feeds are stored as CR LF and read back in either form; the
// stored length counts the text with plain line feeds.
class CSchemePackage {
public:
    enum Error { NO_ERROR = 0, ERR_OPEN, ERR_EMPTY, ERR_WRITE, ERR_TOO_LARGE, ERR_FORMAT, ERR_TRUNCATED };

    // Files and texts above this are refused.
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

    void Add(const std::string& text);
    void AppendTo(CSchemePackage* other) const;
    // Written whole through a temporary file; an empty list leaves the file alone.
    int Save(const std::string& path);
    // Appends the file's texts; at the first row the rules refuse it stops with -1,
    // the texts before that row appended. Number fields read their leading digits
    // (none is 0, so a file without a count holds no texts); a text the file ends
    // inside keeps the bytes that were there.
    int Load(const std::string& path);

    const std::vector<std::string>& Texts() const { return m_texts; }
    int Count() const { return static_cast<int>(m_texts.size()); }
    Error LastError() const { return m_lastError; }
    // What went wrong, for the operator.
    static QString ErrorText(Error error);

    // The file's bytes of a list of texts, and the texts of a file's bytes.
    static std::string Encode(const std::vector<std::string>& texts);
    // Appends the texts read before any fault.
    static Error Decode(const std::string& bytes, std::vector<std::string>& texts);

private:
    std::vector<std::string> m_texts;
    Error m_lastError = NO_ERROR;
};

}  // namespace GXM
