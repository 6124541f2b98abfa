/*
 * Gathers the descriptors defined by the format sources into one list, so a new format becomes
 * known by adding its address here.
 */
#include "streamparser/SPFormatTable.h"

#include "streamparser/CASFFile.h"
#include "streamparser/CAVIStream.h"
#include "streamparser/CFlvStream.h"
#include "streamparser/CHBStream.h"
#include "streamparser/CMKVFile.h"
#include "streamparser/CMP4File.h"
#include "streamparser/CNewStream.h"
#include "streamparser/CPSStream.h"
#include "streamparser/CRawMPEG4Stream.h"
#include "streamparser/CTSStream.h"
#include "streamparser/CWavStream.h"
#include "streamparser/CZRAVStream.h"
#include "streamparser/CZROldStream.h"
#include "streamparser/CZRPTStream.h"

// clang-format off
const std::vector<const SPFormat*>& SPFormatTable()
{
    // Built once, on the first call, even if several threads arrive together. Only addresses are
    // stored, so the descriptors need not be initialised yet.
    static const std::vector<const SPFormat*> table = {
        &g_HBFormat,
        &g_ZRPTFormat,
        &g_AVIFormat,
        &g_WavFormat,
        &g_PSFormat,
        &g_TSFormat,
        &g_ZRAVFormat,
        &g_ZRAVTailFormat,
        &g_ZRIIFormat,
        &g_NewFormats[0],
        &g_NewFormats[1],
        &g_NewFormats[2],
        &g_NewFormats[3],
        &g_RawMPEG4Format,
        &g_ZROldFormat,
        &g_ASFFormat,
        &g_MKVFormat,
        &g_FLVFormat,
        &g_MP4Format,
    };
    // The reference stays valid until static objects are destroyed at exit.
    return table;
}
// clang-format on
