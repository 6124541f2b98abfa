#pragma once
// Recognises a stream or a file by the first 32-bit window that selects a format.

#include <cstdint>

#include "streamparser/SPFormat.h"

class CLogicData;
class IStreamAnalzyer;
class IFileAnalzyer;

enum SPDetectMode : int { SP_DETECT_STREAM = 1, SP_DETECT_FILE = 2 };

class CSignatureRegistry {
public:
    CSignatureRegistry(int mode, int option);

    // On true `out` holds the factory's result, which is null for a format without an object of the mode.
    bool DetectStream(CLogicData* data, IStreamAnalzyer** out);
    bool DetectBuffer(const uint8_t* bytes, int length, IFileAnalzyer** out);
    bool CreateByKey(uint32_t key, IStreamAnalzyer** stream, IFileAnalzyer** file);

    // The descriptor of a key, or null.
    static const SPFormat* Find(uint32_t key);

private:
    template <typename ByteAt>
    const SPFormat* Scan(int length, ByteAt byteAt, int* position);
    const SPFormat* Test(uint32_t window, int p, int length, const uint8_t* bytes, const CLogicData* data);

    int m_nMode;
    int m_nOption;
    int m_nVopCount = 0;
    int m_nOldCount = 0;
};
