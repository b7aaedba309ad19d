// Scrolling a recycled list: a long list has to keep the rows of a short one, and cost no more a frame. Each frame
// moves the view as a steady drag would, bouncing at the ends, recycles, and fills every row that moved.

#include "bench/support/figures.h"
#include "hub/shop/lists/row_recycler.h"

#include <string>

using namespace orbisk;

namespace {

constexpr double PITCH = 120;
constexpr double VIEW = 600;
constexpr int FRAMES = 2000;
constexpr double SPEED = 45;

struct Run {
    int rows = 0;
    double secondsPerFrame = 0;
};

Run Scroll(int entries)
{
    RowRecycler rows(40, PITCH);
    std::vector<std::string> shown;
    rows.FillRow = [&](int at, int slot) { shown[at] = "Item " + std::to_string(slot); };
    rows.InitializePool(VIEW);
    shown.resize(rows.PoolSize());
    rows.Reset(entries);
    const double end = std::max(entries * PITCH - VIEW, 0.0);
    const double seconds = bench::TimeOf([&] {
        double view = 0;
        double step = SPEED;
        for (int frame = 0; frame <= FRAMES; ++frame) {
            if (view + step > end || view + step < 0)
                step = -step;
            view += step;
            rows.Recycle(view, VIEW);
        }
        benchmark::DoNotOptimize(shown.data());
    });
    return {rows.PoolSize(), seconds / (FRAMES + 1)};
}

} // namespace

int main()
{
    const Run few = Scroll(20);
    const Run many = Scroll(2000);
    bench::ReportAtMost("recycled_rows_live_rows_2000_over_20", static_cast<double>(many.rows) / few.rows, 1.0);
    bench::ReportAtMost("recycled_rows_frame_time_2000_over_20", many.secondsPerFrame / few.secondsPerFrame, 1.2);
    return 0;
}
