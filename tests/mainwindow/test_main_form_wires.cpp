// Every report of the engine reaches the window through its connection: each signal of the
// three download helpers, the playlist parser and the conversion queue is emitted by the
// real sender from a worker thread, as the engine emits it, and the window's visible effect
// is looked at. The report must arrive queued (not before the GUI thread's loop runs), once,
// and without a warning from Qt.
#include <functional>
#include <thread>

#include "engine/conv_helper.h"
#include "engine/download_helper.h"
#include "engine/playlist_parser.h"
#include "main_form_fixture.h"

using namespace mwtest;

namespace {

enum class Sender { Download, PasteDetect, PlaylistDetect, Parser, Queue };

class Wires;

struct WireCase {
    const char* name;
    Sender sender;
    // Puts the entries the report is about into the list.
    void (*arrange)(Wires&);
    // Emits the report from the sender; runs on a worker thread.
    void (*emitReport)(QObject* sender);
    // The window's effect, with the count of reports it shows (0 before delivery, 1 after).
    int (*effect)(Wires&);
};

class Wires : public WindowTest, public ::testing::WithParamInterface<WireCase> {
public:
    using WindowTest::addDetected;
    using WindowTest::m_out;
    using WindowTest::row;
    using WindowTest::window;

    QObject* sender(Sender which)
    {
        switch (which) {
        case Sender::Download:
            return window().getDownloadHelper();
        case Sender::PasteDetect:
            return window().getDetectHelper();
        case Sender::PlaylistDetect:
            return window().getPlaylistDetectHelper();
        case Sender::Parser:
            return window().getPlaylistParser();
        case Sender::Queue:
            return window().getConvHelper();
        }
        return nullptr;
    }

    int pasteStats(const std::string& url)
    {
        int n = 0;
        for (const auto& stat : window().sentStats())
            n += stat.kind == "paste" && stat.url == url;
        return n;
    }

    // How often the window's log holds the method trace of that slot.
    static int traces(const std::string& slot)
    {
        const std::string text = logText();
        const std::string needle = "--> " + slot + "\n";
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++n;
        return n;
    }

    SpSItem item;
    int tracesBefore = 0;
};

// A single video the engine is working on.
void video(Wires& t) { t.item = t.addDetected(1, kItemDownloading); }

void detectedVideo(Wires& t) { t.item = t.addDetected(1, kItemDetected); }

void detectedPlaylist(Wires& t) { t.item = t.addDetected(1, kItemDetected, 1); }

// A playlist whose one ticked entry is finished: its end finishes the playlist.
void finishedPlaylist(Wires& t)
{
    t.item = t.addDetected(1, kItemDownloading, 1);
    SpSItem child = createSItemWithId(2);
    child->parentId = 1;
    child->state = kItemFinished;
    t.item->children.push_back(child);
}

// A video whose file is downloaded; the box's first preset keeps it as it is.
void downloadedVideo(Wires& t)
{
    t.item = t.addDetected(1, kItemDownloading);
    t.item->downloadedPath = t.m_out + "/clip.mp4";
    t.item->finalPath = t.item->downloadedPath;
    t.item->outputFolder = t.m_out;
    writeFile(t.item->downloadedPath, "media bytes");
}

void convertingVideo(Wires& t) { t.item = t.addDetected(1, kItemConverting); }

// The two reports that change nothing the user sees leave their method trace.
void downloadsTraced(Wires& t) { t.tracesBefore = Wires::traces("onDownloadFullComplete"); }

void conversionsTraced(Wires& t) { t.tracesBefore = Wires::traces("onConversionFullComplete"); }

int failedWith(Wires& t, const char* text)
{
    if (t.item->state != kItemFailed)
        return 0;
    EXPECT_EQ(t.row(1).value("error").toString().toStdString(), text);
    return 1;
}

const WireCase kCases[] = {
    {"DownloadProgress", Sender::Download, detectedVideo,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDIHelperProgress(1, 1, 42.5); },
     [](Wires& t) {
         const bool shown = t.window().shownProgress(1).set;
         if (shown) {
             EXPECT_EQ(t.row(1).value("state").toInt(), static_cast<int>(kItemDownloading));
             EXPECT_FLOAT_EQ(t.window().shownProgress(1).shown, 42.5f);
         }
         return shown ? 1 : 0;
     }},
    {"DownloadError", Sender::Download, video,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDIHelperError(1, 1, 100001); },
     [](Wires& t) { return failedWith(t, "Unsupported URL (100001)") * t.pasteStats(t.item->url); }},
    {"DownloadComplete", Sender::Download, downloadedVideo,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDownloadComplete(1, 1); },
     [](Wires& t) {
         return t.row(1).value("state").toInt() == static_cast<int>(kItemFinished)
                    ? t.window().soundRequests()
                    : 0;
     }},
    {"DownloadHelperDetectComplete", Sender::Download, detectedVideo,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDetectComplete(1, 1); },
     [](Wires& t) { return t.pasteStats(t.item->url); }},
    {"PlaylistDownloadComplete", Sender::Download, finishedPlaylist,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onPlaylistDownloadComplete(1); },
     [](Wires& t) {
         return t.row(1).value("state").toInt() == static_cast<int>(kItemFinished)
                    ? t.window().soundRequests()
                    : 0;
     }},
    {"DownloadFullComplete", Sender::Download, downloadsTraced,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onFullComplete(); },
     [](Wires& t) { return Wires::traces("onDownloadFullComplete") - t.tracesBefore; }},
    {"PasteDetectError", Sender::PasteDetect, video,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDIHelperError(1, 1, 100001); },
     [](Wires& t) { return failedWith(t, "Unsupported URL (100001)") * t.pasteStats(t.item->url); }},
    {"PasteDetectComplete", Sender::PasteDetect, detectedVideo,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDetectComplete(1, 1); },
     [](Wires& t) { return t.pasteStats(t.item->url); }},
    {"PasteDetectPlaylistComplete", Sender::PasteDetect, detectedPlaylist,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onPlaylistDetectComplete(1); },
     [](Wires& t) { return t.pasteStats(t.item->url); }},
    {"PlaylistDetectError", Sender::PlaylistDetect, video,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDIHelperError(1, 1, 100001); },
     [](Wires& t) { return failedWith(t, "Unsupported URL (100001)") * t.pasteStats(t.item->url); }},
    {"PlaylistDetectComplete", Sender::PlaylistDetect, detectedVideo,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onDetectComplete(1, 1); },
     [](Wires& t) { return t.pasteStats(t.item->url); }},
    {"PlaylistDetectPlaylistComplete", Sender::PlaylistDetect, detectedPlaylist,
     [](QObject* s) { emit static_cast<CDownloadHelper*>(s)->onPlaylistDetectComplete(1); },
     [](Wires& t) { return t.pasteStats(t.item->url); }},
    {"ParsingFailed", Sender::Parser, detectedPlaylist,
     [](QObject* s) {
         emit static_cast<CPlaylistParser*>(s)->onPlaylistParsingComplete(1, 5, QString(), QString());
     },
     [](Wires& t) {
         int n = 0;
         for (const auto& stat : t.window().sentStats())
             n += stat.kind != "paste" && stat.detail == "5";
         return t.row(1).value("state").toInt() == static_cast<int>(kItemFailed) ? n : 0;
     }},
    {"ConversionStart", Sender::Queue, video,
     [](QObject* s) { emit static_cast<ConvHelper*>(s)->conversionStart(1); },
     [](Wires& t) { return t.row(1).value("state").toInt() == static_cast<int>(kItemConverting) ? 1 : 0; }},
    {"ConversionCompleted", Sender::Queue, convertingVideo,
     [](QObject* s) { emit static_cast<ConvHelper*>(s)->conversionCompleted(1); },
     [](Wires& t) {
         return t.row(1).value("state").toInt() == static_cast<int>(kItemFinished)
                    ? t.window().soundRequests()
                    : 0;
     }},
    {"ConversionError", Sender::Queue, convertingVideo,
     [](QObject* s) { emit static_cast<ConvHelper*>(s)->conversionError(1, 5); },
     [](Wires& t) { return failedWith(t, "Conversion error 5"); }},
    {"ConversionProgress", Sender::Queue, convertingVideo,
     [](QObject* s) { emit static_cast<ConvHelper*>(s)->conversionProgress(1, 42.f); },
     [](Wires& t) {
         const bool shown = t.window().shownProgress(1).set;
         if (shown) {
             EXPECT_EQ(t.row(1).value("state").toInt(), static_cast<int>(kItemConverting));
             EXPECT_FLOAT_EQ(t.window().shownProgress(1).shown, 42.f);
         }
         return shown ? 1 : 0;
     }},
    {"ConversionFullComplete", Sender::Queue, conversionsTraced,
     [](QObject* s) { emit static_cast<ConvHelper*>(s)->conversionFullComplete(); },
     [](Wires& t) { return Wires::traces("onConversionFullComplete") - t.tracesBefore; }},
};

TEST_P(Wires, TheReportReachesTheWindowQueuedAndOnce)
{
    const WireCase& c = GetParam();
    // A log of this test's own, so that the traces counted are this window's.
    Tier0::setLogFolder(m_home.file("logs").c_str());
    start();
    QObject* from = sender(c.sender);
    ASSERT_NE(from, nullptr);
    c.arrange(*this);
    QtWarnings warnings;
    const int before = c.effect(*this);
    ASSERT_EQ(before, 0) << "the effect is there before the report";

    // Emitted as the engine does, from its own thread, followed by a marker: events posted
    // from one thread arrive in order, so the report has been handled when the marker is.
    QObject context;
    bool marked = false;
    std::thread([&] {
        c.emitReport(from);
        QMetaObject::invokeMethod(&context, [&marked] { marked = true; }, Qt::QueuedConnection);
    }).join();
    EXPECT_EQ(c.effect(*this), 0) << "handled on the engine's thread, not queued to the window";
    ASSERT_TRUE(waitFor([&] { return marked; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(c.effect(*this), 1) << "the report's effect is missing (or came twice)";
    for (const std::string& text : warnings.texts())
        EXPECT_EQ(text.find("QObject::"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Table, Wires, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WireCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
