// The module's answers without a platform: which answers become a toast,
// and that a send's answer is reported only by the module that sent it.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>

#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"

// Kept inside a named namespace: the suite is compiled together with the others.
namespace tvwall_ctrl_test {
using namespace GXM;

TEST(TVMatrixTaskCtrl, AnswersBecomeOneToastTextOrNone)
{
    struct Case {
        int code, result;
        const char* text;  // null: nothing shown
    };
    const Case cases[] = {
        {602, 0, nullptr},
        {602, 1000531, nullptr},  // no record counts as done
        {602, 5, "Fail to get tvwall list"},
        {603, 2, "Fail to get tvwall config"},
        {612, 1000531, nullptr},
        {612, 9, "Fail to get TVWall Task list"},
        {613, 4, "Fail to get tvwall task info"},
        {11, 6, "Fail to parse tvwall project xml!"},
        {11, 3, "Fail to get tvwall project info!"},
        {12, 1, "Fail to save tvwall task info"},
        {608, 1, "Fail to switch screen!"},
        {615, 1, "Fail to modify task baseinfo"},
        {8, 3, ""},
        {999, 3, ""},
    };
    for (const Case& c : cases) {
        QTVMatrixTaskCtrl module;
        auto pServices = std::make_shared<QProgramPageServices>();
        AttachPageServices(&module, pServices);
        QSignalSpy shown(&module, &QTVMatrixTaskCtrl::sgnShowNotify);
        module.OnTaskNotify(c.code, c.result, 1, -1);
        if (c.text == nullptr) {
            EXPECT_EQ(0, shown.count()) << c.code << "/" << c.result;
            continue;
        }
        ASSERT_EQ(1, shown.count()) << c.code << "/" << c.result;
        EXPECT_EQ(QString(c.text), shown.at(0).at(0).toString()) << c.code << "/" << c.result;
        // A text is shown in the program's notice window; an empty one raises none.
        QNotifyDlg* pNotice = pServices->NoticeWindow();
        EXPECT_EQ(*c.text != '\0', pNotice != nullptr && pNotice->isVisible()) << c.code << "/" << c.result;
        if (pNotice != nullptr) {
            EXPECT_EQ(QString(c.text), pNotice->CurrentText()) << c.code << "/" << c.result;
        }
    }
    // A parse failure names the error.
    QTVMatrixTaskCtrl module;
    QSignalSpy shown(&module, &QTVMatrixTaskCtrl::sgnShowNotify);
    module.OnTaskNotify(603, -3, 1, -1);
    ASSERT_EQ(1, shown.count());
    EXPECT_TRUE(shown.at(0).at(0).toString().startsWith("Fail to parse tvwall xml,errcode="));
    EXPECT_GT(shown.at(0).at(0).toString().size(), QString("Fail to parse tvwall xml,errcode=").size());
}

TEST(TVMatrixTaskCtrl, ASendsAnswerIsReportedOnlyByItsSenderOnce)
{
    QTVMatrixTaskCtrl sender;
    QTVMatrixTaskCtrl other;
    sender.OnOperSequence(41);
    sender.OnOperSequence(0);   // no request was made
    sender.OnOperSequence(-2);  // refused before it left
    EXPECT_EQ(1u, sender.PendingCount());
    QSignalSpy senderShown(&sender, &QTVMatrixTaskCtrl::sgnShowNotify);
    QSignalSpy otherShown(&other, &QTVMatrixTaskCtrl::sgnShowNotify);
    other.OnTaskNotify(604, 7, 41, 1);
    EXPECT_EQ(0, otherShown.count()) << "not its request";
    sender.OnTaskNotify(604, 7, 41, 1);
    ASSERT_EQ(1, senderShown.count());
    EXPECT_EQ(QString("Fail to send tvwall to matrix"), senderShown.at(0).at(0).toString());
    EXPECT_EQ(0u, sender.PendingCount());
    sender.OnTaskNotify(604, 7, 41, 1);
    EXPECT_EQ(1, senderShown.count()) << "each answer once";
    sender.OnOperSequence(42);
    sender.OnTaskNotify(604, 69, 42, 1);
    ASSERT_EQ(2, senderShown.count());
    EXPECT_EQ(QString("Handle to matrix,please waiting"), senderShown.at(1).at(0).toString());
    // Answers that never come do not make the list grow without end.
    for (int i = 1; i <= 1000; ++i)
        sender.OnOperSequence(i);
    EXPECT_LE(sender.PendingCount(), 256u);
    EXPECT_EQ(0, sender.Release());
    EXPECT_EQ(0u, sender.PendingCount());
}

// A middle-button drag pans only the editor it started in: a press in another
// editor on the way does not move where this drag comes from.
TEST(TVMatrixTaskCtrl, EachEditorPansFromItsOwnPress)
{
    QTVMatrixTaskCtrl first;
    QTVMatrixTaskCtrl second;
    for (QTVMatrixTaskCtrl* p : {&first, &second}) {
        p->resize(1000, 640);
        p->show();
        for (int i = 0; i < 10; ++i)
            p->Editor()->ZoomIn();
        p->Editor()->ZoomAt(0, QPoint());
        p->Editor()->PanBy(-100, -100);
    }
    QGraphicConfigWnd* pModel = first.Editor()->Graphic();
    const QPoint before = pModel->pos();
    ASSERT_EQ(QPoint(-100, -100), before);
    auto send = [](QWidget* pTo, QEvent::Type type, QPoint global, Qt::MouseButton button,
                   Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(10, 10), QPointF(global), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(pTo, &event);
    };
    send(pModel, QEvent::MouseButtonPress, QPoint(300, 300), Qt::MiddleButton, Qt::MiddleButton);
    send(second.Editor()->Graphic(), QEvent::MouseButtonPress, QPoint(900, 900), Qt::MiddleButton,
         Qt::MiddleButton);
    send(pModel, QEvent::MouseMove, QPoint(330, 320), Qt::NoButton, Qt::MiddleButton);
    EXPECT_EQ(before + QPoint(30, 20), pModel->pos());
    send(pModel, QEvent::MouseMove, QPoint(320, 320), Qt::NoButton, Qt::MiddleButton);
    EXPECT_EQ(before + QPoint(20, 20), pModel->pos()) << "each move pans by the step since the last";
    EXPECT_EQ(QPoint(-100, -100), second.Editor()->Graphic()->pos());
}

}  // namespace tvwall_ctrl_test
