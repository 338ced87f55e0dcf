#pragma once
// The game's bundled remote documents and their pictures served on a loopback server, as a live
// server would serve them: the documents name the server's own addresses for the pictures.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "content/ContentData.h"
#include "platform/core/Runtime.h"
#include "platform/services/Settings.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/TempDir.h"

namespace e2e {

class ServedDocuments {
  public:
    using Server = platform::test::LoopbackServer;

    ServedDocuments() {
        std::map<std::string, Server::Route> routes;
        for (const char* document : {"common.xml", "menuad.xml"}) {
            routes["/" + std::string(document)] = [this, document](int s, const auto& stop) {
                Server::Respond(200, documents.at(document), "text/xml")(s, stop);
            };
        }
        for (const char* picture : {"menuad.png", "moregames1.png", "moregames2.png"}) {
            routes["/" + std::string(picture)] =
                Server::Respond(200, platform::test::ReadFile(Bundled(picture)), "image/png");
        }
        server = std::make_unique<Server>(std::move(routes));
        for (const char* document : {"common.xml", "menuad.xml"}) {
            documents[document] = Rewritten(platform::test::ReadFile(Bundled(document)));
        }
    }

    // The game's settings name the served documents, on a network.
    void Use() const {
        platform::Settings::Set("docs.commonConfigUrl", server->Url("/common.xml"));
        platform::Settings::Set("docs.menuAdUrl", server->Url("/menuad.xml"));
        platform::Settings::Set("reachability", "lan");
    }
    [[nodiscard]] int Served() const { return server->Served(); }

  private:
    static std::string Bundled(const std::string& name) {
        return content::ContentData::Folder() + "/docs/" + name;
    }
    // The bundled text with its content-folder picture addresses turned into the server's.
    [[nodiscard]] std::string Rewritten(std::string text) const {
        const std::string local = "file:docs/", served = server->Url("/");
        for (auto at = text.find(local); at != std::string::npos; at = text.find(local, at)) {
            text.replace(at, local.size(), served);
            at += served.size();
        }
        return text;
    }

    std::unique_ptr<Server> server;
    std::map<std::string, std::string> documents;  // set before the game starts
};

// Frames until `done`, giving loopback transfers real time (at most 10 s).
inline bool UntilServed(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        platform::Runtime::Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace e2e
