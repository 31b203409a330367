/*
 * Runs an httplib server on its own thread and answers registered paths with prepared responses.
 * The constructor binds first, so the port is known before the thread starts; the Serve functions
 * add handlers that count the request and then answer. Handlers run on the server's threads and
 * share the hit counts, guarded by a mutex, and an atomic stop flag that ends their waits. The
 * destructor sets that flag, stops the server and joins the thread.
 */
#include "Support/LoopbackHttpServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace TestSupport {

// The handlers keep a plain pointer to this object. It stays valid because the server is a member
// here and its thread is joined before the object is destroyed.
struct LoopbackHttpServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = -1;
  mutable std::mutex mutex;
  std::map<std::string, int> hits;
  std::atomic<bool> stopping{false};

  void Count(const std::string& path) {
    std::lock_guard lock(mutex);
    ++hits[path];
  }
};

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
  impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("no free loopback port");
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // listen_after_bind flips is_running as it enters its accept loop; connections queue on the bound socket
  // meanwhile, so this wait is only for a clean stop.
  for (int i = 0; i < 500 && !impl_->server.is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The flag goes first: a handler still sleeping through its delay would otherwise hold up the
  // stop and the join.
  impl_->stopping.store(true);
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackHttpServer::Serve(const std::string& path, int status, std::string body, std::string contentType) {
  Impl* impl = impl_.get();
  impl_->server.Get(path, [impl, path, status, body, contentType](const httplib::Request&, httplib::Response& res) {
    // Counted before the answer is built, so a test can see the hit while a slow or stalled answer
    // is still pending. The key is the path as registered.
    impl->Count(path);
    res.status = status;
    res.set_content(body, contentType);
  });
}

void LoopbackHttpServer::ServeSlow(const std::string& path, double delaySeconds, std::string body) {
  Impl* impl = impl_.get();
  impl_->server.Get(path, [impl, path, delaySeconds, body](const httplib::Request&, httplib::Response& res) {
    impl->Count(path);
    // A stopping server cuts the wait short, so a long delay never holds up a test's end.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(delaySeconds);
    while (!impl->stopping.load() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content(body, "application/json");
  });
}

void LoopbackHttpServer::ServeRedirect(const std::string& path, std::string location) {
  Impl* impl = impl_.get();
  impl_->server.Get(path, [impl, path, location](const httplib::Request&, httplib::Response& res) {
    impl->Count(path);
    // The location goes out unchecked, so a test can send a client to another scheme or a broken
    // address.
    res.status = 302;
    res.set_header("Location", location);
  });
}

void LoopbackHttpServer::ServeChunked(const std::string& path, std::size_t bytes, std::string contentType) {
  Impl* impl = impl_.get();
  impl_->server.Get(path, [impl, path, bytes, contentType](const httplib::Request&, httplib::Response& res) {
    impl->Count(path);
    res.set_chunked_content_provider(contentType,
                                     [bytes, sent = std::size_t(0)](size_t, httplib::DataSink& sink) mutable {
                                       // The provider is called again until it reports done, and
                                       // `sent` carries the progress between calls. 150000 bytes
                                       // go out as 65536, 65536 and 18928; 0 bytes end at once.
                                       if (sent >= bytes) {
                                         sink.done();
                                         return true;
                                       }
                                       std::string chunk(std::min<std::size_t>(64 * 1024, bytes - sent), 'x');
                                       sent += chunk.size();
                                       // A failed write returns false, which ends the transfer
                                       // when the client has gone.
                                       return sink.write(chunk.data(), chunk.size());
                                     });
  });
}

void LoopbackHttpServer::ServeStalled(const std::string& path, double seconds) {
  Impl* impl = impl_.get();
  impl_->server.Get(path, [impl, path, seconds](const httplib::Request&, httplib::Response& res) {
    impl->Count(path);
    res.set_chunked_content_provider(
        "application/json", [impl, seconds, started = false](size_t, httplib::DataSink& sink) mutable {
          // The first call sends the one byte and returns, so the client has a started body; the
          // silence belongs to the second call. The body then ends as a lone "{", which is not
          // complete JSON.
          if (!started) {
            started = true;
            return sink.write("{", 1);
          }
          auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
          while (!impl->stopping.load() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          sink.done();
          return true;
        });
  });
}

void LoopbackHttpServer::ServeEcho(const std::string& path) {
  Impl* impl = impl_.get();
  // A missing header reads as empty text, so a plain GET without those headers or a body answers
  // "GET|||".
  auto echo = [impl, path](const httplib::Request& req, httplib::Response& res) {
    impl->Count(path);
    res.set_content(
        req.method + "|" + req.get_header_value("X-Test") + "|" + req.get_header_value("Content-Type") + "|" + req.body,
        "text/plain");
  };
  impl_->server.Get(path, echo);
  impl_->server.Post(path, echo);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

int LoopbackHttpServer::Port() const { return impl_->port; }

int LoopbackHttpServer::Hits(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  // find leaves the map unchanged, so asking about a path without requests gives 0 and adds no
  // entry.
  auto it = impl_->hits.find(path);
  return it == impl_->hits.end() ? 0 : it->second;
}

}  // namespace TestSupport
