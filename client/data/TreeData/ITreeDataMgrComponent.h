#pragma once

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

// The tree data manager as the log-in reaches it.
class ITreeDataMgrComponent {
public:
    virtual ~ITreeDataMgrComponent() = default;
    // -7001 for no entity, -7003 without a General facade.
    virtual int SetWSDK(RWSdk::IRWSDKEntity* entity) = 0;
    // Drops the tree, both node maps and the history records.
    virtual int ClearTreeData() = 0;
    // Asks for the user's favourites; negative on failure.
    virtual int GetFavFromSvr() = 0;
};

}  // namespace GXM
