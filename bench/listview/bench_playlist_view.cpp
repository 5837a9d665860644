// The playlist window at 50, 5,000 and 50,000 entries, beside the stock answer a developer
// would otherwise reach for: a QListView of checkable items over a QSortFilterProxyModel
// with a case-insensitive wildcard filter. Both are opened, filtered keystroke by keystroke
// ("c", "ca", "cat", "cat*", "cat*1", then cleared), all ticked, inverted, and sent to the
// end and back; every step is timed from the user's action until the rows are painted.
// Offscreen, at the window's smallest size (715 x 479). Prints the figures, the ratios and
// whether the targets at 5,000 entries hold; the last line is the figure, the stock view's
// slowest keystroke against ours at the largest size measured. --quick measures 50 entries
// only.
//
//   playlist_bench [--quick]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include "bench_run.h"
#include "listview/playlist_form.h"
#include "listview/playlist_view.h"
#include "listview/playlist_view_item.h"
#include "ui_playlist_form.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the elapsed time in milliseconds as a double, so sub-millisecond steps keep their
// fractions instead of rounding to zero.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const QSize kSize(715, 479);
// Five runs give an odd count, so median() picks index 2 of the sorted times, a real measured
// value rather than an average of two.
const int kRepeats = 5;

// Titles of 60 to 80 characters from a small vocabulary; some words start with "cat".
std::vector<QString> makeTitles(int n)
{
    static const char* words[] = {"cat",   "category", "concert", "live",   "music",  "remix",
                                  "dog",   "catalogue", "night",  "session", "guitar", "piano",
                                  "drums", "official", "video",   "lyrics",  "cover",  "acoustic"};
    // The fixed seed makes every run produce the same titles. Each title's draws depend only on
    // its own index, so the first 50 titles at 5,000 entries match the 50 used at the smallest
    // size.
    std::mt19937 random(12345);
    std::vector<QString> titles;
    titles.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Target length from 60 to 80. For example, a draw giving 7 and i = 12 yields length 67
        // with number " #12" (4 characters). Words are appended until the text reaches 63
        // characters, then it is cut to 63 (possibly mid-word) and " #12" makes 67.
        const int length = 60 + static_cast<int>(random() % 21);
        const QString number = QStringLiteral(" #%1").arg(i);
        QString title;
        while (title.length() < length - number.length())
            title += QLatin1String(words[random() % std::size(words)]) + QLatin1Char(' ');
        titles.push_back(title.left(length - number.length()) + number);
    }
    return titles;
}

// Builds one parent item whose children carry the titles in order, each with a single stream under
// itag 22 that is also the selected one.
SpSItem makePlaylist(const std::vector<QString>& titles)
{
    SpSItem playlist = createSItem(1);
    playlist->id = 1;
    playlist->title = QStringLiteral("Benchmark playlist");
    playlist->state = kItemDetected;
    for (size_t i = 0; i < titles.size(); ++i) {
        SpSItem child = createSItem(0);
        // Children take ids from 2 upward because the parent holds 1; parentId ties each child
        // back to it.
        child->id = static_cast<uint32_t>(i + 2);
        child->parentId = 1;
        child->title = titles[i];
        // Durations cycle through 60 to 3659; for example, i = 3601 gives 61.
        child->duration = 60 + static_cast<int64_t>(i % 3600);
        child->state = kItemDetected;
        auto stream = std::make_shared<StreamDef>();
        stream->itag = 22;
        // Sizes grow by 1000 per entry; for example, entry 5 has 1,005,000.
        stream->size = 1000000 + static_cast<int64_t>(i) * 1000;
        child->streams[22] = stream;
        child->selectedItag = 22;
        playlist->children.push_back(child);
    }
    playlist->childCount = titles.size();
    return playlist;
}

// One keystroke of the sequence on a line edit: a character, or clearing the field.
void typeStep(QLineEdit* edit, const QString& text)
{
    // An empty step selects the whole field and deletes it, so the next repeat of the sequence
    // starts typing from an empty field.
    if (text.isEmpty()) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        // Each step extends the previous one by one character, so clicking only its last character
        // makes the field read the whole step. This holds only when the steps run in kKeystrokes
        // order.
        QTest::keyClick(edit, text.back().toLatin1());
    }
}

const QStringList kKeystrokes = {QStringLiteral("c"),    QStringLiteral("ca"),
                                 QStringLiteral("cat"),  QStringLiteral("cat*"),
                                 QStringLiteral("cat*1"), QString()};

struct Figures {
    double openMs = 0;
    // One entry per keystroke, in kKeystrokes order; measure fills all six, which slowestKey
    // relies on, since max_element on an empty vector has nothing to dereference.
    std::vector<double> keyMs;  // median per keystroke
    double selectAllMs = 0;
    double invertMs = 0;
    double endMs = 0;
    double homeMs = 0;
    // PlaylistViewItem widgets found in the window after the last step; the stock window creates
    // none, so it reports 0.
    int rowWidgets = 0;
    // Row count after "cat*1", the figure compared between the two windows.
    int shownAfterFilter = 0;
    double slowestKey() const { return *std::max_element(keyMs.begin(), keyMs.end()); }
};

// Takes the vector by value and sorts the copy; it must not be empty. For an even count it returns
// the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// What both windows offer the measuring code.
struct Subject {
    // open must run first. The other members reach the object it created, and close destroys it,
    // so no member but open may be called after close.
    std::function<void()> open;
    std::function<QWidget*()> window;
    std::function<QLineEdit*()> search;
    std::function<void()> selectAll;
    std::function<void()> invert;
    std::function<QWidget*()> keyTarget;
    std::function<void()> close;
    std::function<int()> shown;
};

Figures measure(Subject& s)
{
    Figures f;
    const auto openStart = Clock::now();
    s.open();
    QWidget* window = s.window();
    // The opening time covers construction, showing, waiting for exposure and the first full
    // paint.
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::printf("  (window not exposed)\n");
    // repaint() paints synchronously, so each timed span ends only when the rows are drawn, not
    // when a paint is merely queued.
    window->repaint();
    f.openMs = msSince(openStart);

    // One list of times per keystroke; after the loop, each holds kRepeats entries.
    std::vector<std::vector<double>> keys(static_cast<size_t>(kKeystrokes.size()));
    for (int r = 0; r < kRepeats; ++r) {
        for (int k = 0; k < kKeystrokes.size(); ++k) {
            const auto start = Clock::now();
            typeStep(s.search(), kKeystrokes[k]);
            window->repaint();
            keys[static_cast<size_t>(k)].push_back(msSince(start));
            // Index 4 is "cat*1", the last filtering step before the clear; later repeats
            // overwrite the count, so the last repeat's value is kept.
            if (k == 4)
                f.shownAfterFilter = s.shown();
        }
    }
    for (auto& k : keys)
        f.keyMs.push_back(median(k));

    auto timeIt = [&](const std::function<void()>& action) {
        std::vector<double> t;
        for (int r = 0; r < kRepeats; ++r) {
            const auto start = Clock::now();
            action();
            window->repaint();
            t.push_back(msSince(start));
        }
        return median(t);
    };
    // Select-all runs before invert. The five invert runs therefore alternate between all
    // unchecked and all checked, and each run flips every entry.
    f.selectAllMs = timeIt(s.selectAll);
    f.invertMs = timeIt(s.invert);
    std::vector<double> ends, homes;
    // End and Home alternate inside one loop, so each End starts from the top and each Home from
    // the bottom.
    for (int r = 0; r < kRepeats; ++r) {
        auto start = Clock::now();
        QTest::keyClick(s.keyTarget(), Qt::Key_End);
        window->repaint();
        ends.push_back(msSince(start));
        start = Clock::now();
        QTest::keyClick(s.keyTarget(), Qt::Key_Home);
        window->repaint();
        homes.push_back(msSince(start));
    }
    f.endMs = median(ends);
    f.homeMs = median(homes);
    // Counted before close, which destroys the window and its children.
    f.rowWidgets = window->findChildren<PlaylistViewItem*>().size();
    s.close();
    return f;
}

// The lambdas hold the caller's unique_ptr by reference, so it must outlive the Subject. playlist
// is captured by value, so passing a temporary, as the warm-up does, is fine.
Subject dialogSubject(const SpSItem& playlist, IListViewActionImplementer* actions,
                      std::unique_ptr<PlaylistForm>& form)
{
    Subject s;
    s.open = [&form, playlist, actions] {
        form = std::make_unique<PlaylistForm>(actions, nullptr);
        form->resize(kSize);
        form->setPlaylist(playlist, 100LL * 1024 * 1024 * 1024);
    };
    s.window = [&form] { return static_cast<QWidget*>(form.get()); };
    s.search = [&form] { return form->ui->leSearchDownloads; };
    s.selectAll = [&form] { form->checkAllItems(); };
    s.invert = [&form] { form->invertItemChecks(); };
    s.keyTarget = [&form] { return static_cast<QWidget*>(form->view()); };
    s.close = [&form] { form.reset(); };
    s.shown = [&form] { return static_cast<int>(form->shownChildren().size()); };
    return s;
}

// The stock window: a search field over a list of checkable titles.
struct StockWindow {
    StockWindow(const std::vector<QString>& titles, bool uniform)
    {
        window.resize(kSize);
        auto* layout = new QVBoxLayout(&window);
        search = new QLineEdit(&window);
        list = new QListView(&window);
        // The list is added first, so it sits above the search field.
        layout->addWidget(list);
        layout->addWidget(search);
        for (const QString& title : titles) {
            auto* item = new QStandardItem(title);
            item->setCheckable(true);
            item->setCheckState(Qt::Checked);
            item->setEditable(false);
            model.appendRow(item);
        }
        proxy.setSourceModel(&model);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        // Uniform sizes let the view assume every row has the height of the first, sparing it from
        // measuring each row; it is the variant printed on the third line.
        list->setUniformItemSizes(uniform);
        list->setModel(&proxy);
        // Every change of the text, the clear included, resets the wildcard; an empty wildcard
        // lets every row through.
        QObject::connect(search, &QLineEdit::textChanged,
                         [this](const QString& text) { proxy.setFilterWildcard(text); });
    }
    // Walks the source model, not the proxy, so rows hidden by the filter change too.
    void setAll(const std::function<Qt::CheckState(Qt::CheckState)>& next)
    {
        for (int i = 0; i < model.rowCount(); ++i) {
            QStandardItem* item = model.item(i);
            item->setCheckState(next(item->checkState()));
        }
    }
    QWidget window;
    QLineEdit* search = nullptr;
    QListView* list = nullptr;
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
};

Subject stockSubject(const std::vector<QString>& titles, bool uniform,
                     std::unique_ptr<StockWindow>& stock)
{
    Subject s;
    // titles is captured by reference and read only when open runs, so the caller's vector must
    // still exist then.
    s.open = [&stock, &titles, uniform] { stock = std::make_unique<StockWindow>(titles, uniform); };
    s.window = [&stock] { return &stock->window; };
    s.search = [&stock] { return stock->search; };
    s.selectAll = [&stock] { stock->setAll([](Qt::CheckState) { return Qt::Checked; }); };
    s.invert = [&stock] {
        stock->setAll([](Qt::CheckState c) { return c == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
    };
    s.keyTarget = [&stock] { return static_cast<QWidget*>(stock->list); };
    s.close = [&stock] { stock.reset(); };
    // The proxy's row count is the number of rows passing the current filter.
    s.shown = [&stock] { return stock->proxy.rowCount(); };
    return s;
}

// Every override does nothing or returns 0, so no action the form triggers reaches anything else.
class NoActions : public IListViewActionImplementer {
public:
    void doCopyTitle(SpSItem&) override {}
    void doCopyUrl(SpSItem&) override {}
    int doDownload(const std::string&) override { return 0; }
    void doJumpToCurrentItem() override {}
    void doOpenUrl(const std::string&) override {}
    void openOutputFolder() override {}
    void pasteUrl() override {}
    void redownloadFailedVideo() override {}
    void removeAll() override {}
    void doRemoveItem(SpSItem&) override {}
    void doSaveCurrentList() override {}
    void sortItems(int) override {}
};

void printRow(const char* name, const Figures& f)
{
    std::printf("  %-22s open %8.1f ms | keys", name, f.openMs);
    for (double k : f.keyMs)
        std::printf(" %7.2f", k);
    std::printf(" ms | all %7.2f inv %7.2f end %6.2f home %6.2f ms | rows %d shown %d\n",
                f.selectAllMs, f.invertMs, f.endMs, f.homeMs, f.rowWidgets, f.shownAfterFilter);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, which is when the platform is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bench::CBenchRun run("playlist_bench", argc, argv);
    if (!run.ok())
        return 1;
    QApplication app(argc, argv);
    NoActions actions;
    std::vector<int> sizes = {50, 5000, 50000};
    // Keeps only the first size, 50.
    if (run.quick())
        sizes.resize(1);
    // Overwritten for each size, so it ends holding the ratio at the last, largest size measured.
    double figure = 0;
    bool pass = true;
    std::printf("Keystrokes: \"c\" \"ca\" \"cat\" \"cat*\" \"cat*1\" \"\" (median of %d runs each)\n",
                kRepeats);
    {
        // A first opening of each kind pays for fonts and styles; it is not counted.
        const std::vector<QString> titles = makeTitles(50);
        std::unique_ptr<PlaylistForm> form;
        // Warm-up runs whose figures are discarded; each measure call closes its window before the
        // block ends.
        Subject dialog = dialogSubject(makePlaylist(titles), &actions, form);
        measure(dialog);
        std::unique_ptr<StockWindow> stock;
        Subject plain = stockSubject(titles, false, stock);
        measure(plain);
    }
    for (const int n : sizes) {
        const std::vector<QString> titles = makeTitles(n);
        SpSItem playlist = makePlaylist(titles);
        std::unique_ptr<PlaylistForm> form;
        Subject dialog = dialogSubject(playlist, &actions, form);
        const Figures ours = measure(dialog);
        std::unique_ptr<StockWindow> stock;
        Subject plain = stockSubject(titles, false, stock);
        const Figures stockFigures = measure(plain);
        // Reuses the stock pointer, which the previous measure reset when it closed its window.
        Subject uniform = stockSubject(titles, true, stock);
        const Figures uniformFigures = measure(uniform);

        std::printf("\n%d entries\n", n);
        printRow("playlist window", ours);
        printRow("QListView+proxy", stockFigures);
        printRow("  same, uniform sizes", uniformFigures);
        std::printf("  ratio stock/ours: open %.1fx, slowest keystroke %.1fx (%.2f vs %.2f ms), "
                    "uniform-size stock %.1fx\n",
                    stockFigures.openMs / ours.openMs,
                    stockFigures.slowestKey() / ours.slowestKey(), stockFigures.slowestKey(),
                    ours.slowestKey(), uniformFigures.slowestKey() / ours.slowestKey());
        figure = stockFigures.slowestKey() / ours.slowestKey();
        // Both windows must show the same number of entries for "cat*1", otherwise their timings
        // compare different work.
        if (ours.shownAfterFilter != stockFigures.shownAfterFilter) {
            std::printf("  MISMATCH: \"cat*1\" shows %d entries here, %d in the stock view\n",
                        ours.shownAfterFilter, stockFigures.shownAfterFilter);
            pass = false;
        }
        // Applied at every size: more than ten row widgets left after the run counts as a failure.
        if (ours.rowWidgets > 10) {
            std::printf("  FAIL: %d row widgets at the smallest size\n", ours.rowWidgets);
            pass = false;
        }
        // The targets are checked only at 5,000 entries, so a --quick run never checks them.
        if (n == 5000) {
            const bool open = ours.openMs < 1000;
            const bool keys = ours.slowestKey() < 50;
            // For example, if the stock view's slowest keystroke takes 30 ms, ours must take at
            // most 15 ms.
            const bool half = ours.slowestKey() <= stockFigures.slowestKey() / 2;
            std::printf("  targets: open < 1 s %s; every keystroke < 50 ms %s; at most half the "
                        "stock's slowest keystroke %s\n",
                        open ? "PASS" : "FAIL", keys ? "PASS" : "FAIL", half ? "PASS" : "FAIL");
            pass = pass && open && keys && half;
        }
    }
    std::printf("\n%s\n", pass ? "PASS" : "FAIL");
    // sizes.back() is 50,000, or 50 with --quick, matching the size whose ratio figure holds.
    bench::printFigure("stock QListView+proxy / playlist window, slowest keystroke at "
                           + std::to_string(sizes.back()) + " entries",
                       figure);
    // Any mismatch, row-widget failure or missed target makes the exit status 1.
    return pass ? 0 : 1;
}
