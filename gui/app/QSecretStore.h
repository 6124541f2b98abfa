#pragma once

#include <QString>

namespace GXM {

// Remembered log-in passwords in the desktop's secret service, keyed by
// server and user. Without a secret service nothing is stored.
class QSecretStore {
public:
    // Whether a secret service answers on the session bus (asked once a run).
    static bool IsAvailable();
    // true when stored.
    static bool Store(const QString& strServer, const QString& strUser, const QString& strPassword);
    // The password, or an empty text when none is stored.
    static QString Lookup(const QString& strServer, const QString& strUser);
    static bool Remove(const QString& strServer, const QString& strUser);
    // Forgets the answer of IsAvailable (tests start and stop a service).
    static void ResetAvailability();
};

}  // namespace GXM
