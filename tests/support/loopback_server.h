// A web server on this machine for one test: it gives set answers and remembers what it was asked.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Listens on a loopback port and answers one connection at a time on its own thread, taking each
// reply from a map of whole HTTP responses keyed by path. The test's thread fills that map and
// reads the list of requests while the server's thread uses both, so one mutex guards them.
class LoopbackServer {
 public:
  LoopbackServer() {
    // A client that honours this variable, as libcurl does, then goes straight to the server even
    // where a proxy is configured.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, so bind picks a free one and getsockname has to read it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, general, size) != 0 || listen(listener, 16) != 0)
      throw std::runtime_error("no loopback");
    getsockname(listener, general, &size);
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
      for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) Answer(client);
    });
  }

  ~LoopbackServer() {
    // Wakes the thread from accept with an error, which ends its loop; otherwise join would wait
    // forever.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    for (const int client : keptWaiting) close(client);
    close(listener);
  }

  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

  // Each gives the path's address. Any other path is not found.
  std::string Serve(const std::string& path, const std::string& body) {
    return Set(path, "HTTP/1.0 200 OK\r\n\r\n" + body);
  }
  std::string Redirect(const std::string& path, const std::string& to) {
    return Set(path, "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n");
  }
  std::string NeverAnswer(const std::string& path) { return Set(path, ""); }

  // Each is its path, and after a space its body if it has one.
  std::vector<std::string> Requests() {
    const std::lock_guard lock(mutex);
    return requests;
  }

 private:
  std::string Set(const std::string& path, const std::string& response) {
    const std::lock_guard lock(mutex);
    responses[path] = response;
    return Url(path);
  }

  void Answer(int client) {
    std::string head;
    // Reading byte by byte stops right after the blank line, so the body is still there for recv.
    for (char letter; !head.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;) head += letter;
    const size_t pathStart = head.find(' ') + 1;
    // For "GET /a HTTP/1.0" the path starts at 4 and is 2 letters long.
    const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    const size_t length = head.find("Content-Length:");
    std::string body(length == head.npos ? 0 : std::stoi(head.substr(head.find(':', length) + 1)), '\0');
    if (!body.empty()) recv(client, body.data(), body.size(), MSG_WAITALL);

    const std::lock_guard lock(mutex);
    // Noted before the reply goes out, so a client that has its answer finds its request in the
    // list.
    requests.push_back(body.empty() ? path : path + " " + body);
    const std::string response =
        responses.contains(path) ? responses[path] : "HTTP/1.0 404 Not Found\r\n\r\n";
    if (response.empty()) return keptWaiting.push_back(client);
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
    // The replies state no length, so closing is what ends the body.
    close(client);
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::mutex mutex;
  std::map<std::string, std::string> responses;
  std::vector<std::string> requests;
  std::vector<int> keptWaiting;
  std::thread thread;
};
