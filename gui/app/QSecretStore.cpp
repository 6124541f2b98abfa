/*
 * Keeps log-in passwords in the desktop's secret service through libsecret, one entry for each
 * pair of server and user. Store(), Lookup() and Remove() first ask IsAvailable(), which checks in
 * turn for a session bus, a running service and a collection, then remembers the answer for the
 * process. The library calls are synchronous, so the calling thread waits for them.
 */
#include "gui/app/QSecretStore.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <QFileInfo>

#include <cstring>

namespace GXM {

namespace {
const SecretSchema* Schema()
{
    // Static because its address is handed out. The attribute names must match those passed in the
    // store, lookup and clear calls, and a null name ends the list. With SECRET_SCHEMA_NONE the
    // schema name takes part in matching, so renaming it would hide passwords stored earlier.
    static const SecretSchema s_schema = {"org.kva.KVAClient.Login",
                                          SECRET_SCHEMA_NONE,
                                          {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                           {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                           {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                          0,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr};
    return &s_schema;
}

int& Availability()
{
    static int s_nState = -1;  // -1 not asked, 0 no, 1 yes
    return s_nState;
}

bool HaveSessionBus()
{
    // Never let the library start a bus of its own (X11 autolaunch).
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) {
        // A bus named by one socket file is there only while the file is.
        if (address.startsWith("unix:path=") && !address.contains(';')) {
            // The prefix is 10 characters long, and options may follow the path after a comma:
            // "unix:path=/tmp/bus,guid=1" becomes "/tmp/bus".
            QByteArray path = address.mid(10);
            const int nComma = path.indexOf(',');
            if (nComma >= 0)
                path.truncate(nComma);
            return QFileInfo::exists(QString::fromLocal8Bit(path));
        }
        // Other transports, and lists of several addresses, cannot be judged by one file. They
        // count as present, and ServiceRuns() finds out by connecting.
        return true;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/bus");
}
// Whether a secret service owns its name on the bus now. Asked without
// activation: a service started on demand could wait for an unlock prompt
// nobody answers.
bool ServiceRuns()
{
    GError* pError = nullptr;
    GDBusConnection* pBus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &pError);
    if (pError) {
        g_error_free(pError);
        return false;
    }
    // The bus itself answers NameHasOwner, so the secret service need not be running. The wait is
    // limited to 3000 ms.
    GVariant* pReply = g_dbus_connection_call_sync(
        pBus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, 3000, nullptr, &pError);
    g_object_unref(pBus);
    if (pError) {
        g_error_free(pError);
        return false;
    }
    gboolean bOwned = FALSE;
    g_variant_get(pReply, "(b)", &bOwned);
    g_variant_unref(pReply);
    return bOwned;
}
}  // namespace

bool QSecretStore::IsAvailable()
{
    int& nState = Availability();
    if (nState >= 0)
        return nState == 1;
    // Set before the checks, so that each early return below is remembered as a no. A service that
    // starts later goes unnoticed until ResetAvailability().
    nState = 0;
    if (!HaveSessionBus())
        return false;
    if (!ServiceRuns())
        return false;
    GError* pError = nullptr;
    // The collections must be loaded here, as secret_service_get_collections() gives null for a
    // service that has not loaded them.
    SecretService* pService = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &pError);
    if (pError) {
        g_error_free(pError);
        return false;
    }
    if (!pService)
        return false;
    // A service that has no collection to store in cannot remember anything.
    GList* pCollections = secret_service_get_collections(pService);
    nState = pCollections ? 1 : 0;
    // The list and a reference to each element belong to the caller, so both are released.
    g_list_free_full(pCollections, g_object_unref);
    g_object_unref(pService);
    return nState == 1;
}

void QSecretStore::ResetAvailability()
{
    Availability() = -1;
}

bool QSecretStore::Store(const QString& strServer, const QString& strUser, const QString& strPassword)
{
    if (!IsAvailable())
        return false;
    QByteArray server = strServer.toUtf8();
    QByteArray user = strUser.toUtf8();
    QByteArray password = strPassword.toUtf8();
    QByteArray label = "KVAClient " + user + "@" + server;
    GError* pError = nullptr;
    // The item is found again by its attributes, not by its label, and storing the same server and
    // user again updates it. The last nullptr ends the attribute list.
    gboolean bOk = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                              password.constData(), nullptr, &pError, "server",
                                              server.constData(), "user", user.constData(), nullptr);
    password.fill('\0');
    if (pError) {
        g_error_free(pError);
        return false;
    }
    return bOk;
}

QString QSecretStore::Lookup(const QString& strServer, const QString& strUser)
{
    if (!IsAvailable())
        return QString();
    QByteArray server = strServer.toUtf8();
    QByteArray user = strUser.toUtf8();
    GError* pError = nullptr;
    gchar* pszPassword = secret_password_lookup_sync(Schema(), nullptr, &pError, "server", server.constData(),
                                                     "user", user.constData(), nullptr);
    if (pError) {
        g_error_free(pError);
        return QString();
    }
    // Null without an error means that nothing matched. A failed call also ends in an empty text,
    // so the caller cannot tell the two apart.
    if (!pszPassword)
        return QString();
    QString strPassword = QString::fromUtf8(pszPassword);
    secret_password_free(pszPassword);
    return strPassword;
}

bool QSecretStore::Remove(const QString& strServer, const QString& strUser)
{
    if (!IsAvailable())
        return false;
    QByteArray server = strServer.toUtf8();
    QByteArray user = strUser.toUtf8();
    GError* pError = nullptr;
    // FALSE without an error means that no password was removed, so Remove() also returns false
    // for an unknown pair.
    gboolean bOk = secret_password_clear_sync(Schema(), nullptr, &pError, "server", server.constData(),
                                              "user", user.constData(), nullptr);
    if (pError) {
        g_error_free(pError);
        return false;
    }
    return bOk;
}

}  // namespace GXM
