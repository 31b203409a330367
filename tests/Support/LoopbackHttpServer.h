#pragma once
// LoopbackHttpServer — a small HTTP server on 127.0.0.1 for tests of code that fetches over the web.
//
//   LoopbackHttpServer server;                 listens on a free port of 127.0.0.1 at once
//   server.Serve("/path", status, body, type)  a fixed answer
//   server.ServeSlow("/path", delay, body)     answers after `delay` seconds (for time-outs)
//   server.Url("/path")                        "http://127.0.0.1:<port>/path"
//   server.Hits("/path")                       requests seen on that path
// It stops and joins its thread when it goes away; only the loopback address is ever used.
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
  std::string Url(const std::string& path) const;
  int Port() const;
  int Hits(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace TestSupport
