#pragma once

// Helpers that sort the rows of the voice library's entry-point table (audio/library/VoiceLibraryApi.h) while the
// loader generates its wrappers from it. Most wrappers share one body; the few whose behaviour differs are written
// by hand and named here.

#define NEVARO_PLUGIN_CAT(a, b) NEVARO_PLUGIN_CAT_(a, b)
#define NEVARO_PLUGIN_CAT_(a, b) a##b
#define NEVARO_PLUGIN_SECOND(a, b, ...) b
#define NEVARO_PLUGIN_PROBE(...) NEVARO_PLUGIN_SECOND(__VA_ARGS__, 0, ~)

// 0: the shared body. 1: written by hand with the table's parameters. 2: written by hand with other parameters.
#define NEVARO_PLUGIN_KIND_initClientLib ~, 2
#define NEVARO_PLUGIN_KIND_destroyClientLib ~, 1
#define NEVARO_PLUGIN_KIND_startConnection ~, 1
#define NEVARO_PLUGIN_KIND_stopConnection ~, 1
#define NEVARO_PLUGIN_KIND(name) NEVARO_PLUGIN_PROBE(NEVARO_PLUGIN_KIND_##name)

#define NEVARO_PLUGIN_IF_GENERIC(name, ...)                                                                            \
    NEVARO_PLUGIN_CAT(NEVARO_PLUGIN_GENERIC_, NEVARO_PLUGIN_KIND(name))(__VA_ARGS__)
#define NEVARO_PLUGIN_GENERIC_0(...) __VA_ARGS__
#define NEVARO_PLUGIN_GENERIC_1(...)
#define NEVARO_PLUGIN_GENERIC_2(...)

#define NEVARO_PLUGIN_IF_SPECIAL(name, ...)                                                                            \
    NEVARO_PLUGIN_CAT(NEVARO_PLUGIN_SPECIAL_, NEVARO_PLUGIN_KIND(name))(__VA_ARGS__)
#define NEVARO_PLUGIN_SPECIAL_0(...)
#define NEVARO_PLUGIN_SPECIAL_1(...) __VA_ARGS__
#define NEVARO_PLUGIN_SPECIAL_2(...)

// Entries the client calls or merely wraps get a wrapper; the rest are only resolved.
#define NEVARO_PLUGIN_IF_WRAPPED(use, ...) NEVARO_PLUGIN_CAT(NEVARO_PLUGIN_WRAPPED_, use)(__VA_ARGS__)
#define NEVARO_PLUGIN_WRAPPED_1(...) __VA_ARGS__
#define NEVARO_PLUGIN_WRAPPED_2(...) __VA_ARGS__
#define NEVARO_PLUGIN_WRAPPED_3(...)
