// Every module page and the dialogs of the modules, in Chinese and in English:
// logged in to the simulator with the demo site, each home tile is opened and
// its page walked, then each dialog of the table is shown and walked. A button,
// label, check box, tab or column header must be at least as wide as its text
// in its font with the style's margins; a shown text must be no identifier of
// the code and be asked for in a translation file; a text must stand out of
// its background (contrast ratio 3 or more).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAlarmHandleDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/tvwall/QTVWallOpenWndDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QLockDlg.h"
#include "gui/modules/playback/QRecordLockListDlg.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "gui/modules/tour/QWndSchemeDlg.h"
#include "gui/modules/tvwall/QSetMatrixPlanDlg.h"
#include "gui/modules/tvwall/QTVPlanPages.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

// Reads from the source tree, not from the program's folder. A file that cannot be opened gives an
// empty string, the same as an empty file, so the caller has to check for it.
QString ReadSource(const QString& strRelative)
{
    QFile file(QString(KVA_SOURCE_DIR) + "/" + strRelative);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reads a style sheet from where the program itself finds its files; one that cannot be opened
// gives an empty string and so adds no rules.
QString ReadSheet(const QString& strRelative)
{
    QFile file(QAppPaths::ProgramFile(strRelative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The relative luminance of a colour, as the contrast ratio wants it.
double Luminance(const QColor& colour)
{
    // Undoes the sRGB curve for a channel between 0 and 1: linear near black, a power above it.
    // The weights below add up to 1, so black gives 0 and white gives 1.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour is put on top, so the order of the arguments does not matter. Black and white
// give 1.05 / 0.05 = 21, two equal colours give 1; the 0.05 also keeps the divisor from being
// zero.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Takes out the mnemonic marks, which are not drawn as characters: "&File" becomes "File" and
// "Save && Exit" becomes "Save & Exit". An ampersand before a space, as in "A & B", stays.
QString Plain(const QString& strText)
{
    QString str = strText;
    str.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    return str;
}

// Collects each shown text that is cut, is an identifier, or does not stand out.
class PageCheck {
public:
    explicit PageCheck(QStringList data) : m_data(std::move(data))
    {
        // Longest first, as Text replaces the entries in this order. With "Hall" before
        // "Hall_East_1" the longer name would be broken into " _East_1", and "East_1" would then
        // be reported as an identifier.
        std::sort(m_data.begin(), m_data.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // Goes down the widget tree depth first and adds each widget's name to the place, so a failure
    // carries the whole path. A null or hidden widget ends its branch, so a page has to be visible
    // before it is walked.
    void Walk(QWidget* pWidget, const QString& strPlace)
    {
        if (pWidget == nullptr || !pWidget->isVisible())
            return;
        const QString strWhere = strPlace + " " + Name(pWidget);
        // Asked before the general button, so such a button has only its full text checked for
        // identifiers; width and contrast are not measured for it.
        if (auto* pTile = qobject_cast<PixmapButtonEx*>(pWidget)) {
            Text(strWhere, pTile->FullText());
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
            Text(strWhere, pButton->text());
            ButtonFits(strWhere, pButton);
            Contrast(strWhere, pWidget, pButton->text());
        }
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            Text(strWhere, pLabel->text());
            LabelFits(strWhere, pLabel);
            Contrast(strWhere, pWidget, pLabel->text());
        }
        if (auto* pTabs = qobject_cast<QTabBar*>(pWidget))
            TabsFit(strWhere, pTabs);
        if (auto* pHeader = qobject_cast<QHeaderView*>(pWidget))
            HeaderFits(strWhere, pHeader);
        // A child that is a window of its own is left out: it does not lie in this window's
        // picture, which Contrast reads at positions inside the window.
        for (QObject* pChild : pWidget->children())
            if (auto* pChildWidget = qobject_cast<QWidget*>(pChild);
                pChildWidget && !pChildWidget->isWindow())
                Walk(pChildWidget, strWhere);
    }

    // Replaces the known data by spaces and looks at the words that are left. One with an
    // underscore or with capitals in the middle is taken for an identifier, so a name of the site
    // such as "Cam_01" passes only because it is in m_data.
    void Text(const QString& strWhere, QString strText)
    {
        if (strText.isEmpty())
            return;
        // Markup is turned into the text it shows, or tag and attribute names would be read as
        // words of the message.
        if (Qt::mightBeRichText(strText))
            strText = QTextDocumentFragment::fromHtml(strText).toPlainText();
        const QString strShown = strText;
        for (const QString& strData : m_data)
            strText.replace(strData, QStringLiteral(" "));
        // A word has at least two characters, begins with a letter and ends in a letter or digit,
        // so a trailing underscore is not part of it.
        static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_]*[A-Za-z0-9]"));
        // Three shapes count: a small letter followed by a capital ("alarmType"), two or more
        // capitals followed by a small letter ("QLabel"), and a digit followed by a capitalised
        // part ("cam2Name"). "Login" and "PTZ" match none of them.
        static const QRegularExpression camel(
            QStringLiteral("^[A-Za-z]*[a-z][A-Z]|^[A-Z]{2,}[a-z]|[0-9][A-Z][a-z]"));
        auto it = word.globalMatch(Plain(strText));
        while (it.hasNext()) {
            const QString strWord = it.next().captured();
            if (strWord.contains('_') || camel.match(strWord).hasMatch()) {
                Fail(strWhere, QString("\"%1\": %2 is an identifier").arg(strShown, strWord));
                // One failure for a text is enough; its further words are not looked at.
                return;
            }
        }
    }

    // Measures only labels that draw a single plain line. Wrapped, rich and multi-line texts have
    // no one width to compare, and a text ending in an ellipsis already shows that it was
    // shortened.
    void LabelFits(const QString& strWhere, QLabel* pLabel)
    {
        const QString strText = pLabel->text();
        if (strText.isEmpty() || pLabel->wordWrap() || Qt::mightBeRichText(strText) ||
            strText.contains('\n') || Elided(strText))
            return;
        // As the label lays its text out: the ink's box, not the advance.
        const int nText =
            pLabel->fontMetrics().boundingRect(QRect(0, 0, 4000, 400), Qt::AlignLeft, Plain(strText)).width();
        // A label's indent is -1 while none is set; qMax turns that into 0, so it does not add
        // room. An indent of 6 takes 12 pixels off.
        const int nRoom = pLabel->contentsRect().width() - 2 * qMax(0, pLabel->indent());
        if (nText > nRoom)
            Cut(strWhere, strText, nText, nRoom);
    }

    // Compares the text's width with the room the style leaves for it. Each kind of button asks
    // the style for a different rectangle, so the branches differ in how nRoom is found; the tool
    // button compares for itself and returns.
    void ButtonFits(const QString& strWhere, QAbstractButton* pButton)
    {
        const QString strText = Plain(pButton->text());
        if (strText.trimmed().isEmpty() || strText.contains('\n') || Elided(strText))
            return;
        // A sign ("<", "+", "■") drawn as the button's icon may use its padding.
        if (!strText.contains(QRegularExpression(QStringLiteral("\\w")))) {
            const int nSign = pButton->fontMetrics().horizontalAdvance(strText);
            if (nSign > pButton->width())
                Cut(strWhere, strText, nSign, pButton->width());
            return;
        }
        // The icon shares the room with the text: one 16 pixels wide adds 20, with 4 for the gap.
        const int nIcon = pButton->icon().isNull() ? 0 : pButton->iconSize().width() + 4;
        const int nText = pButton->fontMetrics().horizontalAdvance(strText) + nIcon;
        int nRoom = 0;
        QStyle* pStyle = pButton->style();
        if (auto* pPush = qobject_cast<QPushButton*>(pButton); pPush && pPush->isFlat()) {
            // A flat push button is measured by its whole contents rectangle; this has to be asked
            // before the general push button, which would take the style's margins off.
            nRoom = pPush->contentsRect().width();
        } else if (pPush) {
            // The option is filled as the button would fill it for painting and the button is
            // passed along, so that the style, and a style sheet on it, can take off the real
            // borders and padding.
            QStyleOptionButton opt;
            opt.initFrom(pPush);
            opt.text = pPush->text();
            opt.icon = pPush->icon();
            opt.iconSize = pPush->iconSize();
            opt.features = pPush->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
            nRoom = pStyle->subElementRect(QStyle::SE_PushButtonContents, &opt, pPush).width();
        } else if (qobject_cast<QCheckBox*>(pButton) || qobject_cast<QRadioButton*>(pButton)) {
            // The contents rectangle of a check box or radio button leaves out the indicator, and
            // each of the two has its own element in the style.
            const bool bCheck = qobject_cast<QCheckBox*>(pButton) != nullptr;
            QStyleOptionButton opt;
            opt.initFrom(pButton);
            opt.text = pButton->text();
            opt.icon = pButton->icon();
            opt.iconSize = pButton->iconSize();
            nRoom =
                pStyle
                    ->subElementRect(bCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                     &opt, pButton)
                    .width();
        } else if (auto* pTool = qobject_cast<QToolButton*>(pButton)) {
            // With only the icon drawn there is no text that could be cut.
            if (pTool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            // The icon takes width only when it stands beside the text. Above the text it takes
            // height, so nText, which includes the icon, cannot be used here.
            const int nBeside = pTool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? nIcon : 0;
            const int nTool = pButton->fontMetrics().horizontalAdvance(strText) + nBeside;
            nRoom =
                pTool->contentsRect().width() - pStyle->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pTool);
            if (nTool > nRoom)
                Cut(strWhere, strText, nTool, nRoom);
            return;
        } else {
            nRoom = pButton->contentsRect().width();
        }
        if (nText > nRoom)
            Cut(strWhere, strText, nText, nRoom);
    }

    // The identifier check comes before the test for visibility, so the text of a hidden tab is
    // checked too; the width is measured for visible tabs only, as the others have no place in the
    // bar.
    void TabsFit(const QString& strWhere, QTabBar* pTabs)
    {
        for (int i = 0; i < pTabs->count(); ++i) {
            const QString strText = pTabs->tabText(i);
            Text(strWhere + QString(" tab %1").arg(i), strText);
            if (strText.isEmpty() || !pTabs->isTabVisible(i))
                continue;
            QStyleOptionTab opt;
            opt.initFrom(pTabs);
            // initFrom has put the whole bar's rectangle into the option; without the tab's own
            // the style would find far too much room.
            opt.rect = pTabs->tabRect(i);
            opt.text = strText;
            opt.icon = pTabs->tabIcon(i);
            opt.iconSize = pTabs->iconSize();
            opt.shape = pTabs->shape();
            // The part of the tab left for the text once the style has taken off its margins and
            // the icon, so the icon is not added to nText.
            const QRect text = pTabs->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, pTabs);
            const int nText = pTabs->fontMetrics().horizontalAdvance(Plain(strText));
            if (nText > text.width())
                Cut(strWhere + QString(" tab %1").arg(i), strText, nText, text.width());
        }
    }

    // Works the other way round from the buttons: the style is asked how wide a section with this
    // text has to be, margins included, and that is compared with the section's present size. Only
    // horizontal headers with a model are measured.
    void HeaderFits(const QString& strWhere, QHeaderView* pHeader)
    {
        if (pHeader->model() == nullptr || pHeader->orientation() != Qt::Horizontal)
            return;
        // The index is the logical one throughout, as the model's columns are numbered; columns
        // the user has moved are still matched with their own size.
        for (int i = 0; i < pHeader->count(); ++i) {
            if (pHeader->isSectionHidden(i))
                continue;
            const QString strText = pHeader->model()->headerData(i, Qt::Horizontal).toString();
            const QString strSection = strWhere + QString(" section %1").arg(i);
            Text(strSection, strText);
            if (strText.trimmed().isEmpty())
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(pHeader);
            opt.section = i;
            opt.text = strText;
            opt.orientation = Qt::Horizontal;
            opt.textAlignment = Qt::AlignCenter;
            // The arrow needs room of its own, so it is asked for only in the section that shows
            // it.
            opt.sortIndicator = pHeader->isSortIndicatorShown() && pHeader->sortIndicatorSection() == i
                                    ? QStyleOptionHeader::SortDown
                                    : QStyleOptionHeader::None;
            // The empty size is enough here, because the style works out a header section's size
            // from the option's text, font and arrow.
            const QSize need =
                pHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), pHeader);
            const int nHave = pHeader->sectionSize(i);
            if (need.width() > nHave)
                Cut(strSection, strText, need.width(), nHave);
        }
    }

    // The text's colour against the colour most of the widget's area shows.
    void Contrast(const QString& strWhere, QWidget* pWidget, const QString& strText)
    {
        // Disabled widgets are left out, since their text is greyed, and so are those too small to
        // give a useful sample.
        if (Plain(strText).trimmed().isEmpty() || !pWidget->isEnabled() || pWidget->width() < 4 ||
            pWidget->height() < 4)
            return;
        QWidget* pWindow = pWidget->window();
        // A window is grabbed once and the picture serves all its widgets. The reference puts a
        // null image into the hash at first use, which the next lines fill in place.
        QImage& image = m_grabs[pWindow];
        if (image.isNull())
            image = pWindow->grab().toImage();
        // Clipped to the picture, because a widget in a scrolled area may lie partly or wholly
        // outside the window; nothing is left to compare in the latter case.
        const QRect area =
            QRect(pWidget->mapTo(pWindow, QPoint(0, 0)), pWidget->size()).intersected(image.rect());
        if (area.isEmpty())
            return;
        // Every second pixel in both directions is counted, so 80 by 20 pixels give 400 samples.
        // The colour that occurs most often is taken as the background, which holds as long as the
        // letters cover less than the area around them.
        QHash<QRgb, int> counts;
        // The alpha is set to full, so that pixels of the same colour are counted together
        // whatever their alpha is.
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                ++counts[image.pixel(x, y) | 0xff000000u];
        QRgb background = 0;
        int nMost = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > nMost) {
                nMost = it.value();
                background = it.key();
            }
        // The text's colour comes from the palette, not from the picture, where smoothed edges
        // spread it over many shades.
        const QColor text = pWidget->palette().color(QPalette::Active, pWidget->foregroundRole());
        const double dRatio = ContrastRatio(text, QColor(background));
        // For scale on a white background: #777777 gives about 4.48 and passes, #c0c0c0 gives
        // about 1.82 and is reported.
        if (dRatio < 3.0)
            Fail(strWhere, QString("\"%1\": %2 on %3, contrast %4")
                               .arg(strText, text.name(), QColor(background).name())
                               .arg(dRatio, 0, 'f', 2));
    }

    // The windows are grabbed again for the next page.
    void Regrab() { m_grabs.clear(); }
    const QStringList& Failures() const { return m_failures; }

private:
    // Knows both spellings, the single ellipsis character and three dots.
    static bool Elided(const QString& strText)
    {
        return strText.endsWith(QChar(0x2026)) || strText.endsWith(QLatin1String("..."));
    }
    // Gives the class with the object name, as "QLabel#lblTips", or the class alone when the
    // widget has no name.
    static QString Name(const QWidget* pWidget)
    {
        const QString strName = pWidget->objectName();
        return QString("%1%2").arg(pWidget->metaObject()->className(),
                                   strName.isEmpty() ? QString() : "#" + strName);
    }
    void Cut(const QString& strWhere, const QString& strText, int nText, int nRoom)
    {
        Fail(strWhere, QString("\"%1\" is cut (%2 px in %3 px)").arg(strText).arg(nText).arg(nRoom));
    }
    void Fail(const QString& strWhere, const QString& strWhat)
    {
        // The place is part of the key: the same text cut in two places gives two failures, while
        // a place walked again with the same result adds none.
        const QString strKey = strWhere + strWhat;
        if (!m_seen.contains(strKey)) {
            m_seen.insert(strKey);
            m_failures << strWhere + ": " + strWhat;
        }
    }

    QStringList m_data;
    // Only answers whether a failure is known; m_failures keeps the order in which they were
    // found, which a set would lose.
    QSet<QString> m_seen;
    QStringList m_failures;
    // Keyed by the window's address and not kept up to date, so it has to be emptied by Regrab
    // after each change of what is shown. A later dialog may also get the address of one already
    // deleted.
    QHash<QWidget*, QImage> m_grabs;
};

// Installed before the program's translations, so Qt asks it last: what it is
// asked for, no translation file had.
class MissingTranslations : public QTranslator {
public:
    // Notes the request and returns a null string, which tells Qt that there is no translation
    // here, so the source text is shown. Being const it can only write to mutable members, and the
    // lock allows for texts asked for from other threads.
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        const QString strContext = QString::fromUtf8(pszContext);
        const QString strSource = QString::fromUtf8(pszSource);
        // Qt's own classes ask in their names; their texts are Qt's.
        static const QStringList qtContexts{"QWidgetTextControl", "QLineEdit",           "QShortcut",
                                            "QPlatformTheme",     "QAbstractSpinBox",    "QScrollBar",
                                            "QMessageBox",        "QGuiApplication",     "QImageWriter",
                                            "QWebPage",           "QDialogButtonBox",    "QColorDialog",
                                            "QFileDialog",        "QCalendarWidget",     "QHttp",
                                            "QImageReader",       "QNativeSocketEngine", "QWebFrame"};
        // Blank texts need no translation. The context is compared as a whole name, so a class of
        // the program derived from one of these is still recorded under its own name.
        if (!strSource.trimmed().isEmpty() && !qtContexts.contains(strContext)) {
            QMutexLocker lock(&m_mutex);
            m_missing.insert(strContext + " / \"" + strSource + "\"");
        }
        return QString();
    }
    // No file is loaded into this translator, so the inherited answer would be that it is empty,
    // although translate has work to do.
    bool isEmpty() const override { return false; }
    QStringList Missing() const
    {
        QMutexLocker lock(&m_mutex);
        QStringList missing = m_missing.values();
        // A set has no fixed order; sorted, the message reads the same from one run to the next.
        missing.sort();
        return missing;
    }

private:
    mutable QMutex m_mutex;
    mutable QSet<QString> m_missing;
};

// One run of the test: the name used in its messages, the folder its .qm files are loaded from,
// and the number written to the settings. Folder and number have to mean the same language.
struct Language {
    const char* pszName;
    const char* pszFolder;
    int nType;  // Localcfg.ini Language/type
};

// GoogleTest finds this function by the type of its argument and prints the name with the
// parameter, where it would otherwise print the bytes of the struct.
void PrintTo(const Language& language, std::ostream* pOut)
{
    *pOut << language.pszName;
}

// The dialogs and panels the pages open. A dialog is a window of its own over
// the module; a panel is shown inside the module's page, under its style.
struct DialogCase {
    const char* pszName;
    // The module whose window becomes the parent; it is looked up by this string.
    const char* pszModule;
    // Makes the widget anew with the given parent; the caller owns the result.
    std::function<QWidget*(QWidget*)> make;
};

// The class names must match, letter for letter, those the program registers its modules under; a
// name it does not know makes Show return null and ends the test there.
const DialogCase kDialogs[] = {
    {"linkage control bar", "GXM::QAlarmLinkCtrl", [](QWidget* p) { return new QAlarmLinkControlBtnDlg(p); }},
    {"linkage list", "GXM::QAlarmLinkCtrl", [](QWidget* p) { return new QAlarmLinkListShowDlg(p); }},
    {"alarm query", "GXM::QAlarmManageCtrl", [](QWidget* p) { return new QAlarmManageAlarmQueryDlg(p); }},
    {"alarm handling", "GXM::QAlarmManageCtrl", [](QWidget* p) { return new QAlarmHandleDlg(p); }},
    {"download manager", "GXM::QTimePlayBackCtrl", [](QWidget* p) { return new QDownLoadMgrDlg(p); }},
    {"download by", "GXM::QTimePlayBackCtrl", [](QWidget* p) { return new QDownloadByDlg(p); }},
    {"record lock", "GXM::QTimePlayBackCtrl", [](QWidget* p) { return new QLockDlg(p); }},
    {"locked records", "GXM::QReocrdLockCtrl", [](QWidget* p) { return new QRecordLockListDlg(p); }},
    {"tags", "GXM::QRecordTagCtrl", [](QWidget* p) { return new QTagMgrDlg(p); }},
    {"local player", "GXM::QLocalResMgrCtrl", [](QWidget* p) { return new QLocalPlayBackWnd(p); }},
    {"tour scheme", "GXM::QTaskCtrlManager", [](QWidget* p) { return new QWndSchemeDlg(p); }},
    {"TV-wall plan", "GXM::QTVMatrixTaskCtrl", [](QWidget* p) { return new QSetMatrixPlanDlg(p); }},
    {"TV-wall relative plan", "GXM::QTVMatrixTaskCtrl",
     [](QWidget* p) { return new QTVPlanRelativeTimeDlg(p); }},
    {"TV-wall fixed plan", "GXM::QTVMatrixTaskCtrl", [](QWidget* p) { return new QTVPlanFixedTimeDlg(p); }},
    {"TV-wall window", "GXM::QTVMatrixTaskCtrl", [](QWidget* p) { return new QTVWallOpenWndDlg(p); }},
    {"time input", "GXM::QRealMonitorCtrl", [](QWidget* p) { return new QTimeInputDlg(p); }},
    {"favourite", "GXM::QRealMonitorCtrl", [](QWidget* p) { return new QFavouriteAddWnd(p); }},
    {"favourite folder", "GXM::QRealMonitorCtrl", [](QWidget* p) { return new QFavouriteAddDirWnd(p); }},
    {"cruise", "GXM::QRealMonitorCtrl", [](QWidget* p) { return new QCruiseTabwndDlg(p); }},
    {"presets", "GXM::QRealMonitorCtrl", [](QWidget* p) { return new QPresetposTabwndDlg(p); }},
};

class PageTexts : public ::testing::TestWithParam<Language> {
protected:
    // The order matters. The simulator starts first, as its port is part of the data; the settings
    // are written before the test makes the application; and the translators are in place before a
    // widget asks for its texts.
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        // The same account and password as in the arguments the test hands to the application; the
        // two places have to change together.
        m_sim.SetUser("admin", "Pages-pass1");
        const QString strSite = ReadSource("platformsim/demo/org.xml");
        ASSERT_FALSE(strSite.isEmpty());
        ASSERT_TRUE(m_sim.SetOrganisation(strSite.toStdString()));
        m_sim.SetDemoRecords(true);
        RegisterBuiltInModules();
        QIniSettings ini(m_dir.ConfigFile("Localcfg.ini"));
        ini.WriteInt("Language", "type", GetParam().nType);
        ini.WriteInt("IVSModule", "enable", 1);
        QCoreApplication::installTranslator(&m_missing);
        QDirIterator it(QString(KVA_CLIENT_DIR) + "/Language/" + GetParam().pszFolder, {"*.qm"}, QDir::Files);
        while (it.hasNext()) {
            // Installing does not hand over ownership, so the translators are kept in the fixture
            // until TearDown has removed them.
            auto pTranslator = std::make_unique<QTranslator>();
            ASSERT_TRUE(pTranslator->load(it.next()));
            QCoreApplication::installTranslator(pTranslator.get());
            m_translators.push_back(std::move(pTranslator));
        }
        // Stops here when the folder is wrong or nearly empty; otherwise almost every text of the
        // program would be listed as untranslated.
        ASSERT_GE(m_translators.size(), 4u);
        // The site's names, the account and the server are data.
        QStringList data{"admin", "127.0.0.1", QString::number(m_sim.Port()), "KVAClient", "KVA3.0"};
        // Takes each name attribute of the site file, whatever element it belongs to, so
        // organisations, devices and channels need no separate handling.
        const QRegularExpression name(QStringLiteral("name=\"([^\"]+)\""));
        auto names = name.globalMatch(strSite);
        while (names.hasNext())
            data << names.next().captured(1);
        // Made last, once the list is complete, since the check takes its own copy and sorts it.
        m_pCheck = std::make_unique<PageCheck>(data);
        m_strOldName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("KVA3.0");
        // The sheets decide on fonts, padding and colours, so they must be set before anything is
        // measured. The client's sheet comes second and wins over the theme's where both have
        // equally specific rules.
        qApp->setStyleSheet(QSkinPalette::Fill(ReadSheet("skin/theme/style.qss") +
                                               ReadSheet("skin/theme/QKVAClient/QKVAClient.qss")));
    }
    // The style sheet, the name and the translators belong to the one application object of the
    // process, so the next language would inherit them if they were left.
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        QCoreApplication::setApplicationName(m_strOldName);
        for (auto& pTranslator : m_translators)
            QCoreApplication::removeTranslator(pTranslator.get());
        QCoreApplication::removeTranslator(&m_missing);
        m_sim.Stop();
        // Read after the stop, so that what the simulator noted up to its end also fails the test.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    // The module's window shown: by its home tile, or as a window of its own.
    QWidget* Show(QKVAClientApp& app, const QString& strClass)
    {
        // May be null, as a module need not have been made yet; the tile's click below can bring
        // it into being.
        QWidget* pModule = app.Module(strClass);
        QHomeTileRow* pRow = nullptr;
        int nTile = -1;
        if (pModule != nullptr && pModule->isVisible())
            return pModule;
        // An open module's tab comes forward (the live-view tile would open a further live view).
        const bool bInTab = pModule != nullptr && app.Container()->ShowModuleByWidget(pModule) == 0;
        // Tried in this order: the module's own tab, its tile on the home page, and, for a module
        // with neither, its window directly.
        if (bInTab)
            pModule->show();
        else if (app.HomePage()->FindTile(strClass, &pRow, &nTile))
            pRow->ClickTile(nTile);
        else if (pModule != nullptr)
            pModule->show();
        // The module is looked up again in each round, because the pointer from before the click
        // may be null. A module that does not appear in time gives null, which the caller has to
        // check.
        if (!apptest::WaitFor([&] {
                pModule = app.Module(strClass);
                return pModule != nullptr && pModule->isVisible();
            }))
            return nullptr;
        return pModule;
    }
    // The layouts done and the windows to be grabbed again.
    void Settle()
    {
        // A layout's request posts its parent's: a few rounds reach the window.
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        m_pCheck->Regrab();
    }
    // Each page of the module's stacks and tabs, in turn.
    void WalkPages(QWidget* pModule, const QString& strClass)
    {
        // QTabWidget keeps its pages in a stack of its own, so tabs are reached here as well.
        // Visibility is asked when a stack's turn comes: one that lies on a hidden page is passed
        // over.
        for (QStackedWidget* pStack : pModule->findChildren<QStackedWidget*>()) {
            if (!pStack->isVisible() || pStack->count() < 2)
                continue;
            const int nShown = pStack->currentIndex();
            for (int i = 0; i < pStack->count(); ++i) {
                // The page in front was walked with the module itself, before this method was
                // called.
                if (i == nShown)
                    continue;
                pStack->setCurrentIndex(i);
                // Needed after each switch: the new page has no valid layout yet, and the stored
                // picture still shows the page before it.
                Settle();
                m_pCheck->Walk(pStack->currentWidget(),
                               QString("%1 %2 page %3").arg(strClass, pStack->objectName()).arg(i));
            }
            // Put back before the next stack is looked at, so that stacks nested in the first page
            // are visible again and the module is left as it was found.
            pStack->setCurrentIndex(nShown);
        }
    }

    apptest::ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    MissingTranslations m_missing;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    std::unique_ptr<PageCheck> m_pCheck;
    QString m_strOldName;
};

// Failures are gathered over the whole walk and reported at the end, so one run lists all the
// texts found at fault. Only what the rest cannot do without, such as a failed start or a missing
// host window, stops the test at once.
TEST_P(PageTexts, EveryPageAndDialogShowsItsTextsWholeReadableAndTranslated)
{
    QKVAClientApp app;
    // Set before the start, so that a message box during the log-in is answered too and does not
    // hold up the test.
    app.PageServices().SetAnswerer(guitest::AllOk());
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Pages-pass1"});
    ASSERT_TRUE(app.InitInstance());
    QKVAHomePage* pHome = app.HomePage();
    ASSERT_NE(nullptr, pHome);
    Settle();
    m_pCheck->Walk(app.MainWindow(), "home page");

    QStringList notOpened;
    for (QHomeTileRow* pRow : {pHome->Basic(), pHome->Extended(), pHome->Setting()}) {
        for (int i = 0; i < pRow->Count(); ++i) {
            const QString strClass = QString::fromLatin1(pRow->Tile(i).pszModuleClass);
            // A disabled tile counts as not opened, so the test expects every tile in the three
            // rows to be usable with this account and site.
            if (!pRow->IsTileEnabled(i) || pRow->ClickTile(i) != 0) {
                notOpened << strClass;
                continue;
            }
            QWidget* pModule = nullptr;
            if (!apptest::WaitFor([&] {
                    pModule = app.Module(strClass);
                    return pModule != nullptr && pModule->isVisible();
                })) {
                notOpened << strClass;
                continue;
            }
            Settle();
            m_pCheck->Walk(pModule, strClass);
            WalkPages(pModule, strClass);
        }
    }
    EXPECT_TRUE(notOpened.isEmpty()) << "not opened: " << notOpened.join(", ").toStdString();

    // Comes after the tiles, so that most hosts are already open and Show only has to bring their
    // tabs forward.
    for (const DialogCase& dialog : kDialogs) {
        SCOPED_TRACE(dialog.pszName);
        QWidget* pHost = Show(app, dialog.pszModule);
        ASSERT_NE(nullptr, pHost);
        // Deleted at the end of each round, while its host still lives; a QWidget takes itself out
        // of its parent when it is deleted, so the host does not delete it again.
        std::unique_ptr<QWidget> pDialog(dialog.make(pHost));
        // A panel at the size its layout asks for, as a page lays it out.
        if (!pDialog->isWindow())
            pDialog->resize(pDialog->sizeHint().expandedTo(pDialog->size()));
        pDialog->show();
        pDialog->raise();
        EXPECT_TRUE(apptest::WaitFor([&] { return pDialog->isVisible(); })) << dialog.pszName;
        Settle();
        m_pCheck->Walk(pDialog.get(), dialog.pszName);
    }

    EXPECT_TRUE(m_pCheck->Failures().isEmpty())
        << m_pCheck->Failures().size() << " texts in " << GetParam().pszName << ":\n"
        << m_pCheck->Failures().join("\n").toStdString();
    EXPECT_TRUE(m_missing.Missing().isEmpty())
        << "asked for but in no " << GetParam().pszName << " translation file:\n"
        << m_missing.Missing().join("\n").toStdString();
    // The application is shut down while the simulator still runs; TearDown stops that only
    // afterwards.
    app.ExitInstance();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageTexts,
                         ::testing::Values(Language{"zh_CN", "Language_zh", 1},
                                           Language{"en", "Language_en", 2}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // The suffix of the test's name may hold only letters, digits and
                             // underscores, so plain words are used.
                             return std::string(info.param.nType == 1 ? "Chinese" : "English");
                         });

}  // namespace
