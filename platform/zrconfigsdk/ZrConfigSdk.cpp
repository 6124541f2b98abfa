#include "zrconfigsdk/ZrConfigSdk.h"

int ZRCONFIG_ParseRuleData(const char* /*data*/, int /*length*/, ZRCONFIG_RULE_CALLBACK /*callback*/,
                           void* /*user*/)
{
    return ZRCONFIG_NO_RULE_INFO;
}
