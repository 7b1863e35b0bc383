/*
 * Times writing an XML tree to text and parsing it back, each in the indented and the compact
 * form. Both directions start from the same generated list, and report bytes per second so that
 * forms and sizes can be compared.
 */
#include "base/XMLItem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A list of `entries` elements of three leaves each, as the dial-in and profile answers are built.
XMLItem listDocument(int entries)
{
    XMLItem root;
    for (int i = 0; i < entries; ++i) {
        XMLItem& entry = root.addSubItem(XMLItem("entry"));
        entry["abb"].m_value = "DE";
        // The ampersand has to be escaped in XML, so escaping is part of the work.
        entry["name"].m_value = "Germany & Austria";
        // Entry 5 gets "4930005"; the numbers keep seven digits at all sizes run here.
        entry["num"].m_value = std::to_string(4'930'000 + i).c_str();
    }
    return root;
}

void generate(benchmark::State& state, int form)
{
    const XMLItem document = listDocument(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const String text = document.generate(form, true);
        bytes += static_cast<std::size_t>(text.length());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void parse(benchmark::State& state, int form)
{
    const String text = listDocument(static_cast<int>(state.range(0))).generate(form, true);
    for (auto _ : state) {
        // A fresh tree per iteration, so building and destroying it count towards the time.
        XMLItem document;
        benchmark::DoNotOptimize(document.parse(text.c_str()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.length());
}

} // namespace

// With the library's default multiplier of 8, the sizes are 64, 512, 4096 and 16384 entries.
BENCHMARK_CAPTURE(generate, indented, XMLItem::kIndentedForm)->Range(1 << 6, 1 << 14);
BENCHMARK_CAPTURE(generate, compact, XMLItem::kCompactForm)->Range(1 << 6, 1 << 14);
BENCHMARK_CAPTURE(parse, indented, XMLItem::kIndentedForm)->Range(1 << 6, 1 << 14);
BENCHMARK_CAPTURE(parse, compact, XMLItem::kCompactForm)->Range(1 << 6, 1 << 14);
