// A small HTTP server on 127.0.0.1 for the tests of fetching current
// results: it serves prepared answers by path from a thread of its own, on a
// port the system picks, and stops with the test.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace kelvaro::testing {

struct HttpAnswer {
  int status = 200;
  std::string body;
  long long announcedLength = -1;  // Content-Length sent; -1: the body's own
  bool silent = false;             // accepts the request and never answers
};

class HttpServer {
 public:
  HttpServer() {
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(m_socket, 8);
    socklen_t length = sizeof address;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  ~HttpServer() {
    m_stop = true;
    m_thread.join();
    close(m_socket);
  }
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Set before the first request; answers 404 for every other path.
  void answer(const std::string& path, HttpAnswer a) { m_answers[path] = std::move(a); }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
  int requests() const { return m_requests; }

 private:
  void serve() {
    while (!m_stop) {
      pollfd waiting{m_socket, POLLIN, 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int client = accept(m_socket, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      ++m_requests;
      const size_t start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      const auto found = m_answers.find(path);
      HttpAnswer a = found != m_answers.end() ? found->second : HttpAnswer{404, "nicht da"};
      if (a.silent) {
        // Holds the connection open without a word until the test ends.
        while (!m_stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      } else {
        const long long length = a.announcedLength >= 0 ? a.announcedLength : static_cast<long long>(a.body.size());
        const std::string head =
            "HTTP/1.1 " + std::to_string(a.status) + (a.status == 200 ? " OK" : " Not Found") +
            "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(length) +
            "\r\nConnection: close\r\n\r\n";
        const std::string all = head + a.body;
        send(client, all.data(), all.size(), MSG_NOSIGNAL);
      }
      close(client);
    }
  }

  int m_socket = -1;
  int m_port = 0;
  std::map<std::string, HttpAnswer> m_answers;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_requests{0};
  std::thread m_thread;
};

}  // namespace kelvaro::testing
