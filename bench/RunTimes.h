#pragma once
// A console reporter that also keeps each benchmark's time per iteration,
// so a program can print its ratios to a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RunTimes : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> cpu;  // name -> CPU time per iteration, in its time unit
    std::map<std::string, double> real; // name -> wall time per iteration, in its time unit

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions, the median of the repetitions, which is
        // reported after them, stands for the benchmark: single runs swing with
        // whatever else the machine does.
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!median && (r.run_type != Run::RT_Iteration || r.iterations <= 0)) continue;
            cpu[r.run_name.str()] = r.GetAdjustedCPUTime();
            real[r.run_name.str()] = r.GetAdjustedRealTime();
        }
    }

    // a / b from the given table, or 0 when either is missing.
    static double ratio(const std::map<std::string, double>& t, const std::string& a, const std::string& b)
    {
        auto x = t.find(a), y = t.find(b);
        return x != t.end() && y != t.end() && y->second > 0 ? x->second / y->second : 0.0;
    }
};
