/*
 * Turns capture reports into signals and copies each picture out of the component's record into a
 * counted carrier. The constructor registers the argument types, which Qt needs before it can
 * queue these signals.
 */
#include "gui/common/listeners/QSnapPicListener.h"

#include <algorithm>
#include <cstddef>

namespace GXM {

QSnapPicListener::QSnapPicListener(QObject* pParent) : QObject(pParent)
{
    qRegisterMetaType<PicCapRetTempInfoPtr>("PicCapRetTempInfoPtr");
    // Qt looks a queued argument up by the name spelled in the signature, so the enum is
    // registered both with and without its namespace.
    qRegisterMetaType<PicAccess_Ret_e>("PicAccess_Ret_e");
    qRegisterMetaType<PicAccess_Ret_e>("GXM::PicAccess_Ret_e");
}

int QSnapPicListener::OnCaptureResult(int nSeq, const PicBufferInfo* pRecord)
{
    if (pRecord == nullptr)
        return -1;
    PicCapRetTempInfoPtr carrier(new PicCapRetTempInfo);
    // The stated length, within the bytes the record holds.
    const size_t length = std::min(static_cast<size_t>(std::max(0, pRecord->nLength)), pRecord->data.size());
    // A stated length of 500 with 300 bytes held gives 300, and a negative one gives 0. With no
    // bytes, or a zero first byte, the carrier keeps its defaults and is still emitted.
    if (length > 0 && pRecord->data[0] != 0) {
        carrier->nResult = pRecord->nStatus;
        carrier->nPicType = pRecord->nFormat;
        carrier->nLength = static_cast<int32_t>(length);
        carrier->picture.assign(pRecord->data.begin(),
                                pRecord->data.begin() + static_cast<std::ptrdiff_t>(length));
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

int QSnapPicListener::OnPicSaved(int, int, const char* pszPath, int nLength)
{
    if (pszPath != nullptr && nLength > 0)
        emit SgnPicSaved(QString::fromUtf8(pszPath, nLength));
    return 0;
}

}  // namespace GXM
