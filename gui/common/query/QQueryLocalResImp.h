#pragma once

#include "client/media/LocalResRecords.h"
#include "gui/common/query/QQueryBaseImp.h"

#include <string>

namespace GXM {

class IPicAccessComponent;
class IRecordAccessComponent;

struct LocalResQueryCondition : QueryCondition {
    enum SubKind { kPictures = 0, kRecords = 1, kBoth = 2, kInvalid = 3 };
    static constexpr size_t kTextBytes = 1024;
    LocalResQueryCondition() : QueryCondition(kLocalRes) {}
    bool AsksNothing() const override { return nSubKind == kInvalid; }

    int nSubKind = kPictures;
    std::string strCatchReason;  // UTF-8, under kTextBytes; empty matches every reason
    std::string strRemark;       // UTF-8, under kTextBytes; empty matches every remark
};

// The local resource search: the client's own database of snapshots and
// recordings, read on the calling thread. The sets go to the condition's
// subscriber, and are kept for the panel until the next query.
class QQueryLocalResImp : public QQueryBaseImp {
    Q_OBJECT
public:
    // The longest reason or key word the database is asked for, in bytes.
    static constexpr size_t kRequestBytes = 255;

    explicit QQueryLocalResImp(QObject* pParent = nullptr) : QQueryBaseImp(pParent) {}

    void SetComponents(IPicAccessComponent* pPictures, IRecordAccessComponent* pRecords);
    // -1 for a null or other condition; else 0, also when a read failed
    // (the operator is told, the set stays as read).
    int Query(const QueryCondition* pCondition) override;

    const PicCaptureInfoSet& Pictures() const { return m_pictures; }
    const RecordInfoSet& Records() const { return m_records; }
    // How many of the last query's reads failed.
    int FailedReads() const { return m_nFailed; }

private:
    IPicAccessComponent* m_pPictures = nullptr;
    IRecordAccessComponent* m_pRecords = nullptr;
    PicCaptureInfoSet m_pictures;
    RecordInfoSet m_records;
    int m_nFailed = 0;
};

}  // namespace GXM
