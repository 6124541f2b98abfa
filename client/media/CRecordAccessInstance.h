#pragma once

namespace GXM {

class IRecordAccessComponent;

// Holds the process's one record access component and its database handler.
class CRecordAccessInstance {
public:
    static IRecordAccessComponent* CreateRecordAccessInstance();
    // Deletes the component, then the handler.
    static void DestroyRecordAccessInstance();
};

}  // namespace GXM
