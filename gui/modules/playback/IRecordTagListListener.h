#pragma once

#include "client/media/QueryTypes.h"

#include <QMetaType>

#include <functional>

namespace GXM {

// What a tag list tells its owner: play from a tag, a tag deleted or changed.
// Each returns 0 when handled.
class IRecordTagListListener {
public:
    virtual ~IRecordTagListListener() = default;
    virtual int OnPlayTag(RecordTagItem tag, int nStreamType) = 0;
    virtual int OnDelTag(RecordTagItem tag) = 0;
    virtual int OnModifyTag(RecordTagItem tag) = 0;
};

// The playback page as the tag dialog reaches it in add mode: a tag template
// of the selected window, and the new tag shown on that window.
class ITagDlgOwner {
public:
    virtual ~ITagDlgOwner() = default;
    // 0 with the channel, record time, source and url filled in; negative when nothing plays.
    virtual int GetCurTagInfo(RecordTagItem* pTag) = 0;
    virtual int AddTagToWnd(RecordTagItem tag) = 0;
};

// Both faces over callbacks, for an owner that keeps its tag work in functions.
class CTagListCalls : public IRecordTagListListener, public ITagDlgOwner {
public:
    std::function<int(RecordTagItem*)> getCurTagInfo;
    std::function<int(RecordTagItem)> addTagToWnd;
    std::function<int(RecordTagItem, int)> playTag;
    std::function<int(RecordTagItem)> delTag;
    std::function<int(RecordTagItem)> modifyTag;

    int OnPlayTag(RecordTagItem tag, int nStreamType) override
    {
        return playTag ? playTag(tag, nStreamType) : -1;
    }
    int OnDelTag(RecordTagItem tag) override { return delTag ? delTag(tag) : 0; }
    int OnModifyTag(RecordTagItem tag) override { return modifyTag ? modifyTag(tag) : 0; }
    int GetCurTagInfo(RecordTagItem* pTag) override { return getCurTagInfo ? getCurTagInfo(pTag) : -1; }
    int AddTagToWnd(RecordTagItem tag) override { return addTagToWnd ? addTagToWnd(tag) : -1; }
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::RecordTagItem)
