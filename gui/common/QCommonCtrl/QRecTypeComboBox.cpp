/*
 * Lets the user pick one record type from a drop-down and turns the choice into a list of type
 * codes. The choice lives in m_nMask; the list is rebuilt around it. Opening the popup fills one
 * clickable label per row of the current mode's table, a click on a label replaces the mask, and
 * the list is then folded to a single summary row, which is what the closed box shows. Closing
 * without a pick folds it as well. GetRecordTypes reads just the mask, so it does not depend on
 * the list's state.
 */
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace GXM {

namespace {

struct TypeRow {
    const char* pszText;
    quint64 nMask;
};

const TypeRow kDeviceRows[] = {
    {QT_TRANSLATE_NOOP("QObject", "All Record"), QRecTypeComboBox::kDeviceAll},
    {QT_TRANSLATE_NOOP("QObject", "Alarm Record"), 1},
    {QT_TRANSLATE_NOOP("QObject", "Move Detection"), 2},
};

const TypeRow kCenterRows[] = {
    {QT_TRANSLATE_NOOP("QObject", "All Record"), QRecTypeComboBox::kCenterAll},
    {QT_TRANSLATE_NOOP("QObject", "Time Record"), 4},
    {QT_TRANSLATE_NOOP("QObject", "Move Detection"), 8},
    {QT_TRANSLATE_NOOP("QObject", "Video Lost"), 16},
    {QT_TRANSLATE_NOOP("QObject", "Video Shelter"), 32},
    {QT_TRANSLATE_NOOP("QObject", "Other Record"), 64},
};

QString RowText(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

}  // namespace

QTypeLabel::QTypeLabel(const QString& strText, QWidget* pParent)
    : QWidget(pParent), m_pLabel(new QLabel(strText, this))
{
    // The row is the label's: its text is shown as given, never as markup.
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setFixedHeight(20);
    m_pLabel->move(0, 0);
}

QTypeLabel::~QTypeLabel()
{
    // A deleted child leaves its parent's child list, so the QWidget destructor does not delete it
    // a second time.
    delete m_pLabel;
}

QString QTypeLabel::Text() const
{
    return m_pLabel->text();
}

void QTypeLabel::mousePressEvent(QMouseEvent* pEvent)
{
    m_bPressed = true;
    QWidget::mousePressEvent(pEvent);
}

void QTypeLabel::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // The popup opens under the mouse on the box's press: the release of that
    // press lands on a row and would pick it (always the first, "All Record")
    // and fold the list to its summary. A row is picked by a click of its own.
    const bool bClick = m_bPressed && rect().contains(pEvent->pos());
    m_bPressed = false;
    if (bClick)
        emit clicked(true);
    QWidget::mouseReleaseEvent(pEvent);
}

QRecTypeComboBox::QRecTypeComboBox(QWidget* pParent) : QSkinCombox(pParent), m_pList(new QListWidget(this))
{
    setObjectName("QRecTypeComboBox");
    // The box and the list widget share one model, so clear() and addItem() on the box act on
    // m_pList. The model must be set before the view, because a QListWidget does not accept
    // another model.
    setModel(m_pList->model());
    setView(m_pList);
    addItem(tr("All"));
}

void QRecTypeComboBox::SetMode(int nMode)
{
    // Modes 2 and 3 reset the choice to everything; other values are stored but leave mask and
    // summary alone.
    m_nMode = nMode;
    if (nMode == 2)
        m_nMask = kDeviceAll;
    else if (nMode == 3)
        m_nMask = kCenterAll;
    else
        return;
    // The closed box shows the new mode's summary at once: left alone it would
    // name the old source's choice while the mask already holds every type.
    UpdateSummaryText();
}

void QRecTypeComboBox::showPopup()
{
    // The rows must be in place before the base opens the popup, since the closed box holds just
    // the summary row.
    OnBeginOper();
    QSkinCombox::showPopup();
}

void QRecTypeComboBox::hidePopup()
{
    UpdateSummaryText();
    QSkinCombox::hidePopup();
}

void QRecTypeComboBox::OnBeginOper()
{
    clear();
    FillTypeList();
}

void QRecTypeComboBox::FillTypeList()
{
    const int nWidth = width();
    const TypeRow* pRows = nullptr;
    size_t nRows = 0;
    if (m_nMode == 2) {
        pRows = kDeviceRows;
        nRows = sizeof(kDeviceRows) / sizeof(kDeviceRows[0]);
    } else if (m_nMode == 3) {
        pRows = kCenterRows;
        nRows = sizeof(kCenterRows) / sizeof(kCenterRows[0]);
    }
    const auto add = [&](const QString& strText, const QVariant& data) {
        auto* pLabel = new QTypeLabel(strText + QString(100, ' '), this);
        auto* pItem = new QListWidgetItem(m_pList);
        // Enabled but not selectable: a row is picked through its label's clicked signal, not
        // through the view's selection.
        pItem->setFlags(Qt::ItemIsEnabled);
        if (data.isValid())
            pItem->setData(Qt::UserRole, data);
        pItem->setSizeHint(QSize(nWidth, 20));
        m_pList->setItemWidget(pItem, pLabel);
        connect(pLabel, QOverload<bool>::of(&QTypeLabel::clicked), this, &QRecTypeComboBox::OnChecked);
    };
    if (pRows == nullptr)
        add(RowText(kDeviceRows[0].pszText), QVariant());
    for (size_t n = 0; n < nRows; ++n)
        add(RowText(pRows[n].pszText), QVariant(qlonglong(pRows[n].nMask)));
    setCurrentIndex(-1);
}

void QRecTypeComboBox::OnChecked(bool bChecked)
{
    QListWidgetItem* pItem = nullptr;
    // The signal does not say which row it came from, so the row is found by comparing its label
    // with sender().
    for (int n = 0; n < m_pList->count() && pItem == nullptr; ++n)
        if (m_pList->itemWidget(m_pList->item(n)) == sender())
            pItem = m_pList->item(n);
    if (pItem == nullptr)
        return;
    // Read before UpdateSummaryText(), which clears the list and deletes this item.
    const auto nValue = quint64(pItem->data(Qt::UserRole).toLongLong());
    if (bChecked)
        m_nMask = nValue;
    else
        m_nMask &= ~nValue;
    UpdateSummaryText();
}

// Numbers here are one above the bit's index in the mask: mask 4 is bit 2 and has number 3.
// Numbers without a name give an empty string.
QString QRecTypeComboBox::RecordTypeName(int nBit)
{
    switch (nBit) {
        case 0:
            return RowText("All Record");
        case 3:
            return RowText("Time Record");
        case 4:
            return RowText("Move Detection");
        case 5:
            return RowText("Video Lost");
        case 6:
            return RowText("Video Shelter");
        case 7:
            return RowText("Other Record");
        default:
            return QString();
    }
}

void QRecTypeComboBox::UpdateSummaryText()
{
    // Clearing and refilling would otherwise emit index changes to whoever listens to the box.
    const QSignalBlocker quiet(this);
    if (m_nMask == 0) {
        clear();
        addItem(tr("None"));
        return;
    }
    QString strText;
    if (m_nMode == 2) {
        for (const TypeRow& row : kDeviceRows)
            if (row.nMask == m_nMask)
                strText = RowText(row.pszText);
    } else if (m_nMode == 3) {
        if (m_nMask == kCenterAll) {
            strText = RowText(kCenterRows[0].pszText);
        } else {
            QStringList names;
            // A mask of 24 has bits 3 and 4 set, which ask for names 4 and 5: "Move Detection" and
            // "Video Lost", joined by the separator.
            for (int nBit = 2; nBit <= 6; ++nBit)
                if (m_nMask & (quint64(1) << nBit))
                    names << RecordTypeName(nBit + 1);
            strText = names.join(tr(";"));
        }
    }
    clear();
    addItem(strText);
    m_pList->setCurrentRow(0);
}

// An empty result means nothing is chosen, while a single 0 stands for all types.
void QRecTypeComboBox::GetRecordTypes(std::vector<int32_t>& types) const
{
    types.clear();
    if (m_nMask == 0)
        return;
    // Every bit of one of the two full sets must be present, and none of the upper 32 bits.
    if (((m_nMask & kDeviceAll) == kDeviceAll || (m_nMask & kCenterAll) == kCenterAll) &&
        (m_nMask >> 32) == 0) {
        types.push_back(0);
        return;
    }
    // Codes do not follow bit order, and both move detection bits, 2 and 8, share code 3. Past the
    // check above, a mask of 24 gives 3 and 4.
    if (m_nMask & 1)
        types.push_back(2);
    if (m_nMask & (2 | 8))
        types.push_back(3);
    if (m_nMask & 16)
        types.push_back(4);
    if (m_nMask & 32)
        types.push_back(5);
    if (m_nMask & 4)
        types.push_back(6);
    // This one bit expands to 40 codes: 10 to 48, and 300.
    if (m_nMask & 64) {
        for (int32_t nCode = 10; nCode <= 48; ++nCode)
            types.push_back(nCode);
        types.push_back(300);
    }
}

}  // namespace GXM
