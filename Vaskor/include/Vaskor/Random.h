#pragma once

namespace Vaskor
{

/// A number drawn evenly from min to max, both included. Any thread may call. Not for secrets.
unsigned GenRandomUint(unsigned min, unsigned max);

} // namespace Vaskor
