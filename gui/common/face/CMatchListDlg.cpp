#include "gui/common/face/CMatchListDlg.h"
#include "gui/common/QSkinPalette.h"

#include "gui/common/QNoDstDateTime.h"
#include "gui/common/face/QPixmapWidget.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QWheelEvent>

namespace GXM {

namespace {

QLabel* MakeLabel(QWidget* pParent, Qt::Alignment align, bool bBold = false)
{
    auto* pLabel = new QLabel(pParent);
    // Names and places come from devices: never markup.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(align);
    QPalette palette = pLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    pLabel->setPalette(palette);
    if (bBold) {
        QFont font = pLabel->font();
        font.setWeight(75);
        pLabel->setFont(font);
    }
    return pLabel;
}

}  // namespace

QMatchItemView::QMatchItemView(QWidget* pParent, const QString& strRoot) : QWidget(pParent)
{
    for (int k = 0; k < kPictures; ++k) {
        m_captions[k] = MakeLabel(this, Qt::AlignCenter);
        m_pictures[k] = new QPixmapWidget(this, QPixmapWidget::kMatchMode);
        m_pictures[k]->SetFileRoot(strRoot);
        m_pictures[k]->setGeometry(10 + 145 * k, 8, 131, 146);
    }
    for (QLabel*& pHeader : m_headers)
        pHeader = MakeLabel(this, Qt::AlignLeft | Qt::AlignVCenter, true);
    for (int i = 0; i < 6; ++i) {
        m_names[i] = MakeLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
        m_values[i] = MakeLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void QMatchItemView::SetMatchInfo(MatchPicInfo match)
{
    m_paths[0] = QFile::decodeName(match.detectPicPath);
    for (int j = 0; j < 3; ++j)
        m_paths[j + 1] = QFile::decodeName(match.candidatePicPaths[j]);
    m_strIdCode = QString::fromUtf8(match.idCode);
    m_strSex = QString::fromUtf8(match.sex);
    m_strName = QString::fromUtf8(match.name);
    m_strDevice = QString::fromUtf8(match.deviceName);
    m_strChannel = QString::fromUtf8(match.channelName);
    m_strChannelId = QString::fromUtf8(match.channelId);
    m_strTime = QNoDstDateTime::fromTime_t(uint32_t(match.nAlarmTime)).toString("yyyy-MM-dd hh:mm:ss");
    for (int i = 0; i < FaceEvent::kMaxCandidates; ++i)
        m_similarity[i] = match.similarity[i];
    UpdateView();
}

void QMatchItemView::UpdateView()
{
    for (int k = 0; k < kPictures; ++k)
        if (m_pictures[k]->PicturePath() != m_paths[k])
            m_pictures[k]->SetPicture(m_paths[k]);
    m_captions[0]->setText(tr("DetectionFace"));
    const QString quality[3] = {tr("candidate(good)"), tr("candidate(preferably)"), tr("candidate(normal)")};
    for (int j = 0; j < 3; ++j)
        m_captions[j + 1]->setText(m_pictures[j + 1]->HasPicture()
                                       ? tr("candidate(conform:%1%%)").arg(m_similarity[j])
                                       : quality[j]);
    m_headers[0]->setText(tr("The target information in DB"));
    m_headers[1]->setText(tr("Video information"));
    const QString names[6] = {tr("Name:"),        tr("ID Code:"),      tr("Sex:"),
                              tr("Device Name:"), tr("Channel Name:"), tr("Detect Time:")};
    const QString values[6] = {m_strName, m_strIdCode, m_strSex, m_strDevice, m_strChannel, m_strTime};
    for (int i = 0; i < 6; ++i) {
        m_names[i]->setText(names[i]);
        m_values[i]->setText(values[i]);
        m_values[i]->setToolTip(values[i].toHtmlEscaped());
    }
}

void QMatchItemView::RemovePictureFiles()
{
    for (QPixmapWidget* pPicture : m_pictures)
        pPicture->RemovePictureFile();
}

QString QMatchItemView::Caption(int k) const
{
    return m_captions[k]->text();
}

QStringList QMatchItemView::Values() const
{
    QStringList values;
    for (const QLabel* pValue : m_values)
        values << pValue->text();
    return values;
}

void QMatchItemView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bHover ? QColor(179, 193, 221) : QColor(92, 101, 118));
}

void QMatchItemView::enterEvent(QEvent*)
{
    m_bHover = true;
    emit sgnOnMouseEnter();
    update();
}

void QMatchItemView::leaveEvent(QEvent*)
{
    m_bHover = false;
    emit sgnOnMouseLeave();
    update();
}

void QMatchItemView::resizeEvent(QResizeEvent*)
{
    for (int k = 0; k < kPictures; ++k)
        m_captions[k]->setGeometry(10 + 145 * k - 6, 161, 142, 23);
    m_headers[0]->setGeometry(630, 6, 220, 20);
    m_headers[1]->setGeometry(630, 101, 220, 20);
    const int tops[6] = {26, 46, 66, 121, 141, 161};
    for (int i = 0; i < 6; ++i) {
        // Wider captions than the values' 70 pixels leave them: translated captions fit.
        m_names[i]->setGeometry(630, tops[i], 95, 20);
        m_values[i]->setGeometry(730, tops[i], qMax(150, width() - 740), 20);
    }
}

QMatchView::QMatchView(QWidget* pParent, const QString& strRoot) : QWidget(pParent), m_strRoot(strRoot)
{
    UpdateItemRects();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QMatchView::OnUpdateTimerOut);
    m_pTimer->start(1000);
}

QMatchView::~QMatchView()
{
    for (const MatchPicInfo& match : m_pending)
        Drop(match);
}

// A result that is never shown leaves none of its pictures behind.
void QMatchView::Drop(const MatchPicInfo& match) const
{
    QPixmapWidget::RemoveUnder(m_strRoot, QFile::decodeName(match.detectPicPath));
    for (const QByteArray& path : match.candidatePicPaths)
        QPixmapWidget::RemoveUnder(m_strRoot, QFile::decodeName(path));
}

int QMatchView::AddMatch(MatchPicInfo match)
{
    if (m_bHover) {
        Drop(match);
        return 0;
    }
    ++m_nAdded;
    m_pending.append(match);
    if (m_pending.size() > kMaxPending)
        Drop(m_pending.takeFirst());
    return 0;
}

void QMatchView::SetViewWidth(int nWidth)
{
    setFixedSize(nWidth, qMin(m_items.size(), int(kMaxShown)) * kItemStep);
}

void QMatchView::UpdateItemRects()
{
    for (int i = 0; i < kMaxShown; ++i)
        m_rects[i] = QRect(6, 6 + kItemStep * i, width() - 17, 193);
    UpdateLayout();
}

void QMatchView::UpdateLayout()
{
    for (int i = 0; i < m_items.size() && i < kMaxShown; ++i) {
        m_items.at(i)->setGeometry(m_rects[i]);
        m_items.at(i)->show();
    }
}

void QMatchView::OnUpdateTimerOut()
{
    if (m_bHover || m_pending.isEmpty())
        return;
    const MatchPicInfo match = m_pending.takeFirst();
    // A full column hands its bottom item, with its files gone, to the new result.
    QMatchItemView* pItem = nullptr;
    if (m_items.size() >= kMaxShown) {
        pItem = m_items.takeLast();
        pItem->RemovePictureFiles();
    } else {
        pItem = new QMatchItemView(this, m_strRoot);
        connect(pItem, &QMatchItemView::sgnOnMouseEnter, this, &QMatchView::OnMouseEnterMatchItemView);
        connect(pItem, &QMatchItemView::sgnOnMouseLeave, this, &QMatchView::OnMouseLeaveMatchItemView);
    }
    pItem->SetMatchInfo(match);
    m_items.prepend(pItem);
    UpdateLayout();
    SetViewWidth(width());
}

void QMatchView::OnMouseEnterMatchItemView()
{
    m_bHover = true;
}

void QMatchView::OnMouseLeaveMatchItemView()
{
    m_bHover = false;
}

void QMatchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The skin's panel colour rather than a fixed grey-blue, here, in the list and in an empty
    // picture: the lists follow the skin chosen; the strip and the items keep their own colours.
    painter.fillRect(rect(), QSkinPalette::Color(QSkinPalette::Panel));
}

CMatchListDlg::CMatchListDlg(QWidget* pParent, const QString& strRoot) : QDialog(pParent)
{
    setObjectName("MatchListDlg");
    setWindowTitle(tr("MatchListDlg"));
    resize(750, 400);
    m_pScroll = new QScrollArea(this);
    m_pScroll->setWidgetResizable(false);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    // The view is as wide as the list less the vertical bar's room.
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView = new QMatchView(this, strRoot);
    m_pView->setFocusPolicy(Qt::ClickFocus);
    m_pView->setFocusPolicy(Qt::WheelFocus);
    m_pScroll->setWidget(m_pView);
    QPalette palette = m_pScroll->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, Qt::transparent);
    m_pScroll->setPalette(palette);
}

int CMatchListDlg::AddMatch(MatchPicInfo match)
{
    m_pView->AddMatch(std::move(match));
    m_pView->SetViewWidth(width() - 10);
    m_pView->UpdateItemRects();
    return 0;
}

void CMatchListDlg::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    m_pScroll->setGeometry(rect());
    m_pView->SetViewWidth(width() - 10);
    m_pView->UpdateItemRects();
}

void CMatchListDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QSkinPalette::Color(QSkinPalette::Panel));
}

void CMatchListDlg::mousePressEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
}

void CMatchListDlg::mouseReleaseEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
}

void CMatchListDlg::mouseMoveEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
}

void CMatchListDlg::wheelEvent(QWheelEvent* pEvent)
{
    pEvent->accept();
}

}  // namespace GXM
