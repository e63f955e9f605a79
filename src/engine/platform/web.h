// Web requests that never block: the step advances them and their owner asks whether they are done.
// Addresses may come from outside, so only http and https are followed, certificates are checked,
// and time and size are limited.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebLimits {
  int milliseconds = 20'000;
  size_t bytes = 4 << 20;
};

// Destroying a request abandons it.
class WebRequest {
 public:
  static WebRequest Get(const std::string& url, WebLimits limits = {});
  static WebRequest Post(const std::string& url, const WebForm& form, WebLimits limits = {});

  WebRequest(WebRequest&&) noexcept;
  ~WebRequest();

  bool IsDone() const;
  const std::string& Failure() const;  // empty unless it failed; a status from 400 up is a failure
  const std::string& Body() const;     // complete once done; empty after a failure

  static void PollAll();  // a phase of the step

 private:
  struct Transfer;
  explicit WebRequest(std::unique_ptr<Transfer> started);

  std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
