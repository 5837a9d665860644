// Adds n items one by one to the download list (each add followed by the refresh that link
// intake does), scrolls by wheel notches and pages at the top, middle and end, and measures
// the memory the listing costs per item. The same is done with a QListWidget holding one
// text item with a shared icon per entry, the light list a developer would otherwise reach
// for. Offscreen, 1000 x 800. --quick measures 10,000 items only.
//
//   listview_bench [--quick]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "bench_run.h"
#include "engine/item_list.h"
#include "listview/list_view_form.h"
#include "listview/list_view_mgr.h"
#include "listview/list_view_sink.h"
#include "listview/scroll_area_ex.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long rssKb()
{
    // VmRSS is read in kB; 0 comes back when the file cannot be opened or the line is missing.
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::atol(line + 6);
    std::fclose(f);
    return kb;
}

class BenchForm : public IListViewForm {
public:
    // The form's item pointer targets its own list. items is declared after itemList and so refers
    // to it once built, so pushes through items are seen by the manager.
    BenchForm() { m_pItems = &itemList; }
    CItemList itemList;
    std::vector<SpSItem>& items = itemList.items();
};

// Counts layouts, so a scroll step is timed until the list has laid itself out.
class LayoutCounter : public qel::IViewportSizeCallback {
public:
    explicit LayoutCounter(qel::IViewportSizeCallback* next) : m_next(next) {}
    // Every call is forwarded to the manager; only scroll notifications are counted as layouts.
    void onViewportGeometryChanged(int a, int b, int c, int d, int w, int h) override
    {
        m_next->onViewportGeometryChanged(a, b, c, d, w, h);
    }
    void onViewportScrolled(int a, int b, int c, int d) override
    {
        ++layouts;
        m_next->onViewportScrolled(a, b, c, d);
    }
    int layouts = 0;

private:
    qel::IViewportSizeCallback* m_next;
};

std::vector<SpSItem> makeItems(unsigned n, const QStringList& pictures)
{
    std::vector<SpSItem> items;
    items.reserve(n);
    // Ids start at 1; every 7th item is downloading, and the pictures are taken in turn.
    for (unsigned i = 1; i <= n; ++i) {
        SpSItem item = createSItemWithId(i);
        item->state = i % 7 == 0 ? kItemDownloading : kItemDetected;
        item->title = QStringLiteral("Video number %1 of the benchmark list").arg(i);
        item->url = "https://videos.example.invalid/watch?v=" + std::to_string(i);
        item->imagePath = pictures[static_cast<int>(i % pictures.size())];
        item->duration = 60 + i % 3600;
        // Every item gets the same four stream entries: key 140 is named "M4A 128k", the others
        // their key plus "p".
        for (int key : {18, 22, 137, 140}) {
            auto def = std::make_shared<StreamDef>();
            def->itag = static_cast<uint32_t>(key);
            def->friendlyName = key == 140 ? "M4A 128k" : std::to_string(key) + "p";
            item->streams[key] = def;
        }
        item->selectedItag = 22;
        items.push_back(std::move(item));
    }
    return items;
}

struct Figures {
    double addSeconds = 0;
    double notchMs[3] = {0, 0, 0};
    double pageMs[3] = {0, 0, 0};
    double bytesPerItem = 0;
};

// Times 300 steps from a start position; each step waits for the layout and paints.
double timeSteps(QAbstractScrollArea* area, int start, bool page, bool up,
                 const std::function<int()>& layouts)
{
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(start);
    // Processing events here keeps the layout after the jump to the start position out of the
    // first timed step.
    QCoreApplication::processEvents();
    const auto begin = Clock::now();
    for (int i = 0; i < 300; ++i) {
        const int before = layouts();
        const int value = bar->value();
        if (page) {
            bar->triggerAction(up ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
        } else {
            const QPoint at(200, 200);
            // An angle delta of 120 is one wheel notch; a negative value scrolls down.
            QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(area->viewport(), &wheel);
        }
        // A layout is awaited only when the bar moved, since at an end no layout would come; the
        // wait is capped at 1 s.
        if (bar->value() != value) {
            const auto waitStart = Clock::now();
            while (layouts() == before && secondsSince(waitStart) < 1.0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        // repaint paints at once, so each step's time includes painting.
        area->viewport()->repaint();
    }
    // The mean milliseconds per step over the 300 steps.
    return secondsSince(begin) * 1000.0 / 300.0;
}

void scrollFigures(QAbstractScrollArea* area, const std::function<int()>& layouts, Figures& f)
{
    QScrollBar* bar = area->verticalScrollBar();
    const int middle = bar->maximum() / 2;
    const int positions[3] = {0, middle, bar->maximum()};
    for (int p = 0; p < 3; ++p) {
        // From the end the steps go up and elsewhere down, so every series can move.
        const bool up = p == 2;
        f.notchMs[p] = timeSteps(area, positions[p], false, up, layouts);
        f.pageMs[p] = timeSteps(area, positions[p], true, up, layouts);
    }
}

Figures benchEngine(unsigned n, const QStringList& pictures)
{
    Figures f;
    std::vector<SpSItem> items = makeItems(n, pictures);
    BenchForm form;
    ListViewSink sink(&form, "en");
    QWidget window;
    window.resize(1000, 800);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new CScrollAreaEx(&window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    area->setWidget(content);
    layout->addWidget(area);
    auto mgr = std::make_unique<CListViewMgr>(content, &sink, &sink, &sink, &form.m_defaultFormat);
    form.m_pListView = mgr.get();
    // The counter sits between the scroll area and the manager, counting what it passes on.
    LayoutCounter counter(mgr.get());
    area->m_pViewportCallback = &counter;
    window.show();
    QCoreApplication::processEvents();
    // The memory baseline is taken once the first screenful is bound and painted, so the
    // fixed cost of the row pool and its pictures is not spread over the items.
    const unsigned warmUp = 100;
    long before = rssKb();

    const auto start = Clock::now();
    for (unsigned i = 0; i < n; ++i) {
        // Each add repeats the refresh that link intake does: sync the rows, append, resize the
        // viewport and update one item.
        mgr->syncRows();
        form.items.push_back(items[i]);
        mgr->updateViewportSize();
        mgr->updateItems(1);
        // Events run every 100 adds, as a responsive window would run them.
        if (i % 100 == 99)
            QCoreApplication::processEvents();  // the window stays responsive while adding
        // The baseline is retaken after the 100th add, once the first screenful exists.
        if (i + 1 == warmUp)
            before = rssKb();
    }
    QCoreApplication::processEvents();
    window.repaint();
    f.addSeconds = secondsSince(start);
    // Example: RSS growing by 39,000 kB over 10,000 items gives 39,000 × 1024 / 9,900 ≈ 4,034
    // bytes per item.
    f.bytesPerItem = (rssKb() - before) * 1024.0 / (n - warmUp);

    scrollFigures(area, [&] { return counter.layouts; }, f);
    // The counter is destroyed before the window, so the area must stop calling it.
    area->m_pViewportCallback = nullptr;
    return f;
}

Figures benchListWidget(unsigned n, const QStringList& pictures)
{
    Figures f;
    std::vector<SpSItem> items = makeItems(n, pictures);
    QListWidget list;
    list.resize(1000, 800);
    list.setIconSize(QSize(80, 45));
    list.setUniformItemSizes(true);
    // One icon, scaled once, is shared by every entry, keeping the comparison list light.
    const QIcon icon(QPixmap::fromImage(QImage(pictures.first()).scaled(80, 45)));
    list.show();
    QCoreApplication::processEvents();
    const unsigned warmUp = 100;
    long before = rssKb();
    const auto start = Clock::now();
    for (unsigned i = 0; i < n; ++i) {
        auto* entry = new QListWidgetItem(icon, items[i]->title);
        // A fixed hint together with uniform sizes lets the widget skip measuring each entry.
        entry->setSizeHint(QSize(1000, 69));
        list.addItem(entry);
        if (i % 100 == 99)
            QCoreApplication::processEvents();
        if (i + 1 == warmUp)
            before = rssKb();
    }
    QCoreApplication::processEvents();
    list.repaint();
    f.addSeconds = secondsSince(start);
    f.bytesPerItem = (rssKb() - before) * 1024.0 / (n - warmUp);
    // QListWidget lays out at once; a step is done when it has painted.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    int layouts = 0;
    // Each value change counts as a layout, since the widget lays out at once.
    QObject::connect(list.verticalScrollBar(), &QScrollBar::valueChanged, [&] { ++layouts; });
    scrollFigures(&list, [&] { return layouts; }, f);
    return f;
}

void print(const char* name, unsigned n, const Figures& f)
{
    std::printf("%-12s n=%-7u add %8.3f s (%6.2f us/item)  notch ms top/mid/end %6.3f %6.3f %6.3f"
                "  page ms %6.3f %6.3f %6.3f  %7.1f bytes/item\n",
                name, n, f.addSeconds, f.addSeconds * 1e6 / n, f.notchMs[0], f.notchMs[1], f.notchMs[2],
                f.pageMs[0], f.pageMs[1], f.pageMs[2], f.bytesPerItem);
}

} // namespace

int main(int argc, char** argv)
{
    // The platform must be set before the application object is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::CBenchRun run("listview_bench", argc, argv);
    if (!run.ok())
        return 1;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStringList pictures;
    // Three solid thumbnails are saved as JPEG in a temporary folder that is removed when dir
    // goes.
    const QColor colours[] = {QColor(200, 60, 60), QColor(60, 160, 90), QColor(70, 90, 200)};
    for (int i = 0; i < 3; ++i) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(colours[i]);
        const QString path = dir.filePath(QStringLiteral("thumb%1.jpg").arg(i));
        picture.save(path, "JPG");
        pictures << path;
    }
    Figures engine[2], widget[2];
    const unsigned sizes[2] = {10000, 200000};
    // --quick runs only the first size, 10,000.
    const int sizeCount = run.quick() ? 1 : 2;
    for (int s = 0; s < sizeCount; ++s) {
        engine[s] = benchEngine(sizes[s], pictures);
        print("list view", sizes[s], engine[s]);
        widget[s] = benchListWidget(sizes[s], pictures);
        print("QListWidget", sizes[s], widget[s]);
    }
    if (sizeCount == 2) {
        // A ratio of 1 would mean adding costs the same per item at 200k as at 10k.
        const double perItem10k = engine[0].addSeconds / sizes[0];
        const double perItem200k = engine[1].addSeconds / sizes[1];
        std::printf("\nper-item add time 200k/10k: %.2f (target <= 1.5)\n", perItem200k / perItem10k);
        double step10k = 0, step200k = 0;
        for (int p = 0; p < 3; ++p) {
            step10k += engine[0].notchMs[p] + engine[0].pageMs[p];
            step200k += engine[1].notchMs[p] + engine[1].pageMs[p];
        }
        std::printf("scroll step time 200k/10k: %.2f (target <= 1.5)\n", step200k / step10k);
    }
    // Only the last measured size's ratio reaches the figure.
    double notchRatio = 0;
    for (int s = 0; s < sizeCount; ++s) {
        double ours = 0, theirs = 0;
        for (int p = 0; p < 3; ++p) {
            ours += engine[s].notchMs[p];
            theirs += widget[s].notchMs[p];
        }
        // Summed notch times over top, middle and end; below 1 means the list view scrolled
        // faster.
        notchRatio = ours / theirs;
        std::printf("n=%u  list view / QListWidget: add %.2f, notch %.2f, memory %.2f\n", sizes[s],
                    engine[s].addSeconds / widget[s].addSeconds, ours / theirs,
                    engine[s].bytesPerItem / widget[s].bytesPerItem);
    }
    bench::printFigure("list view / QListWidget, wheel notch at n=" + std::to_string(sizes[sizeCount - 1]),
                       notchRatio);
    // Once the run folder is ready the result is 0; the figure line carries the outcome.
    return 0;
}
