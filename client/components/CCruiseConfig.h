#pragma once

#include <list>
#include <memory>

#include "client/components/CCruise.h"

class TiXmlDocument;

namespace GXM {

// A camera's cruise document: root "CruiseConfig" with its "Cruise" and
// "PrePoint" elements.
class CCruiseConfig {
public:
    enum {
        ERR_PARAM = -101,
        ERR_TOO_LONG = -102,
        ERR_NO_ROOT = -201,
        ERR_ATTRIBUTE = -202,
        ERR_ADD_CRUISE = -205,
        ERR_ADD_POINT = -206,
    };

    CCruiseConfig();
    ~CCruiseConfig();

    void Clear();
    CCruise* AddCruise(int number, const char* name);
    bool HasCruise(int number) const;
    CCruise* FindCruise(int number) const;
    int RemoveCruise(int number);
    CCruise* FirstCruise();
    CCruise* NextCruise();
    size_t CruiseCount() const { return m_cruises.size(); }

    int BuildDocument(TiXmlDocument& document) const;
    // Prints into buffer (terminated), the text's length to length.
    int ToText(char* buffer, int size, int& length) const;
    int ParseText(const char* text);

private:
    typedef std::list<std::unique_ptr<CCruise>> Cruises;
    int Read(TiXmlDocument& document);

    Cruises m_cruises;
    Cruises::iterator m_read;
};

}  // namespace GXM
