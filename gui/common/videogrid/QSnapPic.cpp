/*
 * Turns captures from a render's ports into picture files, database rows and, on request, FTP
 * uploads. A single capture is stored with its channel under the sequence number the picture
 * component returns; the queued result looks the channel up again and is either saved at once or
 * shown in the dialog, whose Save comes back here. A series has a path of its own, kept to one at
 * a time by a busy flag and a timer. Outcomes leave through the saved, failed and notify signals.
 * Results of the component and the SDK are queued, so their slots run on this object's thread. A
 * picture component has to be set before a capture.
 */
#include "gui/common/videogrid/QSnapPic.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CDBHandler.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/IPicAccessComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/listeners/QSnapPicListener.h"
#include "gui/common/snapshot/QUploadPicDlg.h"
#include "wbl/doc/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace GXM {

namespace {

// UTF-8 of at most nMax bytes, never ending inside a character.
std::string Utf8Cut(const QString& strText, size_t nMax)
{
    std::string text = strText.toUtf8().toStdString();
    if (text.size() <= nMax)
        return text;
    // text[n] is the first byte dropped. While it is a continuation byte (10xxxxxx) the cut lies
    // inside a character and moves back. A two-byte character cut at 1 has such a byte at index 1,
    // so n goes to 0 and the whole character is left out.
    size_t n = nMax;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    text.resize(n);
    return text;
}

}  // namespace

QSnapPic::QSnapPic(QObject* pParent) : QObject(pParent), m_strPath(QAppPaths::PictureFolder())
{
    // The texts this object emits are also shown by itself; others may connect to the same signal.
    connect(this, &QSnapPic::sgnShowNotifyText, this, &QSnapPic::OnShowSaveResult);
}

// The dialog is a window of its own, not a child; the component goes quiet
// before the listener it calls is deleted with the service.
QSnapPic::~QSnapPic()
{
    Release();
    delete m_pDialog.data();
}

// Makes a component the one in use and hands it the settings kept here, so folder and series
// values set earlier survive a change of component. A null pointer is refused and the current
// component stays.
int QSnapPic::SetPicAccessComponent(IPicAccessComponent* pPictures)
{
    if (pPictures == nullptr)
        return -1;
    m_pPictures = pPictures;
    // The listener is made once and serves later components too, so its signals are connected a
    // single time and a result is not handled twice.
    if (m_pListener == nullptr) {
        m_pListener = new QSnapPicListener(this);
        // Queued, so a result that arrives while SavePicInfo is still inside CaptureSingle is
        // handled only after the sequence number has been stored.
        connect(m_pListener, &QSnapPicListener::SgnCaptureResult, this, &QSnapPic::OnCaptureResult,
                Qt::QueuedConnection);
        connect(m_pListener, &QSnapPicListener::SgnMultiCaptureResult, this, &QSnapPic::OnMultiCaptureResult,
                Qt::QueuedConnection);
        connect(m_pListener, &QSnapPicListener::SgnPicSaved, this, &QSnapPic::sgnPictureSaved,
                Qt::QueuedConnection);
    }
    m_pPictures->AddListener(m_pListener);
    m_pPictures->SetSavePath(m_strPath.toUtf8().constData());
    m_pPictures->SetContinueParam(m_nSeriesSpanMs, m_nSeriesCount);
    return 0;
}

// Replaces the component this object owns by a new one over the given render. A null render only
// drops the owned one, which is how Release uses it; a component set from outside stays in use
// then.
int QSnapPic::SetRender(IRenderComponent* pRender, const QString& strDatabase)
{
    if (m_pOwnPictures) {
        // The pointer in use is cleared before the object behind it goes, but only if it is the
        // owned one.
        if (m_pPictures == m_pOwnPictures.get())
            m_pPictures = nullptr;
        m_pOwnPictures->UnInitPicAccess();
        // The component holds a plain pointer to the database handler, so it goes first and the
        // handler after it.
        m_pOwnPictures.reset();
        m_pOwnDb.reset();
    }
    // Sequence numbers come from the component, so those of the old one could match a different
    // capture of the next.
    m_captures.clear();
    if (pRender == nullptr)
        return 0;
    // A picture component takes its pictures from the ports of the one render it listens to; the shell's
    // listens to the shell's render. A page that plays through a render of its own (the live view, the
    // linked videos, the e-map) therefore has a component of its own here over that render, indexing into
    // the same database; a page playing through the shell's render is given the shell's component instead.
    auto pDb = std::make_unique<CDBHandler>();
    auto pPictures = std::make_unique<CPicAccessOperation>();
    pPictures->SetDBHandler(pDb.get());
    const std::string name = strDatabase.toUtf8().toStdString();
    if (pPictures->InitPicAccess(pRender, name.empty() ? nullptr : name.c_str()) != 0) {
        // Without its database the pictures are still written.
        if (!pDb->IsReady())
            pPictures->SetDBHandler(nullptr);
    }
    // The handler may not serve as database and still provide the file saving, which is why it is
    // kept as long as the component in either case.
    pPictures->SetFileSave(pDb->FileSave());
    m_pOwnDb = std::move(pDb);
    m_pOwnPictures = std::move(pPictures);
    return SetPicAccessComponent(m_pOwnPictures.get());
}

// Ends all work but leaves the object usable: a new component and SDK entity can be set
// afterwards. The destructor runs it too, so it has to cope with parts that were never set.
void QSnapPic::Release()
{
    // The SDK callback is taken off first, with the same function and user pointer it was added
    // with, so that uploads stop reporting to this object.
    if (m_pGeneral != nullptr)
        m_pGeneral->DelCallbackInfo(&QSnapPic::SdkCallBack, this);
    m_pGeneral = nullptr;
    m_pEntity = nullptr;
    SetRender(nullptr);
    // SetRender clears the pointer only for an owned component; one set from outside is let go
    // here.
    m_pPictures = nullptr;
    // A result still on its way finds no capture and is dropped.
    m_captures.clear();
    if (m_pDialog != nullptr && m_pDialog->isVisible())
        m_pDialog->close();
    SetMultiSnapingValue();
}

// The folder is kept even without a component, since SetPicAccessComponent passes it on later. An
// empty path is refused and the old folder stays.
int QSnapPic::SetUploadPath(const QString& strPath)
{
    if (strPath.isEmpty())
        return -1;
    m_strPath = strPath;
    if (m_pPictures != nullptr)
        m_pPictures->SetSavePath(m_strPath.toUtf8().constData());
    return 0;
}

// The outcome, then where the picture went: the operator finds it at once.
QString QSnapPic::SavedText(const QString& strFile)
{
    return QObject::tr("SaveCapPic Succeed") + "\n" +
           tr("Snapshot saved to %1").arg(QDir::toNativeSeparators(strFile));
}

// The two lookups stand alone: if one fails its fields stay at their defaults and the other's are
// still filled. The channel id is set in every case, so a file name and a failure can still be
// tied to a channel.
CapturePicInfo QSnapPic::ChannelInfoOf(const QString& strChannel, IDeviceInfoComponent* pInfo)
{
    CapturePicInfo info;
    info.strChannelId = strChannel;
    if (!pInfo)
        return info;
    const QByteArray id = strChannel.toUtf8();
    ChannelInfo channel;
    DeviceInfo device;
    if (pInfo->GetChannelBaseInfo(id.constData(), channel) == 0)
        info.strChannelName = QString::fromStdString(channel.m_strName);
    if (pInfo->GetDeviceInfoByChnlId(id.constData(), device) == 0) {
        info.strDeviceId = QString::fromStdString(device.m_strId);
        info.strDeviceName = QString::fromStdString(device.m_strName);
        info.nDeviceType = device.m_nDevType;
    }
    return info;
}

// Any value is kept: the picture component refuses a capture in a format it does not know.
int QSnapPic::SetPicFormat(int nFormat)
{
    m_nFormat = nFormat;
    return 0;
}

// Makes the dialog, still hidden, if there is none yet, so the setting is in place before the
// first picture is shown.
void QSnapPic::SetUploadBtnVisible(bool bVisible)
{
    EnsureDialog()->SetUploadBtnVisible(bVisible);
}

void QSnapPic::SetUploadDevTypes(const QList<int>& types)
{
    EnsureDialog()->SetUploadDevTypes(types);
}

// Builds the full path as device, channel and time, joined by underscores. A device Gate with
// channel Cam1 gives Gate_Cam1_<time>.jpg; if that exists, Gate_Cam1_<time>_2.jpg is tried, then
// _3 and so on. An invalid time is replaced by the current one. Formats other than kBmp get the
// .jpg extension.
QString QSnapPic::FileFor(const QString& strFolder, const CapturePicInfo& info, const QDateTime& time,
                          int nFormat)
{
    const QString strExt = nFormat == kBmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    const QDateTime when = time.isValid() ? time : QNoDstDateTime::currentDateTime().toQDateTime();
    // A channel the platform names neither way goes by its id: "__<time>" would not say whose picture it is.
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

// Returns -1 so that a caller can report a failure and leave in one statement.
int QSnapPic::Fail(const CapturePicInfo& info, const QString& strReason)
{
    emit sgnPictureFailed(info.strChannelId, strReason);
    return -1;
}

QSnapPicCtrl* QSnapPic::EnsureDialog()
{
    if (m_pDialog == nullptr) {
        // Made without a parent, so no other object deletes it; the destructor here does.
        m_pDialog = new QSnapPicCtrl();
        m_pDialog->setWindowFlags(m_pDialog->windowFlags() | Qt::Dialog);
        m_pDialog->SetUploadBtnVisible(false);
        // Direct: the picture is written before Save resets the dialog.
        connect(m_pDialog.data(), &QSnapPicCtrl::sgnSavePicInfo, this, &QSnapPic::OnSavePicInfo,
                Qt::DirectConnection);
    }
    return m_pDialog;
}

// Asks for one picture and returns its sequence number, negative when refused. The picture itself
// comes later, in OnCaptureResult, which needs the channel stored here.
int QSnapPic::SavePicInfo(const CapturePicInfo& info, int nPort)
{
    if (m_pPictures == nullptr)
        return -1;
    // A refused capture is kept too; no result comes for it.
    const int nSeq = m_pPictures->CaptureSingle(m_pListener, nPort, m_nFormat);
    m_captures.insert(nSeq, info);
    return nSeq;
}

// Counts a capture as pending before asking for it, so that a result told during the call finds a
// count to take down. With 2 pending the count goes to 3; a refusal nobody has told yet puts it
// back to 2, and one already counted down is left at 2.
int QSnapPic::SaveCounted(const CapturePicInfo& info, int nPort, int& nPending)
{
    // A refusal may be answered at once, through the signals, which count it down themselves.
    const int nBefore = nPending++;
    const int nResult = SavePicInfo(info, nPort);
    if (nResult < 0 && nPending > nBefore)
        nPending = nBefore;
    return nResult;
}

// Passes saved and failed pictures to one function for as long as pContext lives. With a counter,
// only as many results are told as are pending: at 1 the first result takes it to 0 and is told,
// the next is ignored. Without one, all are told. The counter is held by pointer, so it has to
// outlive pContext.
void QSnapPic::TellResults(QObject* pContext, std::function<void(bool bSaved, const QString& strText)> fnTell,
                           int* pPending)
{
    auto tell = [fnTell, pPending](bool bSaved, const QString& strText) {
        if (pPending && *pPending <= 0)
            return;
        // Counted down before the call, so the function already sees how many are left.
        if (pPending)
            --*pPending;
        fnTell(bSaved, strText);
    };
    // Tying the connection to pContext removes it when that object is deleted, so the function is
    // not called after it.
    connect(this, &QSnapPic::sgnPictureSaved, pContext,
            [tell](const QString& strFile) { tell(true, SavedText(strFile)); });
    connect(this, &QSnapPic::sgnPictureFailed, pContext,
            [tell](const QString&, const QString& strReason) { tell(false, strReason); });
}

void QSnapPic::OnCaptureResult(int nSeq, PicCapRetTempInfoPtr pPicture)
{
    // Only a capture asked for here is shown; one without a picture is dropped.
    const auto it = m_captures.find(nSeq);
    if (it == m_captures.end())
        return;
    const CapturePicInfo info = it.value();
    // Erased before the checks below, so the entry is gone whichever way the result ends. The
    // channel was copied out first because erasing invalidates the iterator.
    m_captures.erase(it);
    if (!pPicture || pPicture->nLength <= 0 || pPicture->picture.empty() || pPicture->picture[0] == 0)
        return;
    if (pPicture->nResult != 0) {
        ShowMessageBoxEx(nullptr, tr("SingleCapPic Failed"), 1);
        return;
    }
    const QByteArray data(reinterpret_cast<const char*>(pPicture->picture.data()), pPicture->nLength);
    // Without the dialog the picture is saved at once, with the current time and with no reason or
    // remark.
    if (!m_bShowDialog) {
        SnapPicture picture;
        picture.nResult = 0;
        picture.nFormat = pPicture->nPicType;
        picture.data = data;
        picture.time = QNoDstDateTime::currentDateTime().toQDateTime();
        Tell(info, Save(picture, info, QString(), QString(), nullptr));
        return;
    }
    // A newer capture replaces one still shown.
    QSnapPicCtrl* pDialog = EnsureDialog();
    if (pDialog->SetPicInfo(data, pPicture->nPicType, m_strOperator, info) != 0)
        return;
    pDialog->show();
    pDialog->raise();
    pDialog->activateWindow();
}

// Writes the file, then the database row, and says which of the two failed. The row is handed out
// through pRow even when the file could not be written, so a caller must look at the result before
// using it.
QSnapPic::SaveResult QSnapPic::Save(const SnapPicture& picture, const CapturePicInfo& info,
                                    const QString& strReason, const QString& strRemark, PicCaptureInfo* pRow)
{
    if (m_pPictures == nullptr || picture.data.isEmpty())
        return SaveResult::FileFailed;
    const QString strFile = FileFor(m_strPath, info, picture.time, picture.nFormat);
    // Takes off only the last extension, so a dot inside a name stays: Cam.1.jpg gives Cam.1. The
    // format goes to the component as a separate argument.
    const QString strBase = QFileInfo(strFile).completeBaseName();
    const QByteArray folder = m_strPath.toUtf8();
    const int nFile = m_pPictures->PicSaveAs(picture.data.constData(), picture.data.size(), picture.nFormat,
                                             folder.constData(), strBase.toUtf8().constData());
    PicCaptureInfo row(picture.nFormat);
    row.nLenth = picture.data.size();
    row.nFinishTime = QNoDstDateTime(picture.time).toTime_t();
    // The limits count UTF-8 bytes, not characters, so a text in a script with three bytes a
    // character is cut after 85 of them at 255.
    row.szDevID = Utf8Cut(info.strDeviceId, 255);
    row.szDevTitle = Utf8Cut(info.strDeviceName, 255);
    row.szChnlID = Utf8Cut(info.strChannelId, 255);
    row.szChnlTitle = Utf8Cut(info.strChannelName, 255);
    row.szCatchReason = Utf8Cut(strReason, 255);
    row.szRemark = Utf8Cut(strRemark, 255);
    row.szFilePath = Utf8Cut(m_strPath, 511);
    row.szFileName = Utf8Cut(QFileInfo(strFile).fileName(), 1023);
    if (pRow != nullptr)
        *pRow = row;
    m_strLastReason = strReason;
    m_strLastRemark = strRemark;
    // A row without its file would list a picture nobody can open: no row then.
    if (nFile != 0)
        return SaveResult::FileFailed;
    // Set only once the file is there. Tell reads it for the two results that have a file, so it
    // has to be called before the next Save.
    m_strLastFile = strFile;
    return m_pPictures->InsertPicCapture(&row) != 0 ? SaveResult::RowFailed : SaveResult::Saved;
}

void QSnapPic::Tell(const CapturePicInfo& info, SaveResult result)
{
    // The outcome, then why: the folder or the database the operator can mend.
    if (result == SaveResult::FileFailed)
        Fail(info, QObject::tr("SaveCapPic failed") + "\n" +
                       tr("The folder %1 cannot be written. Check the folder and its permissions.")
                           .arg(QDir::toNativeSeparators(m_strPath)));
    else if (result == SaveResult::RowFailed)
        Fail(info, QObject::tr("SaveCapPic failed") + "\n" +
                       tr("The picture is in %1, but the local resources cannot list it: their database "
                          "cannot be written.")
                           .arg(QDir::toNativeSeparators(m_strLastFile)));
    else
        emit sgnPictureSaved(m_strLastFile);
}

// Save in the dialog ends here. Without an upload the operator is told where the picture went;
// with one, a successful save stays silent and only the upload's outcome is shown. A picture that
// was not fully saved is not uploaded.
void QSnapPic::OnSavePicInfo(const SnapPicture* pPicture, const QString& strReason, const QString& strRemark)
{
    if (pPicture == nullptr || m_pDialog == nullptr)
        return;
    const bool bUpload = m_pDialog->TakeUploadRequest();
    PicCaptureInfo row;
    const CapturePicInfo info = m_pDialog->Channel();
    const SaveResult saved = Save(*pPicture, info, strReason, strRemark, &row);
    if (!bUpload) {
        Tell(info, saved);
        return;
    }
    if (saved != SaveResult::Saved) {
        emit sgnShowNotifyText(QObject::tr("UploadPic failed"));
        return;
    }
    Upload(row);
}

// Starts sending the saved file and keeps what OnUploadResult needs to report it. The row's file
// name is used both below the local folder and below the FTP path.
void QSnapPic::Upload(const PicCaptureInfo& row)
{
    const QString strName = QString::fromStdString(row.szFileName);
    const QString strLocal = QDir(m_strPath).filePath(strName);
    QString strRemote = m_strFtpPath;
    if (!strRemote.endsWith('/'))
        strRemote += '/';
    strRemote += strName;
    // Stays negative when there is no SDK module or no FTP path, so these cases end in the same
    // notice as an upload the SDK refuses to start.
    int nSeq = -1;
    if (m_pGeneral != nullptr && !m_strFtpPath.isEmpty()) {
        nSeq = m_pGeneral->OperatorFtpFile(QFile::encodeName(strLocal).constData(),
                                           strRemote.toUtf8().constData(), m_strFtpUser.toUtf8().constData(),
                                           m_strFtpPassword.toUtf8().constData(), kFtpUpload);
    }
    if (nSeq < 0) {
        emit sgnShowNotifyText(QObject::tr("Upload Pic Failed"));
        return;
    }
    // For kind 1 the row and its remote path wait under the sequence number until the result
    // comes. The result is queued, so it cannot be handled before they are stored here.
    if (m_pDialog != nullptr && m_pDialog->UploadKind() == 1) {
        m_uploads.insert(nSeq, row);
        m_uploadPaths.insert(nSeq, strRemote);
        return;
    }
    m_uploadEvent = PicEventInfo();
    if (m_pDialog != nullptr) {
        m_uploadEvent.szAddress = m_pDialog->EventText(QUploadPicDlg::kAddress).toUtf8().toStdString();
        m_uploadEvent.szEventDesc = m_pDialog->EventText(QUploadPicDlg::kDescription).toUtf8().toStdString();
        m_uploadEvent.szEventType = m_pDialog->EventText(QUploadPicDlg::kEventType).toUtf8().toStdString();
        m_uploadEvent.szScreenTime = m_pDialog->EventText(QUploadPicDlg::kTime).toUtf8().toStdString();
        m_uploadEvent.szEventSource =
            m_pDialog->EventText(QUploadPicDlg::kEventSource).toUtf8().toStdString();
    }
    m_uploadEvent.szFileName = row.szFileName;
    m_uploadEvent.szPath = strRemote.section('/', 3, -1).toUtf8().toStdString();
}

// Like the two setters after it, refuses an empty value and keeps the earlier one. The values are
// read when an upload starts, so a change does not touch one already running.
int QSnapPic::SetFtpPath(const QString& strPath)
{
    if (strPath.isEmpty())
        return -1;
    m_strFtpPath = strPath;
    return 0;
}

int QSnapPic::SetFtpUserName(const QString& strUser)
{
    if (strUser.isEmpty())
        return -1;
    m_strFtpUser = strUser;
    return 0;
}

int QSnapPic::SetFtpPassword(const QString& strPassword)
{
    if (strPassword.isEmpty())
        return -1;
    m_strFtpPassword = strPassword;
    return 0;
}

// Takes the SDK's general module and registers for its messages. The new module is checked before
// the old callback is removed, so a refused entity leaves the earlier one working.
int QSnapPic::SetSdkEntity(RWSdk::IRWSDKEntity* pEntity)
{
    if (pEntity == nullptr)
        return -1;
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(1));
    if (pGeneral == nullptr)
        return -1;
    if (m_pGeneral != nullptr)
        m_pGeneral->DelCallbackInfo(&QSnapPic::SdkCallBack, this);
    m_pEntity = pEntity;
    m_pGeneral = pGeneral;
    m_pGeneral->AddCallbackInfo(&QSnapPic::SdkCallBack, this);
    return 0;
}

// The SDK's thread: only the numbers are copied, the work is queued to the GUI thread.
int QSnapPic::SdkCallBack(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* pSelf = static_cast<QSnapPic*>(pUser);
    // Messages of other types reach this callback as well and are passed over.
    if (pSelf == nullptr || pMsg == nullptr || pMsg->m_nTypeId != RWSdk::RWSDK_CMD_OPERATOR_FTP_FILE)
        return 0;
    const int nSeq = pMsg->m_nSequence;
    const int nResult = pMsg->m_nResult;
    // The numbers are captured by value because the message belongs to the SDK. With pSelf as the
    // context, Qt drops the queued call if the object is deleted before it runs.
    QMetaObject::invokeMethod(
        pSelf, [pSelf, nSeq, nResult] { pSelf->OnUploadResult(nSeq, nResult); }, Qt::QueuedConnection);
    return 0;
}

// Runs on the GUI thread once the SDK has finished an upload. A failure also forgets the stored
// row, so the maps do not keep entries of uploads that are over.
void QSnapPic::OnUploadResult(int nSeq, int nResult)
{
    if (nResult != 0) {
        m_uploads.remove(nSeq);
        m_uploadPaths.remove(nSeq);
        emit sgnShowNotifyText(nResult == kFtpPathUnusable ? QObject::tr("FtpPath is not useful")
                                                           : QObject::tr("Upload Pic Failed"));
        return;
    }
    const auto it = m_uploads.find(nSeq);
    if (it != m_uploads.end()) {
        std::string json;
        // The path is looked up by sequence number before both entries are removed below.
        if (BuildPicInfoJson(it.value(), m_uploadPaths.value(nSeq).toUtf8().toStdString(), json) == 0)
            emit sgnMUploadPicInfo(QString::fromUtf8(json.c_str()));
        m_uploads.erase(it);
        m_uploadPaths.remove(nSeq);
    }
    std::string json;
    if (BuildEventInfoJson(m_uploadEvent, json) == 0)
        emit sgnUploadPicInfo(QString::fromUtf8(json.c_str()));
    emit sgnShowNotifyText(QObject::tr("Upload Pic Success"));
}

// The keys are those ParseEventInfoJson reads, so a change to one of them has to be made in both.
int QSnapPic::BuildEventInfoJson(const PicEventInfo& info, std::string& out)
{
    wbl::Json::Value root(wbl::Json::objectValue);
    root["eventSource"] = info.szEventSource;
    root["screenTime"] = info.szScreenTime;
    root["address"] = info.szAddress;
    root["eventDesc"] = info.szEventDesc;
    root["eventType"] = info.szEventType;
    root["path"] = info.szPath;
    root["fileName"] = info.szFileName;
    out = wbl::Json::StyledWriter().write(root);
    return 0;
}

// Here the key is filename, all lower case, while the event text has fileName; JSON keys are
// case-sensitive, so the two are not interchangeable.
int QSnapPic::BuildPicInfoJson(const PicCaptureInfo& row, const std::string& remotePath, std::string& out)
{
    wbl::Json::Value root(wbl::Json::objectValue);
    root["catchReason"] = row.szCatchReason;
    root["time"] = wbl::Json::Int64(row.nFinishTime);
    root["filePath"] = remotePath;
    root["filename"] = row.szFileName;
    root["devId"] = row.szDevID;
    root["chnlId"] = row.szChnlID;
    root["catchRemark"] = row.szRemark;
    out = wbl::Json::StyledWriter().write(root);
    return 0;
}

namespace {

// Accepts only a JSON object. An array or a bare number parses as JSON too, but looking up a key
// in it would not work, so it counts as a failure like broken text.
bool ParseObject(const char* pszText, wbl::Json::Value& root)
{
    if (pszText == nullptr)
        return false;
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(pszText, pszText + strlen(pszText), &root, &errors) && root.isObject();
}

std::string TextOf(const wbl::Json::Value& root, const char* pszKey)
{
    // On a constant value a missing key yields a null value and adds nothing, so a missing key and
    // one that holds no string both give an empty text.
    const wbl::Json::Value& value = root[pszKey];
    return value.isString() ? value.asString() : std::string();
}

}  // namespace

// Only text that is no JSON object fails, and info is then left untouched. Single keys may be
// missing; their fields become empty, so old contents of info do not remain.
int QSnapPic::ParseEventInfoJson(const char* pszText, PicEventInfo& info)
{
    wbl::Json::Value root;
    if (!ParseObject(pszText, root))
        return -1;
    info.szEventSource = TextOf(root, "eventSource");
    info.szScreenTime = TextOf(root, "screenTime");
    info.szAddress = TextOf(root, "address");
    info.szEventDesc = TextOf(root, "eventDesc");
    info.szEventType = TextOf(root, "eventType");
    info.szPath = TextOf(root, "path");
    info.szFileName = TextOf(root, "fileName");
    return 0;
}

int QSnapPic::ParsePicInfoJson(const char* pszText, PicUploadInfo& info)
{
    wbl::Json::Value root;
    if (!ParseObject(pszText, root))
        return -1;
    info.szFilePath = TextOf(root, "filePath");
    info.szCatchReason = TextOf(root, "catchReason");
    info.szCatchRemark = TextOf(root, "catchRemark");
    info.szChnlId = TextOf(root, "chnlId");
    const wbl::Json::Value& time = root["time"];
    // A missing time, or one given as text, is taken as 0 instead of failing the whole parse.
    info.nTime = time.isIntegral() ? time.asInt64() : 0;
    return 0;
}

// The page services are looked up through the parent, so the notice appears on the page that owns
// this object.
void QSnapPic::OnShowSaveResult(QString strText)
{
    if (strText.isEmpty())
        return;
    PageServicesOf(qobject_cast<QWidget*>(parent())).Notify(strText);
}

// Needs a component, unlike SetUploadPath: without one the values are refused and not kept.
// Accepted values also set how long MultiSnapPic holds off the next series.
int QSnapPic::SetContinuousCount(int nSpanMs, int nCount)
{
    if (nSpanMs < 0 || nCount < 0 || m_pPictures == nullptr)
        return -1;
    m_nSeriesSpanMs = nSpanMs;
    m_nSeriesCount = nCount;
    return m_pPictures->SetContinueParam(nSpanMs, nCount);
}

// Starts a series on one port and returns the component's answer. While another is running it
// reports a failure and returns -1 without asking the component.
int QSnapPic::MultiSnapPic(const CapturePicInfo& info, int nPort)
{
    if (m_pPictures == nullptr)
        return -1;
    if (m_bSeriesBusy)
        return Fail(info, tr("Be multisnaping ,please wait!"));
    const int nSeries = m_pPictures->CaptureMulti(
        m_pListener, nPort, m_nFormat, info.strSpare.toUtf8().constData(),
        info.strDeviceId.toUtf8().constData(), info.strChannelId.toUtf8().constData(),
        info.strDeviceName.toUtf8().constData(), info.strChannelName.toUtf8().constData());
    // Busy also when refused: the operator waits out the series' time. A series
    // longer than the fixed wait keeps the next one off until its pictures are taken.
    m_bSeriesBusy = true;
    if (m_pSeriesTimer == nullptr) {
        m_pSeriesTimer = new QTimer(this);
        m_pSeriesTimer->setSingleShot(true);
        connect(m_pSeriesTimer, &QTimer::timeout, this, &QSnapPic::SetMultiSnapingValue);
    }
    // The flag normally falls when the series' result arrives; the timer lifts it if none does. A
    // count of 5 with a span of 1000 ms waits 5000 ms plus kSeriesBusyMs. A count of 0 is taken as
    // 1, so the span still counts.
    m_pSeriesTimer->start(std::max(1, m_nSeriesCount) * m_nSeriesSpanMs + kSeriesBusyMs);
    return nSeries;
}

// The busy state ends first, so a slot reached by the signals below can start the next series. A
// failure is sent with an empty channel id, so listeners must not rely on one; success goes out as
// a notice only.
void QSnapPic::OnMultiCaptureResult(int, GXM::PicAccess_Ret_e eResult)
{
    SetMultiSnapingValue();
    if (eResult != PicAccess_Ret_Success)
        emit sgnPictureFailed(QString(), QObject::tr("Continue Capture Pic failed"));
    else
        emit sgnShowNotifyText(QObject::tr("Continue Capture Pic Succeed"));
}

// Called by the timer, by a series' result and by Release. Stopping the timer keeps a wait left
// from one series from ending the busy state of the next.
void QSnapPic::SetMultiSnapingValue()
{
    if (m_pSeriesTimer != nullptr)
        m_pSeriesTimer->stop();
    m_bSeriesBusy = false;
}

}  // namespace GXM
