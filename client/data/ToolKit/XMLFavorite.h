#pragma once

#include "client/data/ToolKit/XMLHistoryBase.h"

namespace RWSdkToolKit {

// A channel favourite; its base id stays empty.
class XMLFavorite : public XMLHistoryBase {
public:
    XMLFavorite(const char* name, int xmltype, const char* channelId, int favtype, int chlnum);

    int m_nFavType = 0;  // the channel's node kind
    char m_szChannelId[kIdSize] = {};
    int m_nChlNum = 0;
};

}  // namespace RWSdkToolKit
