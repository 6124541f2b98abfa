/*
 * Builds frameless panels that set one value for many table rows, and keeps the marks of the
 * header sections that open them. QBatchPanel lays out the shared parts: a content area, the two
 * buttons and the skin. A derived constructor runs after it and puts its own field into Content().
 * A click on "Sure" reaches the derived OnBtnClickedOk(), which emits the panel's signal; the
 * receiver then reads the value through a getter. BatchHeaderMarks stands apart: the editor sets
 * its states and a header calls Paint().
 */
#include "gui/common/QBatchPanels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

#include "client/components/StayParser.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"

namespace GXM {

namespace {
const char kFirstStay[] = "15";

// The size hint decides the width only above 40: a word that needs 52 pixels gives a 52 pixel
// button, one that needs 30 still gives 40.
QPushButton* PanelButton(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(QLatin1String(pszName));
    // 40 x 19 at least; wider where the language's word needs it.
    pButton->setFixedHeight(19);
    pButton->setMinimumWidth(std::max(40, pButton->sizeHint().width()));
    return pButton;
}
}  // namespace

// Runs before the derived part exists, so it leaves m_pContent empty for the derived constructor
// to fill. The panel ends hidden; its owner has to show it.
QBatchPanel::QBatchPanel(QWidget* pParent, const BatchPanelLook& look) : QWidget(pParent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(look.strObjectName);
    if (look.bFixedSize)
        setFixedSize(look.size);
    else
        resize(look.size);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(6, 6, 6, 6);
    pMain->setSpacing(4);
    m_pContent = new QVBoxLayout;
    m_pContent->setContentsMargins(0, 0, 0, 0);
    if (look.strContentName.isEmpty()) {
        pMain->addLayout(m_pContent);
    } else {
        auto* pGround = new QWidget(this);
        // The name lets the skin address the ground behind the content apart from the panel
        // itself.
        pGround->setObjectName(look.strContentName);
        pGround->setLayout(m_pContent);
        pMain->addWidget(pGround, 1);
    }
    auto* pRow = new QHBoxLayout;
    m_pOk = PanelButton(this, "m_btnMultiDealOk", look.strOk);
    auto* pHolder = new QWidget(this);
    auto* pHolderLayout = new QHBoxLayout(pHolder);
    pHolderLayout->setContentsMargins(0, 0, 0, 0);
    m_pCancel = PanelButton(pHolder, "m_btnMultiDealCancel", look.strCancel);
    pHolderLayout->addWidget(m_pCancel);
    pRow->addStretch();
    pRow->addWidget(m_pOk);
    pRow->addWidget(pHolder);
    pMain->addLayout(pRow);
    // Both slots are virtual, so a connection to the base method still runs the derived override.
    connect(m_pOk, &QPushButton::clicked, this, &QBatchPanel::OnBtnClickedOk);
    connect(m_pCancel, &QPushButton::clicked, this, &QBatchPanel::OnBtnClickedCancel);
    // The skin draws the panel on a see-through ground; without it the panel keeps the window colour.
    if (LoadModuleStyleSheet(this, look.strSkinFolder, look.strObjectName))
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setAutoFillBackground(true);
    hide();
}

void QBatchPanel::OnBtnClickedCancel()
{
    hide();
}

// The rules are moved into m_rules first, so the body reads the unit from the member; the
// parameter is already emptied there.
QBatchStayPanel::QBatchStayPanel(QWidget* pParent, const BatchPanelLook& look, Rules rules)
    : QBatchPanel(pParent, look), m_rules(std::move(rules))
{
    auto* pRow = new QHBoxLayout;
    m_pStay = new QLineEdit(QLatin1String(kFirstStay), this);
    m_pStay->setObjectName(QStringLiteral("m_stayTimeEdit"));
    auto* pUnit = new QLabel(m_rules.strUnit, this);
    pUnit->setObjectName(QStringLiteral("label"));
    pRow->addWidget(m_pStay, 1);
    pRow->addWidget(pUnit);
    Content()->addLayout(pRow);
}

QString QBatchStayPanel::GetStayTimeText() const
{
    return m_pStay->text();
}

void QBatchStayPanel::ResetStayTime()
{
    m_pStay->setText(QLatin1String(kFirstStay));
}

BatchStay QBatchStayPanel::Stay() const
{
    BatchStay stay;
    stay.fault = ParseStay(m_pStay->text().toStdString(), m_rules.nMin, m_rules.nMax, &stay.nSeconds);
    return stay;
}

// A good value only emits the signal: the panel stays open and keeps its text, so hiding it falls
// to the receiver. Too short and too long share one message.
void QBatchStayPanel::OnBtnClickedOk()
{
    switch (Stay().fault) {
        case StayFault::None:
            emit SetFinished();
            return;
        case StayFault::NotDigits:
            PageServicesOf(this).Tell(this, m_rules.strNotDigits);
            return;
        case StayFault::TooShort:
        case StayFault::TooLong:
            PageServicesOf(this).Tell(this, m_rules.strOutOfRange);
            return;
    }
}

// Also drops what was typed, so the panel shows 15 again when it is next opened.
void QBatchStayPanel::OnBtnClickedCancel()
{
    ResetStayTime();
    hide();
}

// For the local signal the stream field is ignored and the answer is 5. Otherwise the number is
// the enumerator's own value, so renumbering UnitStream would change what goes out here.
int BatchStream::Number() const
{
    return source == Source::LocalSignal ? 5 : static_cast<int>(stream);
}

QBatchStreamPanel::QBatchStreamPanel(QWidget* pParent, const BatchPanelLook& look, Items items)
    : QBatchPanel(pParent, look), m_items(std::move(items))
{
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("comboBox"));
    // Items go in in order, so a combo index is also an index into m_items. Stream() relies on
    // that; sorting or inserting entries in the combo alone would return the wrong stream.
    for (const auto& item : m_items)
        m_pCombo->addItem(QIcon(), item.first, item.second.Number());
    Content()->addWidget(m_pCombo);
}

int QBatchStreamPanel::GetStreamTypeIndex() const
{
    return m_pCombo->currentIndex();
}

QString QBatchStreamPanel::GetStreamTypeText() const
{
    return m_pCombo->currentText();
}

// An empty combo has index -1. With no items at all the result is a default BatchStream, the
// unit's main stream, so a caller can't tell that case from a real choice.
BatchStream QBatchStreamPanel::Stream() const
{
    const int nIndex = m_pCombo->currentIndex();
    if (nIndex < 0 || nIndex >= static_cast<int>(m_items.size()))
        return m_items.empty() ? BatchStream() : m_items.front().second;
    return m_items[static_cast<size_t>(nIndex)].second;
}

void QBatchStreamPanel::ResetStreamType()
{
    m_pCombo->setCurrentIndex(0);
}

// There is nothing to check, since the combo offers only the given items. As in the other panels,
// the receiver hides the panel.
void QBatchStreamPanel::OnBtnClickedOk()
{
    emit SetSteamTypeFinished();
}

void QBatchStreamPanel::OnBtnClickedCancel()
{
    ResetStreamType();
    hide();
}

QBatchDeletePanel::QBatchDeletePanel(QWidget* pParent, const BatchPanelLook& look, const QString& strText)
    : QBatchPanel(pParent, look)
{
    auto* pLabel = new QLabel(strText, this);
    pLabel->setObjectName(QStringLiteral("label"));
    Content()->addWidget(pLabel);
}

void QBatchDeletePanel::OnBtnClickedOk()
{
    emit SetDeleteAllFinished();
}

// The keys fixed here are the sections that have a mark; a section listed twice gives one entry.
// State_None holds neither the on nor the off bit, so IsOn() and IsOff() are both false and
// nothing is drawn until SetOn() is called.
BatchHeaderMarks::BatchHeaderMarks(const std::vector<int>& sections)
{
    for (int nSection : sections)
        m_states[nSection] = QStyle::State_None;
}

bool BatchHeaderMarks::IsOff(int nSection) const
{
    auto it = m_states.find(nSection);
    return it != m_states.end() && (it->second & QStyle::State_Off);
}

bool BatchHeaderMarks::IsOn(int nSection) const
{
    auto it = m_states.find(nSection);
    return it != m_states.end() && (it->second & QStyle::State_On);
}

// An unknown section is refused, not added, so Has() and ExtraWidth() keep their answers for the
// object's lifetime.
bool BatchHeaderMarks::SetOn(int nSection, bool bOn)
{
    auto it = m_states.find(nSection);
    if (it == m_states.end())
        return false;
    it->second = bOn ? QStyle::State_On : QStyle::State_Off;
    return true;
}

// Both corners belong to the box. A section 100 wide from x 0 has right() 99, so the box covers x
// 79 to 93, 15 columns, and the section's last 21 columns start at 79.
QRect BatchHeaderMarks::BoxRect(const QRect& section)
{
    return QRect(QPoint(section.right() - 20, section.top() + 3),
                 QPoint(section.right() - 6, section.top() + 17));
}

// Only the off state is drawn; on and unset leave the section as it is. The picture keeps its own
// size at the box's corner, while the fallback arrow is fitted to the box.
void BatchHeaderMarks::Paint(QPainter* pPainter, const QRect& section, int nSection,
                             const QHeaderView* pHeader) const
{
    if (!pPainter || !IsOff(nSection))
        return;
    const QRect box = BoxRect(section);
    const QPixmap picture(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QTaskCtrl/pic.png")));
    if (!picture.isNull()) {
        pPainter->drawPixmap(box.topLeft(), picture);
        return;
    }
    QStyleOption arrow;
    arrow.initFrom(pHeader);
    arrow.rect = box;
    pHeader->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, pPainter, pHeader);
}

}  // namespace GXM
