#include "streamparser/CZRAVFile.h"

#include <new>

#include "streamparser/CZRAVStream.h"

CZRAVFile::CZRAVFile() : CFileParseBase(new (std::nothrow) CZRAVStream()) {}

IFileAnalzyer* MakeZRAVFile(int /*option*/)
{
    return new (std::nothrow) CZRAVFile();
}
