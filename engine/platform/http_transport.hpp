#pragma once
// One HTTP exchange through libcurl, blocking the calling thread.

#include <atomic>

#include "engine/platform/http_types.hpp"

namespace eng {

/// Sends `request` and waits for the whole answer; a set `stop` abandons the transfer.
HttpResponse perform_http(const HttpRequest& request, const std::atomic<bool>& stop);

}  // namespace eng
