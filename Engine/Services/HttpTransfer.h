#pragma once

#include "Engine/Services/HttpClient.h"

#include <atomic>

namespace Engine
{

/// Sets libcurl up, once for the life of the process. Call it before the first transfer.
void prepareHttpTransfers();

/// Performs one request on the calling thread. It gives up within about a second of `abandon` being set.
[[nodiscard]] HttpResponse performHttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout,
                                               const std::atomic<bool>& abandon);

} // namespace Engine
