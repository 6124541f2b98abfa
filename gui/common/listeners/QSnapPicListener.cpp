#include "gui/common/listeners/QSnapPicListener.h"

namespace GXM {

QSnapPicListener::QSnapPicListener(QObject* pParent) : QObject(pParent)
{
    qRegisterMetaType<PicCapRetTempInfoPtr>("PicCapRetTempInfoPtr");
    qRegisterMetaType<PicAccess_Ret_e>("PicAccess_Ret_e");
    qRegisterMetaType<PicAccess_Ret_e>("GXM::PicAccess_Ret_e");
}

int QSnapPicListener::OnCaptureResult(int nSeq, const PicCaptureRecord* pRecord)
{
    if (pRecord == nullptr)
        return -1;
    PicCapRetTempInfoPtr carrier(new PicCapRetTempInfo);
    if (pRecord->nLength > 0 && pRecord->pPicture != nullptr && pRecord->pPicture[0] != 0) {
        carrier->nResult = pRecord->nResult;
        carrier->nPicType = pRecord->nPicType;
        carrier->nLength = pRecord->nLength;
        carrier->picture.assign(pRecord->pPicture, pRecord->pPicture + pRecord->nLength);
    }
    emit SgnCaptureResult(nSeq, carrier);
    return 0;
}

int QSnapPicListener::OnMultiCaptureResult(int nIndex, PicAccess_Ret_e eResult)
{
    emit SgnMultiCaptureResult(nIndex, eResult);
    return 0;
}

int QSnapPicListener::OnSavePicResult()
{
    emit SgnSavePicResult();
    return 0;
}

}  // namespace GXM
