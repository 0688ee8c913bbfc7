# What bench/run needs beside the playthrough runner. It builds them itself.
add_executable(bench_floors EXCLUDE_FROM_ALL bench/floors.cpp)
target_link_libraries(bench_floors PRIVATE quorbel_backends)
add_executable(bench_measure EXCLUDE_FROM_ALL bench/measure.cpp)
find_package(benchmark REQUIRED)
add_executable(bench_painting EXCLUDE_FROM_ALL bench/painting.cpp)
quorbel_link(bench_painting painter test_paths benchmark::benchmark)
add_dependencies(bench_painting content)
add_custom_target(bench DEPENDS bench_floors bench_measure bench_painting)
