/*
 * Manages a bar of buttons with a title label, placing the buttons from the left or from the right
 * edge. AdjustBtnPos does the layout and runs on every resize and on a change of mode or spacing;
 * it also fits the bar's height to the buttons. The title is cut to the label's width at the
 * moment SetTitle is called, so the layout should come first. The title colour is read from a
 * configuration file in the constructor.
 */
#include "gui/common/QCommonCtrl/QBtnMgr.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QSkinPalette.h"

#include "wbl/doc/pugi.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>

namespace GXM {

QBtnMgr::QBtnMgr(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QBtnMgr"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("QBtnMgr", "QBtnMgr"));
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
    // As plain text, a title holding markup characters is shown literally.
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    // The result is not needed: if the file cannot be read, the title colour keeps its initial
    // value.
    LoadConfig(QAppPaths::ProgramFile(QStringLiteral("QBtnMgr.xml")));
}

QBtnMgr::~QBtnMgr() = default;

int QBtnMgr::SetOwner(QObject* pOwner)
{
    if (pOwner == nullptr)
        return BtnMgrResult::kMissing;
    m_pOwner = pOwner;
    return 0;
}

int QBtnMgr::SetTitle(const QString& strTitle)
{
    if (m_pTitleLabel == nullptr)
        return -1;
    // The colour is set before the text is compared, so it is applied even when the title is
    // unchanged.
    QPalette palette = m_pTitleLabel->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, m_clrLabelText);
    m_pTitleLabel->setPalette(palette);
    if (m_pTitleLabel->text() == strTitle)
        return 0;
    const QFontMetrics metrics(m_pTitleLabel->font());
    const int nWidth = m_pTitleLabel->width();
    int k = 0;
    // Looks for the shortest beginning of the title that is wider than the label; k stays 0 when
    // the whole title fits.
    for (int i = 1; i <= strTitle.length(); ++i) {
        if (metrics.boundingRect(strTitle.left(i)).width() > nWidth) {
            k = i;
            break;
        }
    }
    if (k == 0) {
        m_pTitleLabel->setText(strTitle);
    } else {
        // Four characters fewer than the first length that did not fit, to make room for the dots:
        // k = 10 keeps 6 characters and adds three dots. With k of 4 or less nothing useful fits
        // and the label is left empty.
        const int c = k - 4;
        m_pTitleLabel->setText(c > 0 ? strTitle.left(c) + QStringLiteral("...") : QString());
    }
    m_pTitleLabel->update();
    return 0;
}

void QBtnMgr::SetBgColor(const QColor& color)
{
    // Turning this on also makes paintEvent leave out its translucent band.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::All, QPalette::Window, color);
    setPalette(p);
}

QColor QBtnMgr::ParseColor(const char* pszText)
{
    if (pszText == nullptr || *pszText == '\0')
        return QColor();
    bool bOk = false;
    // Read as hexadecimal RRGGBB: "2AC6C6" gives 42, 198, 198. Text that is not a hexadecimal
    // number, such as one with a leading '#', gives opaque black, while an empty text or a value
    // above FFFFFF gives an invalid colour.
    const qulonglong v = QByteArray(pszText).trimmed().toULongLong(&bOk, 16);
    if (!bOk)
        return QColor(0, 0, 0, 255);
    if (v > 0xffffff)
        return QColor();
    return QColor(int(v >> 16), int((v >> 8) & 255), int(v & 255), 255);
}

void QBtnMgr::EnableAllBtns()
{
    for (QWidget* pButton : m_vecBtns)
        pButton->setEnabled(true);
}

void QBtnMgr::DisableAllBtns()
{
    for (QWidget* pButton : m_vecBtns)
        pButton->setEnabled(false);
}

void QBtnMgr::ShowBtn(int nIndex, bool bShow)
{
    if (nIndex < 0 || nIndex >= int(m_vecBtns.size()))
        return;
    if (bShow) {
        // The current button changes only on showing; hiding it leaves the index as it was. The
        // bar is not laid out again here.
        m_nCurBtn = nIndex;
        m_vecBtns[nIndex]->show();
    } else {
        m_vecBtns[nIndex]->hide();
    }
}

int QBtnMgr::SetBtnIcon(int nIndex, const QIcon& icon)
{
    if (nIndex < 0 || nIndex >= int(m_vecBtns.size()))
        return BtnMgrResult::kMissing;
    // An entry that is not a button is left alone, and the call still returns 0.
    if (auto* pButton = qobject_cast<QAbstractButton*>(m_vecBtns[nIndex]))
        pButton->setIcon(icon);
    return 0;
}

void QBtnMgr::SetMode(bool bLeftAlign)
{
    m_bLeftAlign = bLeftAlign;
    AdjustBtnPos();
}

int QBtnMgr::SetSpacing(int nSpacing)
{
    m_nSpacing = nSpacing;
    AdjustBtnPos();
    return 0;
}

void QBtnMgr::paintEvent(QPaintEvent*)
{
    // The bar lies over live pictures, bright ones too: a translucent dark band
    // keeps its title and icons readable. A colour set by the owner is its own ground.
    if (autoFillBackground())
        return;
    QColor band = QSkinPalette::Color(QSkinPalette::Window);
    band.setAlpha(180);
    QPainter painter(this);
    painter.fillRect(rect(), band);
}

void QBtnMgr::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    AdjustBtnPos();
}

void QBtnMgr::AdjustBtnPos()
{
    const int w = width();
    int h = 0;
    int nRight = w;
    for (int i = 0; i < int(m_vecBtns.size()); ++i) {
        QWidget* pButton = m_vecBtns[i];
        // Tests isHidden and not isVisible: while the bar itself is not yet shown its buttons are
        // not visible, but they still need their places.
        if (pButton->isHidden())
            continue;
        const int bw = pButton->width();
        const int bh = pButton->height();
        h = bh;
        if (m_bLeftAlign) {
            // The place comes from the index, so a hidden button leaves its slot empty. With width
            // 24 and spacing 4, index 2 lands at 24 * 2 + 4 = 52.
            pButton->setGeometry(bw * i + m_nSpacing, 0, bw, bh);
        } else {
            // The first button ends up rightmost. In a bar 400 wide with buttons of 24 and spacing
            // 4, the first two stand at 372 and 344, and hidden ones take no room.
            nRight -= m_nSpacing + bw;
            pButton->move(nRight, pButton->y());
        }
    }
    if (!m_bLeftAlign && m_pTitleLabel != nullptr)
        m_pTitleLabel->setGeometry(QRect(QPoint(3, 0), QPoint(nRight + 2, h - 1)));
    // The height is that of the last button not hidden, or 0 if there is none. Resizing leads back
    // here through resizeEvent; the comparison ends that, because the second pass finds the size
    // already right.
    if (size() != QSize(w, h))
        resize(w, h);
}

int QBtnMgr::LoadConfig(const QString& strPath)
{
    wbl::pugi::xml_document doc;
    if (!doc.load_file(QFile::encodeName(strPath).constData()))
        return -1;
    wbl::pugi::xml_node root = doc.child("QBtnMgr");
    if (!root)
        return -1;
    for (wbl::pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        // Comments and other elements are skipped. If the element occurs more than once, the last
        // one counts.
        if (child.type() == wbl::pugi::node_element && std::string(child.name()) == "LabelTextColor")
            m_clrLabelText = ParseColor(child.child_value());
    }
    return 0;
}

}  // namespace GXM
