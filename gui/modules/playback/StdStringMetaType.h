#pragma once

#include <QMetaType>

#include <string>

// Channel ids travel as std::string in queued signals of several playback
// windows; every header whose signals carry one includes this first.
Q_DECLARE_METATYPE(std::string)
