#pragma once

#include <string>

#include "sipua/SipOsip.h"

namespace sipua {

// Builds the SIP messages of the stack. Every operation returns 0 and hands
// the new message to out, or a negative value (out stays null).
class SipMessageFactory {
public:
    // A random token for tags, branches and Call-IDs.
    static std::string RandomToken();

    // A request outside any dialog: request URI from to (without its
    // parameters), To and From as given (From gets a new tag unless it has
    // one), a new Call-ID, CSeq 1, one Via, Max-Forwards 70, the route when
    // given and not empty, and the User-Agent when not empty.
    static int BuildRequest(osip_message_t** out, const char* method, const char* to, const char* from,
                            const char* route, const std::string& localIp, int localPort,
                            const std::string& userAgent);
    // A request inside dialog d, with the dialog's next local CSeq.
    static int BuildInDialog(osip_message_t** out, osip_dialog_t* d, const char* method,
                             const std::string& localIp, int localPort, const std::string& userAgent);
    // The ACK of a 2xx to invite inside dialog d.
    static int BuildAck(osip_message_t** out, osip_dialog_t* d, osip_message_t* invite,
                        const std::string& localIp, int localPort);
    // The CANCEL of invite.
    static int BuildCancel(osip_message_t** out, osip_message_t* invite);
    // An answer to request with status; toTag is put on To when To has no
    // tag yet and toTag is not empty.
    static int BuildResponse(osip_message_t** out, int status, osip_message_t* request,
                             const std::string& toTag, const std::string& userAgent);

    // Where a request goes: the first Route when there is one, else the
    // request URI. false when neither names a host.
    static bool NextHop(osip_message_t* request, std::string& host, int& port);
    // The message as text (empty when it cannot be written).
    static std::string ToText(osip_message_t* msg);
    // The "tag" parameter of From (empty when none).
    static std::string FromTag(osip_message_t* msg);
    static std::string ToTag(osip_message_t* msg);
    static std::string CallIdText(osip_message_t* msg);
    static std::string TopBranch(osip_message_t* msg);
};

}  // namespace sipua
