#pragma once

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

namespace GXM {

class CQueryComponent;
class CQueryImp;
class IQuerySubsscriber;

// What a query panel hands its query implementation for one search. The
// panel fills it, calls the implementation and drops it when the call returns.
struct QueryCondition {
    enum Kind { kRecord = 1, kTag = 2, kAlarm = 3, kLocalRes = 4, kLock = 5 };
    explicit QueryCondition(Kind eKind) : nKind(eKind) {}
    virtual ~QueryCondition() = default;
    // A local-resource condition that asks for nothing ends the search unsent.
    virtual bool AsksNothing() const { return false; }

    std::vector<std::string> channelIds;
    int64_t nBegin = 0;  // seconds
    int64_t nEnd = 0;
    IQuerySubsscriber* pSubscriber = nullptr;
    Kind nKind;
};

struct RecordQueryCondition : QueryCondition {
    RecordQueryCondition() : QueryCondition(kRecord) {}
    int nSource = 2;  // 2 device storage, 3 centre storage
    int nRecordType = 0;
    int nStreamType = 1;
    std::vector<int32_t> recordTypes;
};

struct TagQueryCondition : QueryCondition {
    static constexpr size_t kNameBytes = 128;
    static constexpr size_t kTextBytes = 1024;
    TagQueryCondition() : QueryCondition(kTag) {}
    std::string strTagName;  // UTF-8, under kNameBytes
    int nSource = 1;
    std::string strText;  // UTF-8, under kTextBytes
    int nOwnerId = 0;
};

struct LockQueryCondition : QueryCondition {
    static constexpr size_t kReasonBytes = 1024;
    LockQueryCondition() : QueryCondition(kLock) {}
    int nOwnerId = 0;
    int nRecordSource = 1;  // 1 all, 2 device, 3 centre
    std::string strReason;  // UTF-8, under kReasonBytes
};

// One kind of query of a panel: turns a condition into the query core's
// requests and says whether the core took them. Results never come back
// here: the core tells the subscriber the condition names.
class QQueryBaseImp : public QObject {
    Q_OBJECT
public:
    explicit QQueryBaseImp(QObject* pParent = nullptr) : QObject(pParent) {}

    virtual int Query(const QueryCondition* pCondition) = 0;
    virtual int QueryTimeSlice(const QueryCondition* /*pCondition*/, int /*nSlices*/) { return 0; }
    // -1 for a null component, which unbinds the implementation.
    int SetQueryComponent(CQueryComponent* pComponent);
    CQueryComponent* QueryComponent() const { return m_pComponent; }
    // The value cut to fewer than nBytes bytes, at a character boundary.
    static std::string CutUtf8(const std::string& strValue, size_t nBytes);

protected:
    // The subscriber is told the core its query goes to, so that it is forgotten there when it goes.
    void Serve(IQuerySubsscriber* pSubscriber) const;
    // The condition as the kind the implementation reads, or null.
    template <class Condition>
    static const Condition* As(const QueryCondition* pCondition, QueryCondition::Kind eKind)
    {
        return pCondition != nullptr && pCondition->nKind == eKind ? static_cast<const Condition*>(pCondition)
                                                                   : nullptr;
    }
    // "yyyy-MM-dd hh:mm:ss" of the low 32 bits, as the core's text times are written.
    static std::string TimeText(int64_t nSeconds);

    // The component's core, or null: then nothing is sent.
    CQueryImp* Core() const;

    CQueryComponent* m_pComponent = nullptr;
};

}  // namespace GXM
