#include "gui/common/QMessageBoxEx.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextLayout>

namespace {
// The Cancel button's result, told apart from the close button and Esc (rejected).
constexpr int kCancelled = 2;

QString Tr(const char* pszText)
{
    return QCoreApplication::translate("QMessageBoxEx", pszText);
}
}  // namespace

QMessageBoxEx::QMessageBoxEx(QWidget* pParent) : QBmpDialog(pParent)
{
    BuildForm();
    m_txtMsg->installEventFilter(this);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);

    const QString strIni = GXM::QAppPaths::SettingsFile();
    GXM::QIniSettings settings(strIni);
    setWindowTitle(
        settings.ReadString(QStringLiteral("OEM"), QStringLiteral("app"), QStringLiteral("KVA")) +
        settings.ReadString(QStringLiteral("OEM"), QStringLiteral("version"), QStringLiteral("3.0")));

    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { done(kCancelled); });

    GXM::LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
}

QMessageBoxEx::~QMessageBoxEx() = default;

void QMessageBoxEx::BuildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QMessageBoxEx"));
    resize(389, 202);
    setFixedSize(389, 202);

    m_labelWarningPic = new QLabel(this);
    m_labelWarningPic->setObjectName(QStringLiteral("m_labelWarningPic"));
    m_labelWarningPic->setGeometry(18, 58, 67, 67);
    m_labelWarningPic->setFixedSize(67, 67);

    m_txtMsg = new QLabel(this);
    m_txtMsg->setObjectName(QStringLiteral("m_txtMsg"));
    m_txtMsg->setGeometry(105, 38, 260, 100);
    m_txtMsg->setFixedSize(260, 100);
    m_txtMsg->setWordWrap(true);
    m_txtMsg->setIndent(0);
    m_txtMsg->setTextFormat(Qt::PlainText);

    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    // The whole title bar up to the close button: the style sheet's font, set
    // later, decides how wide the title is.
    m_labelTitle->setGeometry(18, 6, 335, 21);
    m_labelTitle->setFixedHeight(21);

    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(359, 5, 20, 20);
    m_btnClose->setFixedSize(20, 20);

    horizontalLayoutWidget = new QWidget(this);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(10, 150, 371, 31);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(9);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOk = new QPushButton(horizontalLayoutWidget);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setFixedSize(75, 23);
    horizontalLayout->addWidget(m_btnOk);
    m_btnCancel = new QPushButton(horizontalLayoutWidget);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setFixedSize(75, 23);
    horizontalLayout->addWidget(m_btnCancel);

    setTabOrder(m_btnOk, m_btnClose);
    setTabOrder(m_btnClose, m_btnCancel);

    setWindowTitle(Tr(QT_TRANSLATE_NOOP("QMessageBoxEx", "QMessageBoxEx")));
    m_labelTitle->setText(Tr(QT_TRANSLATE_NOOP("QMessageBoxEx", "Notice")));
    m_btnOk->setText(Tr(QT_TRANSLATE_NOOP("QMessageBoxEx", "Ok")));
    m_btnCancel->setText(Tr(QT_TRANSLATE_NOOP("QMessageBoxEx", "Cancel")));
    m_btnOk->setDefault(true);
}

void QMessageBoxEx::Fill(const QString& strText, GXM::Buttons buttons)
{
    m_txtMsg->setText(strText);
    m_btnOk->setVisible(true);
    m_btnCancel->setVisible(buttons == GXM::Buttons::OkCancel);
    update();
}

GXM::Answer QMessageBoxEx::AnswerOf(int nResult, GXM::Buttons buttons) const
{
    if (nResult == QDialog::Accepted)
        return GXM::Answer::Ok;
    return nResult == kCancelled && buttons == GXM::Buttons::OkCancel ? GXM::Answer::Cancel
                                                                      : GXM::Answer::Closed;
}

GXM::Answer QMessageBoxEx::Ask(const QString& strText, GXM::Buttons buttons)
{
    Fill(strText, buttons);
    return AnswerOf(exec(), buttons);
}

GXM::Answer QMessageBoxEx::Ask(const QString& strText, GXM::Buttons buttons, const Answerer& answerer)
{
    if (!answerer)
        return Ask(strText, buttons);
    Fill(strText, buttons);
    setResult(QDialog::Rejected);
    show();
    const GXM::Answer answer = answerer(*this);
    // Only a button the box shows can be pressed.
    QPushButton* pButton = m_btnClose;
    if (answer == GXM::Answer::Ok && !m_btnOk->isHidden())
        pButton = m_btnOk;
    else if (answer == GXM::Answer::Cancel && !m_btnCancel->isHidden())
        pButton = m_btnCancel;
    if (isVisible())
        pButton->click();
    hide();
    return AnswerOf(result(), buttons);
}

GXM::Buttons QMessageBoxEx::ShownButtons() const
{
    return m_btnCancel->isHidden() ? GXM::Buttons::Ok : GXM::Buttons::OkCancel;
}

int QMessageBoxEx::ShowMessage(const QString& strText, int nMode)
{
    return Ask(strText, GXM::ButtonsOfMode(nMode)) == GXM::Answer::Ok ? 1 : 0;
}

bool QMessageBoxEx::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_txtMsg && pEvent->type() == QEvent::Paint) {
        PaintMessage();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void QMessageBoxEx::PaintMessage()
{
    const QFontMetrics metrics(m_txtMsg->font());
    const int nLeading = metrics.leading();
    QTextLayout layout(m_txtMsg->text(), m_txtMsg->font());
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal fHeight = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_txtMsg->width());
        fHeight += nLeading;
        line.setPosition(QPointF(0, fHeight));
        fHeight += line.height();
    }
    layout.endLayout();
    const int nOffset = int((m_txtMsg->height() - fHeight) / 2);
    QPainter painter(m_txtMsg);
    painter.setPen(m_txtMsg->palette().color(QPalette::WindowText));
    layout.draw(&painter, QPointF(0, nOffset));
}

namespace GXM {

int ShowMessageBoxEx(QWidget* pParent, const QString& strText, int nMode)
{
    // Asked through the page's services, as every page asks.
    return PageServicesOf(pParent).Ask(pParent, strText, ButtonsOfMode(nMode)) == Answer::Ok ? 1 : 2;
}

}  // namespace GXM
