#include "CSchemePackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace GXM {

namespace {
const size_t kMaxField = 1023;

// A text up to its first zero byte.
std::string UpToZero(const std::string& text)
{
    size_t end = text.find('\0');
    return end == std::string::npos ? text : text.substr(0, end);
}

// Reads a number field at pos: the bytes up to the next "&" or the end of the
// file, converted by their leading digits (none gives 0); pos moves past it.
CSchemePackage::Error ReadNumber(const std::string& bytes, size_t& pos, unsigned long long& value)
{
    size_t amp = bytes.find('&', pos);
    size_t end = amp == std::string::npos ? bytes.size() : amp;
    if (end - pos > kMaxField)
        return CSchemePackage::ERR_FORMAT;
    value = 0;
    for (size_t i = pos; i < end && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
        if (value > static_cast<unsigned long long>(CSchemePackage::kMaxFileBytes))
            return CSchemePackage::ERR_TOO_LARGE;
        value = value * 10 + static_cast<unsigned>(bytes[i] - '0');
    }
    pos = amp == std::string::npos ? bytes.size() : amp + 1;
    return CSchemePackage::NO_ERROR;
}
}  // namespace

void CSchemePackage::Add(const std::string& text)
{
    m_texts.push_back(text);
}

void CSchemePackage::AppendTo(CSchemePackage* other) const
{
    if (!other)
        return;
    std::vector<std::string> copy = m_texts;
    other->m_texts.insert(other->m_texts.end(), copy.begin(), copy.end());
}

std::string CSchemePackage::Encode(const std::vector<std::string>& texts)
{
    std::string out = std::to_string(texts.size()) + "&";
    for (const std::string& full : texts) {
        std::string text = UpToZero(full);
        out += std::to_string(text.size());
        out += '&';
        for (char c : text) {
            if (c == '\n')
                out += '\r';
            out += c;
        }
        out += '&';
    }
    return out;
}

CSchemePackage::Error CSchemePackage::Decode(const std::string& bytes, std::vector<std::string>& texts)
{
    // Texts read before a fault stay: a row the rules refuse ends the reading.
    std::vector<std::string>& read = texts;
    size_t pos = 0;
    unsigned long long count = 0;
    Error error = ReadNumber(bytes, pos, count);
    if (error != NO_ERROR)
        return error;
    // A count no file of the size limit can hold is refused at once; any other
    // runs out with the bytes there. A count of 0 reads nothing more.
    if (count > static_cast<unsigned long long>(kMaxFileBytes))
        return ERR_TOO_LARGE;
    for (unsigned long long n = 0; n < count; ++n) {
        unsigned long long length = 0;
        const bool atEnd = pos >= bytes.size();
        error = ReadNumber(bytes, pos, length);
        if (error != NO_ERROR)
            return error;
        if (length < 1)
            return atEnd ? ERR_TRUNCATED : ERR_FORMAT;
        if (length > static_cast<unsigned long long>(kMaxFileBytes))
            return ERR_TOO_LARGE;
        // A text that ends early keeps the bytes that were there.
        std::string text;
        text.reserve(std::min(static_cast<size_t>(length), bytes.size() - pos));
        while (text.size() < length && pos < bytes.size()) {
            char c = bytes[pos++];
            if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n')
                c = bytes[pos++];
            text += c;
        }
        // The byte after a whole text must be its closing "&": a length that
        // disagrees with its text is refused rather than read on out of step.
        if (pos < bytes.size()) {
            if (bytes[pos] != '&')
                return ERR_FORMAT;
            ++pos;
        }
        read.push_back(UpToZero(text));
    }
    return NO_ERROR;
}

int CSchemePackage::Save(const std::string& path)
{
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = ERR_OPEN;
        return -1;
    }
    // Nothing to write still leaves the file, empty.
    if (m_texts.empty()) {
        file.commit();
        m_lastError = ERR_EMPTY;
        return -1;
    }
    std::string bytes = Encode(m_texts);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        m_lastError = ERR_WRITE;
        return -1;
    }
    m_lastError = NO_ERROR;
    return 0;
}

int CSchemePackage::Load(const std::string& path)
{
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = ERR_OPEN;
        return -1;
    }
    if (file.size() > kMaxFileBytes) {
        m_lastError = ERR_TOO_LARGE;
        return -1;
    }
    // Read as it comes, so the buffer grows with what the file holds (a file
    // may also grow after its size was read): one byte past the limit refuses it.
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, qint64(sizeof chunk));
        if (n < 0) {
            m_lastError = ERR_OPEN;
            return -1;
        }
        if (n == 0)
            break;
        if (qint64(bytes.size()) + n > kMaxFileBytes) {
            m_lastError = ERR_TOO_LARGE;
            return -1;
        }
        bytes.append(chunk, size_t(n));
    }
    m_lastError = Decode(bytes, m_texts);
    return m_lastError == NO_ERROR ? 0 : -1;
}

QString CSchemePackage::ErrorText(Error error)
{
    switch (error) {
        case NO_ERROR:
            return QString();
        case ERR_OPEN:
            return QCoreApplication::translate("GXM::CSchemePackage", "The file cannot be opened.");
        case ERR_EMPTY:
            return QCoreApplication::translate("GXM::CSchemePackage", "There is no scheme to write.");
        case ERR_WRITE:
            return QCoreApplication::translate("GXM::CSchemePackage", "The file cannot be written.");
        case ERR_TOO_LARGE:
            return QCoreApplication::translate("GXM::CSchemePackage", "The file is too large.");
        case ERR_FORMAT:
            return QCoreApplication::translate("GXM::CSchemePackage", "The file is not a scheme package.");
        case ERR_TRUNCATED:
            return QCoreApplication::translate("GXM::CSchemePackage", "The file is cut short.");
    }
    return QString();
}

}  // namespace GXM
