// The task editor's step table: the steps of the current window, their cell
// editors, the row actions and the all-rows panels.
#include "gui/common/IPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include "client/components/IPtzComponent.h"
#include "client/components/StayParser.h"
#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

#include <set>

namespace GXM {

namespace {
enum StepColumn {
    kColNo,
    kColWindow,
    kColChannel,
    kColStay,
    kColStream,
    kColOsdOn,
    kColOsdText,
    kColPreset,
    kColOperation,
    kStepColumns
};
constexpr int kMaxOsdText = 80;
constexpr int kOsdEditLength = 15;

QString RowStreamText(int nType)
{
    switch (nType) {
        case 2:
            return QSetMatrixTaskDlg::tr("Assist Stream");
        case 3:
            return QSetMatrixTaskDlg::tr("Third Stream");
        case 5:
            return QSetMatrixTaskDlg::tr("Loacl Signal");
        default:
            return QSetMatrixTaskDlg::tr("Main Stream");
    }
}

QString AllRowsStreamText(int nType)
{
    switch (nType) {
        case 2:
            return QSetMatrixTaskDlg::tr("assist stream");
        case 3:
            return QSetMatrixTaskDlg::tr("sub stream 2");
        case 5:
            return QSetMatrixTaskDlg::tr("Loacl Signal");
        default:
            return QSetMatrixTaskDlg::tr("main stream");
    }
}

QString StreamNotice(int nType)
{
    switch (nType) {
        case 2:
            return QSetMatrixTaskDlg::tr("Some devices have not set sub stream!");
        case 3:
            return QSetMatrixTaskDlg::tr("Some devices have not set sub stream 2!");
        case 5:
            return QObject::tr("Only K8 have Local signal!");
        default:
            return QSetMatrixTaskDlg::tr("Some devices have not set any stream!");
    }
}

QStandardItem* CentredItem(const QString& strText, bool bTip)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setTextAlignment(Qt::AlignCenter);
    if (bTip)
        pItem->setToolTip(TVWallToolTip(strText));
    return pItem;
}
}  // namespace

void QSetMatrixTaskDlg::BuildStepTable()
{
    m_pTableSteps = new QTVMatrixTableView(this);
    m_pTableSteps->setObjectName(QStringLiteral("m_tableViewVideo"));
    m_pStepModel = new QStandardItemModel(0, kStepColumns, m_pTableSteps);
    const QStringList headers = {tr("Sequence"),     tr("Window"),     tr("Channel Name"),
                                 tr("Stay Time(s)"), tr("StreamType"), tr("OSDEnable"),
                                 tr("OSDText"),      tr("PresetPos"),  tr("operation")};
    for (int c = 0; c < kStepColumns; ++c) {
        auto* pItem = new QStandardItem(headers[c]);
        pItem->setBackground(QSkinPalette::Color(QSkinPalette::Window));
        pItem->setForeground(QSkinPalette::Color(QSkinPalette::Text));
        pItem->setTextAlignment(Qt::AlignCenter);
        m_pStepModel->setHorizontalHeaderItem(c, pItem);
    }
    m_pTableSteps->setModel(m_pStepModel);
    m_pStepDelegate = new QTVMatrixTaskListDelegate(m_pTableSteps);
    m_pTableSteps->setItemDelegate(m_pStepDelegate);
    auto* pHeader = new QButtonHeaderTV(Qt::Horizontal, m_pTableSteps);
    for (int n : {kColStay, kColStream, kColOperation, kColOsdOn})
        pHeader->SetSectionChecked(n, false);
    m_pTableSteps->setHorizontalHeader(pHeader);
    connect(pHeader, &QButtonHeaderTV::checkAllRows, this, &QSetMatrixTaskDlg::OnSelectAllSchemeRows);
    const QFontMetrics metrics(pHeader->font());
    m_pTableSteps->setColumnWidth(kColNo,
                                  qMax<int>(40, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColNo)));
    m_pTableSteps->setColumnWidth(
        kColWindow, qMax<int>(55, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColWindow)));
    m_pTableSteps->setColumnWidth(
        kColChannel, qMax<int>(105, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColChannel)));
    for (int c : {kColStay, kColStream, kColOsdOn})
        m_pTableSteps->setColumnWidth(c, qMax<int>(metrics.horizontalAdvance(headers[c]) + 40,
                                                   m_pTableSteps->horizontalHeader()->sectionSizeHint(c)));
    m_pTableSteps->setColumnWidth(
        kColOsdText, qMax<int>(100, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColOsdText)));
    m_pTableSteps->setColumnWidth(
        kColPreset, qMax<int>(70, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColPreset)));
    m_pTableSteps->verticalHeader()->hide();
    m_pTableSteps->verticalHeader()->setDefaultSectionSize(20);
    m_pTableSteps->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableSteps->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableSteps->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTableSteps->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTableSteps->setAcceptDrops(true);
    connect(m_pTableSteps, &QTableView::clicked, this, &QSetMatrixTaskDlg::OnTableViewVideoClicked);
    connect(m_pTableSteps, &QTVMatrixTableView::sgnOnMouseClickEvent, this,
            &QSetMatrixTaskDlg::OnTableViewOperatorClick);
}

void QSetMatrixTaskDlg::FillStepRow(int nRow, const MatrixWndSource& source)
{
    QString strKey, strWnd;
    m_pWndGraphicConfig->GetCurWndName(strKey, strWnd);
    m_pStepModel->setItem(nRow, kColWindow, CentredItem(strWnd, true));
    auto* pName = CentredItem(QString::fromUtf8(source.name.c_str()), true);
    pName->setData(QString::fromStdString(source.channelId), Qt::UserRole);
    m_pStepModel->setItem(nRow, kColChannel, pName);
    m_pStepModel->setItem(nRow, kColStay, CentredItem(QString::number(source.timeSpan), true));
    m_pStepModel->setItem(nRow, kColStream, CentredItem(RowStreamText(source.subStream), true));
    auto* pOsd = CentredItem(QString(), false);
    pOsd->setData(source.enableOsd != 0, Qt::UserRole);
    m_pStepModel->setItem(nRow, kColOsdOn, pOsd);
    m_pStepModel->setItem(nRow, kColOsdText, CentredItem(QString::fromUtf8(source.osdText.c_str()), true));
    QString strPreset = QStringLiteral("null");
    if (source.presetPos > 0 && m_pDeviceInfo != nullptr && m_pPtz != nullptr &&
        m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) == 1) {
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChannelInfo(source.channelId.c_str(), channel) == 0 &&
            channel.m_nCameraType == 1) {
            std::vector<PtzPrePoint> presets;
            m_pPtz->GetPrePointList(source.channelId.c_str(), presets);
            for (const PtzPrePoint& p : presets)
                if (p.nNumber == source.presetPos)
                    strPreset = QString("%1").arg(source.presetPos);
        }
    }
    m_pStepModel->setItem(nRow, kColPreset, CentredItem(strPreset, false));
    m_pStepModel->setItem(nRow, kColOperation, new QStandardItem);
}

void QSetMatrixTaskDlg::OnReloadCurWndConfig()
{
    RemoveCellEditor();
    std::vector<MatrixWndSource> list;
    m_pWndGraphicConfig->GetCurWndSources(list);
    m_pStepModel->setRowCount(0);
    for (const MatrixWndSource& s : list) {
        const int nRow = m_pStepModel->rowCount();
        m_pStepModel->insertRow(nRow);
        m_pStepModel->setItem(nRow, kColNo, CentredItem(QString::number(nRow + 1), false));
        FillStepRow(nRow, s);
    }
    if (m_pStepModel->rowCount() > 0)
        m_pTableSteps->selectRow(0);
}

void QSetMatrixTaskDlg::RemoveCellEditor()
{
    if (!m_pCellEditor.isNull()) {
        QWidget* pEditor = m_pCellEditor.data();
        m_pCellEditor = nullptr;
        pEditor->blockSignals(true);
        const QModelIndex index = m_pStepModel->index(m_nEditRow, m_nEditColumn);
        // The view lets go of the widget without deleting it.
        if (index.isValid() && m_pTableSteps->indexWidget(index) == pEditor)
            m_pTableSteps->setIndexWidget(index, nullptr);
        pEditor->hide();
        pEditor->deleteLater();
    }
    m_nEditRow = m_nEditColumn = -1;
}

int QSetMatrixTaskDlg::CurStepRow() const
{
    const QModelIndex index = m_pTableSteps->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void QSetMatrixTaskDlg::SelectStepRow(int nRow)
{
    if (nRow < 0 || nRow >= m_pStepModel->rowCount())
        return;
    m_pTableSteps->setCurrentIndex(m_pStepModel->index(nRow, kColOperation));
    m_pTableSteps->selectRow(nRow);
}

bool QSetMatrixTaskDlg::OffersLocalSignal(const MatrixWndSource& source) const
{
    DeviceInfo device;
    if (m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetDeviceInfoByChnlId(source.channelId.c_str(), device) != 0)
        return false;
    QString strDecoder;
    m_pWndGraphicConfig->GetCurScreenDecoderId(strDecoder);
    std::string strDecoderDev;
    GetDevIdFromChnlId(strDecoder.toStdString(), strDecoderDev);
    int nCamera = 0;
    if (m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) == 1) {
        EncChannelInfo channel;
        m_pDeviceInfo->GetChannelInfo(source.channelId.c_str(), channel);
        nCamera = channel.m_nCameraType;
    } else if (device.m_nDevType == 101) {
        m_pDeviceInfo->GetCameraType(source.channelId.c_str(), nCamera);
    } else {
        return false;
    }
    return IsLocalSignalAllowed(device.m_nDevType, nCamera) && device.m_strId == strDecoderDev;
}

QString QSetMatrixTaskDlg::StreamRefusal(const MatrixWndSource& source, int T) const
{
    DeviceInfo device;
    if (m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetDeviceInfoByChnlId(source.channelId.c_str(), device) != 0)
        return QString();
    if (m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) == 1) {
        EncChannelInfo channel;
        m_pDeviceInfo->GetChannelInfo(source.channelId.c_str(), channel);
        const int N = m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex);
        if (!HasEncodeStream(device.m_nDevType, channel.m_nCameraType) && T != 5)
            return QObject::tr("This device has no any Stream!");
        if ((T == 2 || T == 3) && !UnitPlaysStream(N, T))
            return T == 2 ? QObject::tr("This device has no AssisStream!")
                          : QObject::tr("This device has no ThirdStream!");
        if (T == 5 && !OffersLocalSignal(source))
            return QObject::tr("Only K8 have Local signal!");
        return QString();
    }
    if (device.m_nDevType == 101) {
        int nCamera = 0;
        m_pDeviceInfo->GetCameraType(source.channelId.c_str(), nCamera);
        if (T == 5)
            return IsLocalSignalAllowed(101, nCamera) ? QString() : QObject::tr("Only K8 have Local signal!");
        return HasEncodeStream(101, nCamera) ? QString() : QObject::tr("This device has no any Stream!");
    }
    return QString();
}

bool QSetMatrixTaskDlg::CanRowUseStream(int nRow, int T) const
{
    MatrixWndSource source;
    DeviceInfo device;
    if (m_pDeviceInfo == nullptr || m_pWndGraphicConfig->GetSource(nRow, source) != 0 ||
        m_pDeviceInfo->GetDeviceInfoByChnlId(source.channelId.c_str(), device) != 0)
        return false;
    if (m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) == 1) {
        EncChannelInfo channel;
        m_pDeviceInfo->GetChannelInfo(source.channelId.c_str(), channel);
        const int N = m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex);
        if (!HasEncodeStream(device.m_nDevType, channel.m_nCameraType) && T != 5)
            return false;
        if (T == 2 || T == 3)
            return UnitPlaysStream(N, T);
        if (T == 5)
            return OffersLocalSignal(source);
        return true;
    }
    if (device.m_nDevType == 101)
        return StreamRefusal(source, T).isEmpty();
    return false;
}

// --- cell editors ----------------------------------------------------------------

void QSetMatrixTaskDlg::OnTableViewVideoClicked(const QModelIndex& index)
{
    const int nRow = index.row();
    const int nColumn = index.column();
    if (nRow < 0 || nColumn < 0)
        return;
    if (m_nEditColumn != kColOperation)
        RemoveCellEditor();
    MatrixWndSource source;
    if (m_pWndGraphicConfig->GetSource(nRow, source) != 0)
        return;
    const bool bEncoder =
        m_pDeviceInfo != nullptr && m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) == 1;
    const QString strCell =
        m_pStepModel->item(nRow, nColumn) ? m_pStepModel->item(nRow, nColumn)->text() : QString();
    QWidget* pEditor = nullptr;
    if (nColumn == kColStay) {
        auto* pEdit = new QLineEdit(strCell);
        connect(pEdit, &QLineEdit::editingFinished, this, &QSetMatrixTaskDlg::OnEditingFinishedTableView);
        pEditor = pEdit;
    } else if (nColumn == kColStream) {
        auto* pCombo = new QComboBox;
        for (int t : {1, 2, 3})
            pCombo->addItem(RowStreamText(t), t);
        if (OffersLocalSignal(source))
            pCombo->addItem(RowStreamText(5), 5);
        pCombo->setCurrentIndex(qMax(0, pCombo->findText(strCell)));
        connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QSetMatrixTaskDlg::OnCurrentIndexChangedTableView);
        pEditor = pCombo;
    } else if (nColumn == kColOsdOn) {
        const bool bOn = !m_pWndGraphicConfig->GetSourceOsdEnable(nRow);
        m_pStepModel->item(nRow, nColumn)->setData(bOn, Qt::UserRole);
        m_pWndGraphicConfig->SetSourceOsdEnable(nRow, bOn ? 1 : 0);
        m_bModified = true;
        SendCurScreenIfOnline();
    } else if (nColumn == kColOsdText) {
        auto* pEdit = new QLineEdit(strCell);
        pEdit->setMaxLength(kOsdEditLength);
        pEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\s%\"&<>',;]+")), pEdit));
        connect(pEdit, &QLineEdit::editingFinished, this, &QSetMatrixTaskDlg::OnEidtOsdText);
        pEditor = pEdit;
    } else if (nColumn == kColPreset && bEncoder) {
        std::set<int> numbers;
        EncChannelInfo channel;
        if (m_pPtz != nullptr && m_pDeviceInfo->GetChannelInfo(source.channelId.c_str(), channel) == 0 &&
            channel.m_nCameraType == 1) {
            std::vector<PtzPrePoint> presets;
            m_pPtz->GetPrePointList(source.channelId.c_str(), presets);
            for (const PtzPrePoint& p : presets)
                numbers.insert(p.nNumber);
        }
        auto* pCombo = new QComboBox;
        pCombo->addItem(QStringLiteral("null"), 0);
        int nPos = 1;
        for (int n : numbers)
            pCombo->addItem(QString("%1").arg(n), nPos++);
        pCombo->setCurrentIndex(qMax(0, pCombo->findText(strCell)));
        connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QSetMatrixTaskDlg::CboxPrepointIndexChanged);
        pEditor = pCombo;
    }
    if (pEditor != nullptr) {
        m_pTableSteps->setIndexWidget(index, pEditor);
        pEditor->setFocus();
        m_pCellEditor = pEditor;
    }
    m_nEditRow = nRow;
    m_nEditColumn = nColumn;
    if (!source.channelId.empty())
        m_pTree->LocateItem(source.channelId);
}

void QSetMatrixTaskDlg::OnEditingFinishedTableView()
{
    auto* pEdit = qobject_cast<QLineEdit*>(m_pCellEditor);
    if (pEdit == nullptr || m_nEditColumn != kColStay)
        return;
    const int nRow = m_nEditRow;
    const QString strText = pEdit->text();
    RemoveCellEditor();
    int nStay = 0;
    const StayFault fault = ParseStay(strText.toStdString(), 10, 65535, &nStay);
    if (fault == StayFault::NotDigits) {
        PageServicesOf(this).Tell(this, tr("Be true that the stay time is Digital"));
        return;
    }
    if (fault != StayFault::None) {
        PageServicesOf(this).Tell(this, tr("Timespan should be within 10-65535!"));
        return;
    }
    QStandardItem* pCell = m_pStepModel->item(nRow, kColStay);
    if (pCell == nullptr || pCell->text() == strText || m_pTask == nullptr)
        return;
    pCell->setText(strText);
    pCell->setToolTip(strText);
    m_pWndGraphicConfig->SetSourceStayTime(nRow, nStay);
    m_bModified = true;
    if (m_pStepModel->rowCount() > 0)
        SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::OnCurrentIndexChangedTableView(int nIndex)
{
    auto* pCombo = qobject_cast<QComboBox*>(m_pCellEditor);
    if (pCombo == nullptr || m_nEditColumn != kColStream || nIndex < 0)
        return;
    const int nRow = m_nEditRow;
    const int T = pCombo->itemData(nIndex).toInt();
    const QString strText = pCombo->itemText(nIndex);
    RemoveCellEditor();
    MatrixWndSource source;
    if (m_pWndGraphicConfig->GetSource(nRow, source) != 0)
        return;
    DeviceInfo device;
    const bool bKnown = m_pDeviceInfo != nullptr &&
                        m_pDeviceInfo->GetDeviceInfoByChnlId(source.channelId.c_str(), device) == 0;
    if (!bKnown || (m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) != 1 && device.m_nDevType != 101))
        return;
    const QString strRefusal = StreamRefusal(source, T);
    if (!strRefusal.isEmpty()) {
        PageServicesOf(this).Tell(this, strRefusal);
        return;
    }
    QStandardItem* pCell = m_pStepModel->item(nRow, kColStream);
    if (pCell == nullptr || pCell->text() == strText || m_pTask == nullptr)
        return;
    pCell->setText(strText);
    pCell->setToolTip(strText);
    m_pWndGraphicConfig->SetSourceStreamType(nRow, T);
    m_bModified = true;
    if (m_pStepModel->rowCount() > 0)
        SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::CboxPrepointIndexChanged(int nIndex)
{
    auto* pCombo = qobject_cast<QComboBox*>(m_pCellEditor);
    if (pCombo == nullptr || m_nEditColumn != kColPreset || nIndex < 0)
        return;
    const int nRow = m_nEditRow;
    const QString strText = pCombo->itemText(nIndex);
    RemoveCellEditor();
    MatrixWndSource source;
    if (m_pWndGraphicConfig->GetSource(nRow, source) != 0 || m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) != 1)
        return;
    QStandardItem* pCell = m_pStepModel->item(nRow, kColPreset);
    if (pCell == nullptr || pCell->text() == strText || m_pTask == nullptr)
        return;
    pCell->setText(strText);
    m_pWndGraphicConfig->SetSourcePrepoint(nRow, strText == QLatin1String("null") ? 0 : strText.toInt());
    m_bModified = true;
    SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::OnEidtOsdText()
{
    auto* pEdit = qobject_cast<QLineEdit*>(m_pCellEditor);
    if (pEdit == nullptr || m_nEditColumn != kColOsdText)
        return;
    const int nRow = m_nEditRow;
    const QString strText = pEdit->text();
    RemoveCellEditor();
    if (strText.size() > kMaxOsdText) {
        PageServicesOf(this).Tell(this, tr("OSD Text Max 80"));
        return;
    }
    QStandardItem* pCell = m_pStepModel->item(nRow, kColOsdText);
    if (pCell == nullptr || pCell->text() == strText || m_pTask == nullptr)
        return;
    pCell->setText(strText);
    pCell->setToolTip(strText);
    m_pWndGraphicConfig->SetSourceOsdText(nRow, strText);
    // A change of the task like any other: kept for saving, and sent at once while online.
    m_bModified = true;
    SendCurScreenIfOnline();
}

// --- row actions -----------------------------------------------------------------

void QSetMatrixTaskDlg::OnTableViewOperatorClick(int nOperation, int nRow)
{
    if (nRow < 0 || nRow >= m_pStepModel->rowCount())
        return;
    SelectStepRow(nRow);
    switch (nOperation) {
        case 0: {
            MatrixWndSource source;
            m_pWndGraphicConfig->GetSource(nRow, source);
            // A wall input plays on the decoder only.
            if (source.channelId.empty() || m_pDeviceInfo == nullptr ||
                m_pDeviceInfo->GetUnitTypeByChnlId(source.channelId) != 5)
                OnBnClickedOpenVideo();
            break;
        }
        case 1:
            OnBnClickedMoveUp();
            break;
        case 2:
            OnBnClickedMoveDown();
            break;
        case 3:
            OnBnClickedDelete();
            break;
        default:
            break;
    }
}

void QSetMatrixTaskDlg::MoveStep(bool bUp)
{
    RemoveCellEditor();
    const int nRow = CurStepRow();
    const int nRows = m_pStepModel->rowCount();
    if (nRow < 0 || (bUp && nRow == 0) || (!bUp && nRow >= nRows - 1))
        return;
    if (bUp)
        m_pWndGraphicConfig->MoveSourcesUp({nRow});
    else
        m_pWndGraphicConfig->MoveSourcesDown({nRow});
    std::vector<MatrixWndSource> list;
    m_pWndGraphicConfig->GetCurWndSources(list);
    for (int r = qMax(0, nRow - 1); r <= qMin(nRows - 1, nRow + 1) && r < int(list.size()); ++r) {
        m_pStepModel->setItem(r, kColNo, CentredItem(QString::number(r + 1), false));
        FillStepRow(r, list[size_t(r)]);
    }
    SelectStepRow(bUp ? nRow - 1 : nRow + 1);
    m_bModified = true;
    SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::OnBnClickedMoveUp()
{
    MoveStep(true);
}

void QSetMatrixTaskDlg::OnBnClickedMoveDown()
{
    MoveStep(false);
}

void QSetMatrixTaskDlg::SendClearCurWnd()
{
    int nScreen = 0, nWnd = 0;
    if (m_pWndGraphicConfig->GetCurScreenAndWnd(nScreen, nWnd) == 0)
        m_pWndGraphicConfig->SendOper(2, nScreen, nWnd, 0);
}

void QSetMatrixTaskDlg::OnBnClickedDelete()
{
    RemoveCellEditor();
    const int nRow = CurStepRow();
    if (nRow < 0)
        return;
    const bool bLast = nRow == m_pStepModel->rowCount() - 1 && m_pStepModel->rowCount() >= 2;
    m_pStepModel->removeRow(nRow);
    m_pWndGraphicConfig->DeleteSource(nRow);
    for (int r = nRow; r < m_pStepModel->rowCount(); ++r)
        m_pStepModel->setItem(r, kColNo, CentredItem(QString::number(r + 1), false));
    m_bModified = true;
    m_pWndGraphicConfig->RefreshCurWndSourceCount();
    if (m_pStepModel->rowCount() == 0 && m_bOnline)
        SendClearCurWnd();
    else
        SendCurScreenIfOnline();
    SelectStepRow(bLast ? m_pStepModel->rowCount() - 1 : nRow);
}

// --- all rows --------------------------------------------------------------------

void QSetMatrixTaskDlg::PlaceMultiPanels()
{
    if (m_pTableSteps == nullptr || m_pMultiOsd == nullptr)
        return;
    QHeaderView* pHeader = m_pTableSteps->horizontalHeader();
    const int nTableRight = m_pTableSteps->mapTo(this, QPoint(m_pTableSteps->width(), 0)).x();
    const std::pair<int, QWidget*> panels[] = {{kColStay, m_pMultiStay},
                                               {kColStream, m_pMultiStream},
                                               {kColOperation, m_pMultiDelete},
                                               {kColOsdOn, m_pMultiOsd}};
    for (const auto& p : panels) {
        const int nRight =
            pHeader
                ->mapTo(this,
                        QPoint(pHeader->sectionViewportPosition(p.first) + pHeader->sectionSize(p.first), 0))
                .x();
        // A column far beyond the table's right edge leaves its panel where it is.
        if (nRight > nTableRight + 20)
            continue;
        const int nTop = m_pTableSteps->mapTo(this, QPoint(0, 0)).y() - p.second->height();
        p.second->move(qBound(0, nRight - p.second->width() / 2, qMax(0, width() - p.second->width())),
                       qMax(0, nTop));
    }
}

void QSetMatrixTaskDlg::OnSelectAllSchemeRows(int nColumn, bool)
{
    QWidget* pShow = nColumn == kColStay        ? static_cast<QWidget*>(m_pMultiStay)
                     : nColumn == kColStream    ? static_cast<QWidget*>(m_pMultiStream)
                     : nColumn == kColOperation ? static_cast<QWidget*>(m_pMultiDelete)
                     : nColumn == kColOsdOn     ? static_cast<QWidget*>(m_pMultiOsd)
                                                : nullptr;
    for (QWidget* pPanel : {static_cast<QWidget*>(m_pMultiStay), static_cast<QWidget*>(m_pMultiStream),
                            static_cast<QWidget*>(m_pMultiDelete), static_cast<QWidget*>(m_pMultiOsd)})
        if (pPanel != pShow)
            pPanel->hide();
    if (pShow == nullptr)
        return;
    PlaceMultiPanels();
    pShow->show();
    pShow->raise();
}

void QSetMatrixTaskDlg::ApplyStayTimeToAllRows(const QString& strStay, bool bApply)
{
    const int nRows = m_pStepModel->rowCount();
    if (nRows == 0)
        return;
    m_bModified = true;
    for (int r = 0; r < nRows; ++r) {
        QStandardItem* pCell = m_pStepModel->item(r, kColStay);
        if (pCell == nullptr || pCell->text() == strStay)
            continue;
        pCell->setText(strStay);
        pCell->setToolTip(strStay);
        if (bApply)
            m_pWndGraphicConfig->SetSourceStayTime(r, strStay.toInt());
    }
    if (bApply)
        SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::ApplyStreamTypeToAllRows(int nStreamType, bool bApply)
{
    const int nRows = m_pStepModel->rowCount();
    if (nRows == 0)
        return;
    m_bModified = true;
    const QString strText = AllRowsStreamText(nStreamType);
    bool bFailed = false;
    for (int r = 0; r < nRows; ++r) {
        if (!CanRowUseStream(r, nStreamType)) {
            bFailed = true;
            continue;
        }
        QStandardItem* pCell = m_pStepModel->item(r, kColStream);
        pCell->setText(strText);
        pCell->setToolTip(strText);
        if (bApply)
            m_pWndGraphicConfig->SetSourceStreamType(r, nStreamType);
    }
    if (bApply && bFailed)
        emit sgnShowNotify(StreamNotice(nStreamType));
    if (bApply)
        SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::OnSetStreamAndTimes(int nStreamType, QString strStay)
{
    if (m_pWndGraphicConfig == nullptr)
        return;
    if (QPushButton* pButton = m_pBtnSet)
        pButton->setChecked(false);
    // Outside batch mode every window of the task takes the values, else the checked ones.
    const bool bAll = !BatchMode();
    if (nStreamType != -1) {
        bool bTouched = false;
        const int nTaken = m_pWndGraphicConfig->SetStreamTypeBatch(nStreamType, bTouched, bAll);
        if (bTouched)
            ApplyStreamTypeToAllRows(nStreamType, false);
        m_bModified = true;
        m_nDefaultStream = nStreamType;
        if (nTaken == 0)
            emit sgnShowNotify(StreamNotice(nStreamType));
    }
    if (!strStay.isEmpty()) {
        bool bTouched = false;
        const int nStay = strStay.toInt();
        m_pWndGraphicConfig->SetStayTimeBatch(nStay, bTouched, bAll);
        if (bTouched)
            ApplyStayTimeToAllRows(QString::number(nStay), false);
        m_bModified = true;
        m_nDefaultStay = nStay;
    }
}

void QSetMatrixTaskDlg::OnMultiSetDelayTimeFinished()
{
    const QString strStay = m_pMultiStay->GetStayTime();
    ApplyStayTimeToAllRows(strStay, true);
    m_pMultiStay->hide();
}

void QSetMatrixTaskDlg::OnMultiSetSteamTypeFinished()
{
    ApplyStreamTypeToAllRows(m_pMultiStream->GetStreamType(), true);
    m_pMultiStream->hide();
}

void QSetMatrixTaskDlg::OnMulitSetOsdEnableFinished()
{
    if (m_pMultiOsd == nullptr)
        return;
    const bool bOn = m_pMultiOsd->IsOsdEnable();
    for (int r = 0; r < m_pStepModel->rowCount(); ++r) {
        if (QStandardItem* pCell = m_pStepModel->item(r, kColOsdOn))
            pCell->setData(bOn, Qt::UserRole);
        m_pWndGraphicConfig->SetSourceOsdEnable(r, bOn ? 1 : 0);
    }
    if (m_pStepModel->rowCount() > 0)
        m_bModified = true;
    SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::OnMultiDeleteAllFinished()
{
    RemoveCellEditor();
    const int nRows = m_pStepModel->rowCount();
    if (nRows > 0) {
        m_bModified = true;
        while (m_pStepModel->rowCount() > 0) {
            m_pStepModel->removeRow(0);
            m_pWndGraphicConfig->DeleteSource(0);
        }
        m_pWndGraphicConfig->RefreshCurWndSourceCount();
        if (m_bOnline)
            SendClearCurWnd();
    }
    m_pMultiDelete->hide();
}

void QSetMatrixTaskDlg::OnQueryPrePointEx(IPtzComponent*, QString strChannelId)
{
    std::vector<MatrixWndSource> list;
    m_pWndGraphicConfig->GetCurWndSources(list);
    for (int r = 0; r < int(list.size()) && r < m_pStepModel->rowCount(); ++r)
        if (QString::fromStdString(list[size_t(r)].channelId) == strChannelId)
            FillStepRow(r, list[size_t(r)]);
}

}  // namespace GXM
