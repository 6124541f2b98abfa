#include "gui/common/videogrid/QSnapPic.h"

#include "client/media/IRenderComponent.h"
#include "client/media/PicAccessTypes.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QNoDstDateTime.h"

#include <QDir>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <vector>

namespace GXM {

QSnapPic::QSnapPic(QObject* pParent) : QObject(pParent), m_strPath(QAppPaths::PictureFolder()) {}

void QSnapPic::SetUploadPath(const QString& strPath)
{
    if (!strPath.isEmpty())
        m_strPath = strPath;
}

int QSnapPic::SavePicInfo(const CapturePicInfo& info, int nPort)
{
    PlayerAX* pPlayer = m_pRender != nullptr ? m_pRender->GetPlayer(nPort) : nullptr;
    int w = 0;
    int h = 0;
    if (pPlayer == nullptr || m_pRender->GetPictureSize(nPort, &w, &h) != 0 || w <= 0 || h <= 0) {
        emit sgnPictureFailed(info.strChannelId);
        return -1;
    }
    // A JPEG never outgrows the raw picture plus its headers.
    std::vector<uint8_t> buffer(size_t(w) * size_t(h) * 3 + 65536);
    unsigned nSize = 0;
    if (pPlayer->GetPic(buffer.data(), int(buffer.size()), &nSize, ZEP_PIC_JPEG) != 0 || nSize == 0 ||
        nSize > buffer.size()) {
        emit sgnPictureFailed(info.strChannelId);
        return -1;
    }
    // Channel ids and names come from the platform: they never leave the folder.
    const std::string strName = SanitizeFileName(
        (info.strChannelId + "_" + QNoDstDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz"))
            .toStdString());
    QDir().mkpath(m_strPath);
    const QString strFile = QDir(m_strPath).filePath(QString::fromStdString(strName) + ".jpg");
    QSaveFile file(strFile);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(buffer.data()), nSize) != nSize || !file.commit()) {
        emit sgnPictureFailed(info.strChannelId);
        return -1;
    }
    m_strLastFile = strFile;
    emit sgnPictureSaved(strFile);
    return 0;
}

void QSnapPic::SetSeries(int nCount, int nIntervalMs)
{
    if (nCount >= 1)
        m_nSeriesCount = nCount;
    if (nIntervalMs >= 1)
        m_nSeriesIntervalMs = nIntervalMs;
}

int QSnapPic::SaveSeries(const CapturePicInfo& info, int nPort)
{
    if (SavePicInfo(info, nPort) != 0)
        return -1;
    QPointer<QSnapPic> self(this);
    for (int i = 1; i < m_nSeriesCount; ++i) {
        QTimer::singleShot(i * m_nSeriesIntervalMs, this, [self, info, nPort] {
            if (self)
                self->SavePicInfo(info, nPort);
        });
    }
    return 0;
}

}  // namespace GXM
