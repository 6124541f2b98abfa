#include "gui/common/IPageServices.h"

#include "gui/common/QProgramPageServices.h"

#include <QMetaType>
#include <QVariant>
#include <QWidget>

using PageServicesPtr = std::shared_ptr<GXM::IPageServices>;
Q_DECLARE_METATYPE(PageServicesPtr)

namespace GXM {

namespace {
const char kServicesProperty[] = "kvaPageServices";

struct ModeButtons {
    int nMode;
    Buttons buttons;
};
constexpr ModeButtons kModes[] = {
    {1, Buttons::Ok},
    {2, Buttons::OkCancel},
    {3, Buttons::OkCancel},
};
}  // namespace

Buttons ButtonsOfMode(int nMode)
{
    for (const ModeButtons& entry : kModes)
        if (entry.nMode == nMode)
            return entry.buttons;
    // A box must offer a way on; the close button alone was no answer.
    return Buttons::Ok;
}

bool Offers(Buttons buttons, Answer answer)
{
    return answer != Answer::Cancel || buttons == Buttons::OkCancel;
}

void AttachPageServices(QWidget* pPage, std::shared_ptr<IPageServices> pServices)
{
    if (!pPage)
        return;
    pPage->setProperty(kServicesProperty, pServices ? QVariant::fromValue(pServices) : QVariant());
}

namespace {
std::shared_ptr<IPageServices>& ApplicationServices()
{
    static std::shared_ptr<IPageServices> s_pServices;
    return s_pServices;
}
}  // namespace

void SetApplicationPageServices(std::shared_ptr<IPageServices> pServices)
{
    ApplicationServices() = std::move(pServices);
}

IPageServices& PageServicesOf(const QWidget* pWidget)
{
    for (const QWidget* p = pWidget; p; p = p->parentWidget()) {
        const QVariant value = p->property(kServicesProperty);
        if (value.canConvert<PageServicesPtr>())
            if (const PageServicesPtr pServices = value.value<PageServicesPtr>())
                return *pServices;
    }
    if (const std::shared_ptr<IPageServices>& pServices = ApplicationServices())
        return *pServices;
    // Made once and kept for the whole run: its notice window must not be
    // freed after the application object has gone.
    static QProgramPageServices* s_pDefault = new QProgramPageServices;
    return *s_pDefault;
}

}  // namespace GXM
