/*
 * Puts off the redraw by REDRAW_DELAY, then walks a copy of the registered set and skips objects
 * that an earlier redraw in the same pass has removed.
 */
#include "KxMobile/UI/Sprites/RenderTextureMgr.h"

#include "Engine/Core/Scheduler.h"

namespace
{
constexpr float REDRAW_DELAY = 0.1F;
}

void RenderTextureMgr::UpdateRenderTexture()
{
    Engine::Scheduler::getInstance().scheduleOnce(
        this, "Redraw", [this](float) { UpdateRenderTextureFromSet(); }, REDRAW_DELAY);
}

void RenderTextureMgr::UpdateRenderTextureFromSet()
{
    // A redraw may add or remove objects.
    for (RenderTextureObject* object : std::set(m_objects))
    {
        if (m_objects.contains(object))
            object->UpdateRenderTexture();
    }
}
