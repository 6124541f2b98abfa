#pragma once

#include <QString>

namespace GXM {

class IClientInitComponent;

// Compares a typed password with the current log-in's, in constant time;
// false when the log-in is not complete. The copy of the password is wiped.
bool MatchesLoginPassword(IClientInitComponent* pComponent, const QString& strTyped, int* pUserId = nullptr);

}  // namespace GXM
