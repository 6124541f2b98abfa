#include "cfl/MessageHelper.h"

int32_t MessageHelper::AppendRaw(const char*)
{
    return -1;
}
