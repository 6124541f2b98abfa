// The base widgets on the program's common sheet: each reads on the dark
// palette (a dark ground, its text or mark clearly lighter), and a disabled
// one is dimmer than an enabled one.
#include "GuiTestSupport.h"

#include "gui/common/QSkinPalette.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using GXM::QSkinPalette;

// qGray weighs green most, (11r + 16g + 5b) / 32, so pure green comes out as 127.
int Gray(const QColor& color)
{
    return qGray(color.rgb());
}

int Gray(QSkinPalette::Role role)
{
    return Gray(QSkinPalette::Color(role));
}

// The lightest and darkest grey of a rectangle: what is drawn there and its ground.
struct Span {
    // The limits start crossed so that the first pixel sets both. A rectangle with no pixels keeps
    // 255 and 0, which fails both the ground check and the contrast check.
    int nDarkest = 255;
    int nLightest = 0;
};

// The rectangle is cut to the image first, as pixels outside it cannot be read. QRect's bottom and
// right are the last row and column inside, hence the <= in the loops.
Span SpanOf(const QImage& image, const QRect& rect)
{
    Span span;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int g = qGray(image.pixel(x, y));
            span.nDarkest = qMin(span.nDarkest, g);
            span.nLightest = qMax(span.nLightest, g);
        }
    }
    return span;
}

// The common sheet on the application, read from the shipped skins in a program folder of the test's.
class BaseWidgetSkin : public ::testing::Test {
protected:
    // The sheet passes through QSkinPalette::Fill before it is set on the application, where it
    // styles each widget the tests create.
    void SetUp() override
    {
        QFile sheet(m_dir.File("skin/theme/style.qss"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(sheet.readAll())));
    }
    // The application outlives the fixture, so the sheet would otherwise style the widgets of
    // later tests.
    void TearDown() override { qApp->setStyleSheet(QString()); }

    // Puts the widget alone in a dialog (the window ground) and shows it.
    void Host(QWidget* pWidget)
    {
        // Replacing the dialog deletes the previous one together with the widget inside it. Host
        // thus takes over the widget it is given, and a pointer from an earlier call must not be
        // used after the next.
        m_host.reset(new QDialog);
        auto* pLayout = new QVBoxLayout(m_host.get());
        pLayout->setContentsMargins(8, 8, 8, 8);
        pWidget->setParent(m_host.get());
        pLayout->addWidget(pWidget);
        // 16 is the upper and lower margin together: a widget that wants 70 pixels gets a dialog
        // of 86, one that wants 22 gets the minimum of 60.
        m_host->resize(260, qMax(60, pWidget->sizeHint().height() + 16));
        m_host->show();
        // A failed ASSERT leaves only Host, not the test that called it.
        ASSERT_TRUE(guitest::WaitFor([&] { return m_host->isVisible(); }));
    }
    // Pictures are taken of the dialog, so a widget's place has to be given in the dialog's
    // coordinates.
    QRect Where(QWidget* pWidget) const
    {
        return QRect(pWidget->mapTo(m_host.get(), QPoint(0, 0)), pWidget->size());
    }

    guitest::ProgramDir m_dir;
    std::unique_ptr<QDialog> m_host;
};

TEST_F(BaseWidgetSkin, EachWidgetReadsOnTheDarkGroundAndDisabledIsDimmer)
{
    struct Row {
        const char* pszName;
        // A factory and not a widget, because each widget is deleted with its dialog when the next
        // row is hosted.
        std::function<QWidget*()> make;
        // The part of the widget whose ground and text are checked.
        std::function<QRect(QWidget*)> part;
    };
    auto whole = [](QWidget* p) { return p->rect(); };
    // The step buttons and drop-down arrows sit at the right end.
    auto rightEnd = [](QWidget* p) { return QRect(p->width() - 16, 2, 14, p->height() - 4); };
    const Row rows[] = {
        {"checkbox", [] { return new QCheckBox("Remember password"); }, whole},
        {"checkbox-checked",
         [] {
             auto* p = new QCheckBox("Remember password");
             p->setChecked(true);
             return p;
         },
         whole},
        {"radio-checked",
         [] {
             auto* p = new QRadioButton("Organisation");
             p->setChecked(true);
             return p;
         },
         whole},
        {"combo",
         [] {
             auto* p = new QComboBox;
             p->addItems({"Device record", "Centre record"});
             return p;
         },
         whole},
        {"combo-arrow",
         [] {
             auto* p = new QComboBox;
             p->addItem("4 : 3");
             return p;
         },
         rightEnd},
        {"spin-arrows",
         [] {
             auto* p = new QSpinBox;
             p->setRange(1, 8);
             // A value away from both ends of the range keeps both arrows enabled; at an end one
             // of them would count as disabled.
             p->setValue(2);
             return p;
         },
         rightEnd},
        {"date-arrow",
         [] {
             auto* p = new QDateTimeEdit(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
             // With the calendar popup on, the edit shows a single drop-down arrow in place of the
             // step buttons.
             p->setCalendarPopup(true);
             return p;
         },
         rightEnd},
        {"tool-button",
         [] {
             auto* p = new QToolButton;
             p->setText("Log in");
             return p;
         },
         whole},
        {"group-title",
         [] {
             auto* p = new QGroupBox("Server");
             p->setMinimumHeight(48);
             // Only the top 16 rows are looked at, where the title is; the minimum height leaves a
             // body below them.
             return p;
         },
         [](QWidget* p) { return QRect(0, 0, p->width(), 16); }},
        {"tabs",
         [] {
             auto* p = new QTabWidget;
             p->addTab(new QLabel("one"), "Rules");
             p->addTab(new QLabel("two"), "Objects");
             // The bar's geometry is relative to the tab widget, as the other parts are to theirs,
             // so the same shift into the dialog applies.
             return p;
         },
         [](QWidget* p) { return static_cast<QTabWidget*>(p)->tabBar()->geometry(); }},
        {"progress",
         [] {
             auto* p = new QProgressBar;
             p->setRange(0, 100);
             p->setValue(40);
             return p;
         },
         whole},
        {"scrollbar",
         [] {
             auto* p = new QScrollBar(Qt::Horizontal);
             p->setRange(0, 10);
             // A page step of 5 on a range of 10 makes the handle a third of the groove, 5 / (10 +
             // 5), so both handle and groove are in the picture.
             p->setPageStep(5);
             p->setMinimumHeight(10);
             return p;
         },
         whole},
        {"slider",
         [] {
             auto* p = new QSlider(Qt::Horizontal);
             p->setRange(0, 10);
             p->setValue(3);
             return p;
         },
         whole},
    };
    // A ground may be as light as the Hover role plus 8 levels of slack: with Hover at 50, 58
    // still passes and 59 does not.
    const int nDarkGround = Gray(QSkinPalette::Hover) + 8;
    for (const Row& row : rows) {
        QWidget* pWidget = row.make();
        Host(pWidget);
        const QString strName = QString("skin-base-%1").arg(row.pszName);
        // The part is worked out after Host, since the layout gives the widget its final size only
        // then.
        const QRect part = row.part(pWidget).translated(Where(pWidget).topLeft());
        const Span enabled = SpanOf(guitest::Grab(m_host.get(), strName), part);
        EXPECT_LE(enabled.nDarkest, nDarkGround)
            << row.pszName << ": a dark ground; see " << strName.toStdString() << ".png";
        // Text of grey 200 on a ground of 40 differs by 160 and passes; a widget whose mark is
        // missing is almost one grey and fails.
        EXPECT_GE(enabled.nLightest - enabled.nDarkest, 70) << row.pszName << ": its text or mark stands out";

        // The same widget is grabbed again over the same rectangle, so the state is the only thing
        // that differs between the two pictures. The lightest pixel has to get darker, while the
        // ground keeps its limit.
        pWidget->setEnabled(false);
        const Span disabled = SpanOf(guitest::Grab(m_host.get(), strName + "-disabled"), part);
        EXPECT_LE(disabled.nDarkest, nDarkGround) << row.pszName << " disabled";
        EXPECT_LT(disabled.nLightest, enabled.nLightest) << row.pszName << ": disabled is dimmer";
    }
}

TEST_F(BaseWidgetSkin, MarksWithoutTextShowTheirPictures)
{
    // A checked list item shows the accent box; the title-row buttons of the
    // skinned dialogs, which carry no text, show their cross and square.
    struct Row {
        const char* pszName;
        std::function<QWidget*()> make;
        std::function<bool(const QImage&, const QRect&)> shows;
    };
    // Counts pixels near the accent colour. The checked item needs at least 20 of them, so a few
    // blended edge pixels do not pass for a box.
    auto accentPixels = [](const QImage& image, const QRect& rect) {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += guitest::Near(image.pixelColor(x, y), QSkinPalette::Color(QSkinPalette::Accent), 12) ? 1
                                                                                                          : 0;
        }
        return n;
    };
    // Inside the frame a blank button has no light pixel.
    auto lightMark = [](const QImage& image, const QRect& rect) {
        // Three pixels are taken off each side, which leaves 14 by 14 of a 20 pixel button, so a
        // light frame is not mistaken for the mark.
        return SpanOf(image, rect.adjusted(3, 3, -3, -3)).nLightest > Gray(QSkinPalette::Panel) + 80;
    };
    // Returns a factory for a button that has only a name and a size. It carries no text or icon,
    // so whatever shows in it comes from the style for that object name.
    auto titleButton = [](const char* pszName) {
        return [pszName]() -> QWidget* {
            auto* p = new QPushButton;
            p->setObjectName(pszName);
            p->setFixedSize(20, 20);
            return p;
        };
    };
    const Row rows[] = {
        {"list-check",
         [] {
             auto* p = new QListWidget;
             auto* pItem = new QListWidgetItem("Entrance", p);
             pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
             // The check state is what makes the item draw a box at all.
             pItem->setCheckState(Qt::Checked);
             p->setFixedHeight(40);
             return p;
         },
         [&](const QImage& image, const QRect& rect) { return accentPixels(image, rect) >= 20; }},
        {"close-button", titleButton("m_btnClose"), lightMark},
        {"maximise-button", titleButton("m_btnMax"), lightMark},
    };
    for (const Row& row : rows) {
        QWidget* pWidget = row.make();
        Host(pWidget);
        const QString strName = QString("skin-mark-%1").arg(row.pszName);
        EXPECT_TRUE(row.shows(guitest::Grab(m_host.get(), strName), Where(pWidget)))
            << row.pszName << "; see " << strName.toStdString() << ".png";
    }
}

TEST_F(BaseWidgetSkin, PopupsAndMessageBoxesReadOnTheDarkGround)
{
    struct Row {
        const char* pszName;
        // Returns the widget to look at and puts the one to delete into the owner; for a combo box
        // these are two different widgets.
        std::function<QWidget*(std::unique_ptr<QWidget>&)> show;
    };
    const Row rows[] = {
        {"combo-list",
         [](std::unique_ptr<QWidget>& owner) -> QWidget* {
             auto* pCombo = new QComboBox;
             pCombo->addItems({"full screen", "1 : 1", "4 : 3"});
             owner.reset(pCombo);
             pCombo->show();
             pCombo->showPopup();
             // The list opens in a top-level window of its own that belongs to the combo box, so
             // the box has to stay alive while that window is grabbed.
             return pCombo->view()->window();
         }},
        {"calendar",
         [](std::unique_ptr<QWidget>& owner) -> QWidget* {
             auto* pCalendar = new QCalendarWidget;
             pCalendar->setSelectedDate(QDate(2026, 1, 14));
             owner.reset(pCalendar);
             pCalendar->show();
             return pCalendar;
         }},
        {"message-box",
         [](std::unique_ptr<QWidget>& owner) -> QWidget* {
             auto* pBox = new QMessageBox(QMessageBox::Warning, "Note", "The task list could not be read.");
             owner.reset(pBox);
             // show() returns at once, where exec() would hold the test until somebody answered
             // the box.
             pBox->show();
             return pBox;
         }},
    };
    for (const Row& row : rows) {
        // Destroyed at the end of each pass, which also closes a popup before the next row opens
        // its own.
        std::unique_ptr<QWidget> owner;
        QWidget* pShown = row.show(owner);
        ASSERT_TRUE(guitest::WaitFor([&] { return pShown->isVisible(); })) << row.pszName;
        const QImage shot = guitest::Grab(pShown, QString("skin-popup-%1").arg(row.pszName));
        // The ground is the colour most of the inner pixels have.
        QMap<QRgb, int> counts;
        // Every second pixel in both directions is enough to find the commonest colour, and
        // starting two pixels in skips the frame.
        for (int y = 2; y < shot.height() - 2; y += 2) {
            for (int x = 2; x < shot.width() - 2; x += 2)
                ++counts[shot.pixel(x, y)];
        }
        QRgb ground = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            // value() gives 0 for a colour that was not counted, so the starting colour loses to
            // the first entry unless it is in the picture itself. With 300 dark and 40 light
            // samples the dark one stays; on a tie the earlier key does.
            if (it.value() > counts.value(ground))
                ground = it.key();
        }
        EXPECT_LE(qGray(ground), Gray(QSkinPalette::Hover) + 8)
            << row.pszName << ": " << QColor(ground).name().toStdString() << "; see skin-popup-"
            << row.pszName << ".png";
        // This looks at each inner pixel and not at the samples, because thin strokes of text
        // could fall between them.
        EXPECT_GE(SpanOf(shot, shot.rect().adjusted(2, 2, -2, -2)).nLightest, Gray(QSkinPalette::Text) - 20)
            << row.pszName << ": its text is light";
    }
}

}  // namespace
