#pragma once

/// The game's shared names of pictures, sounds and places.
namespace ResourceNames
{

struct ButtonPictures
{
    const char* normal;
    const char* pressed;
};

} // namespace ResourceNames
