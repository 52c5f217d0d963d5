# The windowed frame benchmark: the game's own window code, run by hand under a display.
add_executable(window_frame_bench window_frame_bench.cpp ${PROJECT_SOURCE_DIR}/src/app/window.cpp)
target_compile_options(window_frame_bench PRIVATE ${POWERPATH_WARNINGS})
target_link_libraries(window_frame_bench PRIVATE powerpath_game SDL2::SDL2)
