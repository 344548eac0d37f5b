#pragma once

#include "Engine/Widgets/TableViewCell.h"

namespace Engine
{
class Label;
}

namespace KxMobile
{

class WebSprite;

/// One row of the friends list. It is filled anew each time the table reuses it.
class FriendCell : public Engine::TableViewCell
{
public:
    /// In points, at any content scale.
    static constexpr Engine::Size SIZE{802, 109};

    FriendCell();

    /// Without a path, or with a file that is no picture, the default picture shows.
    void Fill(int rank, const std::string& name, std::int32_t money, const std::string& picturePath);

private:
    Engine::Label* m_rank;
    Engine::Label* m_name;
    Engine::Label* m_money;
    WebSprite* m_picture;
};

} // namespace KxMobile
