#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

// A named option with named text parameters, carried as an XML document:
// the root element is the option name, one child per parameter holding its
// text, the children in byte-wise order of their names.
class CFLOptionBody {
public:
    using Params = std::map<std::string, std::string>;

    // Reads a document into the record: the root's name becomes the option
    // name, every child element sets the parameter of its name. Parameters
    // already held and not repeated stay; what parsed before an error is
    // kept. Returns 0.
    int32_t FromXml(const char* text);
    int32_t FromXml(const char* text, size_t length);
    // The document with its declaration into buffer (capacity bytes,
    // zero-terminated); *length gets its length. 0 and nothing written for an
    // empty option name; -1 (buffer emptied) when the document does not fit
    // in capacity - 1 characters: a cut document is never handed out.
    int32_t ToXml(char* buffer, size_t capacity, int32_t* length) const;
    // The same document as a string; empty for an empty option name.
    std::string ToXmlString() const;
    // The document without its declaration in a new buffer of length + 1
    // bytes handed to *out (when out is not null); returns the length, 0
    // (nothing made) for an empty option name.
    int32_t ToXmlBuffer(std::unique_ptr<char[]>* out) const;

    // The parameter's text, empty for an absent name (which is not added).
    std::string GetParam(const std::string& name) const;
    int32_t SetParam(const std::string& name, const std::string& value);
    // Replaces params by a copy of the parameters.
    void CopyParams(Params& params) const;

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    const Params& GetParams() const { return m_params; }

private:
    std::string m_strName;
    Params m_params;
};
