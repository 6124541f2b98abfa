/*
 * Paints a mark into chosen header sections and turns clicks on them into checkAllRows. The map
 * holds one style option per marked section, keyed by logical index, and painting, clicks and the
 * setters share its state. Sections 1 to 3 are a special case throughout: they show a picture at
 * the right instead of a check box at the left, and a click leaves their state alone.
 */
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"

#include "gui/common/QAppPaths.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionHeader>

namespace GXM {

QCheckBoxHeader::QCheckBoxHeader(Qt::Orientation orientation, QWidget* pParent)
    : QHeaderView(orientation, pParent)
{
    // A header view built directly is not clickable by default, and sectionClicked would not be
    // sent.
    setSectionsClickable(true);
    for (int nSection = 0; nSection < 4; ++nSection) {
        auto* pOption = new QStyleOptionButton;
        pOption->state = QStyle::State_None;
        m_mapCheckOptions.insert(nSection, pOption);
    }
    connect(this, &QHeaderView::sectionClicked, this, &QCheckBoxHeader::Clicked);
}

QCheckBoxHeader::~QCheckBoxHeader()
{
    // The options are plain structs without a Qt parent, so the header has to delete them.
    qDeleteAll(m_mapCheckOptions);
}

QStyle::State QCheckBoxHeader::SectionState(int nSection) const
{
    const QStyleOptionButton* pOption = m_mapCheckOptions.value(nSection, nullptr);
    return pOption != nullptr ? pOption->state : QStyle::State_None;
}

// For sections 1 to 3, passing false is what brings up the picture: paintSection draws it for
// State_Off, but not for the initial State_None.
void QCheckBoxHeader::SetSectionChecked(int nSection, bool bChecked)
{
    QStyleOptionButton* pOption = m_mapCheckOptions.value(nSection, nullptr);
    if (pOption == nullptr)
        return;
    pOption->state = bChecked ? QStyle::State_On : QStyle::State_Off;
    updateSection(nSection);
}

void QCheckBoxHeader::SetCheckSections(const std::vector<int>& sections)
{
    // An empty list keeps the present sections.
    if (sections.empty())
        return;
    qDeleteAll(m_mapCheckOptions);
    m_mapCheckOptions.clear();
    for (int nSection : sections) {
        // Inserting a repeated section would overwrite the first pointer and leak its option.
        if (m_mapCheckOptions.contains(nSection))
            continue;
        auto* pOption = new QStyleOptionButton;
        pOption->state = QStyle::State_None;
        m_mapCheckOptions.insert(nSection, pOption);
    }
}

namespace {
// The room of the box at a section's left, so that the title stays clear of it.
const int kBoxRoom = 14;
}  // namespace

QSize QCheckBoxHeader::sectionSizeFromContents(int nLogicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(nLogicalIndex);
    if (m_mapCheckOptions.contains(nLogicalIndex) && !(nLogicalIndex >= 1 && nLogicalIndex <= 3))
        size.rwidth() += kBoxRoom;
    return size;
}

void QCheckBoxHeader::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const
{
    pPainter->save();
    if (m_mapCheckOptions.contains(nLogicalIndex) && !(nLogicalIndex >= 1 && nLogicalIndex <= 3)) {
        // The section's ground across its width, its title right of the box.
        QStyleOptionHeader ground;
        initStyleOption(&ground);
        ground.rect = rect;
        ground.section = nLogicalIndex;
        // The base class gets a rectangle 14 narrower, so the ground is drawn first over the full
        // width; otherwise the strip under the box would be left out.
        style()->drawControl(QStyle::CE_HeaderSection, &ground, pPainter, this);
        QHeaderView::paintSection(pPainter, rect.adjusted(kBoxRoom, 0, 0, 0), nLogicalIndex);
    } else {
        QHeaderView::paintSection(pPainter, rect, nLogicalIndex);
    }
    pPainter->restore();
    QStyleOptionButton* pOption = m_mapCheckOptions.value(nLogicalIndex, nullptr);
    if (pOption == nullptr)
        return;
    if (nLogicalIndex >= 1 && nLogicalIndex <= 3) {
        pOption->rect =
            QRect(QPoint(rect.right() - 20, rect.top() + 3), QPoint(rect.right() - 6, rect.top() + 17));
        if (pOption->state == QStyle::State_Off) {
            const QPixmap picture(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QTaskCtrl/pic.png")));
            if (!picture.isNull())
                pPainter->drawPixmap(rect.right() - 20, rect.top() + 3, picture);
        }
        return;
    }
    // The box covers offsets 3 to 10 from the left, 8 pixels that fit into kBoxRoom.
    pOption->rect = QRect(QPoint(rect.left() + 3, rect.top() + 8), QPoint(rect.left() + 10, rect.top() + 15));
    style()->drawControl(QStyle::CE_CheckBox, pOption, pPainter, nullptr);
}

void QCheckBoxHeader::Clicked(int nLogicalIndex)
{
    QStyleOptionButton* pOption = m_mapCheckOptions.value(nLogicalIndex, nullptr);
    if (pOption == nullptr)
        return;
    // State_None counts as unchecked, so the first click turns a box on.
    if (!(nLogicalIndex >= 1 && nLogicalIndex <= 3))
        pOption->state = pOption->state == QStyle::State_On ? QStyle::State_Off : QStyle::State_On;
    updateSection(nLogicalIndex);
    emit checkAllRows(nLogicalIndex, pOption->state == QStyle::State_On);
}

}  // namespace GXM
