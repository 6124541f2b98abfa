#include "SweepCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionMenuItem>
#include <QStyleOptionTab>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gui/common/PixmapButtonEx.h"
#include "gui/modules/dynenv/QNumRadioButton.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"

namespace sweep {

double Luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

namespace {

const QChar kEllipsis(0x2026);

QString Plain(const QString& strText)
{
    QString str =
        Qt::mightBeRichText(strText) ? QTextDocumentFragment::fromHtml(strText).toPlainText() : strText;
    return str;
}

// A button's text as drawn: "&&" is one "&", a single "&" marks the mnemonic.
QString Drawn(const QString& strText)
{
    QString str;
    for (int i = 0; i < strText.size(); ++i) {
        if (strText[i] == '&' && i + 1 < strText.size()) {
            ++i;
        }
        str += strText[i];
    }
    return str;
}

// Where a one-line text of the size lies in the room, as the style aligns it.
QRect TextRect(const QWidget* pWidget, Qt::Alignment alignment, const QSize& size, const QRect& room)
{
    return QStyle::alignedRect(pWidget->layoutDirection(), alignment, size, room)
        .intersected(room.adjusted(-size.width(), -size.height(), size.width(), size.height()));
}

// The line's ink between its top and bottom, where a line box of fm.height() is placed in lineRect.
QRect InkRect(const QFontMetrics& metrics, const QString& strText, const QRect& lineRect)
{
    const QRect ink = metrics.tightBoundingRect(strText);
    const int nBaseline = lineRect.top() + (lineRect.height() - metrics.height()) / 2 + metrics.ascent();
    return QRect(lineRect.left(), nBaseline + ink.top(), lineRect.width(), ink.height());
}

// The ink of a one-line text drawn in textRect (its line box).
QRect InkRectOf(const QFontMetrics& metrics, const QString& strText, const QRect& textRect)
{
    const QRect ink = metrics.tightBoundingRect(strText);
    const int nBaseline = textRect.top() + (textRect.height() - metrics.height()) / 2 + metrics.ascent();
    const int nLeft = textRect.left() + (textRect.width() - metrics.horizontalAdvance(strText)) / 2;
    return QRect(nLeft + ink.left(), nBaseline + ink.top(), ink.width(), ink.height());
}

bool IsPainter(const QWidget* pWidget)
{
    return qobject_cast<const QAbstractButton*>(pWidget) || qobject_cast<const QLineEdit*>(pWidget) ||
           qobject_cast<const QComboBox*>(pWidget) || qobject_cast<const QAbstractSpinBox*>(pWidget) ||
           qobject_cast<const QAbstractScrollArea*>(pWidget) || qobject_cast<const QProgressBar*>(pWidget) ||
           qobject_cast<const QSlider*>(pWidget) || pWidget->autoFillBackground();
}

// The part of a widget that paints over what lies below it, in its own coordinates;
// empty for a container, whose children are asked instead.
QRect PaintedRect(const QWidget* pWidget)
{
    if (auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
        if (pLabel->autoFillBackground())
            return pLabel->rect();
        if (!pLabel->text().isEmpty()) {
            const QString strText = Plain(pLabel->text());
            const QRect room = pLabel->contentsRect();
            const int nFlags = int(pLabel->alignment()) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect bound = pLabel->fontMetrics().boundingRect(room, nFlags, strText);
            return bound.intersected(pLabel->rect());
        }
        const QPixmap pixmap = pLabel->pixmap(Qt::ReturnByValue);
        if (!pixmap.isNull()) {
            const QSize size = pLabel->hasScaledContents() ? pLabel->contentsRect().size()
                                                           : pixmap.size() / pixmap.devicePixelRatio();
            return QStyle::alignedRect(pLabel->layoutDirection(), pLabel->alignment(), size,
                                       pLabel->contentsRect());
        }
        return QRect();
    }
    if (qobject_cast<const QCheckBox*>(pWidget) || qobject_cast<const QRadioButton*>(pWidget)) {
        auto* pButton = static_cast<const QAbstractButton*>(pWidget);
        QRect painted;
        QStyleOptionButton opt;
        opt.initFrom(pButton);
        opt.text = pButton->text();
        opt.icon = pButton->icon();
        opt.iconSize = pButton->iconSize();
        const bool bCheck = qobject_cast<const QCheckBox*>(pWidget) != nullptr;
        QStyle* pStyle = pButton->style();
        painted = pStyle->subElementRect(
            bCheck ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, pButton);
        if (!opt.text.isEmpty()) {
            const QRect contents = pStyle->subElementRect(
                bCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, pButton);
            const QSize size(pButton->fontMetrics().horizontalAdvance(Drawn(opt.text)),
                             pButton->fontMetrics().height());
            painted |= QStyle::alignedRect(pButton->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size,
                                           contents);
        }
        return painted.intersected(pButton->rect());
    }
    // A flat button without text or picture over another widget only takes its clicks.
    if (auto* pButton = qobject_cast<const QAbstractButton*>(pWidget);
        pButton && pButton->text().isEmpty() && pButton->icon().isNull() &&
        (qobject_cast<const QPushButton*>(pButton) && static_cast<const QPushButton*>(pButton)->isFlat()))
        return QRect();
    return IsPainter(pWidget) ? pWidget->rect() : QRect();
}

// The colour most of the area shows, and the strongest contrast a small share of its pixels has with it.
struct Sample {
    QColor background;
    QColor text;
    double dRatio = 1.0;
    int nInk = 0;
};

Sample SampleText(const QImage& image, const QRect& area)
{
    Sample sample;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    int nMost = 0;
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > nMost) {
            nMost = it.value();
            background = it.key();
        }
    sample.background = QColor(background);
    std::vector<std::pair<double, QRgb>> inks;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double dRatio = ContrastRatio(QColor(it.key()), sample.background);
        if (it.key() != background)
            for (int i = 0; i < it.value(); ++i)
                inks.emplace_back(dRatio, it.key());
    }
    sample.nInk = int(inks.size());
    if (inks.empty())
        return sample;
    std::sort(inks.begin(), inks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Anti-aliased strokes: the ink's own colour is in its strongest few pixels.
    const size_t nAt = std::min(inks.size() - 1, inks.size() / 100);
    sample.dRatio = inks[nAt].first;
    sample.text = QColor(inks[nAt].second);
    return sample;
}

}  // namespace

QString SweepCheck::Who(const QWidget* pWidget) const
{
    const QString strClass = QString::fromLatin1(pWidget->metaObject()->className()).remove("GXM::");
    const QString strName = pWidget->objectName();
    if (!strName.isEmpty() && !strName.startsWith("qt_"))
        return strClass + "#" + strName;
    const QWidget* pParent = pWidget->parentWidget();
    if (pParent == nullptr || pWidget->isWindow())
        return strClass;
    int nIndex = 0;
    for (QObject* pSibling : pParent->children()) {
        if (pSibling == pWidget)
            break;
        if (pSibling->metaObject() == pWidget->metaObject())
            ++nIndex;
    }
    return QString("%1[%2] in %3").arg(strClass).arg(nIndex).arg(Who(pParent));
}

void SweepCheck::Fail(const QString& strWho, const QString& strWhat)
{
    const QString strLine = m_strPlace + ": " + strWho + ": " + strWhat;
    if (!m_seen.contains(strLine)) {
        m_seen.insert(strLine);
        m_failures << strLine;
    }
}

namespace {
class LayoutRequests : public QObject {
public:
    int m_nRun = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::LayoutRequest)
            ++m_nRun;
        return false;
    }
};
}  // namespace

void SweepCheck::FinishLayouts()
{
    LayoutRequests requests;
    qApp->installEventFilter(&requests);
    // A layout that kept asking again would be a fault of its own: the rounds end at the window.
    for (int nRound = 0; nRound < 64; ++nRound) {
        requests.m_nRun = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (requests.m_nRun == 0)
            break;
    }
    qApp->removeEventFilter(&requests);
}

QImage& SweepCheck::Grab(QWidget* pWindow)
{
    QImage& image = m_grabs[pWindow];
    if (image.isNull()) {
        image = pWindow->grab().toImage();
        // The grab is in device pixels; the checks measure in the widget's.
        if (image.devicePixelRatio() != 1.0)
            image = image.scaled(pWindow->size());
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

bool SweepCheck::Elided(QWidget* pWidget, const QString& strText, QString* pWhole) const
{
    const QString strTip = Plain(pWidget->toolTip());
    int nAt = strText.indexOf(kEllipsis);
    int nDots = 1;
    if (nAt < 0) {
        nAt = strText.indexOf(QLatin1String("..."));
        nDots = 3;
        // "Open a file..." is a whole text; a shortened one has its whole text in the tool tip.
        if (nAt < 0 || strTip.size() <= strText.size())
            return false;
    }
    const QString strHead = strText.left(nAt);
    const QString strTail = strText.mid(nAt + nDots);
    // "…" alone is a sign on a button, not a shortened text.
    if (strHead.trimmed().isEmpty() && strTail.trimmed().isEmpty())
        return false;
    const bool bWhole =
        strTip.size() > strText.size() - nDots && strTip.startsWith(strHead) && strTip.endsWith(strTail);
    if (nDots == 3 && !bWhole)
        return false;
    *pWhole = bWhole ? strTip : QString();
    return true;
}

void SweepCheck::Fits(QWidget* pWidget, const QString& strWho, const QString& strText, const QSize& need,
                      const QRect& room)
{
    Count(strText);
    QString strWhole;
    if (Elided(pWidget, strText, &strWhole)) {
        const QString strClass = QString::fromLatin1(pWidget->metaObject()->className()).remove("GXM::");
        if (strWhole.isEmpty()) {
            Fail(strWho, QString("\"%1\" is shortened and its whole text is nowhere to be read%2")
                             .arg(strText, pWidget->toolTip().isEmpty()
                                               ? QString()
                                               : " (its tip: \"" + pWidget->toolTip() + "\")"));
            return;
        }
        bool bAllowed = m_elided.contains(strClass) || m_elided.contains(pWidget->objectName());
        for (const QByteArray& property : m_refused)
            bAllowed = bAllowed && !pWidget->property(property.constData()).toBool();
        if (!bAllowed) {
            const int nWhole = pWidget->fontMetrics().horizontalAdvance(strWhole);
            Fail(strWho, QString("\"%1\" is shortened to \"%2\": needs %3 px, has %4 px (%5 px missing)")
                             .arg(strWhole, strText)
                             .arg(nWhole)
                             .arg(room.width())
                             .arg(nWhole - room.width()));
        }
        return;
    }
    if (need.width() > room.width())
        Fail(strWho, QString("\"%1\" is cut: needs %2 px, has %3 px (%4 px missing)")
                             .arg(strText)
                             .arg(need.width())
                             .arg(room.width())
                             .arg(need.width() - room.width()) +
                         (qEnvironmentVariableIsSet("KVA_SWEEP_DEBUG")
                              ? [pWidget] {
                                    QString str;
                                    for (QWidget* p = pWidget; p && !p->isWindow(); p = p->parentWidget())
                                        str += QString(" [%1 w %2 hint %3 min %4 max %5 l %6]")
                                                   .arg(p->metaObject()->className())
                                                   .arg(p->width())
                                                   .arg(p->sizeHint().width())
                                                   .arg(p->minimumWidth())
                                                   .arg(p->maximumWidth())
                                                   .arg(p->layout() ? p->layout()->minimumSize().width() : -1);
                                    return str;
                                }()
                              : QString()));
    if (need.height() > room.height())
        Fail(strWho, QString("\"%1\" is cut at the bottom: needs %2 px high, has %3 px (%4 px missing)")
                         .arg(strText)
                         .arg(need.height())
                         .arg(room.height())
                         .arg(need.height() - room.height()));
}

void SweepCheck::Uncovered(QWidget* pWidget, const QString& strWho, const QString& strText,
                           const QRect& textRect)
{
    if (textRect.isEmpty())
        return;
    // Cut off by an ancestor: a child placed past its parent's edge, unless a scroll bar reaches it.
    QRect shown = textRect.intersected(pWidget->rect());
    QWidget* pAt = pWidget;
    QPoint offset;
    while (!pAt->isWindow() && pAt->parentWidget() != nullptr) {
        offset += pAt->pos();
        QWidget* pParent = pAt->parentWidget();
        auto* pArea = qobject_cast<QAbstractScrollArea*>(pParent->parentWidget());
        const bool bScrolls =
            pArea != nullptr && pArea->viewport() == pParent &&
            (pArea->horizontalScrollBar()->isVisible() || pArea->verticalScrollBar()->isVisible());
        if (bScrolls) {
            // The scroll bars reach it: neither the viewport nor its area cut it off.
            offset += pParent->pos();
            pAt = pArea;
            continue;
        }
        shown = shown.intersected(pParent->rect().translated(-offset));
        pAt = pParent;
    }
    if (shown.width() < textRect.width() || shown.height() < textRect.height()) {
        const int nX = textRect.width() - qMax(0, shown.width());
        const int nY = textRect.height() - qMax(0, shown.height());
        QString strDebug;
        if (qEnvironmentVariableIsSet("KVA_SWEEP_DEBUG"))
            for (QWidget* p = pWidget; p && !p->isWindow(); p = p->parentWidget())
                strDebug += QString(" [%1 %2,%3 %4x%5 min %6 l %7]")
                                .arg(p->metaObject()->className())
                                .arg(p->x())
                                .arg(p->y())
                                .arg(p->width())
                                .arg(p->height())
                                .arg(p->minimumWidth())
                                .arg(p->layout() ? p->layout()->minimumSize().width() : -1);
        Fail(strWho, QString("\"%1\" runs past the edge of its parent (%2 px wide, %3 px high hidden)")
                             .arg(strText)
                             .arg(nX)
                             .arg(nY) +
                         strDebug);
        return;
    }
    // Covered by a widget stacked above it: a later sibling of it or of an ancestor.
    std::function<const QWidget*(const QWidget*, const QRect&)> cover =
        [&](const QWidget* pOver, const QRect& area) -> const QWidget* {
        if (!pOver->isVisible() || pOver->isWindow())
            return nullptr;
        const QRect local = area.translated(-pOver->pos());
        const QRect painted = PaintedRect(pOver);
        if (!painted.isEmpty())
            return painted.intersects(local) ? pOver : nullptr;
        if (!pOver->rect().intersects(local))
            return nullptr;
        for (QObject* pChild : pOver->children())
            if (auto* pChildWidget = qobject_cast<QWidget*>(pChild))
                if (const QWidget* pFound = cover(pChildWidget, local))
                    return pFound;
        return nullptr;
    };
    pAt = pWidget;
    QRect area = textRect.translated(pWidget->pos());
    while (!pAt->isWindow() && pAt->parentWidget() != nullptr) {
        QWidget* pParent = pAt->parentWidget();
        const QObjectList& siblings = pParent->children();
        for (int i = siblings.indexOf(pAt) + 1; i < siblings.size(); ++i) {
            auto* pSibling = qobject_cast<QWidget*>(siblings[i]);
            if (pSibling == nullptr)
                continue;
            if (const QWidget* pOver = cover(pSibling, area)) {
                Fail(strWho, QString("\"%1\" is covered by %2").arg(strText, Who(pOver)));
                return;
            }
        }
        area.translate(pParent->pos());
        pAt = pParent;
    }
}

void SweepCheck::Readable(QWidget* pWidget, const QString& strWho, const QString& strText,
                          const QRect& textRect, bool bMustDraw)
{
    if (!pWidget->isEnabled() || textRect.width() < 2 || textRect.height() < 2)
        return;
    QWidget* pWindow = pWidget->window();
    const QImage& image = Grab(pWindow);
    const QRect area = textRect.translated(pWidget->mapTo(pWindow, QPoint(0, 0))).intersected(image.rect());
    if (area.width() < 2 || area.height() < 2)
        return;
    const Sample sample = SampleText(image, area);
    if (sample.nInk == 0) {
        // A delegate may draw a cell's value as a picture.
        if (!bMustDraw)
            return;
        Fail(strWho, QString("\"%1\" is not drawn: nothing but %2 where it should be")
                         .arg(strText, sample.background.name()));
        return;
    }
    if (sample.dRatio < 3.0)
        Fail(strWho, QString("\"%1\" cannot be read: %2 on %3, contrast %4:1")
                         .arg(strText, sample.text.name(), sample.background.name())
                         .arg(sample.dRatio, 0, 'f', 2));
}

void SweepCheck::Label(QLabel* pLabel, const QString& strWho)
{
    const QString strRaw = pLabel->text();
    if (strRaw.trimmed().isEmpty())
        return;
    const QFontMetrics metrics = pLabel->fontMetrics();
    QRect room = pLabel->contentsRect().adjusted(pLabel->margin(), pLabel->margin(), -pLabel->margin(),
                                                 -pLabel->margin());
    int nIndent = pLabel->indent();
    if (nIndent < 0 && pLabel->frameWidth() > 0)
        nIndent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    if (nIndent > 0 && !(pLabel->alignment() & Qt::AlignHCenter))
        room.setWidth(room.width() - nIndent);
    const bool bRich = pLabel->textFormat() == Qt::RichText ||
                       (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(strRaw));
    const QString strText = bRich ? Plain(strRaw) : strRaw;
    QSize need;
    QRect textRect;
    if (bRich) {
        QTextDocument doc;
        doc.setDefaultFont(pLabel->font());
        doc.setDocumentMargin(0);
        doc.setHtml(strRaw);
        if (pLabel->wordWrap())
            doc.setTextWidth(room.width());
        need = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
        textRect = QStyle::alignedRect(pLabel->layoutDirection(), pLabel->alignment(), need, room);
    } else {
        const int nFlags = int(pLabel->alignment()) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0) |
                           (pLabel->buddy() ? Qt::TextShowMnemonic : 0);
        // Measured from the left: centred in a wide box its width rounds up.
        const int nMeasure =
            (nFlags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) | Qt::AlignLeft | Qt::AlignTop;
        const QRect bound = metrics.boundingRect(
            QRect(room.left(), room.top(), pLabel->wordWrap() ? room.width() : 100000, 100000), nMeasure,
            strText);
        need = bound.size();
        textRect = metrics.boundingRect(room, nFlags, strText);
        // One line: what has to show is its ink, which may use the label's margins.
        if (!pLabel->wordWrap() && !strText.contains('\n')) {
            const QRect ink = metrics.tightBoundingRect(strText);
            const int nBaseline = textRect.top() + metrics.ascent();
            const QRect inkRect(textRect.left(), nBaseline + ink.top(), textRect.width(), ink.height());
            need.setHeight(inkRect.bottom() > pLabel->rect().bottom() || inkRect.top() < 0
                               ? room.height() +
                                     qMax(inkRect.bottom() - pLabel->rect().bottom(), -inkRect.top())
                               : qMin(need.height(), room.height()));
        }
    }
    Fits(pLabel, strWho, strText, need, room);
    if (!bRich && !pLabel->wordWrap() && !strText.contains('\n'))
        Uncovered(pLabel, strWho, strText, InkRect(metrics, strText, textRect).intersected(pLabel->rect()));
    else
        Uncovered(pLabel, strWho, strText, textRect.intersected(room));
    Readable(pLabel, strWho, strText, textRect.intersected(room));
}

void SweepCheck::Button(QAbstractButton* pButton, const QString& strWho)
{
    QString strRaw = pButton->text();
    auto* pNumber = qobject_cast<GXM::QNumRadioButton*>(pButton);
    if (pNumber != nullptr)
        strRaw = QString::number(pNumber->num());
    if (auto* pTile = qobject_cast<GXM::PixmapButtonEx*>(pButton))
        strRaw = pTile->text();
    const QString strText = Drawn(strRaw);
    if (strText.trimmed().isEmpty())
        return;
    QStyle* pStyle = pButton->style();
    const QFontMetrics metrics = pButton->fontMetrics();
    const int nIcon = pButton->icon().isNull() ? 0 : pButton->iconSize().width() + 4;
    const QSize textSize(metrics.horizontalAdvance(strText), metrics.height());
    QRect room;
    QRect textRect;
    if (pNumber != nullptr) {
        // The number is painted over the whole button, and over what the button draws below it:
        // a picture there (the radio mark) hides it.
        room = pButton->rect();
        textRect = TextRect(pButton, Qt::AlignCenter, textSize, room);
        QStyleOptionButton opt;
        opt.initFrom(pButton);
        if (pButton->isChecked())
            opt.state |= QStyle::State_On;
        QImage below(pButton->size(), QImage::Format_RGB32);
        const QImage& window = Grab(pButton->window());
        below.fill(window.pixel(pButton->mapTo(pButton->window(), QPoint(0, 0))));
        {
            QPainter painter(&below);
            pStyle->drawControl(QStyle::CE_RadioButton, &opt, &painter, pButton);
        }
        const QRect ink = InkRectOf(metrics, strText, textRect).intersected(below.rect());
        const Sample under = SampleText(below, ink);
        if (under.nInk * 10 > ink.width() * ink.height() * 4)
            Fail(strWho, QString("the number \"%1\" is drawn over the button's picture").arg(strText));
    } else if (qobject_cast<QCheckBox*>(pButton) || qobject_cast<QRadioButton*>(pButton)) {
        const bool bCheck = qobject_cast<QCheckBox*>(pButton) != nullptr;
        QStyleOptionButton opt;
        opt.initFrom(pButton);
        opt.text = pButton->text();
        opt.icon = pButton->icon();
        opt.iconSize = pButton->iconSize();
        room = pStyle->subElementRect(bCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                      &opt, pButton);
        textRect = TextRect(pButton, Qt::AlignLeft | Qt::AlignVCenter,
                            QSize(textSize.width() + nIcon, textSize.height()), room);
    } else if (auto* pTool = qobject_cast<QToolButton*>(pButton)) {
        if (pTool->toolButtonStyle() == Qt::ToolButtonIconOnly && !pTool->icon().isNull())
            return;
        // The hint is the text's width with a blank either side, the icon and the style's frame.
        const int nBlanks = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
        const int nFrame = pTool->sizeHint().width() - nBlanks - textSize.width();
        room = pTool->rect().adjusted(nFrame / 2, 0, -(nFrame - nFrame / 2), 0);
        textRect = TextRect(pButton, Qt::AlignCenter, textSize, room);
        if (pTool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room.setLeft(room.left() + nIcon);
    } else if (auto* pPush = qobject_cast<QPushButton*>(pButton);
               pPush && !pPush->isFlat() && !qobject_cast<GXM::PixmapButtonEx*>(pButton)) {
        QStyleOptionButton opt;
        opt.initFrom(pPush);
        opt.text = pPush->text();
        opt.icon = pPush->icon();
        opt.iconSize = pPush->iconSize();
        if (pPush->menu() != nullptr)
            opt.features |= QStyleOptionButton::HasMenu;
        room = pStyle->subElementRect(QStyle::SE_PushButtonContents, &opt, pPush);
        if (pPush->menu() != nullptr)
            room.setWidth(room.width() - pStyle->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, pPush));
        textRect =
            TextRect(pButton, Qt::AlignCenter, QSize(textSize.width() + nIcon, textSize.height()), room);
    } else {
        room = pButton->contentsRect();
        textRect = TextRect(pButton, Qt::AlignCenter, textSize, room);
    }
    // The ink has to show within the button; its line box may use the padding.
    const QRect ink = metrics.tightBoundingRect(strText);
    const int nHeight = qMin(textSize.height(), qMax(ink.height(), pButton->height()));
    // A sign ("<", "+") is drawn clipped to the room like a text; only its ink has to show.
    const bool bSign =
        std::none_of(strText.begin(), strText.end(), [](QChar c) { return c.isLetterOrNumber(); });
    Fits(pButton, strWho, strRaw,
         QSize((bSign ? ink.width() : textSize.width()) + (pNumber ? 0 : nIcon), nHeight),
         QRect(room.left(), 0, room.width(), pButton->height()));
    const QRect shown = textRect.intersected(pButton->rect());
    Uncovered(pButton, strWho, strRaw, InkRect(metrics, strText, textRect).intersected(pButton->rect()));
    // A sheet may align a push button's text anywhere in its room.
    const bool bPush = qobject_cast<QPushButton*>(pButton) != nullptr && pNumber == nullptr;
    Readable(pButton, strWho, strRaw, bPush ? room.intersected(pButton->rect()) : shown);
}

void SweepCheck::GroupBox(QGroupBox* pBox, const QString& strWho)
{
    const QString strText = Drawn(pBox->title());
    if (strText.trimmed().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(pBox);
    opt.text = pBox->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = pBox->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (pBox->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (pBox->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    QStyle* pStyle = pBox->style();
    const QRect label = pStyle->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, pBox);
    const QRect room = label.intersected(pBox->rect());
    const QSize need(pBox->fontMetrics().horizontalAdvance(strText), qMin(label.height(), room.height()));
    Fits(pBox, strWho + " title", pBox->title(), need,
         QRect(room.left(), room.top(), room.width(), need.height()));
    Readable(pBox, strWho + " title", pBox->title(), room);
}

void SweepCheck::Tabs(QTabBar* pTabs, const QString& strWho)
{
    for (int i = 0; i < pTabs->count(); ++i) {
        const QString strText = Drawn(pTabs->tabText(i));
        if (strText.trimmed().isEmpty() || !pTabs->isTabVisible(i))
            continue;
        const QString strTab = strWho + QString(" tab %1").arg(i);
        QStyleOptionTab opt;
        opt.initFrom(pTabs);
        opt.rect = pTabs->tabRect(i);
        opt.text = pTabs->tabText(i);
        opt.icon = pTabs->tabIcon(i);
        opt.iconSize = pTabs->iconSize();
        opt.shape = pTabs->shape();
        if (i == pTabs->currentIndex())
            opt.state |= QStyle::State_Selected;
        const QRect textRect = pTabs->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, pTabs);
        const QFontMetrics metrics = pTabs->fontMetrics();
        // A tab scrolled out of the bar is reached by its scroll buttons.
        if (!pTabs->rect().intersects(opt.rect))
            continue;
        // Its letters have to show within the bar (a bar squeezed by its page cuts them at the bottom).
        const QRect line = TextRect(pTabs, Qt::AlignCenter,
                                    QSize(metrics.horizontalAdvance(strText), metrics.height()), textRect);
        const QRect ink = InkRect(metrics, strText, line);
        const QRect shown = ink.intersected(pTabs->rect());
        QRect room = pTabs->usesScrollButtons() ? textRect : textRect.intersected(pTabs->rect());
        room.setTop(shown.top());
        room.setHeight(shown.height());
        Fits(pTabs, strTab, pTabs->tabText(i), QSize(metrics.horizontalAdvance(strText), ink.height()), room);
        Readable(pTabs, strTab, pTabs->tabText(i),
                 TextRect(pTabs, Qt::AlignCenter, QSize(metrics.horizontalAdvance(strText), metrics.height()),
                          textRect)
                     .intersected(pTabs->rect()));
    }
}

void SweepCheck::Header(QHeaderView* pHeader, const QString& strWho)
{
    if (pHeader->model() == nullptr || pHeader->orientation() != Qt::Horizontal)
        return;
    for (int i = 0; i < pHeader->count(); ++i) {
        if (pHeader->isSectionHidden(i))
            continue;
        const QString strText = pHeader->model()->headerData(i, Qt::Horizontal).toString();
        if (strText.trimmed().isEmpty())
            continue;
        const QString strSection = strWho + QString(" section %1").arg(i);
        const int nAt = pHeader->sectionViewportPosition(i);
        const QRect section(nAt, 0, pHeader->sectionSize(i), pHeader->height());
        if (!section.intersects(pHeader->rect()))
            continue;
        QStyleOptionHeader opt;
        opt.initFrom(pHeader);
        opt.section = i;
        opt.text = strText;
        opt.orientation = Qt::Horizontal;
        opt.textAlignment = Qt::AlignCenter;
        opt.rect = section;
        opt.sortIndicator = pHeader->isSortIndicatorShown() && pHeader->sortIndicatorSection() == i
                                ? QStyleOptionHeader::SortDown
                                : QStyleOptionHeader::None;
        QSize need = pHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), pHeader);
        // The headers that draw a button or a box into a section's right end: the title ends before it.
        if (auto* pTV = qobject_cast<GXM::QButtonHeaderTV*>(pHeader); pTV && pTV->HasButton(i))
            need.rwidth() += 21;
        if (auto* pTour = qobject_cast<GXM::QButtonHeader*>(pHeader); pTour && pTour->HasBox(i))
            need.rwidth() += 21;
        // A header of its own says what its sections hold beside their titles (a tick-all box).
        if (pHeader->metaObject() != &QHeaderView::staticMetaObject)
            need.setWidth(qMax(need.width(), pHeader->sectionSizeHint(i)));
        Count(strText);
        if (need.width() > section.width())
            Fail(strSection, QString("\"%1\" is cut: needs %2 px, has %3 px (%4 px missing)")
                                 .arg(strText)
                                 .arg(need.width())
                                 .arg(section.width())
                                 .arg(need.width() - section.width()));
        // A sheet may align a section's title anywhere in it; one the list scrolls to is read there.
        if (pHeader->rect().contains(section))
            Readable(pHeader, strSection, strText, section.adjusted(1, 1, -1, -1));
    }
}

void SweepCheck::Combo(QComboBox* pCombo, const QString& strWho)
{
    if (pCombo->count() == 0)
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(pCombo);
    opt.editable = pCombo->isEditable();
    opt.frame = pCombo->hasFrame();
    opt.currentText = pCombo->currentText();
    opt.currentIcon = pCombo->itemIcon(pCombo->currentIndex());
    opt.iconSize = pCombo->iconSize();
    const QRect field =
        pCombo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, pCombo);
    const QFontMetrics metrics = pCombo->fontMetrics();
    if (!pCombo->isEditable()) {
        // Each item shows in the field once chosen.
        int nWidest = -1;
        int nNeed = 0;
        for (int i = 0; i < pCombo->count(); ++i) {
            const int nIcon = pCombo->itemIcon(i).isNull() ? 0 : pCombo->iconSize().width() + 4;
            const int nText = metrics.horizontalAdvance(pCombo->itemText(i)) + nIcon;
            if (nText > nNeed) {
                nNeed = nText;
                nWidest = i;
            }
        }
        if (nWidest >= 0)
            Fits(pCombo, strWho + QString(" item %1").arg(nWidest), pCombo->itemText(nWidest),
                 QSize(nNeed, 0), field);
        if (!opt.currentText.trimmed().isEmpty())
            Readable(pCombo, strWho, opt.currentText,
                     TextRect(pCombo, Qt::AlignLeft | Qt::AlignVCenter,
                              QSize(qMin(metrics.horizontalAdvance(opt.currentText), field.width()),
                                    metrics.height()),
                              field));
    }
    if (!pCombo->isEnabled())
        return;
    // The list it drops down: every item as wide as the list.
    pCombo->showPopup();
    QAbstractItemView* pView = pCombo->view();
    FinishLayouts();
    if (pView->isVisible()) {
        const QString strPlace = m_strPlace;
        View(pView, strWho + " list");
        m_grabs.remove(pView->window());
    }
    pCombo->hidePopup();
}

void SweepCheck::View(QAbstractItemView* pView, const QString& strWho)
{
    QAbstractItemModel* pModel = pView->model();
    if (pModel == nullptr || pView->itemDelegate() == nullptr)
        return;
    QWidget* pViewport = pView->viewport();
    // A tree without a header is as wide as its panel: a scroll bar does not give its names room.
    const bool bScrolls =
        pView->horizontalScrollBar()->isVisible() &&
        !(qobject_cast<QTreeView*>(pView) && static_cast<QTreeView*>(pView)->isHeaderHidden());
    auto* pTable = qobject_cast<QTableView*>(pView);
    auto* pTree = qobject_cast<QTreeView*>(pView);
    const bool bWrap = (pTable && pTable->wordWrap()) || (pTree && pTree->wordWrap()) ||
                       (qobject_cast<QListView*>(pView) && static_cast<QListView*>(pView)->wordWrap());
    Panel(pViewport, strWho);
    // A list the operator widens with a splitter shows its long names as wide as they are asked to.
    // (Every widget between it and the splitter grows with it.)
    bool bWidens = false;
    for (QWidget* pAt = pView; pAt != nullptr && !pAt->isWindow(); pAt = pAt->parentWidget()) {
        if (pAt->maximumWidth() <= pAt->width() + 100)
            break;
        if (auto* pSplitter = qobject_cast<QSplitter*>(pAt->parentWidget())) {
            bWidens = pSplitter->indexOf(pAt) >= 0 && pSplitter->orientation() == Qt::Horizontal &&
                      pSplitter->count() > 1;
            break;
        }
    }
    int nCells = 0;
    QModelIndex last;
    QModelIndex ticked, unticked;
    for (int y = 1; y < pViewport->height() && nCells < 400; y += 2) {
        const QModelIndex at = pView->indexAt(QPoint(pTable ? 1 : pViewport->width() / 2, y));
        QModelIndex row = at.isValid() ? at.sibling(at.row(), 0) : QModelIndex();
        if (pTree && at.isValid())
            row = pTree->indexAt(QPoint(pTree->header()->sectionViewportPosition(0) + 1, y));
        if (!row.isValid() || row == last)
            continue;
        last = row;
        for (int c = 0; c < pModel->columnCount(row.parent()); ++c) {
            const QModelIndex index = row.sibling(row.row(), c);
            if (!index.isValid() || pView->indexWidget(index) != nullptr)
                continue;
            if ((pTable && pTable->isColumnHidden(c)) || (pTree && pTree->isColumnHidden(c)))
                continue;
            const QRect rect = pView->visualRect(index);
            // A column the list scrolls to is measured where it lies.
            if (rect.isEmpty() || (!bScrolls && !rect.intersects(pViewport->rect())))
                continue;
            const QVariant check = index.data(Qt::CheckStateRole);
            if (check.isValid()) {
                if (check.toInt() == Qt::Checked && !ticked.isValid())
                    ticked = index;
                if (check.toInt() == Qt::Unchecked && !unticked.isValid())
                    unticked = index;
            }
            const QString strText = index.data(Qt::DisplayRole).toString();
            if (strText.trimmed().isEmpty())
                continue;
            ++nCells;
            const QString strCellWho = QString("%1 cell \"%2\"").arg(strWho, strText);
            ToolTip(strCellWho, index.data(Qt::ToolTipRole).toString(), pView);
            QStyleOptionViewItem opt;
            opt.initFrom(pView);
            opt.widget = pView;
            opt.font = pView->font();
            opt.rect = rect;
            opt.decorationSize = pView->iconSize().isValid()
                                     ? pView->iconSize()
                                     : QSize(pView->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                             pView->style()->pixelMetric(QStyle::PM_SmallIconSize));
            opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            const QVariant align = index.data(Qt::TextAlignmentRole);
            if (align.isValid())
                opt.displayAlignment = Qt::Alignment(align.toInt());
            // A combo box's list draws its items as menu entries, whose hint grows with the rectangle given.
            QSize need;
            if (qobject_cast<QComboBox*>(pView->parentWidget() ? pView->parentWidget()->parentWidget()
                                                               : nullptr)) {
                const int nIcon =
                    index.data(Qt::DecorationRole).isValid() ? opt.decorationSize.width() + 4 : 0;
                need = QSize(QFontMetrics(opt.font).horizontalAdvance(strText) + nIcon + 8, rect.height());
            } else {
                need = pView->itemDelegate()->sizeHint(opt, index);
            }
            const QRect room = bScrolls ? rect : rect.intersected(pViewport->rect());
            const QString strCell = strWho + QString(" row %1 column %2").arg(index.row()).arg(c);
            Count(strText);

            // A list that wraps its texts wraps them within the cell's width: they must fit its height
            // then (a word longer than the width is cut all the same).
            bool bWrapCut = false;
            if (bWrap && !bWidens && need.width() > room.width()) {
                QStyleOptionViewItem wrapped = opt;
                wrapped.rect = QRect(rect.topLeft(), QSize(room.width(), rect.height()));
                wrapped.features |= QStyleOptionViewItem::WrapText;
                const QSize tall = pView->itemDelegate()->sizeHint(wrapped, index);
                bWrapCut = tall.height() > rect.height() + 1 || tall.width() > room.width();
            }
            if (need.width() > room.width() && !bWidens && (!bWrap || bWrapCut)) {
                const QString strTip = index.data(Qt::ToolTipRole).toString();
                Fail(strCell, QString("\"%1\" is cut: needs %2 px, has %3 px (%4 px missing)%5")
                                  .arg(strText)
                                  .arg(need.width())
                                  .arg(room.width())
                                  .arg(need.width() - room.width())
                                  .arg(strTip.isEmpty() ? QString() : " (whole in its tool tip)"));
            }
            // The text's colour against the cell's, on the first rows.
            QWidget* pHolder = pView->parentWidget() ? pView->parentWidget()->parentWidget() : nullptr;
            const bool bComboEntry = qobject_cast<QComboBox*>(pHolder) != nullptr;
            if (nCells <= 60 && bComboEntry) {
                // A combo box's entry: its text is laid out as a menu entry's, somewhere in its row.
                Readable(pViewport, strCell, strText, room.intersected(pViewport->rect()), false);
            } else if (nCells <= 60) {
                opt.text = strText;
                opt.features |= QStyleOptionViewItem::HasDisplay;
                if (index.data(Qt::DecorationRole).isValid())
                    opt.features |= QStyleOptionViewItem::HasDecoration;
                if (check.isValid())
                    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
                const QRect textArea = pView->style()
                                           ->subElementRect(QStyle::SE_ItemViewItemText, &opt, pView)
                                           .intersected(room);
                const QFontMetrics metrics(opt.font);
                const QRect textRect = TextRect(
                    pView, opt.displayAlignment,
                    QSize(qMin(metrics.horizontalAdvance(strText), textArea.width()), metrics.height()),
                    textArea);
                Readable(pViewport, strCell, strText, textRect.intersected(pViewport->rect()), false);
            }
        }
    }
    if (ticked.isValid() || unticked.isValid())
        CheckMarks(pView, strWho);
    // Ticked and unticked marks drawn on the list differ: seen side by side, or one ticked
    // for the while of a grab when all show the same.
    auto mark = [&](const QModelIndex& index) {
        QStyleOptionViewItem opt;
        opt.initFrom(pView);
        opt.rect = pView->visualRect(index);
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = pView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, pView);
        return Grab(pView->window()).copy(box.translated(pViewport->mapTo(pView->window(), QPoint(0, 0))));
    };
    // An unticked box is hollow: filled with a colour that stands out of its row, it reads as ticked.
    if (unticked.isValid()) {
        const QImage off = mark(unticked);
        const QRect row =
            pView->visualRect(unticked).translated(pViewport->mapTo(pView->window(), QPoint(0, 0)));
        const QImage& image = Grab(pView->window());
        const Sample around = SampleText(image, row.intersected(image.rect()));
        if (off.width() > 6 && off.height() > 6) {
            const QColor inside = off.pixelColor(off.width() / 2, off.height() / 2);
            if (ContrastRatio(inside, around.background) > 3.0)
                Fail(strWho,
                     QString("the unticked check box of \"%1\" is filled (%2 on %3): it reads as ticked")
                         .arg(unticked.data().toString(), inside.name(), around.background.name()));
        }
    }
    if (ticked.isValid() && unticked.isValid()) {
        const QImage on = mark(ticked), off = mark(unticked);
        if (!on.isNull() && on == off)
            Fail(strWho, QString("the check boxes of \"%1\" (ticked) and \"%2\" (not ticked) look the same")
                             .arg(ticked.data().toString(), unticked.data().toString()));
    } else if (ticked.isValid() || unticked.isValid()) {
        const QPersistentModelIndex index(ticked.isValid() ? ticked : unticked);
        const QVariant was = index.data(Qt::CheckStateRole);
        const QImage before = mark(index);
        pModel->setData(index, was.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        FinishLayouts();
        m_grabs.remove(pView->window());
        const QImage after = index.isValid() ? mark(index) : QImage();
        pModel->setData(index, was, Qt::CheckStateRole);
        FinishLayouts();
        m_grabs.remove(pView->window());
        if (!before.isNull() && before == after)
            Fail(strWho, QString("the check box of \"%1\" looks the same ticked and not ticked")
                             .arg(index.data().toString()));
    }
}

void SweepCheck::Panel(QWidget* pWidget, const QString& strWho)
{
    if (pWidget->width() < 60 || pWidget->height() < 40)
        return;
    QWidget* pWindow = pWidget->window();
    const QImage& image = Grab(pWindow);
    const QRect area =
        pWidget->rect().translated(pWidget->mapTo(pWindow, QPoint(0, 0))).intersected(image.rect());
    if (area.isEmpty())
        return;
    // Its own background: what its shown children cover is theirs.
    QRegion own(area);
    for (QObject* pChild : pWidget->children())
        if (auto* pChildWidget = qobject_cast<QWidget*>(pChild);
            pChildWidget && pChildWidget->isVisible() && !pChildWidget->isWindow())
            own -= pChildWidget->geometry().translated(pWidget->mapTo(pWindow, QPoint(0, 0)));
    QHash<QRgb, int> counts;
    int nOwn = 0;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            if (own.contains(QPoint(x, y))) {
                ++counts[image.pixel(x, y) | 0xff000000u];
                ++nOwn;
            }
    // A frame or a line around its children is no panel.
    const int nAll = ((area.width() + 2) / 3) * ((area.height() + 2) / 3);
    if (nOwn < 200 || nOwn * 4 < nAll)
        return;
    int nMost = 0;
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > nMost) {
            nMost = it.value();
            most = it.key();
        }
    // The skin is dark: a light panel glares beside the video, and the palette's texts vanish on it.
    if (Luminance(QColor(most)) > 0.3)
        Fail(strWho, QString("a light panel (%1) in the dark skin").arg(QColor(most).name()));
}

void SweepCheck::LineEdit(QLineEdit* pEdit, const QString& strWho)
{
    // The place holder of an empty box, or the value a read-only box shows as a label does.
    const bool bHolder = pEdit->text().isEmpty();
    const QString strText = bHolder ? pEdit->placeholderText() : pEdit->displayText();
    if (strText.trimmed().isEmpty() || (!bHolder && !pEdit->isReadOnly()))
        return;
    QStyleOptionFrame opt;
    opt.initFrom(pEdit);
    opt.rect = pEdit->rect();
    opt.lineWidth =
        pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, pEdit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (pEdit->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    const QMargins margins = pEdit->textMargins();
    // The edit keeps two pixels of its own either side of the text.
    const QRect room =
        pEdit->style()
            ->subElementRect(QStyle::SE_LineEditContents, &opt, pEdit)
            .adjusted(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
    const QFontMetrics metrics = pEdit->fontMetrics();
    const QString strWhat = bHolder ? strWho + " place holder" : strWho;
    Fits(pEdit, strWhat, strText, QSize(metrics.horizontalAdvance(strText), 0), room);
}

void SweepCheck::CheckMarks(QAbstractItemView* pView, const QString& strWho)
{
    // Drawn as the list's delegate draws them, ticked and not.
    auto draw = [pView](QStyle::State state) {
        QStyleOptionViewItem opt;
        opt.initFrom(pView);
        opt.rect = QRect(0, 0, 20, 20);
        opt.state = (opt.state & ~(QStyle::State_On | QStyle::State_Off)) | state;
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(pView->palette().color(QPalette::Base));
        QPainter painter(&image);
        pView->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &opt, &painter, pView);
        return image;
    };
    const QImage on = draw(QStyle::State_On);
    const QImage off = draw(QStyle::State_Off);
    if (on == off) {
        Fail(strWho, "its check boxes look the same ticked and not ticked");
        return;
    }
    const QRect all(0, 0, 20, 20);
    const Sample sample = SampleText(off, all);
    if (sample.dRatio < 1.5)
        Fail(strWho, QString("its unticked check box cannot be seen: %1 on %2")
                         .arg(sample.text.name(), sample.background.name()));
}

void SweepCheck::Menu(QMenu* pMenu, const QString& strWhere)
{
    const QString strMenu = strWhere + " menu";
    pMenu->popup(QPoint(0, 0));
    FinishLayouts();
    m_grabs.remove(pMenu);
    if (pMenu->sizeHint().width() > pMenu->width())
        Fail(strMenu, QString("is %1 px wide, its entries need %2 px")
                          .arg(pMenu->width())
                          .arg(pMenu->sizeHint().width()));
    const QFontMetrics metrics(pMenu->font());
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->isSeparator() || !pAction->isVisible())
            continue;
        const QString strText = pAction->text();
        const QString strEntry = strMenu + " entry \"" + Drawn(strText) + "\"";
        Count(Drawn(strText));
        QString strWhole;
        const QString strTip = pAction->toolTip();
        if (strText.endsWith(kEllipsis) || (strText.contains("...") && strTip.size() > strText.size() &&
                                            strTip.startsWith(strText.left(strText.indexOf("..."))))) {
            if (!m_elided.contains(pMenu->objectName()))
                Fail(strEntry,
                     QString("is shortened%1").arg(strTip != strText ? " from \"" + strTip + "\"" : ""));
        }
        const QRect geometry = pMenu->actionGeometry(pAction);
        if (pAction->isEnabled() && geometry.isValid()) {
            QStyleOptionMenuItem opt;
            opt.initFrom(pMenu);
            opt.rect = geometry;
            opt.text = strText;
            opt.menuItemType = pAction->menu() ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
            const QRect textRect(geometry.left() + 26, geometry.top(),
                                 qMin(metrics.horizontalAdvance(Drawn(strText)), geometry.width() - 26),
                                 geometry.height());
            Readable(pMenu, strEntry, Drawn(strText), textRect.intersected(pMenu->rect()));
        }
        if (pAction->menu() != nullptr)
            Menu(pAction->menu(), strEntry);
    }
    pMenu->hide();
}

namespace {

bool IsChinese(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x3000 && u <= 0x303F) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

}  // namespace

// A tip that repeats the value its label or button shows (whole, or cut with an ellipsis) is that
// value, data like it: a user name, a device name.
static bool RepeatsShownValue(const QString& strTip, const QWidget* pWidget)
{
    QString strShown;
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
        strShown = pLabel->text();
    else if (const auto* pButton = qobject_cast<const QAbstractButton*>(pWidget))
        strShown = pButton->text();
    strShown = strShown.trimmed();
    if (strShown.isEmpty())
        return false;
    if (strShown == strTip)
        return true;
    for (const QString& strMark : {QStringLiteral("..."), QString(QChar(0x2026))}) {
        if (strShown.endsWith(strMark)) {
            const QString strHead = strShown.left(strShown.size() - strMark.size());
            return !strHead.isEmpty() && strTip.startsWith(strHead);
        }
    }
    return false;
}

void SweepCheck::ToolTip(const QString& strWho, const QString& strTip, const QWidget* pWidget)
{
    const QString strText = Plain(strTip).trimmed();
    if (strText.isEmpty())
        return;
    m_tips.insert(strText);
    const QString strAbout = strWho + " tool tip";
    // "Back2home", "BTN_LOCK", "CharacterFont": a name from the code.
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(_|[a-z][0-9]+[a-z]|[a-z][A-Z])[A-Za-z0-9_]*$"));
    if (identifier.match(strText).hasMatch()) {
        Fail(strAbout, QString("\"%1\" is a name from the code, not a text").arg(strText));
        return;
    }
    // An English word (two small letters or more) in a tip with no Chinese in it; file names, paths and
    // addresses are data.
    static const QRegularExpression word(QStringLiteral("[a-z]{2,}"));
    static const QRegularExpression data(QStringLiteral("\\S*[./\\\\:@]\\S*"));
    if (m_bChinese && !RepeatsShownValue(strText, pWidget) &&
        std::none_of(strText.cbegin(), strText.cend(), IsChinese) &&
        word.match(QString(strText).remove(data)).hasMatch()) {
        Fail(strAbout, QString("\"%1\" is not translated").arg(strText));
        return;
    }
    // A plain tip is one line per line of its text: wider than the screen, the screen cuts it.
    if (!Qt::mightBeRichText(strTip) && pWidget != nullptr && pWidget->screen() != nullptr) {
        const QFontMetrics metrics(QToolTip::font());
        const int nScreen = pWidget->screen()->availableGeometry().width();
        for (const QString& strLine : strText.split('\n')) {
            const int nNeed = metrics.horizontalAdvance(strLine) + 8;
            if (nNeed > nScreen)
                Fail(strAbout, QString("\"%1\" is cut by the screen: needs %2 px, has %3 px (%4 px missing)")
                                   .arg(strLine)
                                   .arg(nNeed)
                                   .arg(nScreen)
                                   .arg(nNeed - nScreen));
        }
    }
}

void SweepCheck::Walk(QWidget* pRoot)
{
    // A widget of no width or height shows nothing.
    if (pRoot == nullptr || !pRoot->isVisible() || pRoot->width() <= 0 || pRoot->height() <= 0)
        return;
    for (const QMetaObject* pMeta = pRoot->metaObject(); pMeta != nullptr; pMeta = pMeta->superClass())
        m_classes.insert(QString::fromLatin1(pMeta->className()));
    const QString strWho = Who(pRoot);
    if (qEnvironmentVariableIsSet("KVA_SWEEP_GEOM"))
        qInfo("%s: %s at %d,%d %dx%d", qPrintable(m_strPlace), qPrintable(strWho),
              pRoot->mapTo(pRoot->window(), QPoint()).x(), pRoot->mapTo(pRoot->window(), QPoint()).y(),
              pRoot->width(), pRoot->height());
    ToolTip(strWho, pRoot->toolTip(), pRoot);
    if (auto* pLabel = qobject_cast<QLabel*>(pRoot))
        Label(pLabel, strWho);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(pRoot))
        Button(pButton, strWho);
    else if (auto* pBox = qobject_cast<QGroupBox*>(pRoot))
        GroupBox(pBox, strWho);
    else if (auto* pTabs = qobject_cast<QTabBar*>(pRoot))
        Tabs(pTabs, strWho);
    else if (auto* pHeader = qobject_cast<QHeaderView*>(pRoot))
        Header(pHeader, strWho);
    else if (auto* pCombo = qobject_cast<QComboBox*>(pRoot))
        Combo(pCombo, strWho);
    else if (auto* pView = qobject_cast<QAbstractItemView*>(pRoot);
             pView && !qobject_cast<QHeaderView*>(pRoot))
        View(pView, strWho);
    else if (auto* pEdit = qobject_cast<QLineEdit*>(pRoot))
        LineEdit(pEdit, strWho);
    else if ((pRoot->autoFillBackground() || pRoot->testAttribute(Qt::WA_StyledBackground)) &&
             !qobject_cast<QAbstractButton*>(pRoot) && !pRoot->inherits("QWebView"))
        Panel(pRoot, strWho);
    if (auto* pTool = qobject_cast<QToolButton*>(pRoot); pTool && pTool->menu())
        Menu(pTool->menu(), strWho);
    if (auto* pPush = qobject_cast<QPushButton*>(pRoot); pPush && pPush->menu())
        Menu(pPush->menu(), strWho);
    // A combo box's list is walked when it drops down.
    if (qobject_cast<QComboBox*>(pRoot))
        return;
    for (QObject* pChild : pRoot->children())
        if (auto* pWidget = qobject_cast<QWidget*>(pChild); pWidget && !pWidget->isWindow())
            Walk(pWidget);
}

}  // namespace sweep
