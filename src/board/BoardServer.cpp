/*
 * Puts the board behind httplib: the constructor sets the limits, the routes and the optional site
 * on one Impl, then bind() takes the port and serve() answers until stop(). A route handler turns
 * path and query text into plain values, calls the store's reads or submitRun, and passes the
 * resulting Reply to send(). Handlers run at the same time on the pool's threads and share the
 * store, the verifier and the token buckets; submissions and deletions take a token first. What a
 * handler throws becomes a 503, and an error status that has no body yet gets one in the board's
 * JSON.
 */
#include "BoardServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cstdio>

#include "board/DayReads.h"
#include "board/Numbers.h"
#include "board/SubmitRun.h"
#include "board/TokenBuckets.h"

namespace board {

namespace {

using httplib::Request;
using httplib::Response;

// httplib listens with a backlog of 5: a crowd of phones connecting at once, or a moment when the accepting
// thread is not scheduled, would find its connections dropped. The socket's backlog is widened once bound.
constexpr int kBacklog = 1024;
class Http : public httplib::Server {
public:
    // svr_sock_ is protected in httplib::Server, hence the subclass, and it is set only by
    // binding. A second listen() on a listening socket just changes its backlog, which the kernel
    // may cap below the number asked for.
    void widenBacklog() { ::listen(svr_sock_, kBacklog); }
};

const char* const kJson = "application/json; charset=utf-8";

void send(Response& res, const Reply& r) {
    res.status = r.status;
    // Zero means there is nothing to wait for, so the header is left out.
    if (r.retryAfter > 0) res.set_header("Retry-After", std::to_string(r.retryAfter));
    res.set_content(r.body.dump(), kJson);
}

void allowAnyOrigin(Response& res) {
    res.set_header("Access-Control-Allow-Origin", "*");
    // Retry-After is not among the headers a browser shows to scripts of another origin by
    // default, so it has to be named.
    res.set_header("Access-Control-Expose-Headers", "Retry-After");
}

// What httplib refuses by itself, in the board's words.
Refusal refusalFor(int status, size_t bodyBytes) {
    switch (status) {
        case 404: return {404, "path", "There is nothing at that address."};
        case 413: return {413, "size", "The body is larger than " + std::to_string(bodyBytes) + " bytes."};
        case 405: return {405, "method", "That address does not take that method."};
        case 503: return {503, "store", "The board's store does not answer."};
        default:
            // The status is kept and only the words are chosen by class: 500 gets the reason
            // "server", 414 gets "request".
            if (status >= 500) return {status, "server", "The board failed to answer that request."};
            return {status, "request", "That is not a request the board understands."};
    }
}

// The route's pattern lets through more than numbers: "1-2" matches it but yields nothing here, as
// does a value outside int32_t. The range check is what makes the cast lossless.
std::optional<int32_t> dayIn(const Request& req) {
    const auto d = wholeNumber(req.matches[1].str(), INT32_MIN, INT32_MAX);
    if (!d) return std::nullopt;
    return static_cast<int32_t>(*d);
}

// Keeps an absent parameter apart from an empty one: without "n" the read uses its default, while
// "n=" arrives as an empty string and is refused as no number.
Param param(const Request& req, const char* name) {
    if (!req.has_param(name)) return std::nullopt;
    return req.get_param_value(name);
}

}  // namespace

struct BoardServer::Impl {
    // Both are held by reference and must outlive the server; the options are a copy.
    BoardStore& store;
    Verifier& verifier;
    BoardOptions options;
    TokenBuckets buckets;
    Http http;

    Impl(BoardStore& s, Verifier& v, const BoardOptions& o)
        : store(s), verifier(v), options(o), buckets(o.rate, o.burst) {}

    // The address a rate applies to: the peer's, or behind a proxy the one the proxy added last.
    std::string client(const Request& req) const {
        // Entries before the last are whatever the request arrived with, so only the last is used,
        // and only when the options say a proxy is there.
        if (options.behindProxy && req.has_header("X-Forwarded-For")) {
            const std::string all = req.get_header_value("X-Forwarded-For");
            // "a, b" gives " b" and then "b"; a single entry has no comma and is taken whole.
            // After "a, " only blanks are left, the erase empties the string, and the peer's
            // address is used instead.
            std::string last = all.substr(all.rfind(',') == std::string::npos ? 0 : all.rfind(',') + 1);
            last.erase(0, last.find_first_not_of(' '));
            if (!last.empty()) return last;
        }
        return req.remote_addr;
    }

    // A write's token from the client's bucket, or the refusal saying how long to wait.
    std::optional<Reply> limited(const Request& req) {
        // Zero means a token was taken; any other value is the number of seconds to wait, sent
        // both in the sentence and as Retry-After.
        const int wait = buckets.take(client(req));
        if (wait == 0) return std::nullopt;
        Reply r = Refusal{429, "rate",
                          "Too many requests from this address; try again in " + std::to_string(wait) + " s."};
        r.retryAfter = wait;
        return r;
    }

    // Shared by the three reads of a day: `read` gets the parsed day and returns a Reply. It is
    // not called when the day is no number, so the store is not asked.
    template <class F>
    void onDay(const Request& req, Response& res, F&& read) {
        allowAnyOrigin(res);
        const auto day = dayIn(req);
        send(res, day ? read(*day) : Reply(Refusal{400, "query", "A day is a whole number of days since 1970-01-01."}));
    }

    void routes() {
        http.Get("/health", [this](const Request&, Response& res) {
            allowAnyOrigin(res);
            // refusalFor uses its size only for 413, so 0 will do here.
            send(res, store.healthy() ? Reply{200, {{"ok", true}}} : Reply(refusalFor(503, 0)));
        });
        http.Post("/runs", [this](const Request& req, Response& res) {
            allowAnyOrigin(res);
            // The token is taken before the run is looked at, so a submission that is then refused
            // has still cost one.
            if (auto refused = limited(req)) return send(res, *refused);
            send(res, submitRun(req.body, store, verifier, options));
        });
        // The preflight a browser sends before a cross-origin POST with a JSON content type. The
        // answer may be cached for 86400 seconds, one day, though a browser may set a lower cap.
        http.Options("/runs", [](const Request&, Response& res) {
            allowAnyOrigin(res);
            res.set_header("Access-Control-Allow-Methods", "POST");
            res.set_header("Access-Control-Allow-Headers", "Content-Type");
            res.set_header("Access-Control-Max-Age", "86400");
            res.status = 204;
        });
        http.Get(R"(/days/([-0-9]+)/top)", [this](const Request& req, Response& res) {
            onDay(req, res, [&](int32_t d) { return dayTop(store, d, param(req, "n")); });
        });
        http.Get(R"(/days/([-0-9]+)/rank)", [this](const Request& req, Response& res) {
            onDay(req, res, [&](int32_t d) { return dayRank(store, d, param(req, "player"), param(req, "around")); });
        });
        http.Get(R"(/days/([-0-9]+)/friends)", [this](const Request& req, Response& res) {
            onDay(req, res, [&](int32_t d) { return dayFriends(store, d, param(req, "players")); });
        });
        http.Delete(R"(/players/([0-9]+)/runs)", [this](const Request& req, Response& res) {
            if (auto refused = limited(req)) return send(res, *refused);
            // The pattern admits digits of any length: 4294967296 matches but is one above the
            // largest uint32_t, and is refused rather than wrapped to player 0.
            const auto id = wholeNumber(req.matches[1].str(), 0, UINT32_MAX);
            if (!id) return send(res, Refusal{404, "path", "There is no such player id."});
            send(res, eraseRuns(store, static_cast<uint32_t>(*id), req.get_header_value("Authorization")));
        });
    }

    void limits() {
        const size_t workers = std::max<unsigned>(1, options.workers);
        // With 4 workers and a queue of 16, 20 submissions can wait at once, so the pool gets at
        // least 28 threads; an httpThreads of 10 is raised to that, one of 84 is kept.
        const size_t waiting = workers + options.queue;
        // Every thread a waiting submission holds, and enough besides that the reads never wait for one.
        const size_t threads = std::max(options.httpThreads, waiting + 8);
        // httplib calls this when it starts to listen and owns the pool it returns.
        http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        http.set_payload_max_length(options.bodyBytes);
        http.set_read_timeout(options.readTimeout, 0);
        http.set_write_timeout(options.writeTimeout, 0);
        http.set_keep_alive_timeout(options.keepAlive);
        http.set_keep_alive_max_count(1000);
        http.set_error_handler([this](const Request& req, Response& res) {
            if (req.path.rfind("/days/", 0) == 0 || req.path == "/runs" || req.path == "/health") allowAnyOrigin(res);
            // httplib runs this handler for the board's own refusals too; their body is already
            // set and must not be replaced by the general sentence.
            if (res.body.empty()) res.set_content(refusalFor(res.status, options.bodyBytes).body(), kJson);
        });
        http.set_exception_handler([this](const Request& req, Response& res, std::exception_ptr ep) {
            try {
                if (ep) std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "plovrin-board: %s %s: %s\n", req.method.c_str(), req.path.c_str(), e.what());
            }
            // The exception's text goes to stderr only; the client gets the fixed sentence.
            send(res, refusalFor(503, 0));
        });
    }

    void site() {
        if (options.site.empty()) return;
        // Browsers compile WebAssembly while it downloads only if it comes with this type.
        http.set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
        http.set_file_extension_and_mimetype_mapping("webmanifest", "application/manifest+json");
        http.set_mount_point("/", options.site);
    }
};

BoardServer::BoardServer(BoardStore& store, Verifier& verifier, const BoardOptions& options)
    : impl_(std::make_unique<Impl>(store, verifier, options)) {
    // The handlers capture the Impl's address, which stays the same because the Impl lives on the
    // heap behind impl_. No socket is opened until bind().
    impl_->limits();
    impl_->routes();
    impl_->site();
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
BoardServer::~BoardServer() = default;

int BoardServer::bind() {
    // bind_to_any_port returns the port it got, or a negative number; bind_to_port returns only
    // success, so the configured port is returned in its place.
    const int port = impl_->options.port == 0 ? impl_->http.bind_to_any_port(impl_->options.host)
                     : impl_->http.bind_to_port(impl_->options.host, impl_->options.port) ? impl_->options.port
                                                                                          : -1;
    if (port >= 0) impl_->http.widenBacklog();
    return port;
}

// Needs a successful bind() first, and blocks its thread, so stop() has to come from another one.
bool BoardServer::serve() { return impl_->http.listen_after_bind(); }
void BoardServer::stop() { impl_->http.stop(); }

}  // namespace board
