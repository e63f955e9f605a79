/*
 * Runs web requests through one shared libcurl multi handle. Get and Post set up a transfer, and
 * the WebRequest constructor adds it to that handle. From then on data moves only inside PollAll,
 * which has to be called again and again. During it libcurl passes arriving bytes to Receive, and
 * each transfer that ends gets its result through Finish.
 */
#include "engine/platform/web.h"

#include <curl/curl.h>

#include "engine/core/service.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

// Shared with the transfers, which may outlive the world's services.
struct Transfers {
  std::shared_ptr<CURLM> multi;

  // Made for the first transfer; until then PollAll finds no handle and returns at once.
  std::shared_ptr<CURLM> Started() {
    if (!multi) multi.reset(curl_multi_init(), curl_multi_cleanup);
    return multi;
  }
};

std::string Escaped(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped.get();
}

// Names and values are escaped, so a separator inside one cannot split it: a = "1 2" and b = "x&y"
// give a=1%202&b=x%26y.
std::string Encoded(const WebForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += (body.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
  }
  return body;
}

}  // namespace

// libcurl holds this object's address, for Receive and for PollAll, so it must stay where it is.
// It cannot be copied, and moving a WebRequest moves only the pointer to it.
struct WebRequest::Transfer {
  Transfer(const std::string& url, WebLimits limits) : mostBytes(limits.bytes) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long{limits.milliseconds});
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  }
  Transfer(const Transfer&) = delete;

  ~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up. The `multi` member is
    // released only after this body, so the handle is still there.
    curl_multi_remove_handle(multi.get(), easy);
    curl_easy_cleanup(easy);
  }

  static size_t Receive(char* bytes, size_t, size_t count, Transfer* transfer) {
    // Taking fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which Finish
    // reports as too large an answer.
    if (transfer->body.size() + count > transfer->mostBytes) return 0;  // fails the transfer
    transfer->body.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    done = true;
    if (result == CURLE_OK) return;
    failure = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    body.clear();
  }

  const std::shared_ptr<CURLM> multi = Service<Transfers>().Started();
  CURL* const easy = curl_easy_init();
  const size_t mostBytes;
  bool done = false;
  std::string body;
  std::string failure;
};

WebRequest::WebRequest(std::unique_ptr<Transfer> started) : transfer_(std::move(started)) {
  // A transfer that could not be added would never be reported by PollAll, so it is finished here
  // and its owner does not wait for ever.
  if (curl_multi_add_handle(transfer_->multi.get(), transfer_->easy) != CURLM_OK) {
    transfer_->Finish(CURLE_FAILED_INIT);
  }
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url, WebLimits limits) {
  return WebRequest(std::make_unique<Transfer>(url, limits));
}

WebRequest WebRequest::Post(const std::string& url, const WebForm& form, WebLimits limits) {
  auto post = std::make_unique<Transfer>(url, limits);
  // libcurl copies the body, as the encoded string is gone after this line.
  curl_easy_setopt(post->easy, CURLOPT_COPYPOSTFIELDS, Encoded(form).c_str());
  return WebRequest(std::move(post));
}

bool WebRequest::IsDone() const { return transfer_->done; }

const std::string& WebRequest::Failure() const { return transfer_->failure; }

const std::string& WebRequest::Body() const { return transfer_->body; }

void WebRequest::PollAll() {
  CURLM* multi = Service<Transfers>().multi.get();
  if (!multi) return;
  int unused = 0;
  curl_multi_perform(multi, &unused);
  while (const CURLMsg* message = curl_multi_info_read(multi, &unused)) {
    Transfer* finished = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
    finished->Finish(message->data.result);
  }
}

}  // namespace engine
