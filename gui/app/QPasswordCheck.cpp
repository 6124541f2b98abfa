/*
 * Fetches the current log-in's password, compares it with the typed text byte by byte, and
 * overwrites its working copies before returning.
 */
#include "gui/app/QPasswordCheck.h"

#include <cstring>

#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"

namespace GXM {

bool MatchesLoginPassword(IClientInitComponent* pComponent, const QString& strTyped, int* pUserId)
{
    if (!pComponent)
        return false;
    ClientInfo info;
    InitClientInfo(info);
    if (pComponent->GetClientInfo(&info) != 0) {
        std::memset(info.m_szPassword, 0, sizeof info.m_szPassword);
        return false;
    }
    QByteArray typed = strTyped.toUtf8();
    // strnlen stops at the buffer's end, so a password that fills it without a terminator is still
    // measured.
    const size_t nStored = strnlen(info.m_szPassword, sizeof info.m_szPassword);
    unsigned char diff = typed.size() == int(nStored) ? 0 : 1;
    // Covers the whole buffer and gathers differences in diff, so the number of rounds does not
    // depend on where the first mismatch lies.
    for (size_t i = 0; i < sizeof info.m_szPassword; ++i) {
        const unsigned char a = i < size_t(typed.size()) ? static_cast<unsigned char>(typed[int(i)]) : 0;
        diff |= static_cast<unsigned char>(a ^ static_cast<unsigned char>(info.m_szPassword[i]));
    }
    if (typed.size() > int(sizeof info.m_szPassword))
        diff |= 1;
    // The id is written on a mismatch too; only the early returns leave it untouched.
    if (pUserId)
        *pUserId = info.m_nUserId;
    typed.fill('\0');
    std::memset(info.m_szPassword, 0, sizeof info.m_szPassword);
    return diff == 0;
}

}  // namespace GXM
