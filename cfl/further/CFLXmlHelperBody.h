#pragma once

#include <cstdint>

#include "cfl/XmlHelper.h"
#include "net/HTTPCommon.h"

// The XmlHelper body of an answer: printed into the message body with
// Content-Type 1 (-1 when it does not fit), and parsed back from it (a body
// that does not parse reads as empty fields).
int32_t CFLPutXmlHelperBody(XmlHelper& xml, HTTPCommon& http);
void CFLParseXmlHelperBody(XmlHelper& xml, const HTTPCommon& http);
