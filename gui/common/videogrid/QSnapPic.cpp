#include "gui/common/videogrid/QSnapPic.h"

#include "client/media/IRenderComponent.h"
#include "client/media/PicAccessTypes.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QNoDstDateTime.h"
#include "wbl/file/DWholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <vector>

namespace GXM {

QSnapPic::QSnapPic(QObject* pParent) : QObject(pParent), m_strPath(QAppPaths::PictureFolder()) {}

// The dialog is a window of its own, not a child.
QSnapPic::~QSnapPic()
{
    delete m_pDialog.data();
}

void QSnapPic::SetUploadPath(const QString& strPath)
{
    if (!strPath.isEmpty())
        m_strPath = strPath;
}

QString QSnapPic::SavedText(const QString& strFile)
{
    return tr("Snapshot saved to %1").arg(QDir::toNativeSeparators(strFile));
}

int QSnapPic::SetPicFormat(int nFormat)
{
    if (nFormat != kBmp && nFormat != kJpeg)
        return -1;
    m_nFormat = nFormat;
    return 0;
}

QString QSnapPic::FileFor(const QString& strFolder, const CapturePicInfo& info, const QDateTime& time,
                          int nFormat)
{
    const QString strExt = nFormat == kBmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    const QDateTime when = time.isValid() ? time : QNoDstDateTime::currentDateTime().toQDateTime();
    const QString strNames = info.strDeviceName.isEmpty() && info.strChannelName.isEmpty()
                                 ? info.strChannelId
                                 : info.strDeviceName + "_" + info.strChannelName;
    // The names come from the platform: they never leave the folder.
    const QString strBase = QString::fromStdString(
        SanitizeFileName((strNames + "_" + when.toString("yyyy_MM_dd_hh_mm_ss")).toStdString()));
    const QDir folder(strFolder);
    QString strFile = folder.filePath(strBase + strExt);
    // Two pictures in one second keep both.
    for (int n = 2; QFileInfo::exists(strFile) && n < 1000; ++n)
        strFile = folder.filePath(QString("%1_%2%3").arg(strBase).arg(n).arg(strExt));
    return strFile;
}

int QSnapPic::Fail(const CapturePicInfo& info, const QString& strReason)
{
    emit sgnPictureFailed(info.strChannelId, strReason);
    return -1;
}

QByteArray QSnapPic::Grab(const CapturePicInfo& info, int nPort)
{
    const QString strChannel = info.strChannelName.isEmpty() ? info.strChannelId : info.strChannelName;
    PlayerAX* pPlayer = m_pRender != nullptr ? m_pRender->GetPlayer(nPort) : nullptr;
    int w = 0;
    int h = 0;
    if (pPlayer == nullptr || m_pRender->GetPictureSize(nPort, &w, &h) != 0 || w <= 0 || h <= 0) {
        Fail(info, tr("No snapshot of %1: the video shows no picture yet. Try again when it plays.")
                       .arg(strChannel));
        return {};
    }
    // Neither format outgrows four bytes a pixel plus its headers.
    std::vector<uint8_t> buffer(size_t(w) * size_t(h) * 4 + 65536);
    unsigned nSize = 0;
    if (pPlayer->GetPic(buffer.data(), int(buffer.size()), &nSize,
                        m_nFormat == kBmp ? ZEP_PIC_BMP : ZEP_PIC_JPEG) != 0 ||
        nSize == 0 || nSize > buffer.size()) {
        Fail(info, tr("No snapshot of %1: the picture could not be taken.").arg(strChannel));
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), int(nSize));
}

int QSnapPic::Write(const CapturePicInfo& info, const QByteArray& picture, const QDateTime& time, int nFormat)
{
    QDir().mkpath(m_strPath);
    const QString strFile = FileFor(m_strPath, info, time, nFormat);
    if (wbl::DWholeFile::Write(QFile::encodeName(strFile).toStdString(), picture.constData(),
                               size_t(picture.size()), 0644) != 0)
        return Fail(info, tr("The snapshot of %1 was not saved: the folder %2 cannot be written. Check the "
                             "folder and its permissions.")
                              .arg(info.strChannelName.isEmpty() ? info.strChannelId : info.strChannelName,
                                   QDir::toNativeSeparators(m_strPath)));
    m_strLastFile = strFile;
    emit sgnPictureSaved(strFile);
    return 0;
}

int QSnapPic::SaveNow(const CapturePicInfo& info, int nPort)
{
    const QByteArray picture = Grab(info, nPort);
    return picture.isEmpty() ? -1 : Write(info, picture, QDateTime(), m_nFormat);
}

int QSnapPic::SavePicInfo(const CapturePicInfo& info, int nPort)
{
    const QByteArray picture = Grab(info, nPort);
    if (picture.isEmpty())
        return -1;
    if (!m_bShowDialog)
        return Write(info, picture, QDateTime(), m_nFormat);
    if (m_pDialog == nullptr) {
        m_pDialog = new QSnapPicCtrl();
        m_pDialog->setWindowFlags(m_pDialog->windowFlags() | Qt::Dialog);
        m_pDialog->SetUploadBtnVisible(false);
        // Direct: the picture is written before Save resets the dialog.
        connect(m_pDialog.data(), &QSnapPicCtrl::sgnSavePicInfo, this, &QSnapPic::OnSavePicInfo,
                Qt::DirectConnection);
    }
    // A newer capture replaces one still shown.
    if (m_pDialog->SetPicInfo(picture, m_nFormat, m_strOperator, info) != 0)
        return Fail(info, tr("No snapshot of %1: the picture could not be taken.").arg(info.strChannelName));
    m_pDialog->show();
    m_pDialog->raise();
    m_pDialog->activateWindow();
    return 0;
}

void QSnapPic::OnSavePicInfo(const SnapPicture* pPicture, const QString& strReason, const QString& strRemark)
{
    if (pPicture == nullptr || m_pDialog == nullptr || pPicture->data.isEmpty())
        return;
    m_strLastReason = strReason;
    m_strLastRemark = strRemark;
    Write(m_pDialog->Channel(), pPicture->data, pPicture->time, pPicture->nFormat);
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
    if (m_bSeriesBusy)
        return Fail(info, tr("Be multisnaping ,please wait!"));
    // Busy also when the first picture fails: the operator waits out the series' time.
    m_bSeriesBusy = true;
    const int nSeries = ++m_nSeries;
    QPointer<QSnapPic> self(this);
    auto finish = [self, nSeries] {
        if (self && self->m_nSeries == nSeries)
            self->m_bSeriesBusy = false;
    };
    QTimer::singleShot(kSeriesBusyMs, this, finish);
    // A series is never shown: every picture goes straight to its file.
    if (SaveNow(info, nPort) != 0)
        return -1;
    if (m_nSeriesCount <= 1)
        finish();
    for (int i = 1; i < m_nSeriesCount; ++i) {
        const bool bLast = i == m_nSeriesCount - 1;
        QTimer::singleShot(i * m_nSeriesIntervalMs, this, [self, info, nPort, bLast, finish] {
            if (!self)
                return;
            self->SaveNow(info, nPort);
            if (bLast)
                finish();
        });
    }
    return 0;
}

}  // namespace GXM
