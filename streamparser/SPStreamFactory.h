#pragma once
// Stream parsers chosen by the stream type given at creation, without recognition.

class IStreamAnalzyer;

bool SPIsDirectStreamType(int streamType);
// The parser of a direct stream type (null when memory fails or the type has none).
IStreamAnalzyer* SPMakeStreamParser(int streamType, int bufferSize);
