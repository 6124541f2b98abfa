#pragma once

#include "client/media/IQuerySubsscriber.h"
#include "client/media/QueryTypes.h"

#include <QObject>

#include <memory>

namespace GXM {

using PopupRecordSetPtr = std::shared_ptr<const QueryRecFileSet_t>;

// The record query's file results on the GUI thread: the query calls from its
// own thread and frees its set when the call returns, so each call copies.
class QPopupQuerySubscriber : public QObject, public IQuerySubsscriber {
    Q_OBJECT
public:
    explicit QPopupQuerySubscriber(QObject* pParent = nullptr);

    void OnQueryInfoNotify(const QueryRecFileSet_t* pSet) override;

signals:
    void SgnQueryInfoNotify(GXM::PopupRecordSetPtr pSet);
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::PopupRecordSetPtr)
