#pragma once

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

namespace TreeDataResult {
// A required argument or object is missing.
constexpr int kMissing = -7001;
// The facade, tree or document a save needs is not there, or the save failed.
constexpr int kBadState = -7002;
// The General facade cannot be obtained.
constexpr int kNoFacade = -7003;
// The node named is not registered in the tree.
constexpr int kNotFound = -7004;
// GetNodeItem of a node the manager did not register.
constexpr int kUnregistered = 7;
}  // namespace TreeDataResult

// The tree data manager as the log-in reaches it.
class ITreeDataMgrComponent {
public:
    virtual ~ITreeDataMgrComponent() = default;
    // TreeDataResult::kMissing for no entity, TreeDataResult::kNoFacade without a General facade.
    virtual int SetWSDK(RWSdk::IRWSDKEntity* entity) = 0;
    // Drops the tree, both node maps and the history records.
    virtual int ClearTreeData() = 0;
    // Asks for the user's favourites; negative on failure.
    virtual int GetFavFromSvr() = 0;
};

}  // namespace GXM
