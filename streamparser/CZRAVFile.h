#pragma once
// ZRAV files: the ZRAV stream parser run over the file.

#include "streamparser/CFileParseBase.h"

class CZRAVFile : public CFileParseBase {
public:
    CZRAVFile();
};

IFileAnalzyer* MakeZRAVFile(int option);
