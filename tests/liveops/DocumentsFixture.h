#pragma once
// The live-operations tests with the two remote documents and their pictures on a loopback HTTP
// server. Serve() starts a later run of the game with the document addresses pointing at it.
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "liveops/NotificationController.h"
#include "platform/services/Downloads.h"
#include "tests/liveops/LiveOpsFixture.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/TestPictures.h"

namespace liveopstest {

class DocumentsTest : public LiveOpsTest {
  protected:
    using Server = platform::test::LoopbackServer;

    // Pictures the server holds, by path; each is a small PNG of its own size.
    static inline const std::map<std::string, int> Pictures = {
        {"/a.png", 4}, {"/b.png", 6}, {"/c.png", 8}, {"/ad.png", 16}};

    // Serves `common` and `menuAd` (nullptr: a 404) and restarts the game on them.
    void Serve(const char* common, const char* menuAd) {
        {
            std::lock_guard lock(mutex);
            requested.clear();
            bodies["/common.xml"] = common ? std::optional<std::string>(common) : std::nullopt;
            bodies["/menuad.xml"] = menuAd ? std::optional<std::string>(menuAd) : std::nullopt;
        }
        mostAtOnce = 0;
        Settings::Set("docs.commonConfigUrl", server->Url("/common.xml"));
        Settings::Set("docs.menuAdUrl", server->Url("/menuad.xml"));
        Restart();
    }
    [[nodiscard]] std::string Url(const std::string& path) const { return server->Url(path); }

    // Frames until no download has been in flight for a few frames (at most 10 s of real time).
    static void Settle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int quiet = 0;
        while (quiet < 5 && std::chrono::steady_clock::now() < end) {
            Runtime::Frame();
            quiet = platform::Downloads::ActiveCount() == 0 ? quiet + 1 : 0;
            if (quiet == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // How often `path` was requested.
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex);
        int n = 0;
        for (auto& p : requested) n += p == path;
        return n;
    }
    std::vector<std::string> Requested() {
        std::lock_guard lock(mutex);
        return requested;
    }
    int MostPicturesAtOnce() const { return mostAtOnce; }

    static NotificationController& Push() { return *NotificationController::instance; }

  private:
    std::unique_ptr<Server> MakeServer() {
        std::map<std::string, Server::Route> routes;
        for (const char* path : {"/common.xml", "/menuad.xml"}) routes[path] = Document(path);
        for (auto& [path, size] : Pictures) routes[path] = Picture(path, size);
        return std::make_unique<Server>(std::move(routes), 1000);
    }
    Server::Route Document(const std::string& path) {
        return [this, path](int s, const std::atomic<bool>& stopping) {
            std::optional<std::string> body;
            {
                std::lock_guard lock(mutex);
                requested.push_back(path);
                body = bodies[path];
            }
            if (body)
                Server::Respond(200, *body, "text/xml")(s, stopping);
            else
                Server::Respond(404, "missing")(s, stopping);
        };
    }
    // Answers after a short pause, so pictures that overlap would be seen overlapping.
    Server::Route Picture(const std::string& path, int size) {
        Server::Route respond =
            Server::Respond(200, platform::test::MakePng(size, size), "image/png");
        return [this, path, respond](int s, const std::atomic<bool>& stopping) {
            Record(path);
            if (path == "/ad.png") return respond(s, stopping);  // the advert may overlap
            const int now = ++atOnce;
            int seen = mostAtOnce.load();
            while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            --atOnce;
            respond(s, stopping);
        };
    }
    void Record(const std::string& path) {
        std::lock_guard lock(mutex);
        requested.push_back(path);
    }

    std::mutex mutex;
    std::vector<std::string> requested;
    std::map<std::string, std::optional<std::string>> bodies;
    std::atomic<int> atOnce{0};
    std::atomic<int> mostAtOnce{0};
    std::unique_ptr<Server> server = MakeServer();
};

}  // namespace liveopstest
