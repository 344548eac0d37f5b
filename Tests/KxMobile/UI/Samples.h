/*
 * Supplies small concrete versions of the toolkit's cell, panel and host classes for tests to fill
 * lists and frames with. They do no animation and no real work: the cell and the host keep what
 * happened to them, or what they should answer, in public fields that a test reads or sets
 * directly.
 */
#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/UI/Frame/CommonUIMgr.h"
#include "KxMobile/UI/Lists/BaseTableView.h"
#include "KxMobile/UI/Placement.h"

/// The least that the toolkit's abstract classes need.
namespace Samples
{

class Cell : public BaseCell
{
public:
    Cell(Engine::Size size, const std::string& text) : m_size(size)
    {
        // The backing is 6 smaller than the cell each way, which leaves a visible gap between
        // neighbours.
        addChild(Engine::ColorLayer::create({0, 0, 0, 120}, size.width - 6, size.height - 6));
        KxMobile::AddAt(this, Engine::Label::create(text, "Helvetica", 24), size.getCenter());
    }

    Engine::Size GetCellSize() override { return m_size; }
    void Selected() override { highlighted = true; }
    void UnSelected() override { highlighted = false; }

    bool highlighted = false;

private:
    Engine::Size m_size;
};

class Panel : public CommonUIObject
{
public:
    explicit Panel(const std::string& name, std::string icon = "CommonUI_Back_Normal.png") : m_icon(std::move(icon))
    {
        // Virtual calls made in a constructor do not reach classes derived from this one; the
        // qualified name makes plain which version runs.
        CommonUIObject::setObjectName(name);
    }

    void ShowObject() override {}
    // Reports the end of hiding at once, as there is no animation to wait for.
    void HideObject() override { HideActionFinished(); }
    std::string GetUINormalImage() override { return m_icon; }
    std::string GetUIDisplayName() override { return getObjectName(); }

private:
    std::string m_icon;
};

struct Host : CommonUIHost
{
    [[nodiscard]] bool HasQueuedMessageBox() const override { return boxQueued; }
    [[nodiscard]] bool IsShowAllowed() const override { return showAllowed; }
    void SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int) override
    {
        // The integer argument is left out of the record, so tests cannot check it here.
        events.push_back(category + " " + action + " " + label);
    }

    bool boxQueued = false;
    bool showAllowed = true;
    std::vector<std::string> events;
};

} // namespace Samples
