#include "streamparser/SPFormatTable.h"

#include "streamparser/CRawMPEG4Stream.h"
#include "streamparser/CWavStream.h"
#include "streamparser/CZRAVStream.h"
#include "streamparser/CZROldStream.h"

const std::vector<const SPFormat*>& SPFormatTable()
{
    static const std::vector<const SPFormat*> table = {
        &g_WavFormat, &g_ZRAVFormat, &g_ZRAVTailFormat, &g_ZRIIFormat, &g_RawMPEG4Format, &g_ZROldFormat,
    };
    return table;
}
