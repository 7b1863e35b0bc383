#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The console's usual table, keeping each benchmark's processor and wall time for a summary at the end that sets one
/// benchmark against another. With repetitions, the median stands for the benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians.insert(name);
            if (run.run_type == Run::RT_Iteration ? m_medians.count(name) == 0 : run.aggregate_name == "median") {
                m_cpu[name] = run.GetAdjustedCPUTime();
                m_real[name] = run.GetAdjustedRealTime();
            }
        }
    }

protected:
    /// `ours` as a multiple of `reference`, in processor time; nothing when either did not run.
    std::optional<double> cpuRatio(const std::string& ours, const std::string& reference) const
    {
        return ratio(m_cpu, ours, reference);
    }
    /// The same in wall time.
    std::optional<double> realRatio(const std::string& ours, const std::string& reference) const
    {
        return ratio(m_real, ours, reference);
    }

private:
    static std::optional<double> ratio(const std::map<std::string, double>& times, const std::string& ours,
                                       const std::string& reference)
    {
        const auto a = times.find(ours);
        const auto b = times.find(reference);
        if (a == times.end() || b == times.end())
            return std::nullopt;
        return a->second / b->second;
    }

    std::map<std::string, double> m_cpu;
    std::map<std::string, double> m_real;
    std::set<std::string> m_medians;
};
