/*
 * Draws one car in a dialog with its own title bar: the pictures in a split area, the car's values
 * in a grid below. Data comes in along two paths. SetCar fills pictures and texts together from a
 * notify, while SetPicDataList and the InitPicInfo taking a block fill pictures and texts
 * separately, so a caller wanting both calls both. Pictures end in QPicArea, which places them by
 * the fractions PicSplitLayout works out. Texts end in labels that the constructor names and
 * InitPicInfo finds again by those names, so the two name lists must agree.
 */
#include "gui/modules/anpr/QPicViewWnd.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "client/components/CCarPicInfo.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTintedIcon.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

// A value that may be longer than its column: shortened with "..." to the width it
// is given, the whole text in its tool tip.
class QElidedValue : public QLabel {
public:
    explicit QElidedValue(QWidget* pParent) : QLabel(pParent)
    {
        setTextFormat(Qt::PlainText);
        // With the width ignored, the layout doesn't size the column from the text. Otherwise a
        // long name would widen the dialog, and the shortened text set by Elide would feed back
        // into the layout.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    void SetFullText(const QString& strText)
    {
        m_strFull = strText;
        // The tool tip is rich text so that the name stays on one line. Escaping keeps characters
        // such as < or & in it as they are, and an empty text gives no tool tip.
        setToolTip(strText.isEmpty() ? QString()
                                     : QStringLiteral("<p style='white-space:pre'>") +
                                           strText.toHtmlEscaped() + QStringLiteral("</p>"));
        Elide();
    }

protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        QLabel::resizeEvent(pEvent);
        // The text is cut again from m_strFull, not from what is shown, so widening the column
        // brings the hidden part back.
        Elide();
    }

private:
    void Elide()
    {
        QString strShown;
        ElideText(fontMetrics(), contentsRect().width(), m_strFull, strShown);
        setText(strShown);
    }

    QString m_strFull;
};

// The pictures of one car, each in its cell of the split layout of their count.
class QPicArea : public QWidget {
public:
    explicit QPicArea(QWidget* pParent) : QWidget(pParent)
    {
        setObjectName(QStringLiteral("m_pSmartWnd"));
        setMinimumSize(320, 240);
    }
    int Count() const { return m_pictures.size(); }
    // More than nine pictures draw none.
    void SetPictures(const QVector<QImage>& pictures)
    {
        // The labels are children of this area and would stay on it until it is destroyed, so the
        // old ones are deleted before new ones are made.
        for (auto& picture : m_pictures)
            delete picture.first;
        m_pictures.clear();
        // The count is tested on each pass, so ten pictures make no label at all rather than the
        // first nine. Count() is then 0 and the area shows its plain background.
        for (int i = 0; i < pictures.size() && pictures.size() <= 9; ++i) {
            auto* pPic = new QLabel(this);
            pPic->setObjectName(QStringLiteral("picture%1").arg(i));
            pPic->setAlignment(Qt::AlignCenter);
            // A child added to a parent that is already visible stays hidden until shown, which is
            // the case when a second car reaches an open dialog.
            pPic->show();
            m_pictures.push_back({pPic, pictures[i]});
        }
        Place();
    }

protected:
    void resizeEvent(QResizeEvent*) override { Place(); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(24, 26, 30)); }

private:
    // Turns the split's fractions into pixels and scales each picture into its cell. Five pictures
    // in a 600 x 400 area get cells of 200 x 200, the last one at (200, 200).
    void Place()
    {
        const int n = m_pictures.size();
        for (int i = 0; i < n; ++i) {
            const QRectF cell = QPicViewWnd::PicSplitRect(n, i);
            const QRect rect(qRound(cell.x() * width()), qRound(cell.y() * height()),
                             qRound(cell.width() * width()), qRound(cell.height() * height()));
            m_pictures[i].first->setGeometry(rect);
            // An area without size yet has nothing to scale to; the next resize places the
            // pictures again. Scaling starts from the kept QImage, so repeated resizing doesn't
            // add up losses, and the aspect is kept, leaving background beside the picture.
            if (!rect.isEmpty())
                m_pictures[i].first->setPixmap(QPixmap::fromImage(
                    m_pictures[i].second.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
    }

    QVector<QPair<QLabel*, QImage>> m_pictures;
};

// Cells are fractions of the area, not pixels. A count outside 1 to 9 returns the layout as
// constructed. For 5 the split is 3 columns by 2 rows with cells of 1/3 by 1/2, and index 4 is
// column 1, row 1, with its origin at (1/3, 1/2).
PicSplitLayout PicSplitLayout::Of(int nCount)
{
    PicSplitLayout layout;
    if (nCount < 1 || nCount > 9)
        return layout;
    // Columns and rows of the layout of each count, filled row by row.
    const int nCols = nCount == 1 ? 1 : nCount <= 4 ? 2 : 3;
    const int nRows = nCount <= 2 ? 1 : nCount <= 6 ? 2 : 3;
    layout.cell = QSizeF(1.0 / nCols, 1.0 / nRows);
    // All cells of the split are filled, also those past the count: 7 pictures use a 3 by 3 split
    // with two cells left over.
    for (int i = 0; i < nCols * nRows; ++i)
        layout.origins[i] = QPointF((i % nCols) * layout.cell.width(), (i / nCols) * layout.cell.height());
    return layout;
}

QRectF QPicViewWnd::PicSplitRect(int nCount, int nIndex)
{
    // An index at or past the count gets an empty rectangle even where the split has a spare cell,
    // such as the sixth cell for five pictures.
    if (nCount < 1 || nCount > 9 || nIndex < 0 || nIndex >= nCount)
        return QRectF();
    const PicSplitLayout layout = PicSplitLayout::Of(nCount);
    return QRectF(layout.origins[nIndex], layout.cell);
}

QPicViewWnd::QPicViewWnd(QWidget* pParent)
    : QBmpDialog(pParent), m_dictionary(QAppPaths::ProgramFile(QStringLiteral("AscriptionOfCar.ini")))
{
    setObjectName(QStringLiteral("QPicViewWnd"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Picture View "));
    m_pBackground->setObjectName(QStringLiteral("PicViewBg"));
    resize(795, 647);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(9, 0, 9, 9);
    auto* pTitleRow = new QHBoxLayout;
    m_pTitle = new QElidedValue(this);
    m_pTitle->setObjectName(QStringLiteral("titleLabel"));
    m_pTitle->setFixedHeight(32);
    pTitleRow->addWidget(m_pTitle, 1);
    const struct {
        const char* pszName;
        const char* pszTip;
        const char* pszIcon;
        void (QPicViewWnd::*slot)();
    } buttons[] = {
        {"m_btnMin", QT_TR_NOOP("Minimise"), ":/anpr/icons/window-min.svg", &QPicViewWnd::OnBtnMin},
        {"m_btnMax", QT_TR_NOOP("Maximise or restore"), ":/anpr/icons/window-max.svg",
         &QPicViewWnd::OnBtnMax},
        {"m_btnClose", QT_TR_NOOP("Close"), ":/anpr/icons/window-close.svg", &QPicViewWnd::OnBtnClose},
    };
    for (const auto& b : buttons) {
        auto* pButton = new QPushButton(this);
        pButton->setObjectName(QString::fromLatin1(b.pszName));
        pButton->setToolTip(tr(b.pszTip));
        pButton->setFixedSize(32, 23);
        // In a dialog, push buttons are auto-default, so Enter could otherwise press one of these
        // and minimise or close the window.
        pButton->setAutoDefault(false);
        QTintedIcon::Apply(pButton, QString::fromLatin1(b.pszIcon), QSize(16, 16));
        connect(pButton, &QPushButton::clicked, this, b.slot);
        pTitleRow->addWidget(pButton);
    }
    pLayout->addLayout(pTitleRow);
    m_pPictures = new QPicArea(this);
    pLayout->addWidget(m_pPictures, 1);
    auto* pGrid = new QGridLayout;
    // The column is the label's; its value goes into the next one. {1, 4} puts "Speed:" in column
    // 4 and its value in column 5.
    struct Field {
        int row, column;
        const char* pszLabel;
        const char* pszText;
        const char* pszValue;
    };
    const Field fields[] = {
        {0, 0, "label1", QT_TR_NOOP("Time:"), "m_editTime"},
        {0, 2, "label1_3", QT_TR_NOOP("Address:"), "m_editCapAdress"},
        {0, 4, "label1_6", QT_TR_NOOP("Plate Number:"), "m_editPlateNo"},
        {1, 0, "label1_7", QT_TR_NOOP("Plate Color:"), "m_editPlateClr"},
        {1, 2, "label1_2", QT_TR_NOOP("Car Color:"), "m_editCarClr"},
        {1, 4, "label1_5", QT_TR_NOOP("Speed:"), "m_editSpeed"},
        {2, 0, "label1_9", QT_TR_NOOP("Region:"), "m_editRegion"},
        {2, 2, "label1_10", QT_TR_NOOP("Car Brand:"), "m_editCarBrand"},
        {2, 4, "label1_8", QT_TR_NOOP("Speed Limit:"), "m_editSpeedLimit"},
        {3, 0, "label1_4", QT_TR_NOOP("Peccancy Type:"), "m_editVoilateType"},
    };
    for (const Field& f : fields) {
        auto* pLabel = new QLabel(tr(f.pszText), this);
        pLabel->setObjectName(QString::fromLatin1(f.pszLabel));
        // These two values get the shortening label. InitPicInfo tells them apart by their type,
        // so adding a name here is enough to have another value shortened.
        const bool bElided =
            qstrcmp(f.pszValue, "m_editCapAdress") == 0 || qstrcmp(f.pszValue, "m_editVoilateType") == 0;
        QLabel* pValue = bElided ? new QElidedValue(this) : new QLabel(this);
        pValue->setObjectName(QString::fromLatin1(f.pszValue));
        pValue->setTextFormat(Qt::PlainText);
        pValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pGrid->addWidget(pLabel, f.row, f.column);
        pGrid->addWidget(pValue, f.row, f.column + 1);
    }
    // Spare width goes to the value columns; the label columns keep the width of their texts.
    for (int nColumn : {1, 3, 5})
        pGrid->setColumnStretch(nColumn, 1);
    pLayout->addLayout(pGrid);
    // The offence and the speed limit are filled but not shown.
    for (const char* pszName : {"label1_4", "m_editVoilateType", "label1_8", "m_editSpeedLimit"})
        findChild<QLabel*>(QString::fromLatin1(pszName))->hide();
    m_normalGeometry = geometry();
    LoadModuleStyleSheet(this, QStringLiteral("QANPRMonitorCtrl"), objectName());
}

// A null car changes nothing, so the previous one stays on view. The bay name comes from the
// caller and is used for both the title and the address.
void QPicViewWnd::SetCar(const QImageNotifyPtr& car, const QString& strBayName)
{
    if (!car)
        return;
    m_car = car;
    m_pPictures->SetPictures(car->pictures);
    InitPicInfo(*car, strBayName);
}

// Decodes raw picture data and replaces the pictures, leaving the texts alone. An empty list keeps
// the old pictures, but a list in which no entry decodes clears them, as SetPixmap then gets an
// empty list.
void QPicViewWnd::SetPicDataList(std::vector<CarPicEntry> pictures)
{
    if (pictures.empty()) {
        WBL_LOG("QPicViewWnd", wbl::DPrintLog::LEVEL_ERROR, "picData ERROR there is no picData");
        return;
    }
    QList<QPixmap*> pixmaps;
    qint64 nTotal = 0;
    for (const CarPicEntry& entry : pictures) {
        // The stated length is held between 0 and the bytes really there: 5000 stated for 3000
        // bytes reads 3000, and -1 becomes 0 and is skipped. Without this the decoder could read
        // past the data.
        const int nLength = int(std::min<size_t>(entry.data.size(), size_t(std::max(entry.length, 0))));
        if (nLength == 0) {
            WBL_LOG("QPicViewWnd", wbl::DPrintLog::LEVEL_ERROR,
                    "----------------------------------picDatalength ERROR iter->_ibufLen=%d", entry.length);
            continue;
        }
        nTotal += nLength;
        auto* pPixmap = new QPixmap;
        if (pPixmap->loadFromData(reinterpret_cast<const uchar*>(entry.data.data()), uint(nLength))) {
            pixmaps.push_back(pPixmap);
        } else {
            WBL_LOG("QPicViewWnd", wbl::DPrintLog::LEVEL_ERROR,
                    "----------------------------------tepPixmap->loadFromData(byteArray) ERROR");
            delete pPixmap;
        }
    }
    WBL_LOG("QPicViewWnd", wbl::DPrintLog::LEVEL_INFO,
            "----------------------------------SetPicDataList: PictureDataLength = %lld, PicNum = %d",
            static_cast<long long>(nTotal), int(pixmaps.size()));
    SetPixmap(pixmaps);
    // SetPixmap has made its own images from the pixmaps and doesn't take them over, so they are
    // freed here.
    qDeleteAll(pixmaps);
}

// The caller keeps ownership of the pixmaps; null entries are left out.
bool QPicViewWnd::SetPixmap(const QList<QPixmap*>& pixmaps)
{
    if (!m_pPictures)
        return false;
    QVector<QImage> images;
    for (const QPixmap* pPixmap : pixmaps)
        if (pPixmap)
            images.push_back(pPixmap->toImage());
    m_pPictures->SetPictures(images);
    WBL_LOG("QPicViewWnd", wbl::DPrintLog::LEVEL_INFO,
            "----------------------------------QPicViewWnd::SetPixmap");
    return true;
}

int QPicViewWnd::PictureCount() const
{
    return m_pPictures ? m_pPictures->Count() : 0;
}

// Unpacks the block into a temporary notify and shows that, with the block's own bay name. m_car
// and the pictures stay as they were.
void QPicViewWnd::InitPicInfo(const CarInfoBlock& block)
{
    QImageNotify car;
    QANPRListener::CopyBlock(block, car);
    WBL_LOG("QPicViewWnd", wbl::DPrintLog::LEVEL_INFO,
            "----------------------------------InitPicInfo: cameraName = %s",
            car.strBayName.toUtf8().constData());
    InitPicInfo(car, car.strBayName);
}

void QPicViewWnd::OnBtnClose()
{
    // Hiding keeps the dialog with its labels and last car, ready to be filled and shown again.
    hide();
}

void QPicViewWnd::OnBtnMax()
{
    if (m_bMaximised) {
        setGeometry(m_normalGeometry);
        m_bMaximised = false;
        return;
    }
    // Taken just before enlarging, so the next click returns to where the operator had moved or
    // sized the dialog, not to its first geometry.
    m_normalGeometry = geometry();
    // The screen the dialog is on, so that it fills the monitor the operator sees it on.
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pScreen)
        setGeometry(pScreen->availableGeometry());
    m_bMaximised = true;
}

void QPicViewWnd::OnBtnMin()
{
    showMinimized();
}

QLabel* QPicViewWnd::Value(const char* pszName) const
{
    return findChild<QLabel*>(QString::fromLatin1(pszName));
}

void QPicViewWnd::InitPicInfo(const QImageNotify& car, const QString& strBayName)
{
    // The cast holds because the constructor makes the title a QElidedValue; another label type
    // there would break it.
    static_cast<QElidedValue*>(m_pTitle)->SetFullText(strBayName);
    const QString strRegion = m_dictionary.GetRegion(car.strPlate);
    const std::pair<const char*, QString> values[] = {
        {"m_editTime", QNoDstDateTime::fromTime_t(uint32_t(car.nCaptureTime))
                           .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))},
        {"m_editCapAdress", strBayName},
        {"m_editPlateNo", car.strPlate.isEmpty() ? tr("Unrecognized") : car.strPlate},
        {"m_editPlateClr", CAnprDictionary::GetPlateColor(car.nPlateColor)},
        {"m_editCarClr", CAnprDictionary::GetCarColor(car.nCarColor)},
        {"m_editSpeed", tr("%1 Km/h").arg(car.nSpeed)},
        {"m_editRegion", strRegion.isEmpty() ? tr("Unrecognized") : strRegion},
        {"m_editCarBrand", CAnprDictionary::GetCarBrand(car.nBrand)},
        {"m_editSpeedLimit", car.nSpeedLimit ? tr("%1 Km/h").arg(car.nSpeedLimit) : QString()},
        {"m_editVoilateType", CAnprDictionary::GetPeccancyType(car.nViolations)},
    };
    for (const auto& v : values) {
        // A shortening label must get its text through SetFullText. With a plain setText its next
        // resize would put the previous car's text back from m_strFull.
        if (auto* pElided = dynamic_cast<QElidedValue*>(Value(v.first)))
            pElided->SetFullText(v.second);
        else if (QLabel* pValue = Value(v.first))
            pValue->setText(v.second);
    }
}

}  // namespace GXM
