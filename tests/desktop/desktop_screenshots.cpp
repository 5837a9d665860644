// Pictures of the real program under Xvfb and openbox, for a look by eye, in the languages
// given (en de ru ja th by default): the main window with a detected video, a playlist and
// a failed link, each menu open, every options page and the playlist window.
//   desktop_screenshots <folder> [language ...]
// Not run by CTest.
#include <algorithm>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "desktop_session.h"
#include "testsite/test_site.h"

using namespace desktop;

namespace {

// Output folder for the pictures, set from argv[1] in main before any save.
QString g_folder;

void save(const QRect& area, const QString& name)
{
    // Window 0 grabs straight from the screen, so open menus and overlapping windows inside the
    // area are included.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    const QString path = QDir(g_folder).filePath(name + QStringLiteral(".png"));
    // A failure goes to stderr and each saved path to stdout, so a caller can collect the files
    // from the output.
    if (!shot.save(path))
        std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

QRect wholeScreen()
{
    // The session's fixed screen size, used for pictures that must include menus outside the main
    // window.
    return QRect(0, 0, kScreenWidth, kScreenHeight);
}

// For one language: starts the program, pastes three test links, then saves the main window, four
// menus, each options page and the playlist window. Returns early if no main window appears.
void picturesIn(const std::string& language, testsite::CTestSite& site)
{
    const QString lang = QString::fromStdString(language);
    Program program(language, "AutoDownload=0\n");
    QProcess* p = program.start();
    Window main = program.waitForMainWindow(p);
    if (!main.valid()) {
        std::fprintf(stderr, "%s: no main window\n", language.c_str());
        return;
    }
    const std::string links[] = {site.url(testsite::TestMediaFiles::kVideoPage),
                                 site.url(testsite::TestMediaFiles::kFeed),
                                 site.url("missing/gone.mp4")};
    for (const std::string& link : links) {
        // Each link goes through the clipboard and ctrl+v into the focused main window, with 1.5 s
        // between pastes.
        QGuiApplication::clipboard()->setText(QString::fromStdString(link));
        X::activate(main.id);
        X::keys({"ctrl+v"});
        QTest::qWait(1500);
    }
    // Detection against the local site takes seconds.
    QTest::qWait(15000);
    // Described again, because the window may have moved or resized since it first appeared.
    main = X::describe(main.id);
    save(main.outer, QStringLiteral("main_%1").arg(lang));

    for (int menu = 0; menu < 4; ++menu) {
        X::activate(main.id);
        QStringList keys{"alt"};
        for (int i = 0; i < menu; ++i)
            keys << "Right";
        // Alt selects the menu bar, each Right moves one menu over and Down opens it: menu 2 is
        // alt, Right, Right, Down. The three Escapes close the menu and leave the bar.
        keys << "Down";
        X::keys(keys);
        QTest::qWait(400);
        save(wholeScreen(), QStringLiteral("menu%1_%2").arg(menu).arg(lang));
        X::keys({"Escape", "Escape", "Escape"});
    }

    X::activate(main.id);
    X::keys({"ctrl+shift+o"});
    // The main window is excluded, so the new window found is the one opened by ctrl+shift+o.
    const Window options = program.waitForNewWindow(p, {main.id});
    if (options.valid()) {
        const std::vector<QPoint> buttons = pageButtons(options);
        std::printf("%s: %zu page buttons\n", language.c_str(), buttons.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            X::click(buttons[i].x(), buttons[i].y());
            QTest::qWait(500);
            // Each page gets 500 ms to paint, and the window is described again because a page may
            // change its size.
            save(X::describe(options.id).outer, QStringLiteral("options%1_%2").arg(i).arg(lang));
        }
        X::keys({"Escape"});
        // Waits until only the main window is left, so the playlist window below is not mistaken
        // for the options window.
        program.waitForOnly(p, {main.id});
    }
    // The playlist row's format link opens the playlist window.
    main = X::describe(main.id);
    // Searches the left third of the client area, skipping its top 80 pixels.
    const QPoint link = findLinkIn(QRect(main.client.x() + 100, main.client.y() + 80,
                                         main.client.width() / 3, main.client.height() - 80));
    if (!link.isNull()) {
        X::activate(main.id);
        // The small offset puts the click inside the found link rather than on its corner.
        X::click(link.x() + 4, link.y() + 2);
        const Window playlist = program.waitForNewWindow(p, {main.id});
        if (playlist.valid()) {
            QTest::qWait(500);
            save(X::describe(playlist.id).outer, QStringLiteral("playlist_%1").arg(lang));
            save(wholeScreen(), QStringLiteral("screen_%1").arg(lang));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_screenshots <folder> [language ...]\n");
        // Exit code 2 marks a usage error; setup failures below return 1.
        return 2;
    }
    Session session;
    session.SetUp();
    // Stops before any pictures if the session reports missing tools or a failure.
    if (!session.missing().empty() || !session.failure().empty()) {
        std::fprintf(stderr, "%s%s\n", session.missing().c_str(), session.failure().c_str());
        return 1;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);
    std::vector<std::string> languages;
    for (int i = 2; i < argc; ++i)
        languages.emplace_back(argv[i]);
    if (languages.empty())
        languages = {"en", "de", "ru", "ja", "th"};
    const std::string media = testsite::makeTempFolder("desktop_shots");
    std::string error;
    if (!testsite::makeTestMedia(media, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    testsite::CTestSite site;
    // The site must be running before picturesIn, because the pasted links come from site.url.
    if (!site.start(media))
        return 1;
    for (const std::string& language : languages)
        picturesIn(language, site);
    session.TearDown();
    return 0;
}
