#include "streamparser/SPFormatTable.h"

#include "streamparser/CZRAVStream.h"

const std::vector<const SPFormat*>& SPFormatTable()
{
    static const std::vector<const SPFormat*> table = {
        &g_ZRAVFormat,
        &g_ZRAVTailFormat,
        &g_ZRIIFormat,
    };
    return table;
}
