orbisk_benchmark(events_bench SOURCES events_bench.cpp LINK orbisk_platform)
