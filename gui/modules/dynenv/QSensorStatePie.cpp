/*
 * Draws the row of sensor-state pies and turns clicks on them into filters. A report enters
 * through UpdatePercent, is counted in the pie of its type and in the pie of all types, and
 * reaches the screen when UpdateView runs. A click goes the other way: the pie finds the part hit,
 * its tile passes the signal on, and the board clears the other pies before sending the filter
 * out. m_pies is indexed by sensor type and stays as built, while m_order holds the display order,
 * which is kept in an ini file per server and user.
 */
#include "gui/modules/dynenv/QSensorStatePie.h"

#include "gui/common/QCommon.h"

#include <algorithm>
#include <iterator>

#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QSensorOrderDlg.h"

#define DYN_PIE_SKIN ":/skin/DEreZura/skin/theme/QDynamicEnvironmentCtrl/"

namespace GXM {

namespace {

// QPainter counts angles in sixteenths of a degree: 360 * 16 = 5760, and 90 * 16 = 1440 points
// straight up from the zero at three o'clock. Positive spans run counter-clockwise.
const int kFullTurn = 5760;
const int kTwelveOClock = 1440;
// Distance from the ring's outer edge to the centre disc, used for both painting and hit testing,
// so it is the width of the visible ring.
const int kDiscInset = 7;

enum Look { LOOK_NORMAL, LOOK_HOVER, LOOK_PRESSED, LOOK_SELECTED };
// The row is the part and the column the Look. PartColor indexes with the enumerators directly, so
// a new part or look needs its place here.
const QRgb kColours[3][4] = {
    {qRgb(248, 47, 0), qRgb(74, 140, 196), qRgb(249, 80, 40), qRgb(211, 17, 17)},
    {qRgb(67, 124, 172), qRgb(74, 140, 196), qRgb(249, 80, 40), qRgb(34, 121, 195)},
    {qRgb(219, 221, 225), qRgb(166, 206, 239), qRgb(166, 206, 239), qRgb(166, 206, 239)},
};

QString CountOf(int n)
{
    return n > 9999 ? QStringLiteral("%1+").arg(9999) : QString::number(n);
}

}  // namespace

QSensorStatePie::QSensorStatePie(QWidget* pParent) : QPushButton(pParent)
{
    setMouseTracking(true);
    setFlat(true);
    connect(this, &QPushButton::clicked, this, &QSensorStatePie::sltClicked);
}

void QSensorStatePie::SetPercent(float percent)
{
    m_percent = qBound(0.0f, percent, 1.0f);
    update();
}

// The centre disc and no part at all both mean any state.
int QSensorStatePie::FilterOfPart(int part)
{
    if (part == PIE_PART_EXCEPTION)
        return DYN_FILTER_EXCEPTION;
    if (part == PIE_PART_NORMAL)
        return DYN_FILTER_NORMAL;
    return DYN_FILTER_ANY;
}

// Repaints on a change of part, but sends the filter whenever notify is set, even for the part
// already selected. Clearing passes false, so it sends nothing.
void QSensorStatePie::SetState(int part, bool notify)
{
    if (part != m_selectedPart) {
        m_selectedPart = part;
        update();
    }
    if (notify)
        emit sgnFilterShow(m_type, FilterOfPart(part));
}

// clicked() carries no position, so the cursor's place is tested. A click in the corners outside
// the ring hits no part and leaves the selection as it is.
void QSensorStatePie::sltClicked()
{
    const int part = HitTest(mapFromGlobal(QCursor::pos()));
    if (part == PIE_PART_NONE)
        return;
    SetState(part, true);
}

// A square of the given side around the widget's centre. In a widget of 140 by 64 the centre is
// (69, 31), so side 62 starts at (38, 0).
QRect QSensorStatePie::Square(int side) const
{
    const QRect r = rect();
    const QPoint centre((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
    return QRect(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

int QSensorStatePie::HitTest(const QPoint& point) const
{
    const QRect square = Square(qMin(width(), height()));
    QPainterPath disc;
    disc.addEllipse(square.adjusted(kDiscInset, kDiscInset, -kDiscInset, -kDiscInset));
    // Tested before the slices, because each of them reaches the centre under the disc.
    if (disc.contains(point))
        return PIE_PART_CENTRE;
    int start = kTwelveOClock;
    for (int part = PIE_PART_EXCEPTION; part <= PIE_PART_NORMAL; ++part) {
        // With m_percent 0.75 the exception slice spans 1440, from twelve to nine o'clock, and the
        // normal slice takes the other 4320. paintEvent repeats this arithmetic, so a change must
        // go into both or clicks miss the drawn slices.
        const float fraction = part == PIE_PART_EXCEPTION ? 1 - m_percent : m_percent;
        const int span = static_cast<int>(fraction * kFullTurn);
        const int normalised = ((start % kFullTurn) + kFullTurn) % kFullTurn;
        QPainterPath slice(QPointF(square.center()) + QPointF(0.5, 0.5));
        slice.arcTo(QRectF(square), normalised / 16.0, span / 16.0);
        slice.closeSubpath();
        if (span > 0 && slice.contains(point))
            return part;
        start += span;
    }
    return PIE_PART_NONE;
}

// Pressed and hover colours win over the selected one, and apply to the part under the cursor
// alone. hovered may be null; it is set for hover but not for a press, so a slice held down is
// drawn at its normal size. It is never set to false here, so the caller must initialise it.
QColor QSensorStatePie::PartColor(int part, bool* hovered) const
{
    if (part < PIE_PART_EXCEPTION || part > PIE_PART_CENTRE)
        return QColor();
    QRgb colour = kColours[part][part == m_selectedPart ? LOOK_SELECTED : LOOK_NORMAL];
    if (HitTest(mapFromGlobal(QCursor::pos())) == part && isEnabled()) {
        if (isDown()) {
            colour = kColours[part][LOOK_PRESSED];
        } else if (underMouse()) {
            colour = kColours[part][LOOK_HOVER];
            if (hovered)
                *hovered = true;
        }
    }
    return QColor(colour);
}

// The cursor can pass from one part to another without leaving the widget, so each move repaints
// to keep the hover colour right.
void QSensorStatePie::mouseMoveEvent(QMouseEvent* pEvent)
{
    QPushButton::mouseMoveEvent(pEvent);
    update();
}

// Replaces the push button's painting altogether: slices first, then the disc over their inner
// area, which leaves a ring, and the type's picture on top.
void QSensorStatePie::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Two pixels less than the square HitTest uses, so a hovered slice, grown by one on each side,
    // fills exactly that square.
    const QRect square = Square(qMin(width(), height()) - 2);
    int start = kTwelveOClock;
    for (int part = PIE_PART_EXCEPTION; part <= PIE_PART_NORMAL; ++part) {
        const float fraction = part == PIE_PART_EXCEPTION ? 1 - m_percent : m_percent;
        const int span = static_cast<int>(fraction * kFullTurn);
        bool hovered = false;
        const QColor colour = PartColor(part, &hovered);
        if (colour.isValid() && span > 0) {
            painter.setBrush(colour);
            painter.drawPie(hovered ? square.adjusted(-1, -1, 1, 1) : square, start, span);
        }
        start += span;
    }
    painter.setBrush(PartColor(PIE_PART_CENTRE, nullptr));
    painter.drawEllipse(square.adjusted(kDiscInset, kDiscInset, -kDiscInset, -kDiscInset));
    QString thumb;
    GetDynEnvShortNameAndThumb(m_type, nullptr, &thumb);
    const QPixmap pixmap(thumb);
    if (!pixmap.isNull())
        painter.drawPixmap(square.left() + (square.width() - pixmap.width()) / 2,
                           square.top() + (square.height() - pixmap.height()) / 2, pixmap);
}

QSensorStateWgt::QSensorStateWgt(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QSensorStateWgt"));
    // 64 for the pie, 3 of spacing and 18 for the name row add up to 85.
    setFixedSize(140, 85);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->setSpacing(0);
    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("widget"));
    pOuter->addWidget(pBody);
    auto* pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The name row keeps the room of its letters' descenders within the tile's designed height:
    // a pixel of the form's spacing goes to it.
    pLayout->setSpacing(3);
    auto* pPieBox = new QWidget(pBody);
    pPieBox->setObjectName(QStringLiteral("widget_5"));
    auto* pPieLayout = new QVBoxLayout(pPieBox);
    pPieLayout->setContentsMargins(0, 0, 0, 0);
    m_pPie = new QSensorStatePie(pPieBox);
    m_pPie->setObjectName(QStringLiteral("pie"));
    m_pPie->setFixedHeight(64);
    pPieLayout->addWidget(m_pPie);
    pLayout->addWidget(pPieBox);
    // The name row: the short name, then "(exception/normal)", each count a label of its own.
    auto* pRowBox = new QWidget(pBody);
    pRowBox->setObjectName(QStringLiteral("widget_3"));
    // 18, one more than the form's 17: at 17 the name's descenders are cut off. The pixel
    // comes from the spacing above, so the tile keeps its height.
    pRowBox->setMaximumHeight(18);
    auto* pCentred = new QHBoxLayout(pRowBox);
    pCentred->setContentsMargins(0, 0, 0, 0);
    pCentred->addStretch(1);
    auto* pNameRow = new QWidget(pRowBox);
    pNameRow->setObjectName(QStringLiteral("wgtPieAllData"));
    auto* pRow = new QHBoxLayout(pNameRow);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(0);
    auto label = [pNameRow, pRow](const char* pszName, const QString& strText) {
        auto* pLabel = new QLabel(strText, pNameRow);
        pLabel->setObjectName(QLatin1String(pszName));
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setStyleSheet(QStringLiteral("color:#e6e6e6;"));
        pRow->addWidget(pLabel);
        return pLabel;
    };
    m_pName = label("lbSensor", QString());
    label("label", QStringLiteral("("));
    m_pException = label("lbException", QString());
    label("label_3", QStringLiteral("/"));
    m_pNormal = label("lbNormal", QString());
    label("label_2", QStringLiteral(")"));
    pCentred->addWidget(pNameRow);
    pCentred->addStretch(1);
    pLayout->addWidget(pRowBox);
    // A click on the name row selects the whole type.
    m_coverBtn = new QTransPushButton(pNameRow);
    // In no layout: eventFilter and UpdateView stretch it over the name row.
    m_coverBtn->setObjectName(QStringLiteral("m_coverBtn"));
    m_coverBtn->setFlat(true);
    m_coverBtn->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    connect(m_coverBtn, &QPushButton::clicked, this, &QSensorStateWgt::sltBtnCoverClicked);
    m_pNameRow = pNameRow;
    pNameRow->installEventFilter(this);
    connect(m_pPie, &QSensorStatePie::sgnFilterShow, this, &QSensorStateWgt::sgnFilterShow);
    // By Qt's default connection type, a signal emitted in another thread is queued, so UpdateView
    // touches the labels in the widget's own thread.
    connect(this, &QSensorStateWgt::sgnUpdateView, this, &QSensorStateWgt::UpdateView);
    m_percentLabel = new QLabel(this);
    m_percentLabel->setObjectName(QStringLiteral("lbPercent"));
    m_percentLabel->setStyleSheet(QStringLiteral("color:#e6e6e6;"));
    m_percentLabel->move(width() / 2 + 30, m_pPie->height() - 20);
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
    UpdateView();
}

bool QSensorStateWgt::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pNameRow && pEvent->type() == QEvent::Resize)
        m_coverBtn->setGeometry(m_pNameRow->rect());
    return QWidget::eventFilter(pObject, pEvent);
}

void QSensorStateWgt::SetType(int type)
{
    m_pPie->SetType(type);
    QString name;
    GetDynEnvShortNameAndThumb(type, &name, nullptr);
    m_pName->setText(name);
}

int QSensorStateWgt::GetType() const
{
    return m_pPie->GetType();
}

// The count rises before the flag is tested: if a refresh is already pending, it has yet to clear
// the flag and read the counts, so it includes this report.
void QSensorStateWgt::CountReport(bool normal)
{
    ++(normal ? m_normalCount : m_exceptionCount);
    // A burst of reports makes one refresh, showing the counts as they are then.
    if (!m_bPending.exchange(true))
        emit sgnUpdateView();
}

// Without a signal, so the board's sltFilterShow can call it without being called again.
void QSensorStateWgt::ClearSelection()
{
    m_pPie->SetState(QSensorStatePie::PIE_PART_NONE, false);
}

QString QSensorStateWgt::CountText() const
{
    return QStringLiteral("(%1/%2)").arg(m_pException->text(), m_pNormal->text());
}

QString QSensorStateWgt::PercentText() const
{
    return m_percentLabel->text();
}

void QSensorStateWgt::UpdateView()
{
    // Cleared before the counts are read. A report arriving in between then asks for one more
    // refresh; cleared afterwards, the flag would swallow that request and the report would stay
    // unseen until the next one.
    m_bPending = false;
    const int normal = m_normalCount.load();
    const int exception = m_exceptionCount.load();
    m_pException->setText(CountOf(exception));
    m_pNormal->setText(CountOf(normal));
    float share = 1.0f;
    QString text = QStringLiteral("--%");
    const long long total = static_cast<long long>(normal) + exception;
    if (total > 0) {
        // 2 normal and 1 exception give 0.666, shown as 66% because the cast cuts off the
        // fraction. Without reports the share stays 1 and the whole ring is drawn as normal beside
        // --%.
        share = static_cast<float>(normal) / static_cast<float>(total);
        text = QStringLiteral("%1%").arg(static_cast<int>(share * 100));
    }
    m_percentLabel->setText(text);
    m_percentLabel->adjustSize();
    PlacePercent();
    m_pPie->SetPercent(share);
    m_coverBtn->setGeometry(m_coverBtn->parentWidget()->rect());
}

// The centre part maps to DYN_FILTER_ANY, so this asks for the type in any state; the signal comes
// from the pie and goes out through sgnFilterShow.
void QSensorStateWgt::sltBtnCoverClicked()
{
    m_pPie->SetState(QSensorStatePie::PIE_PART_CENTRE, true);
}

void QSensorStateWgt::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlacePercent();
}

// In a tile 140 wide a label of 30 sits at 100; in one 90 wide it is pulled back from 75 to 60, so
// that it ends at the edge.
void QSensorStateWgt::PlacePercent()
{
    // Right of the pie, within the tile however wide the share's text.
    m_percentLabel->move(qMin(width() / 2 + 30, width() - m_percentLabel->width()), m_pPie->height() - 20);
}

namespace {

// The order button's picture: four tiles, one raised, drawn in the line-icon grey.
QIcon OrderIcon()
{
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xa0, 0xa4, 0xaa), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3, 3, 9, 9), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(16, 3, 9, 9), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(3, 16, 9, 9), 1.5, 1.5);
    painter.setBrush(QColor(0xa0, 0xa4, 0xaa));
    painter.drawRoundedRect(QRectF(16, 16, 9, 9), 1.5, 1.5);
    return QIcon(pixmap);
}

}  // namespace

DynEnvStatePieCtrl::DynEnvStatePieCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DynEnvStatePieCtrl"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The pies share the board's width among themselves (their tiles keep their pies apart): a gap
    // between them would push the button past the board's edge.
    pLayout->setSpacing(0);
    // Six type pies fit one page of eight: the arrows stay hidden.
    m_pageCount = (kDynEnvTypeCount - 1 + kPiesPerPage - 1) / kPiesPerPage;
    // The three buttons carry no text: their pictures are the skin's, or one drawn here.
    auto button = [](QWidget* pParent, const char* pszName, int w, int h) {
        auto* pButton = new QPushButton(pParent);
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setFixedSize(w, h);
        return pButton;
    };
    auto* pAll = new QSensorStateWgt(this);
    pAll->setObjectName(QStringLiteral("wgtPieAll"));
    pAll->SetType(DYN_TYPE_ALL);
    // Goes in first and the other types follow in rising order, so the index in m_pies is the
    // type. SelectAllSensors, sltFilterShow and UpdatePercent rely on it.
    m_pies.append(pAll);
    pLayout->addWidget(pAll);
    m_pLine = new QFrame(this);
    m_pLine->setObjectName(QStringLiteral("line"));
    m_pLine->setFrameShape(QFrame::VLine);
    m_pLine->setFrameShadow(QFrame::Sunken);
    m_pLine->setFixedWidth(2);
    pLayout->addWidget(m_pLine);
    m_pPrevBox = new QWidget(this);
    m_pPrevBox->setObjectName(QStringLiteral("widget"));
    m_pPrevBox->setFixedWidth(21);
    auto* pPrevLayout = new QHBoxLayout(m_pPrevBox);
    pPrevLayout->setContentsMargins(0, 0, 0, 0);
    m_pPrevBtn = button(m_pPrevBox, "prevButton", 8, 14);
    pPrevLayout->addWidget(m_pPrevBtn);
    m_pPrevBtn->hide();
    pLayout->addWidget(m_pPrevBox);
    m_pKnownPies = new QHBoxLayout;
    m_pKnownPies->setObjectName(QStringLiteral("wgtKnownPies"));
    m_pKnownPies->setSpacing(2);
    m_pKnownPies->setContentsMargins(0, 0, 0, 0);
    // ApplyOrder inserts the pies before this stretch, which therefore stays last and pushes them
    // to the left.
    m_pKnownPies->addStretch(1);
    pLayout->addLayout(m_pKnownPies, 1);
    m_pNextBox = new QWidget(this);
    m_pNextBox->setObjectName(QStringLiteral("widget_2"));
    m_pNextBox->setFixedWidth(36);
    auto* pNextLayout = new QHBoxLayout(m_pNextBox);
    pNextLayout->setContentsMargins(0, 0, 0, 0);
    pNextLayout->setSpacing(2);
    m_pNextBtn = button(m_pNextBox, "nextButton", 8, 14);
    m_pNextBtn->setVisible(m_pageCount > 1);
    pNextLayout->addWidget(m_pNextBtn);
    m_pOrderBtn = button(m_pNextBox, "moreButton", 18, 18);
    m_pOrderBtn->setToolTip(tr("Edit"));
    m_pOrderBtn->setIcon(OrderIcon());
    m_pOrderBtn->setIconSize(QSize(14, 14));
    pNextLayout->addWidget(m_pOrderBtn, 0, Qt::AlignTop);
    pLayout->addWidget(m_pNextBox);
    setStyleSheet(
        QStringLiteral("QPushButton#prevButton{border:none;border-image:url(" DYN_PIE_SKIN "page_prev.png);}"
                       "QPushButton#nextButton{border:none;border-image:url(" DYN_PIE_SKIN "page_next.png);}"
                       "QPushButton#moreButton{border:none;background:transparent;padding:0px;}"
                       "QPushButton#moreButton:hover{background:rgba(255,255,255,30);}"));
    connect(pAll, &QSensorStateWgt::sgnFilterShow, this, &DynEnvStatePieCtrl::sltFilterShow);
    for (int type = DYN_TYPE_ALL + 1; type < kDynEnvTypeCount; ++type) {
        auto* pPie = new QSensorStateWgt(this);
        pPie->SetType(type);
        m_pies.append(pPie);
        // One selection at a time across the board.
        connect(pPie, &QSensorStateWgt::sgnFilterShow, this, &DynEnvStatePieCtrl::sltFilterShow);
    }
    ApplyOrder();
    connect(m_pPrevBtn, &QPushButton::clicked, this, &DynEnvStatePieCtrl::OnPrevPage);
    connect(m_pNextBtn, &QPushButton::clicked, this, &DynEnvStatePieCtrl::OnNextPage);
    connect(m_pOrderBtn, &QPushButton::clicked, this, &DynEnvStatePieCtrl::OnSensorOrderClicked);
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
    // The pies follow the board's width, so the board may be narrower than their sum.
    setMinimumWidth(200);
}

// Every type pie gets the same width, replacing the 140 its tile set for itself, and so do pies on
// hidden pages. qMax keeps it at 1 or more when the board is too narrow for the parts subtracted.
void DynEnvStatePieCtrl::resizeEvent(QResizeEvent* pEvent)
{
    const int nWidth = qMax(
        1, (width() - m_pLine->width() - m_pPrevBox->width() - m_pNextBox->width() - 12) / kDynEnvTypeCount);
    for (int i = DYN_TYPE_ALL + 1; i < m_pies.size(); ++i)
        m_pies.at(i)->setFixedSize(nWidth, 85);
    QWidget::resizeEvent(pEvent);
}

// Acts like a click on the first pie's name: with notify true the signal runs through
// sltFilterShow, which clears the other pies and sends the filter on.
void DynEnvStatePieCtrl::SelectAllSensors()
{
    m_pies.at(DYN_TYPE_ALL)->Pie()->SetState(QSensorStatePie::PIE_PART_CENTRE, true);
}

void DynEnvStatePieCtrl::sltFilterShow(int type, int stateFilter)
{
    if (type != DYN_TYPE_ALL)
        m_pies.at(DYN_TYPE_ALL)->ClearSelection();
    for (int i = DYN_TYPE_ALL + 1; i < m_pies.size(); ++i)
        if (m_pies.at(i)->GetType() != type)
            m_pies.at(i)->ClearSelection();
    // Sent on even when the same part is chosen again.
    emit sgnFilterShow(type, stateFilter);
}

void DynEnvStatePieCtrl::OnPrevPage()
{
    if (m_curPage <= 0)
        return;
    // The old value is compared: leaving page 1 lands on page 0, which has nothing before it.
    if (m_curPage-- == 1)
        m_pPrevBtn->hide();
    m_pNextBtn->show();
    ApplyOrder();
}

void DynEnvStatePieCtrl::OnNextPage()
{
    if (m_curPage >= m_pageCount - 1)
        return;
    if (++m_curPage == m_pageCount - 1)
        m_pNextBtn->hide();
    m_pPrevBtn->show();
    ApplyOrder();
}

QList<int> DynEnvStatePieCtrl::Order() const
{
    return QList<int>(std::begin(m_order), std::end(m_order));
}

// "2,1,3,4,5,6," is accepted, the empty part after the last comma being skipped; "1,1,2,3,4,5"
// fails at the second 1. Values are collected in parsed, so a refused text leaves order untouched,
// and LoadPieOrder counts on that for its default.
bool DynEnvStatePieCtrl::ParsePieOrder(const QString& strText, int order[6])
{
    const QStringList parts = strText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != 6)
        return false;
    int parsed[6] = {};
    bool seen[7] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const int type = parts[i].trimmed().toInt(&ok, 10);
        // A type twice would leave another type's pie out of reach.
        if (!ok || type < 1 || type > 6 || seen[type])
            return false;
        seen[type] = true;
        parsed[i] = type;
    }
    std::copy(std::begin(parsed), std::end(parsed), order);
    return true;
}

// Names the ini group after server and user, so each pair has its own order. If the client gives
// no information both parts are empty and the group is __DynEnvStatePieOrder.
QString DynEnvStatePieCtrl::OrderGroup() const
{
    ClientInfo info{};
    if (m_pClientInit && m_pClientInit->GetClientInfo(&info) == 0) {
        // fromUtf8 reads up to a zero byte, so the last byte of each array is made one in case the
        // text fills it.
        info.m_szUserName[sizeof info.m_szUserName - 1] = 0;
        info.m_szServerIp[sizeof info.m_szServerIp - 1] = 0;
    } else {
        info = ClientInfo{};
    }
    return QString::fromUtf8(info.m_szServerIp) + QLatin1Char('_') + QString::fromUtf8(info.m_szUserName) +
           QStringLiteral("_DynEnvStatePieOrder");
}

int DynEnvStatePieCtrl::SetClientInitComponent(IClientInitComponent* pClientInit)
{
    m_pClientInit = pClientInit;
    LoadPieOrder();
    ApplyOrder();
    return 0;
}

void DynEnvStatePieCtrl::LoadPieOrder()
{
    QIniSettings ini(QAppPaths::ConfigFile(QStringLiteral("loginconfig.ini")));
    int order[6] = {1, 2, 3, 4, 5, 6};
    ParsePieOrder(ini.ReadString(OrderGroup(), QStringLiteral("order"), QString()), order);
    std::copy(std::begin(order), std::end(order), m_order);
}

void DynEnvStatePieCtrl::OnSensorOrderClicked()
{
    // The dialog writes into m_order itself, and on Save alone, so after a cancel there is nothing
    // to undo.
    QSensorOrderDlg dlg(this, m_order, 6);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString strValue;
    // Each type is followed by a comma, as in 2,1,3,4,5,6, with one at the end that ParsePieOrder
    // skips.
    for (int type : m_order)
        strValue += QString::number(type) + QLatin1Char(',');
    QIniSettings ini(QAppPaths::ConfigFile(QStringLiteral("loginconfig.ini")));
    ini.WriteString(OrderGroup(), QStringLiteral("order"), strValue);
    m_curPage = 0;
    m_pNextBtn->setVisible(m_pageCount > 1);
    m_pPrevBtn->hide();
    ApplyOrder();
}

void DynEnvStatePieCtrl::ApplyOrder()
{
    // In display order before the row's spacer; the pies of the current page show.
    for (int i = 0; i < 6; ++i) {
        QSensorStateWgt* pPie = PieOfType(m_order[i]);
        if (!pPie)
            continue;
        // Taken out first so that the insert index counts the row without this pie. On one page,
        // going up from i = 0, a pie lands right after the one placed before it.
        m_pKnownPies->removeWidget(pPie);
        m_pKnownPies->insertWidget(i % kPiesPerPage, pPie);
        pPie->setVisible(i / kPiesPerPage == m_curPage);
    }
}

void DynEnvStatePieCtrl::UpdatePercent(DynEnvDataReport report)
{
    // Every alarm state other than 0 counts as an exception here.
    const bool normal = report.m_nAlarmState == 0;
    m_pies.at(DYN_TYPE_ALL)->CountReport(normal);
    m_pies.at(GetDynEnvTypeOfCode(report.m_nSensorCode))->CountReport(normal);
}

// Null for a type with no pie; ApplyOrder skips that place.
QSensorStateWgt* DynEnvStatePieCtrl::PieOfType(int type) const
{
    return type >= 0 && type < m_pies.size() ? m_pies.at(type) : nullptr;
}

}  // namespace GXM
