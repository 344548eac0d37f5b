#pragma once

// What the two lists tell the activity panel through the engine's notification centre.

namespace KxMobile
{

/// The mission's progress, score or boxes have changed.
inline constexpr char ACTIVITY_EVENT_UPDATE[] = "ACTIVITY_EVENT_UPDATE";
inline constexpr char ACTIVITY_BOXMISSION_OPEN[] = "ACTIVITY_BOXMISSION_OPEN";
inline constexpr char ACTIVITY_BOXMISSION_CLOSE[] = "ACTIVITY_BOXMISSION_CLOSE";
inline constexpr char ACTIVITY_PRIZEACTIVITY_OPEN[] = "ACTIVITY_PRIZEACTIVITY_OPEN";
inline constexpr char ACTIVITY_PRIZEACTIVITY_CLOSE[] = "ACTIVITY_PRIZEACTIVITY_CLOSE";

} // namespace KxMobile
