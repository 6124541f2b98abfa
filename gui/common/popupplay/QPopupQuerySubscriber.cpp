/*
 * Hands each record set of the query on as a signal carrying a shared copy.
 */
#include "gui/common/popupplay/QPopupQuerySubscriber.h"

namespace GXM {

QPopupQuerySubscriber::QPopupQuerySubscriber(QObject* pParent) : QObject(pParent)
{
    // A queued connection can carry the pointer only when its type is registered under this name.
    qRegisterMetaType<PopupRecordSetPtr>("GXM::PopupRecordSetPtr");
}

void QPopupQuerySubscriber::OnQueryInfoNotify(const QueryRecFileSet_t* pSet)
{
    if (pSet == nullptr)
        return;
    emit SgnQueryInfoNotify(std::make_shared<const QueryRecFileSet_t>(*pSet));
}

}  // namespace GXM
