# What bench/run needs beside the playthrough runner. It builds them itself.
add_executable(bench_floors EXCLUDE_FROM_ALL bench/floors.cpp)
target_link_libraries(bench_floors PRIVATE quorbel_backends)
add_executable(bench_measure EXCLUDE_FROM_ALL bench/measure.cpp)
add_custom_target(bench DEPENDS bench_floors bench_measure)
