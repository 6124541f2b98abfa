#pragma once

#include <QVariantList>

class QObject;

namespace GXM {

// Calls the object's invokable method or slot of that name whose parameters
// the arguments convert to (int, bool, QString and the like); false when the
// object is null or has no such method. Modules of this version may lack a
// setting's method: the setting then passes them by.
bool CallByName(QObject* pObject, const char* pszMethod, const QVariantList& args);
// The int result of an invokable getter taking one int; nDefault without one.
int IntByName(QObject* pObject, const char* pszMethod, int nArg, int nDefault);
QString StringByName(QObject* pObject, const char* pszMethod, int nArg);
// A connection by name (SIGNAL and SLOT texts), made only when both ends
// exist and have them; false otherwise.
bool ConnectByName(QObject* pSender, const char* pszSignal, QObject* pReceiver, const char* pszSlot);

}  // namespace GXM
