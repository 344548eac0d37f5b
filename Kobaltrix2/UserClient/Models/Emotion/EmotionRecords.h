#pragma once

#include "Vaskor/DateTime.h"

#include <vector>

// Emoticons come in sets, called roles. Fields named `reserved` are carried as received.

namespace Kx2
{

/// The game pass command in which emoticon commands travel.
inline constexpr std::uint8_t EMOTION_PASS_TYPE = 13;

/// Requests and their answers share a number.
enum class EmotionCommand : std::uint8_t
{
    PAID_ROLES = 2, ///< Empty; a list of RolePaidInfo.
    TO_ALL = 3,     ///< EmotionRequest; EmotionInfo.
    TO_SOMEONE = 4, ///< EmotionToSomeone; EmotionInfo.
    TO_GROUP = 5,   ///< EmotionRequest; EmotionInfo.
    REFUSE = 6,     ///< From the game: EmotionRefuse.
    PURCHASE = 7,   ///< PurchaseRequest; the answer is ignored.
    ROLES = 8,      ///< Empty; a list of NewRoleData.
};

struct FacialData
{
    std::uint8_t faceId = 0;
    std::wstring reservedText1;
    std::wstring reservedText2;
    std::wstring name; ///< Names the face's picture and its movement.

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(faceId, reservedText1, reservedText2, name);
    }
};

/// One set, as a view keeps it.
struct RoleData
{
    std::uint8_t roleId = 0;
    std::wstring code; ///< Names the set's files.
    std::wstring name;
    std::wstring condition;     ///< How to get a set whose price is below 0.
    std::int32_t price = 0;     ///< In coins: 0 is free, and below 0 is not for sale.
    std::int32_t saleValue = 0; ///< Above 0, the set must be paid for.
    std::uint32_t reserved1 = 0;
    Vaskor::DateTime validUntil;
    std::vector<FacialData> faces;
};

/// One set, as it travels.
struct NewRoleData : RoleData
{
    std::uint32_t reserved2 = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(roleId, code, name, condition, price, saleValue, reserved1, reserved2, validUntil, faces);
    }
};

struct RolePaidInfo
{
    std::uint8_t roleId = 0;
    Vaskor::DateTime paidUntil;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(roleId, paidUntil);
    }
};

/// An emoticon to show.
struct EmotionInfo
{
    std::uint32_t senderId = 0;
    std::uint8_t roleId = 0;
    std::uint8_t faceId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(senderId, roleId, faceId);
    }
};

struct EmotionRefuse
{
    std::uint8_t roleId = 0;
    std::uint8_t faceId = 0;
    std::uint8_t reason = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(roleId, faceId, reason);
    }
};

struct EmotionRequest
{
    std::uint8_t roleId = 0;
    std::uint8_t faceId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(roleId, faceId);
    }
};

struct EmotionToSomeone
{
    std::uint32_t targetId = 0;
    std::uint8_t roleId = 0;
    std::uint8_t faceId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(targetId, roleId, faceId);
    }
};

struct PurchaseRequest
{
    std::uint8_t kind = 1;
    std::uint8_t roleId = 0;

    template <class Archive>
    void Fields(Archive& archive)
    {
        archive(kind, roleId);
    }
};

} // namespace Kx2
