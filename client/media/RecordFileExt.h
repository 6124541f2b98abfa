#pragma once

#include <string>

namespace GXM {

// Record file types: 1 ".zav" own stream, 2 ".hav", 3 ".ts", 4 ".bav".
// True when out got the type's extension in place of a different one.
bool ChangeRecordFileExt(int type, const std::string& name, std::string& out);
// The record file type of a local file by its extension; 1 when unknown.
int GetRecordFileType(const char* name);
// The record file type (and the player's provider type) of a stream whose
// frames carry kind (the parser's carried kind: 1 HB, 2 BAV, 3 transport
// stream, else the own stream).
int RecordFileTypeOfKind(int kind);

}  // namespace GXM
