/*
 * Installs one handler on the simulated device server that answers option requests from an
 * organisation lookup. The option name picks the path: the two device options look the device up
 * and fill a reply, or give 404 when the id is empty, no lookup was supplied or the device is not
 * held, while other names get a plain 200. Both device replies share the name, id and serial
 * number and then differ by option.
 */
#include "platformsim/DeviceServerInfo.h"

#include <ctime>

#include "cfl/further/CFLOption.h"
#include "platformsim/ServerRoleSim.h"

namespace platformsim {

namespace {

std::string Attr(const std::map<std::string, std::string>& attrs, const char* name, const char* fallback = "")
{
    // An attribute that is present but empty counts as missing, so the fallback covers both cases.
    auto it = attrs.find(name);
    return it == attrs.end() || it->second.empty() ? fallback : it->second;
}

std::string Now()
{
    char text[32] = {};
    const time_t now = time(nullptr);
    struct tm parts {};
    localtime_r(&now, &parts);
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

}  // namespace

void InstallDeviceInfo(ServerRoleSim& dms, DeviceLookup lookup)
{
    // The lookup is copied into the handler, which outlives this call, so whatever it refers to
    // must live as long as the handler stays installed.
    dms.SetHandler(CFLOptionRequest::kOperation, [lookup](CFLMessage* request) -> CFLMessageResponse* {
        auto* ask = dynamic_cast<CFLOptionRequest*>(request);
        const std::string name = ask ? ask->GetOptionName() : std::string();
        // A request of another type leaves the name empty and returns here, so ask is not null in
        // the code below.
        if (name != "DeviceInfo" && name != "DeviceStatusInfo")
            return CFLMessage::CreateResponseFor(request, 200, "OK");
        const std::string device = ask->GetParam("DevId");
        std::map<std::string, std::string> attrs;
        std::map<int, int> channels;
        if (device.empty() || !lookup || !lookup(device, attrs, channels))
            return CFLMessage::CreateResponseFor(request, 404, "Not Found");
        CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* reply = dynamic_cast<CFLOptionResponse*>(answer);
        if (!reply)
            return answer;
        reply->SetOptionName(name);
        reply->SetParam("DevId", device);
        // The answer carries the request's serial number back.
        reply->SetParam("SN", ask->GetParam("SN"));
        const bool online = Attr(attrs, "status", "0") != "0";
        if (name == "DeviceInfo") {
            reply->SetParam("DevType", Attr(attrs, "type"));
            reply->SetParam("Manu", Attr(attrs, "manufacturer", "sim"));
            reply->SetParam("Model", Attr(attrs, "model", "SIM-1"));
            reply->SetParam("Firmware", "V2.1.0 build 2026");
            // Indexing the map adds a zero for a unit type the device lacks, so its count is
            // reported as 0.
            reply->SetParam("MaxCamera", std::to_string(channels[1]));
            reply->SetParam("MaxAlarm", std::to_string(channels[3] + channels[4]));
            reply->SetParam("DiskNum", "2");
            reply->SetParam("DiskTotal", "4000");
            reply->SetParam("DiskUsed", "1250");
            reply->SetParam("DiskRemained", "2750");
        } else {
            reply->SetParam("Online", online ? "ONLINE" : "OFFLINE ");
            reply->SetParam("Status", "OK");
            reply->SetParam("Encode", online ? "ON" : "OFF ");
            reply->SetParam("Record", "OFF ");
            reply->SetParam("DeviceTime", Now());
            reply->SetParam("AlarmNum", "0");
        }
        return answer;
    });
}

}  // namespace platformsim
