#pragma once

#include "wbl/ref/DRefObj.h"

#include <QMetaType>

#include <atomic>
#include <cstdint>
#include <vector>

namespace GXM {

// One snapshot result carried to the GUI: a copy of the picture, freed with the last reference.
class PicCapRetTempInfo : public wbl::DRefObj {
public:
    PicCapRetTempInfo();
    ~PicCapRetTempInfo() override;

    int32_t nResult = 1;
    int32_t nPicType = 1;
    int32_t nLength = 0;
    std::vector<uint8_t> picture;

    // Carriers alive in the process.
    static int LiveCount();

private:
    static std::atomic<int> s_nLive;
};

}  // namespace GXM

using PicCapRetTempInfoPtr = wbl::DRefPtr<GXM::PicCapRetTempInfo>;
Q_DECLARE_METATYPE(PicCapRetTempInfoPtr)
