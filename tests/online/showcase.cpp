// Shows the partner banner or one of the update dialogs in a real window, for looking at
// them under X:
//   online_showcase banner|available|download [seconds] [screenshot.png]
// The banner is fed from the local test site. The program quits by itself after the given
// seconds (10 by default); with a file name it first saves a picture of the whole screen.
#include <chrono>
#include <fstream>
#include <thread>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/product.h"
#include "frame/frame_decorator.h"
#include "language/translators.h"
#include "online/advertisement_banner.h"
#include "online/download_update_dialog.h"
#include "online/update_available_form.h"
#include "showcase_window.h"
#include "testsite/test_site.h"

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("banner");
    // QString::toInt gives 0 for a second argument that is not a number, so "10" applies only when
    // the argument is absent.
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    const QString shot = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // The quit timer and the optional screenshot are armed before any widget exists, so the
    // program ends even if a branch below never shows anything.
    showcase::quitAfter(app, seconds, shot);

    // SAFFREL_SHOWCASE_LANG=de shows the texts in that language.
    lang::CTranslators translators({QStringLiteral("brenlo_%1.qm")}, nullptr);
    // With the variable unset the texts stay in English.
    translators.setLanguage(qEnvironmentVariable("SAFFREL_SHOWCASE_LANG", QStringLiteral("en")));

    QWidget window;
    showcase::dressAsMainWindow(window, 900, 640);
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QLabel(QStringLiteral("(download list)"), &window);
    list->setAlignment(Qt::AlignCenter);
    // Stretch 1 gives the placeholder label all spare height, so the holder below keeps its
    // natural height, as a banner strip or dialog host would.
    layout->addWidget(list, 1);
    auto* holder = new QWidget(&window);
    layout->addWidget(holder);
    window.show();

    // Declared at main's scope so the site keeps serving until app.exec returns; the banner
    // fetches from it only after the event loop starts.
    testsite::CTestSite site;
    if (what == QLatin1String("banner")) {
        const std::string folder = testsite::makeTempFolder("online_showcase");
        // The image is drawn inside its own block so the QPainter is destroyed, and finishes
        // painting, before the image is saved.
        QImage image(728, 90, QImage::Format_RGB32);
        {
            QPainter p(&image);
            QLinearGradient g(0, 0, 728, 0);
            g.setColorAt(0, QColor(0x1b, 0x6c, 0xc8));
            g.setColorAt(1, QColor(0x2e, 0xb8, 0x8a));
            p.fillRect(image.rect(), g);
            p.setPen(Qt::white);
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 22, QFont::Bold));
            p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Partner offer - 728 x 90"));
        }
        image.save(QString::fromStdString(folder + "/ad.png"));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the site starts serving the folder.
        std::ofstream(folder + "/ads.xml") << "<AdsParams>\n<AdsVisible>1</AdsVisible>\n"
                                              "<AdsUrl img=\"@BASE_URL@/ad.png\" redirect=\"http://partner.example/\" />\n"
                                              "</AdsParams>\n";
        site.start(folder);
        auto* banner = new CAdvertisementBanner("en", getProductCode(kThisProductId), holder);
        banner->setAdsXmlUrl(site.url("ads.xml"));
        // The holder stays hidden until the banner reports loadFinished, so the window shows no
        // empty strip while the ad loads.
        holder->hide();
        QObject::connect(banner, &CAdvertisementBanner::loadFinished, holder, &QWidget::show);
        banner->start();
    } else if (what == QLatin1String("available")) {
        // Deferred with a zero timer so it runs once the event loop has started and the main
        // window is up; the form is a local of the lambda and is destroyed when the lambda
        // returns.
        QTimer::singleShot(0, [&window] {
            UpdateAvailableForm form(&window);
            form.move(200, 150);
            // The text mixes CRLF and LF line ends, a blank line and HTML markup with an
            // ampersand, so that the form's handling of each can be seen.
            form.showForProduct(QStringLiteral("What is new in this version:\r\n- Faster downloads of playlists\r\n"
                                               "- Subtitles in more languages\n\n- <b>Fixes</b> & small improvements"),
                                kThisProductId);
        });
    } else if (what == QLatin1String("download")) {
        auto* frame = new CFrameDecorator(&window);
        auto* dialog = new CDownloadUpdateDialog(frame, &window);
        SInstallerOps ops;
        // The fake start reports success and hands back download id 1; the other arguments are
        // ignored.
        ops.start = [](int, const std::string&, uint64_t& id, const std::atomic<bool>*) {
            id = 1;
            return 0;
        };
        // Shared ownership keeps the counter alive after this block ends, because the progress
        // lambda that holds it is copied into the dialog's ops.
        auto percent = std::make_shared<std::atomic<double>>(0.0);
        // Each poll reports the current value capped at 42, then adds 7: 0, 7, 14, 21, 28, 35, 42,
        // 42 and so on, so the bar stops at 42 percent and never finishes or fails.
        ops.progress = [percent](uint64_t, double& progress, bool& finished, int& error) {
            progress = std::min(42.0, percent->load());
            *percent = percent->load() + 7.0;
            finished = false;
            error = 0;
            return 0;
        };
        ops.stop = [](uint64_t) { return 0; };
        ops.sleep = [](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); };
        dialog->setInstallerOps(ops);
        // A fresh temporary folder per run, so an archive from an earlier run is never there.
        dialog->setArchivePath(testsite::makeTempFolder("online_showcase") + "/archive.tar.gz");
        dialog->init(kThisProductId, ":/brenlo/main_icon.ico");
        dialog->startDownload();
    }
    return app.exec();
}
