orbisk_benchmark(application_bench QT SOURCES application_bench.cpp peers/on_screen.cpp peers/on_screen.h LINK
    orbisk_app orbisk_audio_output orbisk_school)
