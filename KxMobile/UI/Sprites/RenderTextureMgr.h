#pragma once

#include "Engine/Ref.h"
#include "Vaskor/Singleton.h"

#include <set>

/// Something that can draw its render texture again.
class RenderTextureObject
{
public:
    virtual ~RenderTextureObject() = default;

    virtual void UpdateRenderTexture() = 0;
};

/// Has render textures redrawn when the app returns to the foreground, as the device may have dropped their pixels.
class RenderTextureMgr : public Engine::Object, public Vaskor::Singleton<RenderTextureMgr>
{
public:
    /// The object must be removed before it dies.
    void AddRenderToMgr(RenderTextureObject* object) { m_objects.insert(object); }
    void RemoveRenderFromMgr(RenderTextureObject* object) { m_objects.erase(object); }

    /// Redraws a tenth of a second later, once however often it is asked meanwhile.
    void UpdateRenderTexture();

private:
    void UpdateRenderTextureFromSet();

    std::set<RenderTextureObject*> m_objects;
};
