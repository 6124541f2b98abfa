#include "cfl/further/CFLHelperForm.h"

#include <cstring>

#include "cfl/UrlHelper.h"

namespace {

int32_t FillHelper(const CFLHelperForm& form, const void* object, UrlHelper& url)
{
    void* target = const_cast<void*>(object);
    for (uint32_t i = 0; i < form.count; ++i) {
        const CFLHelperField& f = form.fields[i];
        void* at = f.locate(target);
        int32_t r = 0;
        switch (f.type) {
            case CFLHelperType::Int32:
                r = url.SetInt(f.key, *static_cast<const int32_t*>(at));
                break;
            case CFLHelperType::UInt32:
                r = url.SetUInt(f.key, *static_cast<const uint32_t*>(at));
                break;
            case CFLHelperType::Int64:
                r = url.SetInt64(f.key, *static_cast<const int64_t*>(at));
                break;
            case CFLHelperType::UInt64:
                r = url.SetUInt64(f.key, *static_cast<const uint64_t*>(at));
                break;
            case CFLHelperType::Text: {
                const char* text = static_cast<const char*>(at);
                r = url.SetStdString(f.key, std::string(text, strnlen(text, f.width)));
                break;
            }
            case CFLHelperType::String:
                r = url.SetStdString(f.key, *static_cast<const std::string*>(at));
                break;
        }
        if (r < 0)
            return -1;
    }
    return url.Refused() ? -1 : 0;
}

}  // namespace

int32_t CFLHelperFormText(const CFLHelperForm& form, const void* object, std::string& text)
{
    UrlHelper url;
    if (FillHelper(form, object, url) < 0)
        return -1;
    std::string all = url.GetOutputDStr().c_str();
    if (!all.empty())
        all.pop_back();  // the "&" after the last pair
    text = all;
    return 0;
}

int32_t CFLHelperFormWrite(const CFLHelperForm& form, const void* object, HTTPCommon& http)
{
    UrlHelper url;
    if (FillHelper(form, object, url) < 0)
        return -1;
    int32_t length = url.Output(http.m_body, sizeof(http.m_body));
    if (length < 0)
        return -1;
    http.m_nBodyLength = length;
    http.m_nContentLength = length;
    http.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return 0;
}

void CFLHelperFormRead(const CFLHelperForm& form, void* object, const char* text, size_t length)
{
    UrlHelper url;
    std::string copy(text ? text : "", text ? strnlen(text, length) : 0);
    url.Parse(copy.c_str());
    for (uint32_t i = 0; i < form.count; ++i) {
        const CFLHelperField& f = form.fields[i];
        void* at = f.locate(object);
        switch (f.type) {
            case CFLHelperType::Int32:
                *static_cast<int32_t*>(at) = url.GetInt(f.key);
                break;
            case CFLHelperType::UInt32:
                *static_cast<uint32_t*>(at) = url.GetUInt(f.key);
                break;
            case CFLHelperType::Int64:
                *static_cast<int64_t*>(at) = url.GetInt64(f.key);
                break;
            case CFLHelperType::UInt64:
                *static_cast<uint64_t*>(at) = url.GetUInt64(f.key);
                break;
            case CFLHelperType::Text:
                url.GetString(f.key, static_cast<char*>(at), f.width);
                break;
            case CFLHelperType::String:
                *static_cast<std::string*>(at) = url.GetStdString(f.key);
                break;
        }
    }
}
