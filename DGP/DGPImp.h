#pragma once

#include <cstddef>
#include <string>

#include "DGP/DGPDep.h"
#include "DGP/DGPDevMgr.h"
#include "DGP/DGPXmlSource.h"
#include "wbl/sync/DMutex.h"

namespace DGP {

// The organisation document: two department trees, the devices and the lock
// every operation takes.
class DGPImp {
public:
    DGPImp();
    virtual ~DGPImp();
    DGPImp(const DGPImp&) = delete;
    DGPImp& operator=(const DGPImp&) = delete;

    // 0, or -102 when the text does not parse (nothing is changed then).
    // The buffer is parsed in place: into an empty document by the text
    // reader, merged into a document that has content through the XML
    // library's tree.
    int LoadBuffer(char* buffer, size_t length, int resetRootCode);
    // The same, always through the XML library's tree.
    int LoadBufferThroughTree(char* buffer, size_t length, int resetRootCode);
    int LoadFile(const char* path);
    // 0; -101 for no path; -102 when the file cannot be written.
    int SaveFile(const char* path);
    int SaveToString(std::string& text);
    void Clear();
    bool HasSecondTree();

    DGPDep& MainRoot() { return *m_mainRoot; }
    DGPDep& SecondRoot() { return *m_secondRoot; }

    wbl::DMutex m_mutex;
    CodeSet m_mainDevCodes;
    CodeSet m_secondDevCodes;
    wbl::DRefPtr<DGPDep> m_mainRoot;
    wbl::DRefPtr<DGPDep> m_secondRoot;
    DGPDevMgr m_devMgr;
    bool m_bHasSecondTree = false;

private:
    void Read(wbl::pugi::xml_node organization, int resetRootCode, bool fromBuffer);
    int ReadText(char* buffer, size_t length, int resetRootCode);
    void ReadOrganization(DGPElementSource& source, int resetRootCode);
    bool IsEmpty() const;
    int Build(std::string& text);
};

}  // namespace DGP
