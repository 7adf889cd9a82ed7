#pragma once
// A console reporter that also keeps each benchmark's times per iteration,
// with the order they were measured in, so a program can print its ratios to
// a baseline measured in the same run. Each benchmark function ends with
// `state.counters["order"] = runOrder();`, which numbers its runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The next number in the order of measurement.
inline double runOrder()
{
    static double n = 0;
    return ++n;
}

class RunTimes : public benchmark::ConsoleReporter {
public:
    struct Time {
        std::string name;
        double cpu;  // CPU time per iteration, in its time unit
        double real; // wall time per iteration, in its time unit
        double order; // runOrder() at the end of the run
    };
    std::vector<Time> times; // every repetition

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                const auto order = r.counters.find("order");
                times.push_back({r.run_name.str(), r.GetAdjustedCPUTime(), r.GetAdjustedRealTime(),
                                 order == r.counters.end() ? 0.0 : double(order->second)});
            }
    }

    // a / b: the median, over the repetitions of a, of its time over the time of
    // the repetition of b measured closest to it (run with
    // --benchmark_enable_random_interleaving, they alternate). The machine's
    // speed drifts over seconds and more, so a pair measured close together
    // sees the same machine where the medians of a and b taken apart need not.
    // 0 when either is missing.
    double ratio(const std::string& a, const std::string& b, bool wall = false) const
    {
        auto value = [wall](const Time& t) { return wall ? t.real : t.cpu; };
        std::vector<double> ratios;
        for (size_t i = 0; i < times.size(); ++i) {
            if (times[i].name != a) continue;
            size_t best = times.size();
            for (size_t j = 0; j < times.size(); ++j)
                if (times[j].name == b && (best == times.size() || gap(i, j) < gap(i, best))) best = j;
            if (best < times.size() && value(times[best]) > 0) ratios.push_back(value(times[i]) / value(times[best]));
        }
        if (ratios.empty()) return 0.0;
        std::sort(ratios.begin(), ratios.end());
        const size_t m = ratios.size() / 2;
        return ratios.size() % 2 ? ratios[m] : (ratios[m - 1] + ratios[m]) / 2;
    }

private:
    double gap(size_t i, size_t j) const { return std::abs(times[i].order - times[j].order); }
};
