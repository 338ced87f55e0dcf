// Downloads against a loopback server the test starts, and file addresses.
// Sections: fixture; text and statuses; failures of the transport; files; pictures; refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/services/Downloads.h"
#include "platform/services/PictureDecoder.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/TestPictures.h"

namespace platform {
namespace {

using test::LoopbackServer;

// ---- Fixture ----

class DownloadsTest : public test::ServicesTest {
  protected:
    // Runs frames until the request is done or the limit passes; a false result means it never
    // finished, which is why callers assert on it.
    static bool Finish(const DownloadRef& r, double seconds = 5.0) {
        return FramesUntil([&] { return r->IsDone(); }, seconds);
    }
    // The raw body as a string, for comparing with Text(), which may differ from it.
    static std::string Bytes(const DownloadRef& r) {
        return std::string(r->Bytes().begin(), r->Bytes().end());
    }
};

// A routine that fetches one address and keeps what it got.
class Fetcher : public Behaviour {
  public:
    std::string url;
    std::string text = "(not yet)";
    // Stays at -1 until the routine resumes, so a positive value proves that the wait has ended.
    long long resumedInFrame = -1;
    void Start() override { StartRoutine(Fetch()); }
    // The routine is suspended at co_await and continues in a later frame, once the download is
    // done. It writes the frame number and the text together, so a test that sees the first can
    // read the second.
    Routine Fetch() {
        DownloadRef r = Downloads::GetText(url);
        co_await WaitForDownload(r);
        resumedInFrame = Time::FrameCount();
        text = r->HasError() ? "error: " + r->Error() : r->Text();
    }
};

// ---- Text and statuses ----

TEST_F(DownloadsTest, TextArrivesInALaterFrameAndARoutineWaitsForIt) {
    LoopbackServer server({{"/doc", LoopbackServer::Respond(200, "<GameData/>")}});
    Ref<Fetcher> fetcher;
    ObjectBuilder("Reader").With<Fetcher>([&](Fetcher& f) {
        // Set while the object is being built, because Start already reads the address in the
        // first frame.
        f.url = server.Url("/doc");
        fetcher = &f;
    });
    Runtime::Frame();  // Start runs, the request is made
    EXPECT_EQ(fetcher->text, "(not yet)")
        << "a download must never finish inside the frame that asked";
    ASSERT_TRUE(FramesUntil([&] { return fetcher->resumedInFrame > 0; }));
    EXPECT_EQ(fetcher->text, "<GameData/>");
    EXPECT_GT(fetcher->resumedInFrame, 1);
}

TEST_F(DownloadsTest, SeveralRequestsRunAtOnceEachWithItsOwnResult) {
    LoopbackServer server({{"/a", LoopbackServer::Respond(200, "first")},
                           {"/b", LoopbackServer::Respond(200, "second")},
                           {"/gone", LoopbackServer::Respond(404, "not here")},
                           {"/broken", LoopbackServer::Respond(500, "oops")}});
    DownloadRef a = Downloads::GetText(server.Url("/a"));
    DownloadRef b = Downloads::GetText(server.Url("/b"));
    DownloadRef gone = Downloads::GetText(server.Url("/gone"));
    DownloadRef broken = Downloads::GetText(server.Url("/broken"));
    EXPECT_FALSE(a->IsDone());
    // Requests that are still open count as active, so a count of zero later tells that all four
    // have ended.
    EXPECT_EQ(Downloads::ActiveCount(), 4);
    ASSERT_TRUE(FramesUntil([&] { return Downloads::ActiveCount() == 0; }));

    EXPECT_EQ(a->Text(), "first");
    EXPECT_EQ(b->Text(), "second");
    EXPECT_FALSE(a->HasError()) << a->Error();
    EXPECT_EQ(a->Status(), 200);
    EXPECT_EQ(gone->Error(), "HTTP 404");
    EXPECT_EQ(gone->Status(), 404);
    // An error status sets the error text and still leaves the body readable, unlike a failure of
    // the transport.
    EXPECT_EQ(gone->Text(), "not here") << "the body of an error status is kept";
    EXPECT_EQ(broken->Error(), "HTTP 500");
}

TEST_F(DownloadsTest, ALeadingByteOrderMarkIsRemovedFromTheTextOnly) {
    // The three bytes EF BB BF are the UTF-8 byte order mark. An XML reader working on Text()
    // should not meet them, while Bytes() has to return what the server sent.
    std::string body = "\xEF\xBB\xBF<games/>";
    LoopbackServer server({{"/bom", LoopbackServer::Respond(200, body)}});
    DownloadRef r = Downloads::GetText(server.Url("/bom"));
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->Text(), "<games/>");
    EXPECT_EQ(Bytes(r), body);
}

// ---- Failures of the transport ----

TEST_F(DownloadsTest, AServerThatNeverAnswersTimesOut) {
    // Far below the 5 s the test is willing to wait, so the request has to be ended by its own
    // time-out.
    Settings::Set("downloads.timeoutSeconds", 0.3f);
    LoopbackServer server({{"/slow", LoopbackServer::Stall()}});
    DownloadRef r = Downloads::GetText(server.Url("/slow"));
    ASSERT_TRUE(Finish(r, 5.0)) << "the time-out must end the request";
    EXPECT_NE(r->Error().find("timed out"), std::string::npos) << r->Error();
    EXPECT_EQ(r->Text(), "");
}

TEST_F(DownloadsTest, AClosedConnectionIsAnError) {
    // One handler drops the connection without a reply, the other in the middle of a body; the
    // second is the harder case, because a status may already have arrived.
    LoopbackServer server(
        {{"/hangup", LoopbackServer::HangUp()}, {"/short", LoopbackServer::CutShort()}});
    DownloadRef hangUp = Downloads::GetText(server.Url("/hangup"));
    DownloadRef cutShort = Downloads::GetText(server.Url("/short"));
    ASSERT_TRUE(FramesUntil([&] { return hangUp->IsDone() && cutShort->IsDone(); }));
    EXPECT_TRUE(hangUp->HasError());
    EXPECT_TRUE(cutShort->HasError()) << "a body cut short must not read as a success";
    EXPECT_EQ(cutShort->Text(), "") << "no half body";
}

TEST_F(DownloadsTest, ABodyOverTheSizeCapIsAnError) {
    // The body is ten times the cap, and the error text has to quote the cap so that the log
    // explains the failure.
    Settings::Set("downloads.maxBytes", 100);
    LoopbackServer server({{"/big", LoopbackServer::Respond(200, std::string(1000, 'x'))}});
    DownloadRef r = Downloads::GetText(server.Url("/big"));
    ASSERT_TRUE(Finish(r));
    EXPECT_NE(r->Error().find("larger than the cap of 100 bytes"), std::string::npos) << r->Error();
}

TEST_F(DownloadsTest, NothingListeningIsAnError) {
    int port;
    {
        // The server is there just to obtain a port number. It closes at the end of the block,
        // which leaves a port that was free a moment ago and has no listener.
        LoopbackServer closed({});
        port = std::stoi(closed.Url("").substr(17));
    }
    DownloadRef r = Downloads::GetText("http://127.0.0.1:" + std::to_string(port) + "/x");
    ASSERT_TRUE(Finish(r));
    EXPECT_TRUE(r->HasError());
    // Status 0 means that no HTTP reply came at all, in contrast to a 404 or 500.
    EXPECT_EQ(r->Status(), 0);
}

// ---- Files ----

// The bundled folder: a document and a picture inside, a secret beside it.
class FileAddressTest : public DownloadsTest {
  protected:
    void SetUp() override {
        // The base fixture has to be ready first; the content folder setting comes last, on top of
        // whatever it prepared.
        DownloadsTest::SetUp();
        std::filesystem::create_directories(content + "/docs");
        test::WriteFile(content + "/docs/doc.xml", "\xEF\xBB\xBF<GameData/>");
        test::WriteFile(content + "/docs/p.png", test::MakePng(3, 2));
        // Placed next to the content folder and not in it, so any address that reaches it has left
        // the folder.
        test::WriteFile(temp.File("secret.txt"), "secret");
        Settings::Set("content.folder", content);
    }
    // Built from the temp folder of the base class, which is constructed before this member.
    std::string content = temp.File("content");
};

TEST_F(FileAddressTest, FileAddressesAreReadFromTheContentFolder) {
    // A path without slashes after the scheme is taken relative to the content folder; the next
    // line reaches the same file by its absolute path.
    DownloadRef rel = Downloads::GetText("file:docs/doc.xml");
    DownloadRef abs = Downloads::GetText("file://" + content + "/docs/doc.xml");
    // The second argument is the address of the document that named the picture. A bundled
    // document may name local files; one from the network may not, as the next test shows.
    DownloadRef picture = Downloads::GetPicture("file:docs/p.png", "file:docs/menuad.xml");
    EXPECT_FALSE(rel->IsDone()) << "a file request finished inside the call";
    Runtime::Frame();
    EXPECT_EQ(rel->Text(), "<GameData/>") << rel->Error();
    EXPECT_EQ(abs->Text(), "<GameData/>") << abs->Error();
    EXPECT_EQ(picture->GetPicture()->Width(), 3) << "a bundled document names bundled pictures";
}

// Each must fail in the next frame with an error, and none may block the frame.
TEST_F(FileAddressTest, EverythingButARegularFileInsideTheContentFolderIsRefused) {
    // The link itself lies inside the folder while its target does not, so the check has to follow
    // links before comparing paths.
    std::filesystem::create_symlink(temp.File("secret.txt"), content + "/docs/link.txt");
    // Opening a pipe for reading normally waits until someone writes to it. With no writer here, a
    // reader that skipped the file type check would hang the frame.
    ASSERT_EQ(mkfifo((content + "/docs/pipe").c_str(), 0600), 0);
    // Would reach the secret if relative addresses were resolved against the working folder of the
    // process instead of the content folder.
    const std::string relativeToWorkingFolder =
        std::filesystem::relative(temp.File("secret.txt"), std::filesystem::current_path())
            .string();
    // The address, the document it was read from, and a part of the expected error. An empty part
    // matches any text, so that row relies on the remaining checks.
    struct Case {
        std::string url, readFrom, why;
    } cases[] = {
        {"file:../secret.txt", "", "inside the content folder"},
        {"file://" + temp.File("secret.txt"), "", "inside the content folder"},
        {"file:" + relativeToWorkingFolder, "", ""},
        {"file:docs/link.txt", "", "inside the content folder"},
        {"file:docs/pipe", "", "not a regular file"},
        {"file:///dev/stdin", "", "inside the content folder"},
        {"file:docs", "", "not a regular file"},
        {"file:docs/missing.xml", "", "No such file"},
        {"file:docs/doc.xml", "https://example.invalid/menuad.xml", "document from the network"},
        {"file:docs/doc.xml", "http://example.invalid/a.xml", "may not name a local file"},
    };
    LogCapture log;
    std::vector<DownloadRef> requests;
    for (const Case& c : cases) requests.push_back(Downloads::GetText(c.url, c.readFrom));
    Runtime::Frame();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const DownloadRef& r = requests[i];
        SCOPED_TRACE("'" + cases[i].url + "' read from '" + cases[i].readFrom + "'");
        EXPECT_TRUE(r->IsDone());
        EXPECT_NE(r->Error().find(cases[i].why), std::string::npos) << r->Error();
        // Whatever the reason for the refusal, nothing of the file's content may come through.
        EXPECT_EQ(r->Text().find("secret"), std::string::npos);
    }
    // One error line per refused request, neither silent nor repeated.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(requests.size())) << log.Dump();
}

TEST_F(FileAddressTest, WithoutAContentFolderNoFileIsServed) {
    // Removes the content folder setting while the file stays on disk, so the missing setting is
    // the sole reason for the refusal.
    Settings::Reset();
    DownloadRef r = Downloads::GetText("file:docs/doc.xml");
    Runtime::Frame();
    EXPECT_NE(r->Error().find("no content folder is set"), std::string::npos) << r->Error();
}

// ---- Pictures ----

TEST_F(DownloadsTest, PngAndJpegPicturesAreDecodedWithTheirSize) {
    LoopbackServer server(
        {{"/p.png", LoopbackServer::Respond(200, test::MakePng(16, 9), "image/png")},
         {"/j.jpg", LoopbackServer::Respond(200, test::MakeJpeg(20, 10), "image/jpeg")}});
    DownloadRef png = Downloads::GetPicture(server.Url("/p.png"));
    DownloadRef jpeg = Downloads::GetPicture(server.Url("/j.jpg"));
    ASSERT_TRUE(FramesUntil([&] { return png->IsDone() && jpeg->IsDone(); }));
    ASSERT_FALSE(png->HasError()) << png->Error();
    ASSERT_FALSE(jpeg->HasError()) << jpeg->Error();
    EXPECT_EQ(png->GetPicture()->Width(), 16);
    EXPECT_EQ(png->GetPicture()->Height(), 9);
    // The test picture stores x in red and y in green: x = 5 and y = 7 give 05 07, then C8 for
    // blue and FF for alpha. Swapped axes would read 07 05.
    EXPECT_EQ(png->GetPicture()->PixelAt(5, 7), 0x0507C8FFu) << "rows run top to bottom, RGBA";
    EXPECT_EQ(jpeg->GetPicture()->Width(), 20);
    EXPECT_EQ(jpeg->GetPicture()->Height(), 10);
    // JPEG is lossy, so exact pixels are not compared; the size and this check show that a real
    // picture was decoded.
    EXPECT_FALSE(jpeg->GetPicture()->IsPlaceholder());
}

TEST_F(DownloadsTest, AFailedOrFakePictureGivesThePlaceholderAndAnError) {
    // The signature takes 8 bytes and the header chunk 25, 33 in all, so a cut at 40 ends 7 bytes
    // into the next chunk. The format is recognised, and the failure comes later, in the decoder.
    std::string fakePng =
        test::MakePng(4, 4).substr(0, 40);  // a PNG signature, then nothing usable
    LoopbackServer server({{"/text", LoopbackServer::Respond(200, "<html>not a picture</html>")},
                           {"/cut.png", LoopbackServer::Respond(200, fakePng)}});
    LogCapture log;
    DownloadRef text = Downloads::GetPicture(server.Url("/text"));
    DownloadRef cut = Downloads::GetPicture(server.Url("/cut.png"));
    // The server has no handler for this path and answers 404, so the failure comes from the
    // status and not from the content.
    DownloadRef missing = Downloads::GetPicture(server.Url("/missing.png"));
    ASSERT_TRUE(FramesUntil([&] { return Downloads::ActiveCount() == 0; }));

    EXPECT_EQ(text->Error(), "not a PNG or JPEG picture");
    EXPECT_NE(cut->Error().find("PNG"), std::string::npos) << cut->Error();
    EXPECT_EQ(missing->Error(), "HTTP 404");
    for (const DownloadRef& r : {text, cut, missing}) {
        // Compares the pictures themselves, not their pixels: callers get the shared placeholder
        // and need no null check after a failure.
        EXPECT_EQ(r->GetPicture(), Picture::Placeholder()) << r->Url();
    }
    EXPECT_TRUE(log.HasError("is not a usable picture")) << log.Dump();
    EXPECT_EQ(Picture::Placeholder()->Width(), 8);
    // Opaque magenta at the corner and opaque black four pixels to the right, read as RGBA.
    EXPECT_EQ(Picture::Placeholder()->PixelAt(0, 0), 0xFF00FFFFu);
    EXPECT_EQ(Picture::Placeholder()->PixelAt(4, 0), 0x000000FFu);
}

TEST_F(DownloadsTest, APictureClaimingAHugeSizeIsRefusedBeforeDecoding) {
    std::string png = test::MakePng(1, 1);
    // Width field of the IHDR chunk (bytes 16..19): claim 100000 pixels.
    png[16] = 0;
    // The field is big-endian: 00 01 86 A0 is 65536 + 134 * 256 + 160 = 100000. The casts below
    // are for bytes above 7F, which do not fit a signed char.
    png[17] = 0x01;
    png[18] = static_cast<char>(0x86);
    png[19] = static_cast<char>(0xA0);
    std::string error;
    auto picture = PictureDecoder::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), error);
    // The decoder reports a refusal by a null picture together with an error text; the placeholder
    // is put in by the download, not here.
    EXPECT_EQ(picture, nullptr);
    EXPECT_FALSE(error.empty());
}

// ---- Refusals ----

TEST_F(DownloadsTest, AddressesWeDoNotFetchFailInALaterFrameWithAnError) {
    LogCapture log;
    // Two foreign schemes, an empty address, a file address that names a host, and a space inside
    // an http address.
    std::vector<DownloadRef> refused = {Downloads::GetText("ftp://127.0.0.1/x"),
                                        Downloads::GetText("gopher:x"), Downloads::GetText(""),
                                        Downloads::GetText("file://otherhost/etc/x"),
                                        Downloads::GetText("http://127.0.0.1/a b")};
    // Even an address that can be refused at once must not finish inside the call, so callers can
    // rely on one order of events for success and failure.
    for (const DownloadRef& r : refused)
        EXPECT_FALSE(r->IsDone()) << "'" << r->Url() << "' finished inside the call";
    Runtime::Frame();
    for (const DownloadRef& r : refused) {
        EXPECT_TRUE(r->IsDone()) << r->Url();
        EXPECT_TRUE(r->HasError()) << r->Url();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 5) << log.Dump();
    EXPECT_TRUE(log.HasError("only http, https and file addresses")) << log.Dump();
}

TEST_F(DownloadsTest, ARedirectToAFileAddressIsNotFollowed) {
    test::WriteFile(temp.File("secret.txt"), "secret");
    // Written by hand because the reply needs a Location header. The target is a file that exists,
    // so following the redirect would really deliver its text.
    std::string redirect = "HTTP/1.1 302 Found\r\nLocation: file://" + temp.File("secret.txt") +
                           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // The handler keeps its own copy of the reply, so it does not depend on the local string.
    LoopbackServer server({{"/go", [redirect](int s, const std::atomic<bool>&) {
                                // MSG_NOSIGNAL turns a connection closed by the client into an
                                // error code; a SIGPIPE would end the whole test process.
                                send(s, redirect.data(), redirect.size(), MSG_NOSIGNAL);
                            }}});
    DownloadRef r = Downloads::GetText(server.Url("/go"));
    ASSERT_TRUE(Finish(r));
    // A redirect that is not followed has to end as an error, not as a success with an empty body.
    EXPECT_TRUE(r->HasError());
    EXPECT_EQ(r->Text().find("secret"), std::string::npos);
}

}  // namespace
}  // namespace platform
