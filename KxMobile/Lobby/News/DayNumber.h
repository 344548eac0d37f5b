#pragma once

/// Counts an account's sign-ins of the day, so that the first opens the news and the later ones the more-games menu.
/// It is stored as yyyymmddNN. Engine thread only.
namespace KxMobile::DayNumber
{

/// The device's date as yyyymmdd.
[[nodiscard]] int Today();

/// Whether the lobby was entered from the login stage, and the stored count is 00. The date is not looked at.
[[nodiscard]] bool IsFirstSignIn();

/// Counts this visit if it came from the login stage, and tells whether it is a later one of its day.
bool CountSignIn();

} // namespace KxMobile::DayNumber
