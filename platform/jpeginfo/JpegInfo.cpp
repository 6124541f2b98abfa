#include "jpeginfo/JpegInfo.h"

int jpeginfo_read(const char* /*picture*/, int /*length*/, char* /*info*/, int /*infoSize*/,
                  int* /*fileSize*/)
{
    return JPEGINFO_NO_RULE_INFO;
}
