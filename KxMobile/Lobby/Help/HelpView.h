#pragma once

#include "Engine/Nodes/Node.h"

class ScrollPanel;

/// The full-screen help of the login screen: a scrolling text in the player's language. Without any help file it shows
/// its frame alone.
class HelpView : public Engine::Node
{
public:
    /// Hidden.
    [[nodiscard]] static Engine::Ref<HelpView> CreateHelpView();

    HelpView();

    void ShowHelpView();
    void HideHelpView();

private:
    void InitUI();
    void InitText(float titleBarHeight);
    void SetShown(bool isShown);

    ScrollPanel* m_panel = nullptr;
};
