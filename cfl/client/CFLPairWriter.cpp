#include "cfl/client/CFLPairWriter.h"

#include <cstring>

#include "cfl/UrlHelper.h"

bool CFLAppendPair(char* body, size_t capacity, size_t* used, const char* key, const char* value,
                   size_t length, bool last)
{
    if (!CFLIsSafeUrlValue(value, length) || *used >= capacity)
        return false;
    size_t keyLength = strlen(key);
    size_t need = keyLength + 1 + length + (last ? 0 : 1);
    if (need > capacity - 1 - *used)
        return false;
    char* out = body + *used;
    memcpy(out, key, keyLength);
    out[keyLength] = '=';
    memcpy(out + keyLength + 1, value, length);
    if (!last)
        out[keyLength + 1 + length] = '&';
    *used += need;
    body[*used] = '\0';
    return true;
}
