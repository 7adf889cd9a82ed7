#pragma once
// A console reporter that also keeps each benchmark's time per iteration,
// so a program can print its ratios to a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RunTimes : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> cpu;  // name -> CPU time per iteration
    std::map<std::string, double> real; // name -> wall time per iteration

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations <= 0) continue;
            cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
            real[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        }
    }

    // a / b from the given table, or 0 when either is missing.
    static double ratio(const std::map<std::string, double>& t, const std::string& a, const std::string& b)
    {
        auto x = t.find(a), y = t.find(b);
        return x != t.end() && y != t.end() && y->second > 0 ? x->second / y->second : 0.0;
    }
};
