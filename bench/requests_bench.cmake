orbisk_benchmark(requests_bench SOURCES requests_bench.cpp LINK orbisk_service_test_support CURL::libcurl)
