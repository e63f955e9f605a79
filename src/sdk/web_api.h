// Form posts to the publisher's web API.
#pragma once

#include <string>

#include "engine/platform/web.h"
#include "engine/scene/routine.h"
#include "sdk/sdk_callback.h"

namespace sdk {

struct WebApi {
  std::string baseAddress;  // with its last slash; while it is empty, nothing is posted

  static WebApi& Settings();

  // `answer` gets the server's text, or an empty one when the post failed or was not made.
  static engine::Routine Post(std::string path, engine::WebForm form, TextHandler answer);
};

}  // namespace sdk
