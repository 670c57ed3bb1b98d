// The frames of a map at rest as a shown window paints them: fifteen jellies
// shaped like a home's categories and items, seven ticked, the free space
// fizzing, in a window 1280 × 865, each frame painted straight into the
// window's image. The same frames are timed back to back and with the thread
// asleep between them as the app's is (a fifteenth of a second): asleep, the
// processor's caches forget the jellies, and a good part of a frame's time
// goes on fetching them again.
// Usage: bench_map_rest [seconds of frames per way] [cpu to run on, or -1]
#include <sched.h>

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

#include "ui/kit/KitClock.h"
#include "ui/map/JellyMapView.h"
#include "ui/map/JellyMapViewBands.h"

using namespace sorbeta;

namespace {

struct Jelly {
    const char* id;
    double megabytes;
    MapNode::Kind kind;
    bool ticked;
};

// As a generated home of 300,000 files lays out its clean page.
constexpr Jelly kJellies[] = {
    {"free", 1600, MapNode::Kind::free, false},      {"apps", 857, MapNode::Kind::category, false},
    {"models", 540, MapNode::Kind::category, false}, {"photos", 443, MapNode::Kind::category, false},
    {"docs", 384, MapNode::Kind::category, false},   {"code", 243, MapNode::Kind::category, false},
    {"appcache", 167, MapNode::Kind::item, false},   {"trash", 133, MapNode::Kind::item, false},
    {"npm", 129, MapNode::Kind::item, true},         {"derived", 129, MapNode::Kind::item, true},
    {"browser", 81, MapNode::Kind::item, true},      {"slack", 80.7, MapNode::Kind::item, true},
    {"logs", 70, MapNode::Kind::item, true},         {"gradle", 64.7, MapNode::Kind::item, true},
    {"pip", 59.3, MapNode::Kind::item, true},
};

// Processor time of the whole process: a frame large enough is painted in
// bands on Qt's pool threads, whose time the app pays as well.
double processMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int cpu = argc > 2 ? std::atoi(argv[2]) : -1;
    if (cpu >= 0) {
        // One processor: the figures then move far less from run to run.
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof(set), &set);
    }

    std::vector<MapNode> nodes;
    for (std::size_t i = 0; i < std::size(kJellies); ++i) {
        MapNode node;
        node.id = kJellies[i].id;
        node.title = QString::fromLatin1(kJellies[i].id);
        node.bytes = int64_t(kJellies[i].megabytes * 1e6);
        node.flavor = allFlavors[i % allFlavors.size()];
        node.kind = kJellies[i].kind;
        node.urls = {std::string("/tmp/") + kJellies[i].id};
        nodes.push_back(node);
    }
    qint64 pixels = 0, painted = 0;
    // Processor time per frame, asleep or not between frames:
    // each way with a map of its own, from the same moment, so that both
    // paint the same frames.
    auto frames = [&](bool asleep) {
        ManualKitClock clock(800'000'000.0);
        BandPainter bands;
        QWidget window;
        window.resize(1280, 865);
        auto* map =
            new JellyMapView(MapServices{.bands = &bands, .schedule = [](int, std::function<void()>) {}}, &window);
        map->setGeometry(420, 80, 840, 760);
        map->setSelection(MapSelection{[](const std::string& id) {
                                           for (const Jelly& jelly : kJellies)
                                               if (id == jelly.id) return jelly.ticked;
                                           return false;
                                       },
                                       {}});
        map->setNodes(nodes);
        window.show();
        // Faded in, painted whole by Qt once, and every resting picture made:
        // the map makes a few a frame, and only in frames it advances itself.
        for (int i = 0; i < 50; ++i) {
            clock.advance(0.1);
            QApplication::processEvents();
            QThread::msleep(5);
        }
        for (qint64 kept = -1; kept != map->restingBytes();) {
            kept = map->restingBytes();
            for (int i = 0; i < 4; ++i) {
                clock.advance(1.0 / 15);
                map->advanceFrame();
                QApplication::processEvents();
            }
        }
        std::vector<double> ms;
        for (int f = 0; f < seconds * 15; ++f) {
            if (asleep) QThread::usleep(64'000);
            clock.advance(1.0 / 15);
            const double start = processMs();
            const QRegion changed = map->advanceFrame();
            ms.push_back(processMs() - start);
            for (const QRect& r : changed) pixels += qint64(r.width()) * r.height();
            painted += !changed.isEmpty();
            QApplication::processEvents();
        }
        return ms;
    };
    const std::vector<double> awake = frames(false), asleep = frames(true);
    // The mean, not the median: frames that repaint many jellies and frames
    // that repaint few take turns, and the processor's time is their sum.
    auto mean = [](const std::vector<double>& ms) {
        return std::accumulate(ms.begin(), ms.end(), 0.0) / double(std::max<std::size_t>(ms.size(), 1));
    };
    const double awakeMs = mean(awake), asleepMs = mean(asleep);
    std::printf("frames painted: %lld of %d, %lld pixels each on average\n", painted, seconds * 30,
                pixels / std::max<qint64>(painted, 1));
    std::printf("resting map frame, back to back: mean %.3f ms\n", awakeMs);
    std::printf("resting map frame, asleep between frames as in the app: mean %.3f ms (%.2fx)\n", asleepMs,
                asleepMs / std::max(awakeMs, 1e-6));
    std::printf("that is %.1f %% of a core at 15 frames a second (aim for the whole app 3 %%)\n", asleepMs * 15 / 10);
    return 0;
}
