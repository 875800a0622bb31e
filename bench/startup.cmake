# Start-up benchmark: vrax_startup_bench starts vrax_startup_probe as the main dialog and as a
# bare QDialog with as many controls, and prints time to first paint and peak memory.
add_executable(vrax_startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp)
target_link_libraries(vrax_startup_probe PRIVATE vrax_gui)
target_compile_options(vrax_startup_probe PRIVATE ${VRAX_WARNINGS})
add_executable(vrax_startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_compile_options(vrax_startup_bench PRIVATE ${VRAX_WARNINGS})
add_dependencies(vrax_startup_bench vrax_startup_probe)
