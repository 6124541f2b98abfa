#pragma once
// FLV files: the FLV stream parser run over the file; a frame read back is rebuilt from its tag.

#include <vector>

#include "streamparser/CFileParseBase.h"

class CFLVFile : public CFileParseBase {
public:
    CFLVFile();
    int ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record) override;

private:
    std::vector<uint8_t> m_output;
    std::vector<uint8_t> m_read;
};

IFileAnalzyer* MakeFLVFile(int option);
