#pragma once

// What the sweep checks on every shown widget: each text is whole in its
// widget (measured with the widget's font against the room its style gives
// the text), no other widget lies over it, it stands out of the background it
// is drawn on (contrast 3:1 or more, sampled from the grabbed window), and the
// marks that carry meaning (a list's check boxes, the page numbers) are drawn.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMenu;
class QTabBar;
class QWidget;

namespace sweep {

// The relative luminance and the contrast ratio of two colours, as WCAG defines them.
double Luminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

class SweepCheck {
public:
    // Where an elided text is what its Part asks for: the widget's class or
    // object name, with its whole text in the tool tip.
    void AllowEliding(const QString& strClassOrName) { m_elided.insert(strClassOrName); }
    // Widgets carrying this dynamic property are whole even in a class that may elide.
    void RefuseElidingWhere(const char* pszProperty) { m_refused.insert(QByteArray(pszProperty)); }
    // The texts are to be Chinese: a tool tip without a Chinese word is an untranslated source.
    void ExpectChinese(bool bChinese) { m_bChinese = bChinese; }

    // The page (or dialog) the next walks report under.
    void SetPlace(const QString& strPlace) { m_strPlace = strPlace; }
    // The widget and every shown widget in it.
    void Walk(QWidget* pRoot);
    // Each entry of a menu (shown once to be measured) and of its sub-menus.
    void Menu(QMenu* pMenu, const QString& strWhere);
    // The windows are grabbed again for the next walk.
    void Regrab() { m_grabs.clear(); }
    // Runs the layout requests posted, round after round until a round runs none (a layout done
    // asks its parent's), and nothing else: no late answer, alarm or tree build reaches a page
    // while it is measured against its grab.
    static void FinishLayouts();

    const QStringList& Failures() const { return m_failures; }
    // How many texts were measured: a sweep that reached nothing says so.
    int Measured() const { return m_nMeasured; }
    // Every tool tip read.
    const QSet<QString>& Tips() const { return m_tips; }
    // Every text measured, as it was drawn.
    const QSet<QString>& Texts() const { return m_texts; }
    // The classes of every widget walked.
    const QSet<QString>& Classes() const { return m_classes; }

private:
    void Label(QLabel* pLabel, const QString& strWho);
    void Button(QAbstractButton* pButton, const QString& strWho);
    void GroupBox(QGroupBox* pBox, const QString& strWho);
    void Tabs(QTabBar* pTabs, const QString& strWho);
    void Header(QHeaderView* pHeader, const QString& strWho);
    void Combo(QComboBox* pCombo, const QString& strWho);
    void View(QAbstractItemView* pView, const QString& strWho);
    void CheckMarks(QAbstractItemView* pView, const QString& strWho);
    void LineEdit(QLineEdit* pEdit, const QString& strWho);
    // A tool tip is a label as wide as its text, no wider than the screen: it is whole when it is a
    // text in the operator's language, not an identifier or an untranslated source.
    void ToolTip(const QString& strWho, const QString& strTip, const QWidget* pWidget);
    // A panel, list or table whose background is light.
    void Panel(QWidget* pWidget, const QString& strWho);

    // The text in a room: wider or taller than the room is cut; an elided text
    // is cut unless its widget may elide and the tool tip holds the whole text.
    void Fits(QWidget* pWidget, const QString& strWho, const QString& strText, const QSize& need,
              const QRect& room);
    // Parts of the text's rectangle that an ancestor cuts off or a widget above covers.
    void Uncovered(QWidget* pWidget, const QString& strWho, const QString& strText, const QRect& textRect);
    // The text's drawn pixels against the background around them.
    void Readable(QWidget* pWidget, const QString& strWho, const QString& strText, const QRect& textRect,
                  bool bMustDraw = true);

    bool Elided(QWidget* pWidget, const QString& strText, QString* pWhole) const;
    QImage& Grab(QWidget* pWindow);
    QString Who(const QWidget* pWidget) const;
    void Fail(const QString& strWho, const QString& strWhat);
    void Count(const QString& strText)
    {
        ++m_nMeasured;
        m_texts.insert(strText);
    }

    QString m_strPlace;
    QSet<QString> m_elided;
    QSet<QByteArray> m_refused;
    bool m_bChinese = false;
    QSet<QString> m_tips;
    QSet<QString> m_seen;
    QStringList m_failures;
    QHash<QWidget*, QImage> m_grabs;
    int m_nMeasured = 0;
    QSet<QString> m_texts;
    QSet<QString> m_classes;
};

}  // namespace sweep
