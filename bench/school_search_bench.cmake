orbisk_benchmark(school_search_bench SOURCES school_search_bench.cpp LINK orbisk_school CURL::libcurl)
