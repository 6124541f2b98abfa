#pragma once

#include <QStringList>

#include <functional>

namespace GXM {

class QKVAClientApp;

// Runs the shell until a session ends without a restart request. A restart
// (switch user, a changed password, a removed user) releases the session,
// which logs out of the CMS, and starts the next one in this process without
// the log-in values: its log-in dialog offers the saved servers, and whoever
// started the program keeps waiting for it. onSession sees each session's
// application object before its start-up. Returns the last session's exit
// code; 0 when another instance runs.
int RunClientSessions(const QStringList& args, const std::function<void(QKVAClientApp&)>& onSession);

}  // namespace GXM
