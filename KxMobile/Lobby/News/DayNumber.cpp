/*
 * Keeps one number per account in the preferences, the day times 100 plus a count, and steps it at
 * each entry from the login stage. CountSignIn has to run before IsFirstSignIn, which reads only
 * the count and would otherwise judge by an earlier day's.
 */
#include "KxMobile/Lobby/News/DayNumber.h"

#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Vaskor/DateTime.h"
#include "Vaskor/Trace.h"

namespace KxMobile::DayNumber
{
namespace
{
// Two digits for the count let the whole number fit a 32-bit int through the year 2147.
constexpr int COUNTS_PER_DAY = 100;

std::string Key()
{
    return ResourceNames::KEY_LOGIN_TIMES + UserPreferences::Instance().GetKeyAndValue(ResourceNames::KEY_ACCOUNT_NAME);
}

int Stored()
{
    return UserPreferences::Instance().GetKeyAndInteger(Key());
}

bool IsFromLogin()
{
    return UserPreferences::Instance().GetKeyAndInteger(ResourceNames::KEY_FROM_LOGIN_SCENE) != 0;
}
} // namespace

int Today()
{
    const auto now = Vaskor::DateTime::Now();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

bool IsFirstSignIn()
{
    return IsFromLogin() && Stored() % COUNTS_PER_DAY <= 0;
}

bool CountSignIn()
{
    if (!IsFromLogin())
        return false;

    const int today = Today();
    const int stored = Stored();
    const int storedDay = stored / COUNTS_PER_DAY;
    // With 2024050103 stored, 2 May writes 2024050200 and returns false, and the next sign-in
    // writes 2024050201 and returns true. A stored day later than today, as after the clock is set
    // back, is left alone.
    if (storedDay <= today)
        UserPreferences::Instance().SetKeyAndInteger(Key(), storedDay < today ? today * COUNTS_PER_DAY : stored + 1);

    if (storedDay == today && (stored + 1) % COUNTS_PER_DAY > 0)
        return true;
    Vaskor::Trace::WriteInfo("%s %d.", Key().c_str(), Stored());
    return false;
}

} // namespace KxMobile::DayNumber
