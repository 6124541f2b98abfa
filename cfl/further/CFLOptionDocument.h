#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// The option parameter set that option-form packets carry: a name and text
// parameters, as an XML document whose root is the option name and whose
// children, in parameter-name order, hold the values.
class CFLOptionDocument {
public:
    using Params = std::map<std::string, std::string>;

    // The document into buffer (capacity bytes, zero-terminated); *length
    // gets its length. 0 and nothing written for an empty option name; -1
    // (buffer emptied) when it does not fit: a cut document is never sent.
    int32_t ToXml(char* buffer, size_t capacity, int32_t* length) const;
    // The root's name becomes the option name, every child sets the
    // parameter of its name (others stay). A text that does not parse
    // empties the option name and sets nothing. 0.
    int32_t FromXml(const char* text, size_t length);

    const std::string& GetOptionName() const { return m_strName; }
    int32_t SetOptionName(const std::string& name)
    {
        m_strName = name;
        return 0;
    }
    // Empty for an absent parameter.
    std::string GetParam(const std::string& name) const;
    int32_t SetParam(const std::string& name, const std::string& value);
    // Replaces the parameters by a copy of other's.
    void CopyParams(const Params& other);
    const Params& GetParams() const { return m_params; }

private:
    std::string m_strName;
    Params m_params;
};
