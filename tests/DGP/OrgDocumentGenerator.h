/*
 * Builds organisation documents as text for the large parser tests. GenerateOrganisation writes
 * the department tree first and the full device records after it, and GenerateChange gives a small
 * notice to merge into that result. Names, addresses and states are computed from the running
 * numbers, so a test can work out the expected values of any device or channel.
 */
#pragma once

#include <cstdio>
#include <string>

namespace dgptest {

// An organisation of departments under the root, each listing its devices;
// every device has one encoder unit of channelsPerDevice cameras.
inline std::string GenerateOrganisation(int departments, int devices, int channelsPerDevice)
{
    std::string text;
    // An estimate of 330 bytes per channel, which spares most of the reallocations while the text
    // grows; a wrong estimate costs time only.
    text.reserve(static_cast<size_t>(devices) * channelsPerDevice * 330);
    text +=
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization>\n<Department coding=\"001\" "
        "name=\"root\">\n";
    // snprintf cuts a line that does not fit, which would leave broken XML, so longer elements
    // need a larger buffer.
    char line[512];
    // Whole-number division: departments must not be 0, and with 10 devices over 3 departments the
    // tenth would be listed under none of them.
    int perDep = devices / departments;
    for (int d = 0; d < departments; ++d) {
        snprintf(line, sizeof line, "<Department coding=\"001%03d\" name=\"Department %d\" depsort=\"%d\">\n",
                 d + 1, d, d);
        text += line;
        for (int i = d * perDep; i < (d + 1) * perDep; ++i) {
            snprintf(line, sizeof line, "<Device id=\"DEV%06d\"/>\n", i);
            text += line;
        }
        text += "</Department>\n";
    }
    text += "</Department>\n<Devices MaxDevID=\"5000\">\n";
    for (int i = 0; i < devices; ++i) {
        // The number is spread over three bytes of the address, so device 300 gets 10.0.1.44.
        // Every third device, starting with 0, has status 2 and the others 1.
        snprintf(
            line, sizeof line,
            "<Device id=\"DEV%06d\" type=\"65541\" name=\"Encoder %d\" manufacturer=\"1\" ip=\"10.%d.%d.%d\" "
            "port=\"37777\" user=\"admin\" status=\"%d\" rights=\"111\">\n"
            "<UnitNodes type=\"1\" index=\"0\" channelnum=\"%d\" subType=\"0\">\n",
            i, i, i / 65536, (i / 256) % 256, i % 256, i % 3 ? 1 : 2, channelsPerDevice);
        text += line;
        for (int c = 0; c < channelsPerDevice; ++c) {
            // Camera types run 1, 2, 3, 4 and start again, so channel 49 has type 2.
            snprintf(
                line, sizeof line,
                "<Channel id=\"DEV%06d$1$0$%d\" name=\"Camera %d-%d\" channelType=\"1\" status=\"%d\" "
                "rights=\"1011\" cameraType=\"%d\" CtrlId=\"%d\" latitude=\"30.%06d\" longitude=\"120.%06d\" "
                "channelSN=\"SN%06d%03d\"/>\n",
                i, c, i, c, c % 2, 1 + c % 4, c, i, c, i, c);
            text += line;
        }
        text += "</UnitNodes>\n</Device>\n";
    }
    text += "</Devices>\n</Organization>\n";
    return text;
}

// A change notice: one department renamed, one device more under it, and a
// changed channel of the first device.
inline std::string GenerateChange()
{
    // The unit elements carry no index, and the channel ids place them in unit 0. The changed
    // channel names no rights, so a test can see whether the old ones survive the merge.
    return "<Organization><Department coding=\"001001\" name=\"Renamed\"><Device id=\"NEW1\"/></Department>"
           "<Devices><Device id=\"NEW1\" name=\"added\" status=\"1\"><UnitNodes type=\"1\">"
           "<Channel id=\"NEW1$1$0$0\" channelType=\"1\" name=\"new camera\"/></UnitNodes></Device>"
           "<Device id=\"DEV000000\"><UnitNodes type=\"1\"><Channel id=\"DEV000000$1$0$0\" channelType=\"1\" "
           "name=\"changed\"/></UnitNodes></Device></Devices></Organization>";
}

}  // namespace dgptest
