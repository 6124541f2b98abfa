#include "gui/modules/playback/QTagMgrDlg.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/modules/playback/IRecordTagListListener.h"
#include "gui/modules/playback/QTableOperateWidget.h"
#include "gui/modules/playback/QTagDlg.h"
#include "gui/modules/playback/RecordTagTableModel.h"
#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

namespace {
const char* const kTagMgrLog = "QTagMgrDlg";
const int kWidths[QTagMgrDlg::kColumns] = {50, 120, 120, 140, 140, 100, 140, 100};
const int kWidthsEx[QTagMgrDlg::kColumns] = {40, 60, 120, 90, 115, 100, 115, 120};
const char* const kTagHeaders[QTagMgrDlg::kColumns] = {QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Sequence"),
                                                       QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Name"),
                                                       QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Content"),
                                                       QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Channel name"),
                                                       QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Record Time"),
                                                       QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Record Source"),
                                                       QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Tag Time"),
                                                       QT_TRANSLATE_NOOP("GXM::QTagMgrDlg", "Operation")};

QString TagFieldText(const char* pField, size_t nSize)
{
    return QString::fromUtf8(pField, int(strnlen(pField, nSize)));
}
}  // namespace

QTagMgrDlg::QTagMgrDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    resize(820, 228);
    setWindowTitle(tr("QTagMgrDlg"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pBg = new QWidget(this);
    m_pBg->setObjectName(QStringLiteral("bgex"));
    pOuter->addWidget(m_pBg);
    auto* pBgLayout = new QVBoxLayout(m_pBg);
    pBgLayout->setSpacing(6);
    pBgLayout->setContentsMargins(9, 3, 9, 9);
    auto* pTop = new QHBoxLayout;
    pTop->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new QLabel(tr("tag manage"), m_pBg);
    m_pTitle->setObjectName(QStringLiteral("labelvideodownload"));
    pTop->addWidget(m_pTitle);
    pTop->addStretch();
    m_pClose = new QPushButton(m_pBg);
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setMinimumSize(20, 21);
    m_pClose->setToolTip(tr("Close"));
    pTop->addWidget(m_pClose);
    pBgLayout->addLayout(pTop);
    m_pTable = new QTableView(m_pBg);
    m_pTable->setObjectName(QStringLiteral("tagMgrTableView"));
    pBgLayout->addWidget(m_pTable);
    auto* pButtons = new QHBoxLayout;
    m_pDelBatch = new QPushButton(m_pBg);
    m_pDelBatch->setObjectName(QStringLiteral("btnDelBatch"));
    m_pDelBatch->setMinimumSize(93, 24);
    pButtons->addWidget(m_pDelBatch);
    pButtons->addStretch();
    pBgLayout->addLayout(pButtons);
    m_pDelBatch->hide();
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName(QStringLiteral("QTagMgrDlg"));
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/QTagMgrDlg.qss"), strSheet))
        setStyleSheet(strSheet);
}

QTagMgrDlg::~QTagMgrDlg()
{
    UninitComponents();
    delete m_pPlaybackListener;
}

QStandardItemModel* QTagMgrDlg::CreateModel(int nRows, int nColumns, QObject* pParent)
{
    return new QStandardItemModel(nRows, nColumns, pParent);
}

const int* QTagMgrDlg::ColumnWidths() const
{
    return kWidths;
}

void QTagMgrDlg::InitTable()
{
    if (m_pModel != nullptr)
        return;
    m_pTable->setHorizontalHeader(new QHeaderView(Qt::Horizontal, m_pTable));
    m_pModel = CreateModel(0, kColumns, this);
    m_pTable->setModel(m_pModel);
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    pHeader->setDefaultAlignment(Qt::AlignLeft);
    m_pTable->setEditTriggers(QAbstractItemView::EditKeyPressed);
    for (int i = 0; i < kColumns; ++i)
        m_pTable->setColumnWidth(
            i, qMax<int>(ColumnWidths()[i], m_pTable->horizontalHeader()->sectionSizeHint(i)));
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    pHeader->setStretchLastSection(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTable->viewport()->installEventFilter(this);
    for (int i = 0; i < kColumns; ++i) {
        m_pModel->setHeaderData(i, Qt::Horizontal, tr(kTagHeaders[i]), Qt::DisplayRole);
        m_pModel->setHeaderData(i, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                Qt::TextAlignmentRole);
    }
    // No column narrower than its translated title.
    for (int i = 0; i < kColumns; ++i)
        m_pTable->setColumnWidth(
            i, qMax(m_pTable->columnWidth(i), m_pTable->horizontalHeader()->sectionSizeHint(i)));
    m_pTable->setMouseTracking(true);
    connect(m_pTable, &QTableView::entered, this, &QTagMgrDlg::OnEnterTagView);
    connect(m_pTable, &QTableView::clicked, this,
            [this](const QModelIndex& index) { SetCurrentRow(index.row()); });
    connect(m_pClose, &QPushButton::clicked, this, &QTagMgrDlg::OnClose);
}

int QTagMgrDlg::InitComponents(IPlaybackComponent* pPlayback, IDeviceInfoComponent* pDeviceInfo,
                               IClientInitComponent* pClientInit)
{
    if (pPlayback == nullptr || pDeviceInfo == nullptr || pClientInit == nullptr)
        return -1;
    m_pPlayback = pPlayback;
    m_pDeviceInfo = pDeviceInfo;
    m_pClientInit = pClientInit;
    if (m_pPlaybackListener == nullptr) {
        m_pPlaybackListener = new QPlayBackListener;
        connect(m_pPlaybackListener, &QPlayBackListener::SgnOnRecordTagNotify, this,
                &QTagMgrDlg::OnRecordTagNotify, Qt::QueuedConnection);
    }
    m_pPlayback->AddListen(m_pPlaybackListener, false);
    return 0;
}

void QTagMgrDlg::UninitComponents()
{
    if (m_pPlayback != nullptr && m_pPlaybackListener != nullptr)
        m_pPlayback->DeleteListen(m_pPlaybackListener);
    m_pPlayback = nullptr;
    m_pDeviceInfo = nullptr;
    m_pClientInit = nullptr;
}

void QTagMgrDlg::SetTagList(std::vector<RecordTagItem> tags)
{
    ClearTagList();
    for (const RecordTagItem& tag : tags)
        AddTagRow(tag);
}

void QTagMgrDlg::LoadTagsFromPlayInfo(const std::vector<RecordTagItem>* pTags)
{
    if (pTags != nullptr)
        SetTagList(*pTags);
}

void QTagMgrDlg::ClearTagList()
{
    if (m_pModel != nullptr && m_pModel->rowCount() > 0)
        m_pModel->removeRows(0, m_pModel->rowCount());
    m_nCurRow = -1;
    m_vecTagInfo.clear();
}

QString QTagMgrDlg::SourceText(int nSource)
{
    return nSource == 2 ? tr("Device") : tr("Center");
}

QString QTagMgrDlg::TimeText(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void QTagMgrDlg::AddTagRow(const RecordTagItem& tag)
{
    if (m_pModel == nullptr || m_pDeviceInfo == nullptr)
        return;
    const int nRow = m_pModel->rowCount();
    m_pModel->insertRow(nRow);
    std::string strChannel, strDevice;
    QString strChannelName;
    if (m_pDeviceInfo->GetChannelAndDeviceName(tag.szCameraId, strChannel, strDevice) == 0)
        strChannelName = QString::fromStdString(strChannel);
    const QString texts[kOperation] = {QString::number(nRow + 1),
                                       TagFieldText(tag.szSubject, sizeof tag.szSubject),
                                       TagFieldText(tag.szContent, sizeof tag.szContent),
                                       strChannelName,
                                       TimeText(tag.nTagTime),
                                       SourceText(tag.nSource),
                                       TimeText(tag.nOwnerTime)};
    for (int i = 0; i < kOperation; ++i)
        m_pModel->setData(m_pModel->index(nRow, i), texts[i], Qt::EditRole);
    m_pModel->setData(m_pModel->index(nRow, kNo), uint(tag.nTagId), Qt::UserRole);
    m_vecTagInfo.push_back(tag);
}

bool QTagMgrDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pModel == nullptr)
        return false;
    if (pWatched != m_pTable->viewport())
        return QBmpDialog::eventFilter(pWatched, pEvent);
    const int nRow = m_pTable->currentIndex().row();
    if (nRow != m_nCurRow)
        SetCurrentRow(nRow);
    return false;
}

void QTagMgrDlg::SetCurrentRow(int nRow)
{
    if (m_pModel == nullptr || nRow == m_nCurRow)
        return;
    if (m_nCurRow != -1 && m_pTable->indexWidget(m_pModel->index(m_nCurRow, kOperation)) != nullptr)
        m_pTable->setIndexWidget(m_pModel->index(m_nCurRow, kOperation), nullptr);
    m_nCurRow = nRow;
    if (nRow >= 0 && nRow < m_pModel->rowCount()) {
        if (m_pTable->currentIndex().row() != nRow)
            m_pTable->setCurrentIndex(m_pModel->index(nRow, kNo));
        ShowRowButtons(nRow);
    }
}

void QTagMgrDlg::ShowRowButtons(int nRow)
{
    auto* pStrip = new QTableOperateWidget;
    struct Spec {
        const char* pszName;
        QString strTip;
        void (QTagMgrDlg::*slot)();
        const char* pszIcon;
    };
    const Spec specs[] = {{"playBtn", tr("Play"), &QTagMgrDlg::OnPlayBtnClicked, "row-play"},
                          {"delBtn", tr("Delete"), &QTagMgrDlg::OnDelBtnClicked, "row-delete"},
                          {"modifyBtn", tr("Modify"), &QTagMgrDlg::OnModiBtnClikced, "row-modify"}};
    for (const Spec& spec : specs) {
        auto* pButton = new QPushButton;
        pButton->setObjectName(QLatin1String(spec.pszName));
        pButton->setToolTip(spec.strTip);
        pButton->setFixedSize(16, 16);
        QTableOperateWidget::SetRowIcon(pButton, spec.pszIcon);
        connect(pButton, &QPushButton::clicked, this, spec.slot);
        pStrip->AddButton(pButton);
    }
    m_pTable->setIndexWidget(m_pModel->index(nRow, kOperation), pStrip);
}

void QTagMgrDlg::OnEnterTagView(const QModelIndex& index)
{
    const QString strText = index.data(Qt::DisplayRole).toString();
    if (m_pTable->columnWidth(index.column()) < m_pTable->fontMetrics().horizontalAdvance(strText) + 7) {
        QToolTip::hideText();
        QToolTip::showText(QCursor::pos(), strText, this, QRect(0, 0, 1, 1));
    } else {
        QToolTip::hideText();
    }
}

void QTagMgrDlg::PlayCurrentTag(int nStreamType)
{
    if (m_pModel == nullptr || m_nCurRow < 0 || m_pModel->rowCount() == 0 || m_pTagListListener == nullptr)
        return;
    const int nTagId = int(m_pModel->index(m_nCurRow, kNo).data(Qt::UserRole).toUInt());
    for (const RecordTagItem& tag : m_vecTagInfo)
        if (tag.nTagId == nTagId) {
            m_pTagListListener->OnPlayTag(tag, nStreamType);
            return;
        }
}

void QTagMgrDlg::OnPlayBtnClicked()
{
    PlayCurrentTag(0);
}

void QTagMgrDlg::OnDelBtnClicked()
{
    if (m_pModel == nullptr || m_nCurRow < 0 || m_pModel->rowCount() == 0 || m_pPlayback == nullptr)
        return;
    const int nTagId = int(m_pModel->index(m_nCurRow, kNo).data(Qt::UserRole).toUInt());
    for (const RecordTagItem& tag : m_vecTagInfo)
        if (tag.nTagId == nTagId) {
            if (!PageServicesOf(this).Confirm(this, tr("Are you sure delete this Tag?")))
                return;
            const RecordTagItem sent = tag;
            if (m_pPlayback->OperatorTagInfo(sent, kDelete) < 0)
                ShowMessage(tr("Fail to delete record tag"));
            return;
        }
}

void QTagMgrDlg::OnModiBtnClikced()
{
    if (m_pPlayback == nullptr || m_pClientInit == nullptr || m_pDeviceInfo == nullptr ||
        m_pModel == nullptr || m_nCurRow < 0 || m_pModel->rowCount() == 0)
        return;
    const int nTagId = int(m_pModel->index(m_nCurRow, kNo).data(Qt::UserRole).toUInt());
    RecordTagItem* pTag = nullptr;
    for (RecordTagItem& tag : m_vecTagInfo)
        if (tag.nTagId == nTagId) {
            pTag = &tag;
            break;
        }
    if (pTag == nullptr)
        return;
    RecordTagItem changed = *pTag;
    QTagDlg dialog(this, QTagDlg::kModify);
    dialog.SetComponents(m_pPlayback, m_pClientInit, m_pDeviceInfo);
    dialog.SetSubject(m_pModel->index(m_nCurRow, kName).data().toString());
    dialog.SetContent(m_pModel->index(m_nCurRow, kContent).data().toString());
    dialog.SetTagID(nTagId);
    dialog.SetChannelID(TagFieldText(changed.szCameraId, sizeof changed.szCameraId));
    dialog.SetTagSource(changed.nSource);
    dialog.SetRecordTime(changed.nTagTime);
    dialog.SetUrl(TagFieldText(changed.szPicUrl, sizeof changed.szPicUrl));
    if (dialog.exec() != QDialog::Accepted)
        return;
    UpdateTagInfo(nTagId, dialog.GetSubject(), dialog.GetContent(), dialog.GetUserID(), dialog.GetTagTime());
    CopyTagText(changed.szSubject, sizeof changed.szSubject, dialog.GetSubject());
    CopyTagText(changed.szContent, sizeof changed.szContent, dialog.GetContent());
    if (m_pPlayback != nullptr && m_pPlayback->OperatorTagInfo(changed, kModify) < 0)
        ShowMessage(tr("Fail to modify record tag"));
}

int QTagMgrDlg::UpdateTagInfo(int nTagId, const QString& strSubject, const QString& strContent, int nUserId,
                              int64_t nTagTime)
{
    if (strSubject.isEmpty())
        return -1;
    for (RecordTagItem& tag : m_vecTagInfo)
        if (tag.nTagId == nTagId) {
            CopyTagText(tag.szSubject, sizeof tag.szSubject, strSubject);
            CopyTagText(tag.szContent, sizeof tag.szContent, strContent);
            tag.nOwnerTime = nTagTime;
            tag.nOwner = nUserId;
            WBL_LOG(kTagMgrLog, wbl::DPrintLog::LEVEL_INFO, "tagId=%d, subject=%s, content=%s", nTagId,
                    tag.szSubject, tag.szContent);
            return 0;
        }
    return -1;
}

void QTagMgrDlg::OnClose()
{
    done(0);
}

void QTagMgrDlg::hideEvent(QHideEvent* pEvent)
{
    emit sgnDlgClose();
    QBmpDialog::hideEvent(pEvent);
}

void QTagMgrDlg::OnRecordTagNotify(int nResult, int nOperate, int nTagID, QString szSubject,
                                   QString szContent, int, IPlaybackListener* pListener)
{
    if (pListener == nullptr || pListener != static_cast<IPlaybackListener*>(m_pPlaybackListener))
        return;
    if (nOperate == kDelete)
        HandleDeleteTag(nResult, nTagID);
    else if (nOperate == kModify)
        HandleModifyTag(nResult, nTagID, szSubject, szContent);
}

void QTagMgrDlg::HandleDeleteTag(int nResult, int nTagId)
{
    if (nResult != 0) {
        ShowMessage(tr("Fail to delete record tag"));
        return;
    }
    for (const RecordTagItem& tag : m_vecTagInfo)
        if (tag.nTagId == nTagId) {
            HandleDeleteTag(nResult, nTagId, RecordTagItem(tag));
            return;
        }
}

void QTagMgrDlg::HandleDeleteTag(int nResult, int nTagId, const RecordTagItem& tag)
{
    if (nResult != 0) {
        ShowMessage(tr("Fail to delete record tag"));
        return;
    }
    if (m_pTagListListener != nullptr)
        m_pTagListListener->OnDelTag(tag);
    RemoveTagRow(nTagId);
    Renumber();
    ShowMessage(tr("Succeed to delete record tag"));
}

int QTagMgrDlg::RowOfTag(int nTagId) const
{
    if (m_pModel == nullptr)
        return -1;
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (int(m_pModel->index(i, kNo).data(Qt::UserRole).toUInt()) == nTagId)
            return i;
    return -1;
}

void QTagMgrDlg::RemoveTagRow(int nTagId)
{
    if (nTagId < 0 || m_pModel == nullptr)
        return;
    const int nRow = RowOfTag(nTagId);
    if (nRow >= 0) {
        if (m_nCurRow >= 0 && m_pTable->indexWidget(m_pModel->index(m_nCurRow, kOperation)) != nullptr)
            m_pTable->setIndexWidget(m_pModel->index(m_nCurRow, kOperation), nullptr);
        m_pModel->removeRow(nRow);
        m_nCurRow = -1;
        m_pTable->setCurrentIndex(QModelIndex());
    }
    for (auto it = m_vecTagInfo.begin(); it != m_vecTagInfo.end(); ++it)
        if (it->nTagId == nTagId) {
            m_vecTagInfo.erase(it);
            break;
        }
}

void QTagMgrDlg::Renumber()
{
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        m_pModel->setData(m_pModel->index(i, kNo), QString::number(i + 1), Qt::EditRole);
    if (m_pModel->rowCount() == 0)
        m_nCurRow = -1;
}

void QTagMgrDlg::HandleModifyTag(int nResult, int nTagId, const QString& strSubject,
                                 const QString& strContent)
{
    QString strMessage;
    if (nResult != 0) {
        strMessage = tr("Fail to modify record tag");
    } else {
        for (const RecordTagItem& stored : m_vecTagInfo) {
            if (stored.nTagId != nTagId)
                continue;
            RecordTagItem copy = stored;
            CopyTagText(copy.szSubject, sizeof copy.szSubject, strSubject);
            CopyTagText(copy.szContent, sizeof copy.szContent, strContent);
            const int nRow = RowOfTag(nTagId);
            if (nRow >= 0) {
                m_pModel->setData(m_pModel->index(nRow, kName), strSubject, Qt::EditRole);
                m_pModel->setData(m_pModel->index(nRow, kContent), strContent, Qt::EditRole);
                m_pModel->setData(m_pModel->index(nRow, kTagTime), TimeText(copy.nOwnerTime), Qt::EditRole);
            }
            WBL_LOG(kTagMgrLog, wbl::DPrintLog::LEVEL_INFO, "tagId=%d, subject=%s, content=%s", nTagId,
                    copy.szSubject, copy.szContent);
            if (m_pTagListListener != nullptr)
                m_pTagListListener->OnModifyTag(copy);
            strMessage = tr("Succeed to modify record tag");
        }
    }
    ShowMessage(strMessage);
}

int QTagMgrDlg::DeleteCheckedTags()
{
    if (m_pModel == nullptr || m_pModel->rowCount() == 0 || m_pPlayback == nullptr)
        return -1;
    std::vector<int> ids;
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (m_pModel->index(i, kNo).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ids.push_back(int(m_pModel->index(i, kNo).data(Qt::UserRole).toUInt()));
    if (ids.empty()) {
        PageServicesOf(this).Tell(this, tr("Please select items to delete"));
        return 0;
    }
    if (!PageServicesOf(this).Confirm(this, tr("Are you sure batch delete Tag?")))
        return 0;
    for (int nId : ids) {
        RecordTagItem tag;
        tag.nTagId = nId;
        m_pPlayback->OperatorTagInfo(tag, kDelete);
    }
    return 0;
}

void QTagMgrDlg::ShowMessage(const QString& strText)
{
    if (strText.isEmpty())
        return;
    m_strLastNotice = strText;
    PageServicesOf(this).Notify(strText);
}

QTagMgrDlgEx::QTagMgrDlgEx(QWidget* pParent) : QTagMgrDlg(pParent)
{
    m_pClose->hide();
    if (Background() != nullptr)
        Background()->hide();
    m_pDelBatch->show();
    m_pDelBatch->setText(QCoreApplication::translate("QRecordTagCtrl", "DeleteBatch"));
    connect(m_pDelBatch, &QPushButton::clicked, this, &QTagMgrDlgEx::BtnDelBatchClicked);
    setWindowFlags(Qt::Widget);
    setObjectName(QStringLiteral("QTagMgrDlgEx"));
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/QTagMgrDlgEx.qss"), strSheet))
        setStyleSheet(strSheet);
}

QStandardItemModel* QTagMgrDlgEx::CreateModel(int nRows, int nColumns, QObject* pParent)
{
    return new RecordTagTableModel(nRows, nColumns, pParent);
}

const int* QTagMgrDlgEx::ColumnWidths() const
{
    return kWidthsEx;
}

void QTagMgrDlgEx::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape) {
        pEvent->ignore();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void QTagMgrDlgEx::mousePressEvent(QMouseEvent* pEvent)
{
    QWidget::mousePressEvent(pEvent);
}

void QTagMgrDlgEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    QWidget::mouseMoveEvent(pEvent);
}

void QTagMgrDlgEx::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QWidget::mouseReleaseEvent(pEvent);
}

void QTagMgrDlgEx::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
}

}  // namespace GXM
