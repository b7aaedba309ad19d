orbisk_benchmark(globe_drag_bench QT SOURCES globe_drag_bench.cpp LINK orbisk_geo_game)
