#pragma once
// LoopbackHttpServer — a small HTTP server on 127.0.0.1 for tests of code that fetches over the web.
//
//   LoopbackHttpServer server;                 listens on a free port of 127.0.0.1 at once
//   server.Serve("/path", status, body, type)  a fixed answer
//   server.ServeSlow("/path", delay, body)     answers after `delay` seconds (for time-outs)
//   server.ServeRedirect("/path", location)    a 302 to `location` (any text, other schemes too)
//   server.ServeChunked("/path", bytes, type)  a chunked answer of that many bytes, no length announced
//   server.ServeStalled("/path", seconds)      headers and one byte, then silence for `seconds` (for stalls)
//   server.ServeEcho("/path")                  GET or POST: answers "METHOD|X-Test header|Content-Type|body"
//   server.Url("/path")                        "http://127.0.0.1:<port>/path"
//   server.Hits("/path")                       requests seen on that path
// It stops and joins its thread when it goes away; only the loopback address is ever used.
#include <cstddef>
#include <memory>
#include <string>

namespace TestSupport {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Serve(const std::string& path, int status, std::string body, std::string contentType = "application/json");
  void ServeSlow(const std::string& path, double delaySeconds, std::string body);
  void ServeRedirect(const std::string& path, std::string location);
  void ServeChunked(const std::string& path, std::size_t bytes, std::string contentType = "image/png");
  void ServeStalled(const std::string& path, double seconds);
  void ServeEcho(const std::string& path);
  std::string Url(const std::string& path) const;
  int Port() const;
  int Hits(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace TestSupport
