#pragma once

// The alarm analysis component's listener, as the GUI's alarm adapter takes it.

#include "client/components/IAlarmListener.h"

#include <QObject>

Q_DECLARE_INTERFACE(GXM::IAlarmListener, "IAlarmListener")
