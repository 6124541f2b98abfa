#include "gui/common/face/QPixmapWidget.h"
#include "gui/common/QSkinPalette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace GXM {

namespace {

// An empty picture's place: the panel of the skin.
const QColor kEmptyColour = QSkinPalette::Color(QSkinPalette::Panel);

// The face drawn in an empty match slot: a head and shoulders in outline.
const QPixmap& Placeholder()
{
    static const QPixmap picture = [] {
        QPixmap pixmap(131, 146);
        pixmap.fill(kEmptyColour);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(120, 130, 150), 3));
        painter.setBrush(QColor(200, 206, 218));
        painter.drawEllipse(QRectF(40, 22, 51, 60));
        QPainterPath body;
        body.moveTo(18, 146);
        body.cubicTo(22, 100, 109, 100, 113, 146);
        painter.drawPath(body);
        return pixmap;
    }();
    return picture;
}

}  // namespace

QPixmapWidget::QPixmapWidget(QWidget* pParent, int nMode) : QWidget(pParent), m_nMode(nMode)
{
    Placeholder();
}

QPixmapWidget::~QPixmapWidget()
{
    RemovePictureFile();
}

namespace {

// The root with its links resolved, looked up once per root that exists (GUI thread only).
QString CanonicalRoot(const QString& strRoot)
{
    static QString s_strRoot;
    static QString s_strCanonical;
    if (strRoot != s_strRoot || s_strCanonical.isEmpty()) {
        s_strRoot = strRoot;
        s_strCanonical = QDir(strRoot).canonicalPath();
    }
    return s_strCanonical;
}

}  // namespace

bool QPixmapWidget::RemoveUnder(const QString& strRoot, const QString& strPath)
{
    if (strRoot.isEmpty() || strPath.isEmpty())
        return false;
    const QString strBase = CanonicalRoot(strRoot);
    const QString strFile = QFileInfo(strPath).canonicalFilePath();
    if (strBase.isEmpty() || strFile.isEmpty() || !strFile.startsWith(strBase + QLatin1Char('/')))
        return false;
    return QFile::remove(strFile);
}

QPixmap QPixmapWidget::LoadJpeg(const QString& strPath)
{
    QFile file(strPath);
    if (strPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QPixmap();
    const QByteArray bytes = file.readAll();
    // Devices send JPEG pictures; anything else is not decoded, whatever it claims.
    if (bytes.size() < 3 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xD8 || uchar(bytes[2]) != 0xFF)
        return QPixmap();
    QImage image;
    if (!image.loadFromData(bytes, "JPG"))
        return QPixmap();
    return QPixmap::fromImage(image);
}

void QPixmapWidget::SetPicture(const QString& strPath)
{
    m_strPath = strPath;
    m_picture = LoadJpeg(strPath);
    update();
}

void QPixmapWidget::RemovePictureFile()
{
    RemoveUnder(m_strRoot, m_strPath);
    m_strPath.clear();
    m_picture = QPixmap();
}

void QPixmapWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), kEmptyColour);
        if (m_nMode == kMatchMode)
            painter.drawPixmap(rect(), Placeholder());
        return;
    }
    painter.drawPixmap(rect(), m_picture);
}

// A thumbnail grows by a few pixels under the pointer and shrinks back on
// leaving; the strip's next layout restores its size.
void QPixmapWidget::enterEvent(QEvent*)
{
    if (m_nMode != kStripMode)
        return;
    setGeometry(x() - 3, y() - 3, 116, 136);
    emit sgnOnMouseEnter();
}

void QPixmapWidget::leaveEvent(QEvent*)
{
    if (m_nMode != kStripMode)
        return;
    setGeometry(x() + 3, y() + 3, 110, 130);
    emit sgnOnMouseLeave();
}

}  // namespace GXM
