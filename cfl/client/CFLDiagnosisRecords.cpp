/*
 * Ties the XML attributes of a video diagnosis result to the fields of its record. The tables
 * nest: the one for a single detection goes into a list over m_detections, and that list is a row
 * of the result's table, the only one visible outside.
 */
#include "cfl/client/CFLDiagnosisRecords.h"

namespace {

const CFLXmlAttr kVideoDetectionAttrs[] = {
    CFL_XML_ATTR(CFLVideoDetectionRecord, "type", m_szType),
    CFL_XML_ATTR(CFLVideoDetectionRecord, "state", m_nState),
    CFL_XML_ATTR(CFLVideoDetectionRecord, "value", m_nValue),
    CFL_XML_ATTR(CFLVideoDetectionRecord, "duration", m_nDuration),
};
// Within one file these constants are set up from top to bottom, so each table has to stand below
// the rows and lists it is made from.
const CFLXmlAttrTable kVideoDetectionTable = CFLMakeXmlAttrTable(kVideoDetectionAttrs);
const CFLXmlAttrList kVideoDetectionList =
    CFLMakeXmlAttrList<&CFLDiagnosisRecord::m_detections>("VideoDetection", kVideoDetectionTable);

// The last row, "count", is bound to the list of detections and not to a number field of the
// record.
const CFLXmlAttr kDiagnosisAttrs[] = {
    CFL_XML_ATTR(CFLDiagnosisRecord, "diagnosisID", m_nDiagnosisID),
    CFL_XML_ATTR(CFLDiagnosisRecord, "project", m_szProject),
    CFL_XML_ATTR(CFLDiagnosisRecord, "task", m_szTask),
    CFL_XML_ATTR(CFLDiagnosisRecord, "profile", m_szProfile),
    CFL_XML_ATTR(CFLDiagnosisRecord, "deviceID", m_szDeviceID),
    CFL_XML_ATTR(CFLDiagnosisRecord, "startTime", m_nStartTime),
    CFL_XML_ATTR(CFLDiagnosisRecord, "endTime", m_nEndTime),
    CFL_XML_ATTR(CFLDiagnosisRecord, "videoChannel", m_nVideoChannel),
    CFL_XML_ATTR(CFLDiagnosisRecord, "videoStreamType", m_nVideoStreamType),
    CFL_XML_ATTR_LIST("count", kVideoDetectionList),
};

}  // namespace

const CFLXmlAttrTable CFLDiagnosisAttrTable = CFLMakeXmlAttrTable(kDiagnosisAttrs);
