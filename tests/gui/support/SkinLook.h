#pragma once

// What the suites that look at the program on its dark palette share: the
// program folder with the shipped skins and the common sheet, and the pixel
// measures their checks are made of. Header only: the suites link the GUI
// foundation themselves.
#include <gtest/gtest.h>

#include "gui/common/QAppPaths.h"
#include "gui/common/QSkinPalette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <string>

namespace skin_test {

using GXM::QSkinPalette;

inline QColor Role(QSkinPalette::Role role)
{
    return QSkinPalette::Color(role);
}

inline bool Near(const QColor& actual, const QColor& expected, int nTolerance = 10)
{
    return qAbs(actual.red() - expected.red()) <= nTolerance &&
           qAbs(actual.green() - expected.green()) <= nTolerance &&
           qAbs(actual.blue() - expected.blue()) <= nTolerance;
}

inline std::string Name(const QColor& color)
{
    return color.name().toStdString();
}

// The lightest pixel of a rectangle: the text or icon drawn there.
inline QColor Lightest(const QImage& image, const QRect& rect)
{
    QColor best(Qt::black);
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(image.pixel(x, y)) > qGray(best.rgb()))
                best = image.pixelColor(x, y);
        }
    }
    return best;
}

// Pixels of the rectangle that are near the colour.
inline int CountNear(const QImage& image, const QRect& rect, const QColor& color, int nTolerance = 16)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += Near(image.pixelColor(x, y), color, nTolerance) ? 1 : 0;
    }
    return n;
}

// Pixels of the rectangle that differ from the colour.
inline int CountUnlike(const QImage& image, const QRect& rect, const QColor& color)
{
    const QRect r = rect.intersected(image.rect());
    return r.width() * r.height() - CountNear(image, r, color, 12);
}

// Saves the picture under the suite's artefacts and hands it back.
inline QImage Save(const QImage& image, const QString& strName)
{
    QDir().mkpath(KVA_ARTEFACT_DIR);
    image.save(QString(KVA_ARTEFACT_DIR) + "/" + strName + ".png");
    return image;
}

// Where a widget lies in one of its ancestors.
inline QRect Where(QWidget* pWidget, QWidget* pIn)
{
    return QRect(pWidget->mapTo(pIn, QPoint(0, 0)), pWidget->size());
}

// The colour of an icon's most opaque pixel: a tinted line icon is all one colour.
inline QColor TintOf(const QIcon& icon, QIcon::Mode mode, QIcon::State state,
                     const QSize& size = QSize(18, 18))
{
    const QImage image = icon.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    }
    best.setAlpha(255);
    return best;
}

// The pointer enters or leaves a button, as the X server would tell it.
inline void Hover(QAbstractButton* pButton, bool bEnter)
{
    QEvent event(bEnter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(pButton, &event);
}

// A button's icon in the tints of its states: normal, disabled and, when checkable, checked (the accent
// unless the checked state is the button's ordinary one); while the pointer is on it, the hover tint.
inline void ExpectIconTints(QAbstractButton* pButton, const char* pszName, const QSize& size,
                            bool bCheckedIsAccent = true)
{
    struct Row {
        QIcon::Mode mode;
        QIcon::State state;
        QSkinPalette::Tint tint;
    };
    const Row rows[] = {
        {QIcon::Normal, QIcon::Off, QSkinPalette::TintNormal},
        {QIcon::Disabled, QIcon::Off, QSkinPalette::TintDisabled},
        {QIcon::Normal, QIcon::On, bCheckedIsAccent ? QSkinPalette::TintActive : QSkinPalette::TintNormal},
        {QIcon::Disabled, QIcon::On, QSkinPalette::TintDisabled}};
    // A check box draws only its icon's unchecked pictures: checked, it shows another icon.
    const bool bBox = qobject_cast<QCheckBox*>(pButton) != nullptr;
    const int nRows = pButton->isCheckable() && !bBox ? 4 : 2;
    for (int i = 0; i < nRows; ++i) {
        const QColor tint = TintOf(pButton->icon(), rows[i].mode, rows[i].state, size);
        EXPECT_TRUE(Near(tint, QSkinPalette::TintColor(rows[i].tint), 3))
            << pszName << " mode " << rows[i].mode << " state " << rows[i].state << ": " << Name(tint);
    }
    if (bBox) {
        const bool bWas = pButton->isChecked();
        pButton->setChecked(!bWas);
        const QColor tint = TintOf(pButton->icon(), QIcon::Normal, QIcon::Off, size);
        EXPECT_TRUE(Near(tint, QSkinPalette::TintColor(bWas ? QSkinPalette::TintNormal : rows[2].tint), 3))
            << pszName << " toggled: " << Name(tint);
        pButton->setChecked(bWas);
    }
    Hover(pButton, true);
    EXPECT_TRUE(Near(TintOf(pButton->icon(), QIcon::Normal, QIcon::Off, size),
                     QSkinPalette::TintColor(QSkinPalette::TintHover), 3))
        << pszName << " under the pointer";
    Hover(pButton, false);
    EXPECT_TRUE(Near(TintOf(pButton->icon(), QIcon::Normal, QIcon::Off, size),
                     QSkinPalette::TintColor(QSkinPalette::TintNormal), 3))
        << pszName << " after the pointer left";
}

// The program folder with the shipped skins as its working folder, and the
// common sheet on the application, as the program starts.
class SkinnedProgram {
public:
    SkinnedProgram()
    {
        const QString strFrom = QString(KVA_SOURCE_DIR) + "/gui/common/skin";
        QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strFile = it.next();
            const QString strTarget = m_dir.path() + "/skin/" + QDir(strFrom).relativeFilePath(strFile);
            QDir().mkpath(QFileInfo(strTarget).path());
            QFile::copy(strFile, strTarget);
        }
        m_strOld = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        GXM::QAppPaths::SetProgramDir(QString());
        QFile sheet(m_dir.path() + "/skin/theme/style.qss");
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(sheet.readAll())));
        m_bSheet = !qApp->styleSheet().isEmpty();
    }
    ~SkinnedProgram()
    {
        qApp->setStyleSheet(QString());
        QDir::setCurrent(m_strOld);
    }
    SkinnedProgram(const SkinnedProgram&) = delete;
    SkinnedProgram& operator=(const SkinnedProgram&) = delete;
    bool HasSheet() const { return m_bSheet; }

private:
    QTemporaryDir m_dir;
    QString m_strOld;
    bool m_bSheet = false;
};

}  // namespace skin_test
