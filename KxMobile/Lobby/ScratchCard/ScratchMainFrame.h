#pragma once

#include "KxMobile/Lobby/ScratchCard/ScratchFrame.h"

namespace KxMobile
{

/// The promotion's prizes and its rules, and the buttons that lead to more cards.
class ScratchMainFrame : public ScratchFrame
{
public:
    struct Actions
    {
        Action again;
        Action buyMore;
        Action close;
    };

    /// `expiry` is empty while the promotion has no end.
    ScratchMainFrame(const std::string& expiry, bool isExpired, const Actions& actions);

private:
    void BuildAwards(const std::string& expiry);
    void BuildRules();
    void ShowRules(bool isShown);

    Engine::Node* m_awards;
    Engine::Node* m_rules;
    Engine::Node* m_content;
    Engine::Node* m_explain;
};

} // namespace KxMobile
