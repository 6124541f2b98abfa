#include "gui/common/QTintedIcon.h"

#include "gui/common/QSkinPalette.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QIcon>

namespace GXM {

namespace {

const char kTintWatcherName[] = "tintedIconWatcher";

// Buttons draw their hover picture only when told the pointer is there, and check
// boxes draw only their icon's unchecked pictures: a child of the button that sets
// the icon of the moment, each made once it is first needed.
class TintWatcher : public QObject {
public:
    TintWatcher(QAbstractButton* pButton, const QString& strOff, const QString& strOn, const QSize& size,
                bool bAccent)
        : QObject(pButton), m_strOff(strOff), m_strOn(strOn), m_size(size), m_bAccent(bAccent)
    {
        setObjectName(kTintWatcherName);
    }

    void Show()
    {
        auto* pButton = static_cast<QAbstractButton*>(parent());
        const bool bCheckedBox = qobject_cast<QCheckBox*>(pButton) != nullptr && pButton->isChecked();
        QIcon& icon = m_icons[m_bHover ? 1 : 0][bCheckedBox ? 1 : 0];
        if (icon.isNull()) {
            AddLook(icon, QIcon::Off, bCheckedBox);
            AddLook(icon, QIcon::On, true);
        }
        pButton->setIcon(icon);
    }

    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Enter || pEvent->type() == QEvent::Leave) {
            m_bHover = pEvent->type() == QEvent::Enter;
            Show();
        }
        return false;
    }

private:
    // The pictures of one icon state, the checked picture where bChecked.
    void AddLook(QIcon& icon, QIcon::State state, bool bChecked) const
    {
        const bool bLit = bChecked && m_bAccent;
        const QString& strPath = bChecked ? m_strOn : m_strOff;
        const auto picture = [&](QSkinPalette::Tint tint) {
            return QSkinPalette::TintedSvg(strPath, m_size, QSkinPalette::TintColor(tint));
        };
        const QSkinPalette::Tint plain = m_bHover ? QSkinPalette::TintHover : QSkinPalette::TintNormal;
        icon.addPixmap(picture(bLit ? QSkinPalette::TintActive : plain), QIcon::Normal, state);
        icon.addPixmap(picture(bLit ? QSkinPalette::TintActive : QSkinPalette::TintHover), QIcon::Active,
                       state);
        icon.addPixmap(picture(QSkinPalette::TintDisabled), QIcon::Disabled, state);
    }

    const QString m_strOff;
    const QString m_strOn;
    const QSize m_size;
    const bool m_bAccent;
    bool m_bHover = false;
    QIcon m_icons[2][2];  // by hover, then by a check box's checked state
};

}  // namespace

void QTintedIcon::Apply(QAbstractButton* pButton, const QString& strOff, const QSize& size,
                        const QString& strOn, CheckedLook look)
{
    if (pButton == nullptr)
        return;
    delete pButton->findChild<QObject*>(kTintWatcherName, Qt::FindDirectChildrenOnly);
    auto* pWatcher =
        new TintWatcher(pButton, strOff, strOn.isEmpty() ? strOff : strOn, size, look == CheckedAccent);
    pButton->installEventFilter(pWatcher);
    if (qobject_cast<QCheckBox*>(pButton) != nullptr)
        QObject::connect(pButton, &QAbstractButton::toggled, pWatcher, [pWatcher] { pWatcher->Show(); });
    pButton->setIconSize(size);
    pWatcher->Show();
}

}  // namespace GXM
