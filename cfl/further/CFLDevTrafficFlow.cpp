#include "cfl/further/CFLDevTrafficFlow.h"

#include <string>

#include "cfl/further/CFLFurtherXml.h"

namespace {

// The attributes of a lane in document order: integer, 64-bit or float.
struct LaneAttribute {
    const char* name;
    int64_t TrafficLaneFlowRecord::*wide;
    int32_t TrafficLaneFlowRecord::*number;
    float TrafficLaneFlowRecord::*real;
};

using Lane = TrafficLaneFlowRecord;

const LaneAttribute kLaneAttributes[] = {
    {"DateTime", &Lane::nDateTime, nullptr, nullptr},
    {"DetectorID", nullptr, &Lane::nDetectorID, nullptr},
    {"Volume", nullptr, &Lane::nVolume, nullptr},
    {"FlowRate", nullptr, &Lane::nFlowRate, nullptr},
    {"AverageSpeed", nullptr, nullptr, &Lane::fAverageSpeed},
    {"TimeOccupancy", nullptr, nullptr, &Lane::fTimeOccupancy},
    {"TimeHeadway", nullptr, nullptr, &Lane::fTimeHeadway},
    {"Length", nullptr, nullptr, &Lane::fLength},
    {"BackOfQueue", nullptr, nullptr, &Lane::fBackOfQueue},
    {"TravelTime", nullptr, nullptr, &Lane::fTravelTime},
    {"Delay", nullptr, nullptr, &Lane::fDelay},
    {"MotoVehicles", nullptr, &Lane::nMotoVehicles, nullptr},
    {"SmallVehicles", nullptr, &Lane::nSmallVehicles, nullptr},
    {"MediumVehicles", nullptr, &Lane::nMediumVehicles, nullptr},
    {"LargeVehicles", nullptr, &Lane::nLargeVehicles, nullptr},
    {"LongVehicles", nullptr, &Lane::nLongVehicles, nullptr},
    {"State", nullptr, &Lane::nState, nullptr},
    {"Flow", nullptr, &Lane::nFlow, nullptr},
    {"Period", nullptr, &Lane::nPeriod, nullptr},
    {"DrivingDir", nullptr, &Lane::nDrivingDir, nullptr},
    {"Direction", nullptr, &Lane::nDirection, nullptr},
    {"PeriodBySeconds", nullptr, &Lane::nPeriodBySeconds, nullptr},
    {"SpaceOccupyRatio", nullptr, nullptr, &Lane::fSpaceOccupyRatio},
    {"SpaceHeadway", nullptr, nullptr, &Lane::fSpaceHeadway},
};

}  // namespace

int32_t CFLDevTrafficFlowRequest::UsedLanes() const
{
    if (m_nTrafficLaneNum < 0)
        return 0;
    return m_nTrafficLaneNum > kMaxLanes ? kMaxLanes : m_nTrafficLaneNum;
}

int32_t CFLDevTrafficFlowRequest::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    wbl::pugi::xml_node root = doc.append_child("DevTrafficFlow");
    root.append_child("channelId").text().set(m_szChannelId);
    root.append_child("direct").text().set(m_szDirect);
    root.append_child("trafficLaneNum").text().set(m_nTrafficLaneNum);
    for (int32_t i = 0; i < UsedLanes(); ++i) {
        wbl::pugi::xml_node state = root.append_child("flowState");
        if (!state)
            return -1;
        for (const LaneAttribute& a : kLaneAttributes) {
            wbl::pugi::xml_attribute attribute = state.append_attribute(a.name);
            if (a.wide)
                attribute = static_cast<long long>(m_lanes[i].*a.wide);
            else if (a.number)
                attribute = m_lanes[i].*a.number;
            else
                attribute = static_cast<double>(m_lanes[i].*a.real);
        }
    }
    std::string text = CFLPrintOwnRootDocument(doc);
    if (text.size() >= sizeof(m_body))
        return -1;
    text.copy(m_body, text.size());
    m_body[text.size()] = '\0';
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentLength = m_nBodyLength;
    return SerializeMessage();
}

int32_t CFLDevTrafficFlowRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    wbl::pugi::xml_document doc;
    if (!doc.load_buffer(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0)))
        return -1;
    wbl::pugi::xml_node root = doc.child("DevTrafficFlow");
    wbl::pugi::xml_node channel = root.child("channelId");
    wbl::pugi::xml_node direct = root.child("direct");
    wbl::pugi::xml_node lanes = root.child("trafficLaneNum");
    if (!root || !channel || !direct || !lanes)
        return -1;
    CFLCopyXmlText(m_szChannelId, channel.text().as_string());
    CFLCopyXmlText(m_szDirect, direct.text().as_string());
    m_nTrafficLaneNum = lanes.text().as_int(0);
    int32_t i = 0;
    for (wbl::pugi::xml_node state = root.child("flowState"); state && i < kMaxLanes;
         state = state.next_sibling("flowState"), ++i) {
        for (const LaneAttribute& a : kLaneAttributes) {
            wbl::pugi::xml_attribute attribute = state.attribute(a.name);
            if (!attribute)
                continue;
            if (a.wide)
                m_lanes[i].*a.wide = attribute.as_llong(0);
            else if (a.number)
                m_lanes[i].*a.number = attribute.as_int(0);
            else
                m_lanes[i].*a.real = attribute.as_float(0);
        }
    }
    return result;
}

const CFLPacketDescriptor CFLDevTrafficFlowDescriptor =
    CFLDescribe<CFLDevTrafficFlowRequest, CFLDevTrafficFlowResponse>();
