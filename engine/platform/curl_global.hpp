#pragma once
// libcurl's process-wide set-up, done once before the first handle.

namespace eng {

void curl_global();

}  // namespace eng
