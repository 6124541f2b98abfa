/*
 * Keeps the installed creator in an atomic, so setting and reading need no lock.
 */
#include "gui/common/IPcStatPage.h"

#include <atomic>

namespace GXM {

namespace {
std::atomic<IPcStatPage::Creator> g_creator{nullptr};
}

void IPcStatPage::SetCreator(Creator creator)
{
    g_creator = creator;
}

IPcStatPage::Creator IPcStatPage::GetCreator()
{
    return g_creator;
}

}  // namespace GXM
