// A finished download in the real main window, against the stand-in library: the decision
// to convert (with real ffmpeg clips and the real conversion queue), the failure texts and
// the full-disk box, the conversion flow with playlists, and subtitles from the local site.
#include <chrono>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <thread>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>
#include <QTimer>

#include "engine/conv_helper.h"
#include "foundation/file_names.h"
#include "foundation/folders.h"
#include "frame/form_styles.h"
#include "main_form_fixture.h"
#include "mainwindow/subtitle_names.h"
#include "media_probe.h"
#include "small_volume.h"
#include "testsite/test_site.h"
#include "tier0/dictionary.h"
#include "zorvat/preset.h"

using namespace mwtest;

namespace {

// Time allowed, in milliseconds, for an item to reach finished or failed in waitEnded. It is a
// full minute because completions here run real ffmpeg conversions through the real queue.
constexpr int kConvertMs = 60000;

// Runs ffmpeg with the caller's arguments after -nostdin and -y, so it never waits on the terminal
// or on an overwrite prompt. It returns true only when the process finished within 60 seconds,
// exited normally and returned code 0.
bool ffmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-loglevel", "error", "-y"} + args);
    // waitForFinished is false when the process could not start or ran past the time limit, so
    // both cases also give false.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Short clips, made once per run.
struct Clips {
    // Each path is filled in by clips() inside one temporary folder. The file exists only if every
    // ffmpeg call before it succeeded.
    std::string av;     // H.264 and AAC in MP4
    std::string m4a;    // AAC only
    std::string opus;   // Opus only, in WebM
    std::string webm;   // VP8 and Vorbis in WebM
    std::string cover;  // a JPEG picture
    // True only when all five clips were made. Tests check it before they use any path.
    bool ok = false;
};

// The clips are built by the lambda that initializes the function-local static. That happens once
// per process, on the first call, and later calls return the same paths without running ffmpeg
// again.
const Clips& clips()
{
    static Clips c = [] {
        Clips made;
        const std::string dir = testsite::makeTempFolder("clips");
        made.av = dir + "/av.mp4";
        made.m4a = dir + "/a.m4a";
        made.opus = dir + "/a.webm";
        made.webm = dir + "/v.webm";
        made.cover = dir + "/cover.jpg";
        // The lavfi sources are a one-second 160x120 test picture at 10 frames per second and a
        // one-second 440 Hz sine tone. The picture feeds the two video clips and the tone feeds
        // all four clips with sound.
        const QString video = QStringLiteral("testsrc=size=160x120:rate=10:duration=1");
        const QString sound = QStringLiteral("sine=frequency=440:duration=1");
        // The && chain stops at the first ffmpeg failure, so ok is false and any later clip is
        // never made. The last call writes a single 64x64 frame as the JPEG cover.
        made.ok =
            ffmpeg({"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", sound, "-c:v", "libx264",
                    "-pix_fmt", "yuv420p", "-c:a", "aac", QString::fromStdString(made.av)})
            && ffmpeg({"-f", "lavfi", "-i", sound, "-c:a", "aac", QString::fromStdString(made.m4a)})
            && ffmpeg({"-f", "lavfi", "-i", sound, "-c:a", "libopus",
                       QString::fromStdString(made.opus)})
            && ffmpeg({"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", sound, "-c:v", "libvpx",
                       "-c:a", "libvorbis", QString::fromStdString(made.webm)})
            && ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x64:duration=0.1", "-frames:v", "1",
                       QString::fromStdString(made.cover)});
        return made;
    }();
    return c;
}

// Unlike the close tests' helper, this one does not reject an empty path first.
bool exists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

// Copies a file by reading it whole into memory and writing it under the new name, which is enough
// for the short clips.
void copyTo(const std::string& from, const std::string& to)
{
    writeFile(to, readFile(from));
}

// Gets the audio dictionary's "Bitrate" entry of a preset. The result is -1 when the preset is
// null, when either lookup returns nonzero or when it yields nothing.
int32_t presetBitrate(Zorvat::IPreset* preset)
{
    Tier0::TSmartPtr<Tier0::IDictionary> audio;
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value;
    if (!preset || preset->getADict(&audio) != 0 || !audio || audio->get("Bitrate", &value) != 0
        || !value)
        return -1;
    // The value is read as raw bytes into a 32-bit integer. size tells read how many bytes the
    // target holds.
    int32_t bitrate = -1;
    size_t size = sizeof bitrate;
    value->read(&bitrate, &size);
    return bitrate;
}

class Completion : public WindowTest {
protected:
    // Every window starts with sounds on and covers off, and then the test's own lines. The
    // thumbnail test passes SaveCovers=1 after these lines and expects covers, so a later line
    // wins.
    void startWith(const std::string& settings = "")
    {
        start("Sounds=1\nSaveCovers=0\n" + settings);
    }

    // Selects the preset box's entry with this text.
    void choosePreset(const QString& text)
    {
        // findText matches the whole text exactly. A missing entry gives -1, and the assertion
        // then ends this helper.
        QComboBox* box = window().form().cmbPreset;
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // Changing the index runs the window's own handler for the box, which the preset-box test
        // shows also stores LastPreset.
        box->setCurrentIndex(index);
    }

    // A top-level item whose download (a copy of clip, named name) is complete.
    SpSItem downloaded(uint32_t id, const std::string& clip, int itag, const std::string& name,
                       int itemType = 2)
    {
        // Leaves the item as the engine would at the end of a download. The clip is copied into
        // the output folder, the item is still downloading, it has one stream under itag, and its
        // download and final paths both point at the copy.
        const std::string path = m_out + "/" + name;
        copyTo(clip, path);
        SpSItem item = addDetected(id, kItemDownloading);
        item->itemType = itemType;
        item->selectedItag = itag;
        item->streams[itag] = std::make_shared<StreamDef>();
        item->streams[itag]->itag = static_cast<uint32_t>(itag);
        item->downloadedPath = path;
        item->finalPath = path;
        item->outputFolder = m_out;
        item->title = QString::fromStdString("Title " + name);
        // The cover clip is the item's picture, so tests that save covers or tag files have a real
        // JPEG to use.
        item->imagePath = QString::fromStdString(clips().cover);
        item->startTime = std::time(nullptr);
        return item;
    }

    // Finished and failed are the only two end states that the waits watch for.
    static bool ended(const SpSItem& item)
    {
        return item->state == kItemFinished || item->state == kItemFailed;
    }

    // Polls until the item ends or ms runs out, with the conversion time limit as the default.
    bool waitEnded(const SpSItem& item, int ms = kConvertMs)
    {
        return waitFor([&] { return ended(item); }, ms);
    }
};

// One download and what becomes of it.
struct DecisionCase {
    const char* what;
    const char* preset;      // the box's text
    const char* settings;    // "Key=value" lines applied for this case
    int clip;                // 0 av.mp4, 1 a.m4a, 2 a.webm (opus), 3 v.webm
    // Passed to downloaded() as the stream's key. itemType is stored on the item as it stands, and
    // the 7600 and 7601 rows expect no conversion for those types.
    int itag;
    int itemType;
    bool finalExists;        // the final file was there before the download (the engine
                             // skipped it); otherwise the download is the file completion sees
    bool destinationTaken;   // the converted file's name is taken already
    bool converted;
    const char* extension;   // of the kept file
    const char* codecs;      // ffprobe's streams, "audio:mp3"
    // Checked within 8000 of ffprobe's audio bit rate, and only when nonzero.
    int64_t bitrate;         // about, 0 = not checked
};

TEST_F(Completion, TheConversionDecisionFollowsPresetStreamAndSettings)
{
    ASSERT_TRUE(clips().ok) << "ffmpeg could not make the clips";
    startWith();
    const QString original = QStringLiteral("Download");
    const QString mp3 = QStringLiteral("Convert to MP3 Original quality");
    choosePreset(mp3);
    Tier0::TSmartPtr<Zorvat::IPreset> shared;
    // The current preset is fetched once here to read its own bit rate (192000). At the end it is
    // fetched again to prove that a bit rate chosen for one job was never written back into it.
    ASSERT_EQ(window().getCurrentPreset(shared), 0);
    const int32_t ownBitrate = presetBitrate(shared.get());
    EXPECT_EQ(ownBitrate, 192000);

    // Worked example from the last row: its name is "case111" and its item id is 112, because the
    // name takes id before ++id. Its final path is case111.m4a and case111.mp3 is already taken,
    // so the MP3 must come out as case111(1).mp3.
    const DecisionCase cases[] = {
        {"ORIGINAL keeps a video stream", "Download", "", 0, 22, 2, false, false, false, "mp4",
         "video:h264,audio:aac", 0},
        {"ORIGINAL converts a sound-only stream to MP3", "Download", "", 1, 140, 2, false, false,
         true, "mp3", "audio:mp3", 0},
        {"MP3 original quality from itag 22", "Convert to MP3 Original quality", "", 0, 22, 2,
         false, false, true, "mp3", "audio:mp3", 256000},
        {"MP3 original quality from itag 251", "Convert to MP3 Original quality", "", 2, 251, 2,
         false, false, true, "mp3", "audio:mp3", 160000},
        {"type 7600 is never converted", "Convert to MP3 Original quality", "", 0, 22, 7600, false,
         false, false, "mp4", "video:h264,audio:aac", 0},
        {"type 7601 is never converted", "Convert to MP3 Original quality", "", 0, 22, 7601, false,
         false, false, "mp4", "video:h264,audio:aac", 0},
        {"SkipDownloading with the final file there", "Convert to MP3 Original quality",
         "SkipDownloading=1", 0, 22, 2, true, false, false, "mp4", "video:h264,audio:aac", 0},
        // The "Download" preset has no extension: the final path is the download's own.
        {"SkipDownloading under ORIGINAL still converts a sound-only download", "Download",
         "SkipDownloading=1", 1, 140, 2, false, false, true, "mp3", "audio:mp3", 0},
        {"SkipDownloading leaves the compatibility conversion alone", "Download",
         "SkipDownloading=1\nConvertMaximizeCompability=1", 3, 43, 2, false, false, true, "mov",
         "video:h264,audio:mp3", 0},
        {"compatibility: WebM becomes H.264 in MOV", "Download", "ConvertMaximizeCompability=1", 3,
         43, 2, false, false, true, "mov", "video:h264,audio:mp3", 0},
        {"compatibility: sound-only WebM becomes MP3", "Download", "ConvertMaximizeCompability=1",
         2, 0, 2, false, false, true, "mp3", "audio:mp3", 0},
        {"a taken destination gives (1)", "Convert to MP3 Original quality", "", 1, 140, 2, false,
         true, true, "mp3", "audio:mp3", 0},
    };
    // Indexed by each case's clip field: 0 av.mp4, 1 a.m4a, 2 a.webm, 3 v.webm.
    const std::string clipPaths[] = {clips().av, clips().m4a, clips().opus, clips().webm};
    uint32_t id = 100;
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both options are reset before each case, so a setting from the row before does not carry
        // over into this one.
        window().appConfig().setBool("SkipDownloading", false);
        window().appConfig().setBool("ConvertMaximizeCompability", false);
        for (const QString& line : QString(c.settings).split('\n', Qt::SkipEmptyParts)) {
            const QStringList kv = line.split('=');
            // Each line is split at '=' into a key and a value, and stored as a string even when
            // the option is a boolean.
            window().appConfig().setString(kv[0].toStdString(), kv[1].toStdString());
        }
        choosePreset(QString::fromLatin1(c.preset));
        const std::string source = clipPaths[c.clip];
        // The extension keeps its dot, for example ".m4a", so the copy keeps the clip's container.
        const std::string ext = source.substr(source.rfind('.'));
        const std::string name = "case" + std::to_string(id);
        SpSItem item = downloaded(++id, source, c.itag, name + ext, c.itemType);
        const std::string download = item->downloadedPath;
        // As the engine leaves it: a file found there was not downloaded; under a preset
        // without an extension the final path is the download's own.
        item->skippedExisting = c.finalExists;
        // Under a preset other than "Download", a final file that did not exist gets its own name.
        // For example case102.final.mp4 differs from case102.mp4, so the result and the download
        // are two files.
        if (!c.finalExists && std::string(c.preset) != "Download")
            item->finalPath = m_out + "/" + name + ".final" + ext;
        const std::string taken = m_out + "/" + name + ".mp3";
        // The final path goes back to the download's name and the MP3 name is filled with foreign
        // bytes. The conversion must then choose another name and leave that file untouched.
        if (c.destinationTaken) {
            item->finalPath = m_out + "/" + name + ext;
            writeFile(taken, "someone else's file");
        }
        // Each case is a top-level item ending once, so exactly one more sound request is
        // expected.
        const int sounds = window().soundRequests();
        // The same id as parent and child marks a top-level download.
        deliver("onDownloadComplete", Q_ARG(ulong, item->id), Q_ARG(ulong, item->id));
        ASSERT_TRUE(waitEnded(item));
        EXPECT_EQ(item->state, kItemFinished) << item->errorText;
        EXPECT_EQ(window().soundRequests(), sounds + 1);
        // A download that is kept as it is comes back with an empty final path. The file stays
        // with the streams it had.
        if (!c.converted) {
            EXPECT_EQ(item->finalPath, "");
            EXPECT_TRUE(exists(download));
            EXPECT_EQ(probeMedia(download).streams.join(','), QString(c.codecs));
            continue;
        }
        const std::string kept = item->finalPath;
        EXPECT_EQ(kept.substr(kept.rfind('.') + 1), c.extension);
        const MediaProbe p = probeMedia(kept);
        EXPECT_EQ(p.streams.join(','), QString(c.codecs)) << kept;
        // The two checked cases expect about 256000 for itag 22 and 160000 for itag 251, within a
        // tolerance of 8000.
        if (c.bitrate) {
            EXPECT_NEAR(static_cast<double>(p.audioBitrate), static_cast<double>(c.bitrate), 8000);
        }
        // Once the converted file is there, the download it came from must be gone. This runs with
        // KeepOriginalFiles left unset.
        EXPECT_FALSE(exists(download)) << "the original goes once converted";
        if (c.destinationTaken) {
            EXPECT_EQ(kept, m_out + "/" + name + "(1).mp3");
            EXPECT_EQ(readFile(taken), "someone else's file");
        }
    }
    // The collection's preset was never changed by a bit rate meant for one job.
    choosePreset(mp3);
    // The same preset is chosen again and read anew, so the comparison sees what the collection
    // now holds.
    ASSERT_EQ(window().getCurrentPreset(shared), 0);
    EXPECT_EQ(presetBitrate(shared.get()), ownBitrate);
    (void)original;
}

// "Save video thumbnails": the cover made beside the download becomes the thumbnail
// beside the kept file, under its name; no temporary cover stays, also when the file it
// was made for was converted away or the conversion failed.
TEST_F(Completion, TheSavedThumbnailLiesBesideTheKeptFileUnderItsName)
{
    ASSERT_TRUE(clips().ok);
    startWith("SaveCovers=1\n");
    // entryList uses the folder's default name order, so the expected lists are written sorted.
    const QDir out(QString::fromStdString(m_out));

    choosePreset("Download");
    SpSItem video = downloaded(700, clips().av, 22, "film.mp4");
    deliver("onDownloadComplete", Q_ARG(ulong, 700), Q_ARG(ulong, 700));
    ASSERT_TRUE(waitEnded(video));
    // The cover is named after the kept file, film.jpg beside film.mp4, and no temporary cover is
    // left.
    EXPECT_EQ(out.entryList(QDir::Files), (QStringList{"film.jpg", "film.mp4"}));

    // The song is converted, so its cover takes the MP3's base name and the M4A is gone.
    choosePreset("Convert to MP3 Original quality");
    SpSItem song = downloaded(701, clips().m4a, 140, "song.m4a");
    deliver("onDownloadComplete", Q_ARG(ulong, 701), Q_ARG(ulong, 701));
    ASSERT_TRUE(waitEnded(song));
    EXPECT_EQ(song->state, kItemFinished);
    EXPECT_EQ(out.entryList(QDir::Files),
              (QStringList{"film.jpg", "film.mp4", "song.jpg", "song.mp3"}));

    // A conversion that fails keeps the download and leaves no cover.
    SpSItem broken = downloaded(702, clips().m4a, 140, "broken.m4a");
    deliver("onDownloadComplete", Q_ARG(ulong, 702), Q_ARG(ulong, 702));
    // The queued conversions are cancelled before the error is delivered by hand. That way no MP3
    // appears, and the check right after sees the kept broken.m4a with no broken.jpg.
    window().cancelConversions();
    deliver("onConversionError", Q_ARG(ulong, 702), Q_ARG(int, 5));
    EXPECT_EQ(out.entryList(QDir::Files),
              (QStringList{"broken.m4a", "film.jpg", "film.mp4", "song.jpg", "song.mp3"}));
}

// The sound follows its option; it needs the chime made at build time.
TEST_F(Completion, TheSoundFollowsItsOption)
{
    startWith();
    // The chime has to be in the application's resources folder, because playCompletionSound is
    // exercised against the real file.
    const std::string chime = getAppFolder(kFolderResources, -1) + "/chimes.wav";
    ASSERT_TRUE(exists(chime)) << chime;
    // Runs on and then off, counting the requests before each call: it expects one more request
    // when on and none when off.
    for (bool on : {true, false}) {
        window().appConfig().setBool("Sounds", on);
        const int before = window().soundRequests();
        window().playCompletionSound();
        EXPECT_EQ(window().soundRequests(), before + (on ? 1 : 0));
    }
}

// The converted file carries the title, the site text as comment and one cover.
TEST_F(Completion, TheConvertedFileIsTagged)
{
    ASSERT_TRUE(clips().ok);
    startWith();
    choosePreset("Convert to MP3 Original quality");
    SpSItem item = downloaded(7, clips().m4a, 140, "Tagged.m4a");
    deliver("onDownloadComplete", Q_ARG(ulong, 7), Q_ARG(ulong, 7));
    ASSERT_TRUE(waitEnded(item));
    ASSERT_EQ(item->state, kItemFinished);
    const MediaProbe p = probeMedia(item->finalPath);
    // The title is the one downloaded() sets, "Title " plus the file name.
    EXPECT_EQ(p.title, "Title Tagged.m4a");
    EXPECT_TRUE(p.comment.startsWith("http://")) << p.comment.toStdString();
    // One embedded picture, from the cover clip set as the item's image.
    EXPECT_EQ(p.covers, 1);
}

// ---------------------------------------------------------------------------------------
// The preset box

struct LastPresetCase {
    // stored is the settings text given to the new window; chosen is the index the box must show.
    const char* stored;
    int chosen;
};

TEST_F(Completion, ThePresetBoxShowsTheCollectionAndRemembersTheChoice)
{
    // An empty setting and an out-of-range 999 both fall back to index 0, while a stored 3 is
    // shown as 3.
    const LastPresetCase cases[] = {{"", 0}, {"LastPreset=3\n", 3}, {"LastPreset=999\n", 0}};
    // The last choice is remembered for the process, so each window picks another entry.
    int pick = 4;
    for (const LastPresetCase& c : cases) {
        SCOPED_TRACE(c.stored);
        startWith(c.stored);
        QComboBox* box = window().form().cmbPreset;
        EXPECT_EQ(box->currentIndex(), c.chosen);
        EXPECT_EQ(box->itemText(0), "Download");
        EXPECT_EQ(box->itemText(1), "Convert to MP3 Original quality");
        box->setCurrentIndex(++pick);
        EXPECT_EQ(window().appConfig().getInt("LastPreset", -1), pick);
        // The same index again changes nothing.
        window().appConfig().setInt("LastPreset", 1);
        // The handler is called directly with the index the box already shows. LastPreset was set
        // to 1 just before, so it must still read 1 afterwards.
        QMetaObject::invokeMethod(m_start.window, "on_cmbPresetCurrentIndexChanged",
                                  Qt::DirectConnection, Q_ARG(int, pick));
        EXPECT_EQ(window().appConfig().getInt("LastPreset", -1), 1);
        // The prompts are detached and the frame is released, and the window pointer is cleared,
        // before the next startWith builds a new window.
        window().setPrompts(nullptr);
        m_start.frame.reset();
        m_start.window = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Errors

struct ErrorCase {
    int code;
    const char* text;
};

// Each code maps to a fixed text, which the item and its row both show. Most texts end in the code
// in brackets. 1002, 3000, 4001 and 103008 have none, 4002 gives empty text, and an unlisted 7
// gives "Error 7".
TEST_F(Completion, EveryFailureCodeGivesItsText)
{
    startWith();
    const ErrorCase cases[] = {
        {-10, "Module not found (-10)"},
        {101, "Cannot open output file (101)"},
        {1000, "Could not get video info (1000)"},
        {1001, "YouTube login is required (1001)"},
        {1002, "The video is unavailable"},
        {1006, "Video is not available in your country (1006)"},
        {1007, "Video is no longer available (1007)"},
        {1009, "Video is no longer available (1009)"},
        {3000, "Restricted content. Verify your age in the browser."},
        {4001, "RTMP protocol is not supported"},
        {4002, ""},
        {4003, "Signature problem (4003)"},
        {4004, "Signature download problem (4004)"},
        {100001, "Unsupported URL (100001)"},
        {100011, "Unsupported URL (100011)"},
        {100007, "Internal error (100007)"},
        {100009, "Internal error (100009)"},
        {100023, "Internal error (100023)"},
        {103005, "Couldn't resolve proxy (103005)"},
        {103006, "Couldn't resolve host name (103006)"},
        {103008, "Wrong username or password. Paste the URL again to sign in."},
        {105404, "Couldn't download HTML page (105404)"},
        {7, "Error 7"},
    };
    uint32_t id = 10;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Item ids run from 11 upward, so each case has a fresh top-level item that is
        // downloading.
        SpSItem item = addDetected(++id, kItemDownloading);
        const size_t stats = window().sentStats().size();
        deliver("onDownloadError", Q_ARG(qulonglong, id), Q_ARG(qulonglong, id), Q_ARG(int, c.code));
        EXPECT_EQ(item->state, kItemFailed);
        EXPECT_EQ(static_cast<int>(item->errorCode), c.code);
        EXPECT_EQ(item->errorText, c.text);
        EXPECT_EQ(row(id).value("error").toString().toStdString(), c.text);
        // A single video's failure: the pasted-link and the parsing-error events.
        ASSERT_EQ(window().sentStats().size(), stats + 2);
        EXPECT_EQ(window().sentStats()[stats + 1].detail, std::to_string(c.code));
    }
    // No failure code in the table opens a box.
    EXPECT_TRUE(m_prompts.informed.empty());
}

TEST_F(Completion, AChildsFailureMarksOnlyTheChildAndARemovedItemIsIgnored)
{
    startWith();
    // The third argument to addDetected makes this the playlist. Its children 51 and 52 are
    // downloading.
    SpSItem playlist = addDetected(50, kItemDownloading, 1);
    SpSItem child = createSItemWithId(51);
    child->parentId = 50;
    SpSItem other = createSItemWithId(52);
    other->parentId = 50;
    other->state = kItemDownloading;
    playlist->children = {child, other};
    child->state = kItemDownloading;
    const size_t stats = window().sentStats().size();
    // A report for child 51 fails only that child. The playlist keeps downloading because child 52
    // has not ended.
    deliver("onDownloadError", Q_ARG(qulonglong, 50), Q_ARG(qulonglong, 51), Q_ARG(int, 1000));
    EXPECT_EQ(child->state, kItemFailed);
    EXPECT_EQ(child->errorText, "Could not get video info (1000)");
    EXPECT_EQ(playlist->state, kItemDownloading);
    EXPECT_EQ(playlist->errorText, "");
    // A child's failure sends only the pasted-link event, and its duration is -1.
    ASSERT_EQ(window().sentStats().size(), stats + 1);  // the pasted-link event only
    EXPECT_EQ(window().sentStats().back().duration, -1);

    // Gone from the list: nothing is stored, nothing shown, nothing sent.
    deliver("onDownloadError", Q_ARG(qulonglong, 999), Q_ARG(qulonglong, 999), Q_ARG(int, 100024));
    EXPECT_EQ(window().sentStats().size(), stats + 1);
    EXPECT_TRUE(m_prompts.informed.empty());
}

// The box's own event loop delivers more reports; they must not stack boxes.
class ReentrantPrompts : public RecordedPrompts {
public:
    // Records the box like the base class, then runs the event loop twice while it counts as open.
    // This copies a modal box's own loop, so queued reports arrive during it, and maxOpen keeps
    // the most boxes ever open at once.
    void inform(QWidget* parent, const QString& title, const QString& text) override
    {
        RecordedPrompts::inform(parent, title, text);
        ++open;
        maxOpen = std::max(maxOpen, open);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        --open;
    }
    int open = 0, maxOpen = 0;
};

TEST_F(Completion, AFullDiskOpensOneBoxAndMarksEveryItem)
{
    startWith();
    ReentrantPrompts prompts;
    window().setPrompts(&prompts);
    std::vector<SpSItem> items;
    // Three items, 60 to 62, each with a 157286400-byte stream in the output folder.
    for (uint32_t id = 60; id < 63; ++id) {
        SpSItem item = addDetected(id, kItemDownloading);
        item->outputFolder = m_out;
        item->selectedItag = 22;
        item->streams[22] = std::make_shared<StreamDef>();
        item->streams[22]->size = 157286400;
        items.push_back(item);
    }
    // The reports for 61 and 62 are only queued, so they arrive from inside the box that the
    // report for 60 opens.
    for (uint32_t id = 61; id < 63; ++id)
        QMetaObject::invokeMethod(m_start.window, "onDownloadError", Qt::QueuedConnection,
                                  Q_ARG(qulonglong, id), Q_ARG(qulonglong, id), Q_ARG(int, 100024));
    deliver("onDownloadError", Q_ARG(qulonglong, 60), Q_ARG(qulonglong, 60), Q_ARG(int, 100024));
    // Any report still queued is handled before the count of boxes is checked.
    QCoreApplication::processEvents();
    const QString root = QStorageInfo(QString::fromStdString(m_out)).rootPath();
    ASSERT_EQ(prompts.informed.size(), 1u);
    EXPECT_EQ(prompts.maxOpen, 1);
    EXPECT_EQ(prompts.informed[0].title, window().windowTitle());
    // The expected size text comes from formatFileSize with the same byte count each stream was
    // given.
    const QString size = QString::fromStdString(formatFileSize(157286400, true));
    EXPECT_EQ(prompts.informed[0].text,
              "The current set of tasks is about " + size + ";\nThere is not enough free space on "
              "target drive (" + root + ") at the moment.\nTry to unselect/remove some downloads "
              "or cleanup the target drive.");
    // The queued reports still mark their items: all three fail with 100024 and name the drive's
    // root.
    for (const SpSItem& item : items) {
        EXPECT_EQ(item->state, kItemFailed);
        EXPECT_EQ(item->errorCode, 100024u);
        EXPECT_EQ(QString::fromStdString(item->errorText),
                  "There is not enough free space on drive (" + root + ")");
    }
    // Once closed, a later report shows the box again.
    deliver("onDownloadError", Q_ARG(qulonglong, 60), Q_ARG(qulonglong, 60), Q_ARG(int, 100024));
    // The box closed, so the repeated report opens a second one.
    EXPECT_EQ(prompts.informed.size(), 2u);

    // A size that is not known (a playlist, a stream without one) is left out, not shown
    // as nothing.
    for (const int64_t unknown : {int64_t(0), int64_t(-1)}) {
        SCOPED_TRACE(unknown);
        items[0]->streams[22]->size = unknown;
        deliver("onDownloadError", Q_ARG(qulonglong, 60), Q_ARG(qulonglong, 60), Q_ARG(int, 100024));
        EXPECT_EQ(prompts.informed.back().text.toStdString(),
                  "There is not enough free space on target drive (" + root.toStdString()
                      + ") at the moment.\nTry to unselect/remove some downloads or cleanup the "
                        "target drive.");
    }
    // Puts the fixture's prompts back before the local prompts object is destroyed at the end of
    // the test.
    window().setPrompts(&m_prompts);
}

// A conversion that fills the disk tells the user as a download that fills it does: the
// same row text and box, and the download is kept.
TEST_F(Completion, AConversionThatFillsTheDiskSaysSoAsADownloadDoes)
{
    ASSERT_TRUE(clips().ok);
    startWith();
    // A 256 KiB tmpfs at the test home. Without permission to mount, the test is skipped rather
    // than failed.
    testfiles::CSmallVolume disk(m_home.file("disk"), 256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.error();
    // The output folder moves onto the small disk before downloaded(), so the copy lands there. It
    // is filled only after that, leaving no room for the MP3.
    m_out = disk.path();
    choosePreset("Convert to MP3 Original quality");
    SpSItem item = downloaded(90, clips().m4a, 140, "song.m4a");
    ASSERT_TRUE(disk.fill("filler"));

    deliver("onDownloadComplete", Q_ARG(ulong, 90), Q_ARG(ulong, 90));
    ASSERT_TRUE(waitEnded(item));
    const std::string root = QStorageInfo(QString::fromStdString(disk.path())).rootPath().toStdString();
    EXPECT_EQ(item->state, kItemFailed);
    EXPECT_EQ(item->errorCode, 100024u);
    EXPECT_EQ(item->errorText, "There is not enough free space on drive (" + root + ")");
    ASSERT_EQ(m_prompts.informed.size(), 1u);
    EXPECT_EQ(m_prompts.informed[0].title, window().windowTitle());
    EXPECT_EQ(m_prompts.informed[0].text.toStdString(),
              "There is not enough free space on target drive (" + root + ") at the moment.\n"
              "Try to unselect/remove some downloads or cleanup the target drive.");
    // The download stays byte for byte equal to its clip.
    EXPECT_EQ(readFile(disk.path() + "/song.m4a"), readFile(clips().m4a));
    const QStringList left = QDir(QString::fromStdString(disk.path())).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, (QStringList{"filler", "song.m4a"})) << "no temporary file stays";
}

// ---------------------------------------------------------------------------------------
// The conversion flow

struct KeepCase {
    const char* what;
    bool keepOriginals;
    bool convertedThere;
    bool originalKept;
};

// The original is removed only when KeepOriginalFiles is off and the converted file exists. In all
// three cases the item ends finished.
TEST_F(Completion, TheOriginalGoesOnlyWhenTheConvertedFileIsThereAndNotKept)
{
    startWith();
    const KeepCase cases[] = {
        {"kept by the option", true, true, true},
        {"removed", false, true, false},
        {"the converted file is missing", false, false, true},
    };
    uint32_t id = 70;
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.what);
        window().appConfig().setBool("KeepOriginalFiles", c.keepOriginals);
        SpSItem item = addDetected(++id, kItemConverting);
        item->downloadedPath = m_out + "/k" + std::to_string(id) + ".m4a";
        item->finalPath = m_out + "/k" + std::to_string(id) + ".mp3";
        writeFile(item->downloadedPath, "downloaded");
        if (c.convertedThere)
            writeFile(item->finalPath, "converted");
        // Delivered to items already converting, with files written by hand, so no real conversion
        // runs.
        deliver("onConversionComplete", Q_ARG(ulong, id));
        EXPECT_EQ(item->state, kItemFinished);
        EXPECT_EQ(exists(item->downloadedPath), c.originalKept);
        EXPECT_EQ(exists(item->finalPath), c.convertedThere);
    }
}

TEST_F(Completion, ConversionReportsMarkTheirItems)
{
    startWith();
    SpSItem item = addDetected(80, kItemDownloading);
    // A start report moves a downloading item to converting with its progress at zero. The
    // progress report then sets 42 directly.
    deliver("onConversionStart", Q_ARG(ulong, 80));
    EXPECT_EQ(item->state, kItemConverting);
    EXPECT_EQ(item->progress, 0);
    deliver("onConversionProgress", Q_ARG(ulong, 80), Q_ARG(float, 42.f));
    EXPECT_EQ(item->state, kItemConverting);
    EXPECT_EQ(item->progress, 42.0);
    deliver("onConversionError", Q_ARG(ulong, 80), Q_ARG(int, 5));
    EXPECT_EQ(item->state, kItemFailed);
    EXPECT_EQ(item->errorCode, 5u);
    // A conversion failure's text is "Conversion error" followed by its code.
    EXPECT_EQ(item->errorText, "Conversion error 5");

    // Every completion report is counted, even for an item no longer listed.
    const int before = hitCount("&ea=conv&el=end");
    deliver("onConversionComplete", Q_ARG(ulong, 12345));
    deliver("onConversionComplete", Q_ARG(ulong, 80));
    EXPECT_EQ(hitCount("&ea=conv&el=end"), before + 2);
}

// The queue's report from a transcoder thread reaches the window once, however often the
// window asked for the queue.
TEST_F(Completion, AQueueReportArrivesOnceHoweverOftenTheQueueWasAsked)
{
    startWith();
    ConvHelper* queue = nullptr;
    // Asks for the queue three times before its report is sent.
    for (int i = 0; i < 3; ++i)
        queue = window().getConvHelper();
    ASSERT_NE(queue, nullptr);
    const int before = hitCount("&ea=conv&el=end");
    // The signal is emitted from a new thread, so its delivery to the window goes through the
    // event loop, which waitFor keeps running.
    std::thread([queue] { emit queue->conversionCompleted(12346); }).join();
    ASSERT_TRUE(waitFor([&] { return hitCount("&ea=conv&el=end") > before; }, 30000));
    // The extra 50 ms give any second delivery time to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(hitCount("&ea=conv&el=end"), before + 1);
}

class PlaylistFlow : public Completion {
protected:
    // A started playlist with ticked children in the given states, and one unticked child.
    SpSItem playlist(uint32_t id, const std::vector<uint32_t>& states)
    {
        // Children take ids id+1 upward in the given states, followed by one unticked child left
        // detected. For example, playlist(200, three states) gives children 201, 202 and 203, and
        // then 204 unticked at index 3.
        SpSItem list = addDetected(id, kItemDownloading, 1);
        uint32_t childId = id;
        for (uint32_t state : states) {
            SpSItem child = createSItemWithId(++childId);
            child->parentId = id;
            child->state = state;
            list->children.push_back(child);
        }
        SpSItem unticked = createSItemWithId(++childId);
        unticked->parentId = id;
        unticked->checked = 0;
        unticked->state = kItemDetected;
        list->children.push_back(unticked);
        return list;
    }
    // Index into the children in the order playlist() added them, with the unticked child last.
    SpSItem child(const SpSItem& list, size_t i) { return list->children[i]; }
};

TEST_F(PlaylistFlow, APlaylistEndsWithItsLastTickedEntryWithOneSound)
{
    startWith();
    SpSItem list = playlist(200, {kItemDownloading, kItemConverting, kItemConverting});
    const int sounds = window().soundRequests();
    // Child 201 fails and 202 finishes its conversion. The playlist still waits because 203 is
    // converting.
    deliver("onDownloadError", Q_ARG(qulonglong, 200), Q_ARG(qulonglong, 201), Q_ARG(int, 1000));
    deliver("onConversionComplete", Q_ARG(ulong, 202));
    EXPECT_EQ(list->state, kItemDownloading);
    EXPECT_EQ(window().soundRequests(), sounds);
    // Once 203 ends, all three ticked entries have ended, so the playlist ends with one sound. It
    // ends as failed because one of them failed.
    deliver("onConversionComplete", Q_ARG(ulong, 203));
    // One of its three ticked entries failed: the playlist ends, but not as a success.
    EXPECT_EQ(list->state, kItemFailed);
    EXPECT_EQ(list->errorText, "1 of 3 videos failed");
    EXPECT_EQ(window().soundRequests(), sounds + 1);
    // The engine's end of the playlist's downloads brings no second sound.
    deliver("onPlaylistDownloadComplete", Q_ARG(ulong, 200));
    EXPECT_EQ(window().soundRequests(), sounds + 1);
    // The unticked entry is neither started nor failed by the playlist's end.
    EXPECT_EQ(child(list, 3)->state, kItemDetected);
}

// An entry whose tick went while it downloaded still keeps its playlist open.
TEST_F(PlaylistFlow, AnEntryStillRunningKeepsThePlaylistOpenWhateverItsTick)
{
    startWith();
    for (uint32_t running : {kItemDownloading, kItemConverting}) {
        SCOPED_TRACE(running);
        // Ids 250 and 260 keep the two runs' items apart.
        const uint32_t id = running == kItemDownloading ? 250 : 260;
        SpSItem list = playlist(id, {kItemFailed, running});
        // Every tick is cleared, including the running entry's, which must still hold the playlist
        // open.
        for (const SpSItem& entry : list->children)
            entry->checked = 0;
        const int sounds = window().soundRequests();
        deliver("onPlaylistDownloadComplete", Q_ARG(ulong, id));
        EXPECT_EQ(list->state, kItemDownloading);
        EXPECT_EQ(window().soundRequests(), sounds);
        // Its end finishes the playlist.
        child(list, 1)->state = kItemFinished;
        deliver("onPlaylistDownloadComplete", Q_ARG(ulong, id));
        EXPECT_EQ(list->state, kItemFinished);
        EXPECT_EQ(window().soundRequests(), sounds + 1);
    }
}

// An entry that could not be registered has no id: the engine marks it failed and reports
// it under child id 0. It gets its text, the entry before it keeps its own, and the
// playlist ends saying that one of its two entries failed.
TEST_F(PlaylistFlow, AnEntryThatCouldNotBeRegisteredFailsItselfAndEndsThePlaylist)
{
    startWith();
    SpSItem list = playlist(270, {kItemFinished, kItemDetected});
    SpSItem unregistered = child(list, 1);
    // Child id 0 marks the entry that could not be registered. Its failure and code are already
    // set, as the engine leaves them.
    unregistered->id = 0;
    unregistered->errorCode = 100001;
    unregistered->state = kItemFailed;
    const int sounds = window().soundRequests();
    // Playlist 270 reports under child id 0, and the text goes to the entry that has id 0, not to
    // entry 271.
    deliver("onDownloadError", Q_ARG(qulonglong, 270), Q_ARG(qulonglong, 0), Q_ARG(int, 100001));
    EXPECT_EQ(unregistered->errorText, "Unsupported URL (100001)");
    EXPECT_TRUE(child(list, 0)->errorText.empty());
    EXPECT_EQ(child(list, 0)->state, kItemFinished);
    EXPECT_EQ(list->errorText, "1 of 2 videos failed");
    EXPECT_EQ(list->state, kItemFailed);
    EXPECT_EQ(window().soundRequests(), sounds + 1);
}

TEST_F(PlaylistFlow, AFailedLastOpenEntryStillEndsThePlaylist)
{
    startWith();
    uint32_t id = 300;
    // The playlists sit at ids 300 and 310. id+2 is the converting second child, and id+1 has
    // already finished.
    for (const char* how : {"conversion", "download"}) {
        SCOPED_TRACE(how);
        SpSItem list = playlist(id, {kItemFinished, kItemConverting});
        const int sounds = window().soundRequests();
        if (std::string(how) == "conversion")
            deliver("onConversionError", Q_ARG(ulong, id + 2), Q_ARG(int, 3));
        else
            deliver("onDownloadError", Q_ARG(qulonglong, id), Q_ARG(qulonglong, id + 2),
                    Q_ARG(int, 101));
        EXPECT_EQ(child(list, 1)->state, kItemFailed);
        EXPECT_EQ(list->state, kItemFailed);
        EXPECT_EQ(list->errorText, "1 of 2 videos failed");
        // The row's error column shows the same summary as the item.
        EXPECT_EQ(row(id)["error"].toString(), QStringLiteral("1 of 2 videos failed"));
        EXPECT_EQ(window().soundRequests(), sounds + 1);
        id += 10;
    }
}

TEST_F(PlaylistFlow, FinishedChildrenWithoutConversionMakeNoSoundOfTheirOwn)
{
    ASSERT_TRUE(clips().ok);
    startWith();
    choosePreset("Download");
    SpSItem list = playlist(400, {kItemDownloading, kItemDownloading});
    // The files are kept as downloaded under the "Download" preset, with final paths equal to
    // their downloads, so nothing is converted.
    const std::string first = m_out + "/c1.mp4", second = m_out + "/c2.mp4";
    copyTo(clips().av, first);
    copyTo(clips().av, second);
    for (int i = 0; i < 2; ++i) {
        child(list, i)->selectedItag = 22;
        child(list, i)->downloadedPath = i ? second : first;
        child(list, i)->finalPath = i ? second : first;
    }
    const int sounds = window().soundRequests();
    // The first child finishes at once, but the playlist stays open and silent until its second
    // child ends.
    deliver("onDownloadComplete", Q_ARG(ulong, 400), Q_ARG(ulong, 401));
    EXPECT_EQ(child(list, 0)->state, kItemFinished);
    EXPECT_EQ(list->state, kItemDownloading);
    EXPECT_EQ(window().soundRequests(), sounds);
    deliver("onDownloadComplete", Q_ARG(ulong, 400), Q_ARG(ulong, 402));
    EXPECT_EQ(list->state, kItemFinished);
    EXPECT_EQ(window().soundRequests(), sounds + 1);
    // The engine's own end of the playlist comes after it has already finished, so it brings no
    // second sound.
    deliver("onPlaylistDownloadComplete", Q_ARG(ulong, 400));
    EXPECT_EQ(window().soundRequests(), sounds + 1);
}

// Under "ORIGINAL" a sound-only entry is converted: the playlist waits for it.
TEST_F(PlaylistFlow, UnderOriginalAPlaylistWaitsForItsSoundOnlyEntry)
{
    ASSERT_TRUE(clips().ok);
    startWith();
    choosePreset("Download");
    SpSItem list = playlist(500, {kItemDownloading});
    SpSItem entry = child(list, 0);
    const std::string path = m_out + "/song.m4a";
    copyTo(clips().m4a, path);
    // The entry is an M4A under itag 140 whose final path is its download. The file comments treat
    // this as a sound-only entry that "ORIGINAL" converts.
    entry->selectedItag = 140;
    entry->downloadedPath = path;
    entry->finalPath = path;
    entry->title = QStringLiteral("song");
    const int sounds = window().soundRequests();
    deliver("onDownloadComplete", Q_ARG(ulong, 500), Q_ARG(ulong, 501));
    // Both reports arrive before the entry's conversion ends, so the playlist must stay
    // downloading.
    deliver("onPlaylistDownloadComplete", Q_ARG(ulong, 500));
    EXPECT_EQ(list->state, kItemDownloading) << "finished before its entry's conversion";
    EXPECT_EQ(window().soundRequests(), sounds);
    ASSERT_TRUE(waitEnded(entry));
    EXPECT_EQ(entry->state, kItemFinished);
    EXPECT_EQ(list->state, kItemFinished);
    EXPECT_EQ(window().soundRequests(), sounds + 1);
    EXPECT_EQ(probeMedia(entry->finalPath).streams.join(','), "audio:mp3");
}

// Two items of one name handed off together: each keeps the file its own job wrote.
TEST_F(Completion, TwoItemsOfOneNameKeepTheirOwnFinalPaths)
{
    ASSERT_TRUE(clips().ok);
    startWith();
    choosePreset("Convert to MP3 Original quality");
    SpSItem a = downloaded(601, clips().m4a, 140, "Song.m4a");
    SpSItem b = downloaded(602, clips().m4a, 140, "Song(1).m4a");
    // Both items aim at Song.m4a as their final path and are handed off one after the other.
    b->finalPath = m_out + "/Song.m4a";
    deliver("onDownloadComplete", Q_ARG(ulong, 601), Q_ARG(ulong, 601));
    deliver("onDownloadComplete", Q_ARG(ulong, 602), Q_ARG(ulong, 602));
    ASSERT_TRUE(waitEnded(a));
    ASSERT_TRUE(waitEnded(b));
    EXPECT_EQ(a->state, kItemFinished);
    EXPECT_EQ(b->state, kItemFinished);
    EXPECT_NE(a->finalPath, b->finalPath);
    EXPECT_TRUE(exists(a->finalPath));
    EXPECT_TRUE(exists(b->finalPath));
    // A set is used because the test does not fix which item gets Song.mp3 and which gets
    // Song(1).mp3.
    const std::set<std::string> names{a->finalPath, b->finalPath};
    EXPECT_EQ(names, (std::set<std::string>{m_out + "/Song.mp3", m_out + "/Song(1).mp3"}));
}

// ---------------------------------------------------------------------------------------
// Subtitles

struct LanguageCase {
    const char* link;
    const char* code;
};

TEST(SubtitleNames, TheLanguageCodeIsSafeInAFileName)
{
    // The code is the value of lang, with path parts and a decoded slash dropped. "%2F%2E%2E"
    // leaves nothing. A decoded space is dropped from "zh_Hans%20x", while "-" and "_" are kept.
    const LanguageCase cases[] = {
        {"http://h/cc?lang=en", "en"},
        {"http://h/cc?v=1&lang=de&fmt=x", "de"},
        {"http://h/cc?lang=&fmt=x", ""},
        {"http://h/cc?fmt=x", ""},
        {"http://h/cc?lang=../x", "x"},
        {"http://h/cc?lang=%2Fx", "x"},
        {"http://h/cc?lang=pt-BR", "pt-BR"},
        {"http://h/cc?lang=zh_Hans%20x", "zh_Hansx"},
        {"http://h/cc?lang=%2F%2E%2E", ""},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(subtitleLanguageCode(c.link), c.code) << c.link;
    // A 300-character value is cut to 32 characters.
    EXPECT_EQ(subtitleLanguageCode("http://h/cc?lang=" + std::string(300, 'a')).size(), 32u);
    // Only the last component's extension is stripped. A dot in a folder name, or a name that
    // starts with a dot, is left as it is.
    EXPECT_EQ(subtitleBasePath("/a/b/video.mp4"), "/a/b/video");
    EXPECT_EQ(subtitleBasePath("/a/b.c/video"), "/a/b.c/video");
    EXPECT_EQ(subtitleBasePath("/a/.hidden"), "/a/.hidden");
}

// Two timed lines, at 0.5 s for 1.5 s and at 2 s for 1 s. The tests look for SRT cues starting at
// 00:00:00 and 00:00:02.
const char* const kCaptions =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><transcript>"
    "<text start=\"0.5\" dur=\"1.5\">Hello</text><text start=\"2\" dur=\"1\">World</text>"
    "</transcript>";

class Subtitles : public Completion {
protected:
    // Each test serves the caption XML from its own temporary site folder at "cc/track".
    void SetUp() override
    {
        Completion::SetUp();
        m_root = testsite::makeTempFolder("captions");
        ASSERT_TRUE(m_site.start(m_root));
        m_site.addText("cc/track", kCaptions, "text/xml");
    }
    void TearDown() override
    {
        // Held requests are released before the window goes, and the site is stopped only after
        // the base teardown.
        m_site.releaseHeld();
        Completion::TearDown();
        m_site.stop();
    }
    // Every query goes to the same path, so requestCount("cc/track") counts all of them.
    std::string link(const std::string& query) { return m_site.url("cc/track") + query; }

    // A finished item with its caption links, its file in the output folder.
    SpSItem finished(uint32_t id, const std::vector<std::string>& links, const std::string& name)
    {
        // An item that is already finished, with a small file in the output folder that the
        // subtitles are named after.
        SpSItem item = addDetected(id, kItemFinished);
        item->downloadedPath = m_out + "/" + name;
        writeFile(item->downloadedPath, "video");
        item->ccUrls = links;
        return item;
    }

    bool saveAndWait(const SpSItem& item)
    {
        // The spy exists before the call, so an emission during downloadSubtitles itself is also
        // caught.
        QSignalSpy saved(m_start.window, SIGNAL(subtitlesSaved(ulong)));
        window().downloadSubtitles(item);
        return waitFor([&] { return !saved.isEmpty(); }, 30000);
    }

    int captionRequests() { return m_site.requestCount("cc/track"); }

    std::string m_root;
    testsite::CTestSite m_site;
};

TEST_F(Subtitles, EachTrackLiesBesideTheVideoNamedByItsLanguage)
{
    startWith("DownloadSubtitles=1\n");
    // Two languages give video_en.srt and video_de.srt beside video.mp4, and the site is asked
    // twice.
    SpSItem item = finished(700, {link("?lang=en"), link("?lang=de&fmt=srv3")}, "video.mp4");
    ASSERT_TRUE(saveAndWait(item));
    EXPECT_EQ(captionRequests(), 2);
    const std::string en = readFile(m_out + "/video_en.srt");
    EXPECT_NE(en.find("1\n00:00:00"), std::string::npos) << en;
    EXPECT_NE(en.find("Hello"), std::string::npos);
    EXPECT_NE(en.find("2\n00:00:02"), std::string::npos);
    EXPECT_TRUE(exists(m_out + "/video_de.srt"));

    // Without a language: ".srt", then the next free name.
    SpSItem plain = finished(701, {link(""), link("?fmt=x")}, "plain.mp4");
    ASSERT_TRUE(saveAndWait(plain));
    EXPECT_TRUE(exists(m_out + "/plain.srt"));
    EXPECT_TRUE(exists(m_out + "/plain(1).srt"));

    // Named after the converted file when it is there.
    SpSItem converted = finished(702, {link("?lang=en")}, "song.m4a");
    // The converted file exists, so the subtitle takes its base name instead of the download's.
    converted->finalPath = m_out + "/Song Converted.mp3";
    writeFile(converted->finalPath, "mp3");
    ASSERT_TRUE(saveAndWait(converted));
    EXPECT_TRUE(exists(m_out + "/Song Converted_en.srt"));
    EXPECT_FALSE(exists(m_out + "/song_en.srt"));
}

TEST_F(Subtitles, ASiteLanguageNeverLeavesTheFolder)
{
    startWith("DownloadSubtitles=1\n");
    const std::string folder = m_out + "/sub";
    ::mkdir(folder.c_str(), 0700);
    SpSItem item = addDetected(710, kItemFinished);
    item->downloadedPath = folder + "/v.mp4";
    writeFile(item->downloadedPath, "video");
    // The values "../x", "%2Fy" and 400 'z's become the codes "x", "y" and 32 'z's, and every file
    // stays inside "sub".
    item->ccUrls = {link("?lang=../x"), link("?lang=%2Fy"), link("?lang=" + std::string(400, 'z'))};
    ASSERT_TRUE(saveAndWait(item));
    EXPECT_TRUE(exists(folder + "/v_x.srt"));
    EXPECT_TRUE(exists(folder + "/v_y.srt"));
    EXPECT_TRUE(exists(folder + "/v_" + std::string(32, 'z') + ".srt"));
    EXPECT_FALSE(exists(m_out + "/x.srt"));
    EXPECT_FALSE(exists(m_out + "/v_.srt"));
}

TEST_F(Subtitles, OffFetchesNothing)
{
    startWith("DownloadSubtitles=0\n");
    SpSItem item = finished(720, {link("?lang=en")}, "off.mp4");
    // With the option off, one pass of the event loop is enough to show that no request was made.
    window().downloadSubtitles(item);
    QCoreApplication::processEvents();
    EXPECT_EQ(captionRequests(), 0);
    EXPECT_FALSE(exists(m_out + "/off_en.srt"));
}

// A stalled caption server holds up neither the window nor its closing.
TEST_F(Subtitles, AStalledTrackNeitherFreezesNorHoldsTheWindow)
{
    startWith("DownloadSubtitles=1\n");
    m_site.addText("cc/stalled", kCaptions, "text/xml");
    testsite::Fault hold;
    // The server holds the German track's request open, so only the English file can appear.
    hold.hold = true;
    m_site.setFault("cc/stalled", hold);
    SpSItem item = finished(730, {link("?lang=en"), m_site.url("cc/stalled") + "?lang=de"},
                            "slow.mp4");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A 20 ms timer that keeps ticking shows the event loop runs while the held request waits.
    timer.start(20);
    window().downloadSubtitles(item);
    EXPECT_TRUE(waitFor([&] { return exists(m_out + "/slow_en.srt") && ticks >= 3; }, 30000));
    EXPECT_TRUE(waitFor([&] { return m_site.requestCount("cc/stalled") == 1; }, 30000));
    EXPECT_FALSE(exists(m_out + "/slow_de.srt"));
    QElapsedTimer closing;
    closing.start();
    // The window is torn down with the request still held, and this must end within 10 seconds.
    m_start.frame.reset();
    m_start.window = nullptr;
    EXPECT_LT(closing.elapsed(), 10000) << "the held server's 30-second time-out";
}

} // namespace
