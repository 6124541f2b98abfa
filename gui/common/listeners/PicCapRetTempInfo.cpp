#include "gui/common/listeners/PicCapRetTempInfo.h"

namespace GXM {

std::atomic<int> PicCapRetTempInfo::s_nLive{0};

PicCapRetTempInfo::PicCapRetTempInfo()
{
    s_nLive.fetch_add(1);
}

PicCapRetTempInfo::~PicCapRetTempInfo()
{
    s_nLive.fetch_sub(1);
}

int PicCapRetTempInfo::LiveCount()
{
    return s_nLive.load();
}

}  // namespace GXM
