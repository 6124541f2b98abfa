#pragma once

#include "gui/common/listeners/ListenerInterfaces.h"
#include "gui/common/listeners/PicCapRetTempInfo.h"

#include <QObject>
#include <QString>

namespace GXM {

// Turns the picture component's capture results into signals; each snapshot
// travels as a counted copy that outlives the component's record.
class QSnapPicListener : public QObject, public IPicAccessListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IPicAccessListener)
public:
    explicit QSnapPicListener(QObject* pParent = nullptr);

    int OnCaptureResult(int nSeq, const PicBufferInfo* pRecord) override;
    int OnMultiCaptureResult(int nIndex, PicAccess_Ret_e eResult) override;
    int OnSavePicResult() override;
    int OnPicSaved(int nSeq, int nIndex, const char* pszPath, int nLength) override;

signals:
    void SgnCaptureResult(int seq, PicCapRetTempInfoPtr pCapInfo);
    void SgnMultiCaptureResult(int nIndex, GXM::PicAccess_Ret_e rese);
    void SgnSavePicResult();
    // A picture of a series written to this file.
    void SgnPicSaved(QString strPath);
};

}  // namespace GXM
