#include "client/media/CPicAccessInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CDBHandler.h"
#include "client/media/CFileSave.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/CPicCapture.h"

namespace GXM {

namespace {

struct PicAccessParts {
    std::mutex mutex;
    std::unique_ptr<CPicCapture> capture;
    std::unique_ptr<CFileSave> fileSave;
    std::unique_ptr<CDBHandler> db;
    std::unique_ptr<CPicAccessOperation> component;
};

PicAccessParts& Parts()
{
    static PicAccessParts parts;
    return parts;
}

}  // namespace

IPicAccessComponent* CreatePicAccessComponent()
{
    PicAccessParts& p = Parts();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (!p.capture)
        p.capture = std::make_unique<CPicCapture>();
    if (!p.fileSave)
        p.fileSave = std::make_unique<CFileSave>();
    if (!p.db)
        p.db = std::make_unique<CDBHandler>();
    if (!p.component) {
        p.component = std::make_unique<CPicAccessOperation>();
        p.component->SetDBHandler(p.db.get());
        p.component->SetPicCapture(p.capture.get());
        p.component->SetFileSave(p.fileSave.get());
    }
    return p.component.get();
}

void ReleasePicAccessComponent()
{
    PicAccessParts& p = Parts();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.component)
        p.component->UnInitPicAccess();
}

void DestroyPicAccessComponent()
{
    PicAccessParts& p = Parts();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.component.reset();  // unbinds itself first
    p.capture.reset();
    p.fileSave.reset();
    p.db.reset();
}

}  // namespace GXM
