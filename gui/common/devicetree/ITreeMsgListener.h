#pragma once

#include <memory>

#include "wbl/str/DStr.h"

namespace GXM {

class CTreeXmlDocument;

// What the tree message worker tells a tree. The worker calls these on its
// own thread: an implementation copies what it gets and hands it to its GUI
// thread, and never calls back into the worker from here.
class ITreeMsgListener {
public:
    virtual ~ITreeMsgListener() = default;
    virtual void OnReCreateTree(wbl::DStr /*strXml*/, wbl::DStr /*strSecondXml*/) {}
    // A tree that reads the organisation as a document takes it so, unprinted
    // (the second null when there is none); the others get the text.
    virtual bool TakesDocuments() const { return false; }
    virtual void OnReCreateTreeDocuments(std::shared_ptr<const CTreeXmlDocument> /*pFirst*/,
                                         std::shared_ptr<const CTreeXmlDocument> /*pSecond*/)
    {
    }
    virtual void OnGetGroupInfo(wbl::DStr /*strXml*/, wbl::DStr /*strSecondXml*/, bool /*bHasSecond*/) {}
    virtual void OnFavouriteXml(wbl::DStr /*strXml*/) {}
    virtual void OnHistoryXml(wbl::DStr /*strXml*/) {}
    virtual void OnDeviceNotify(int /*nChangeType*/, wbl::DStr /*strXml*/) {}
    virtual void OnDepartmentNotify(int /*nChangeType*/, wbl::DStr /*strXml*/) {}
    virtual void OnStatusNotify(int /*nLevel*/, wbl::DStr /*strXml*/) {}
    virtual void OnSecondGroupFlag(bool /*bHasSecond*/) {}
    virtual void OnAllStatusNotify(wbl::DStr /*strXml*/) {}
    virtual void OnShowDepWithoutDev(bool bShow) = 0;
    // The favourites could not be saved or imported; what they were stays.
    enum FavouriteError {
        kSaveRefused = 1,
        kSaveFailed = 2,
        kImportUnreadable = 3,
        kImportTooLarge = 4,
        // The platform's copy is cut, not XML or too large: the favourites shown stay.
        kLoadUnreadable = 5,
    };
    virtual void OnFavouriteError(int /*nError*/) {}
    // The history file could not be read: it is kept aside under this name
    // (empty when it could not be moved) and the history starts empty.
    virtual void OnHistoryError(wbl::DStr /*strKeptAs*/) {}
};

}  // namespace GXM
