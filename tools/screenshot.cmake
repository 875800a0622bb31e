# The screenshot tool: renders the dialogs offscreen into PNG files (scripts/screenshot).
add_executable(vrax_screenshot EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp)
target_link_libraries(vrax_screenshot PRIVATE vrax_gui)
target_compile_options(vrax_screenshot PRIVATE ${VRAX_WARNINGS})
