orbisk_benchmark(scale_bench QT SOURCES scale_bench.cpp LINK orbisk_app orbisk_audio_output orbisk_school)
